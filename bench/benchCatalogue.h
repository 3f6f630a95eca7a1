#pragma once
// A catalogue for the window benchmarks: the shipped station list imported into a new catalogue
// file, as the first start does.

#include <QString>

// The station list named on the command line (argv[1]), or the shipped one; empty (after a
// message on standard error naming `program`) when the file is not there.
QString ShippedStationList(int argc, char** argv, const char* program);
// Creates `dbFile` and imports `xml` into it; prints and returns the number of stations, with
// the time it took (wall clock and processor) and the process's peak memory afterwards.
int ImportStationList(const QString& xml, const QString& dbFile);
// The catalogue to measure: `kept` (argv[2] of a benchmark) when given, imported from `xml`
// only when that file does not exist yet, else a new file in `dir` imported from `xml`.
QString BenchCatalogue(const QString& xml, const QString& kept, const QString& dir);
// The process's resident memory now and at its peak, in MB (from /proc/self/status).
double ResidentMB();
double PeakResidentMB();
