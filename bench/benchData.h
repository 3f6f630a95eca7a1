#pragma once
// The public station data the benchmarks read at run time: where the data set lies beside the
// repository, and its CSV records.

#include <QString>
#include <QStringList>

// The radio-browser-mp3-2023 CSV (columns Name, URL, Country) in shared/data beside the
// repository (a worktree's folders are searched upwards too); empty when it is not there.
QString FindDataSet();

// One CSV record: fields in double quotes (doubled quotes inside) or bare.
QStringList ParseCsvLine(const QString& line);
