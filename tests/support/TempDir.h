#pragma once
// A temporary folder for one test, removed with everything in it afterwards.

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class TempDir {
public:
    TempDir();
    // The folder's path, ending with "/".
    QString Path() const;
    // The path of `name` inside the folder.
    QString File(const QString& name) const;

private:
    QTemporaryDir FDir;
};

} // namespace testsupport
