#pragma once
// Small file helpers shared by the tests.

#include <QByteArray>
#include <QString>

namespace testsupport {

// The whole content of a file; empty when it cannot be read.
QByteArray ReadAll(const QString& path);
// Writes `bytes` as the whole content of a file, creating its folder; fails the test when the
// file cannot be written.
void WriteAll(const QString& path, const QByteArray& bytes);
// How many entries a folder holds ("." and ".." not counted), e.g. /proc/self/fd.
int CountEntries(const char* folder);

} // namespace testsupport
