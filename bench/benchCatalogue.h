#pragma once
// A catalogue for the window benchmarks: the shipped station list imported into a new catalogue
// file, as the first start does.

#include <QString>

// The station list named on the command line (argv[1]), or the shipped one; empty (after a
// message on standard error naming `program`) when the file is not there.
QString ShippedStationList(int argc, char** argv, const char* program);
// Creates `dbFile` and imports `xml` into it; prints and returns the number of stations.
int ImportStationList(const QString& xml, const QString& dbFile);
