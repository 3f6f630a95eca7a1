#pragma once
// Builds a new, empty catalogue file: backs up the old one when asked, creates the database
// under a temporary name beside the target, and moves it into place when it is complete.
// Threading: main thread only.

#include "glbDecl.h"

#include <QString>

class TDatabaseGenerator {
public:
    explicit TDatabaseGenerator(const QString& databaseFilename) : FLocation(databaseFilename) {}

    const QString& Location() const { return FLocation; }
    void SetLocation(const QString& value) { FLocation = value; }
    bool DatabaseExists() const;
    // Called once per schema statement with (statement number, 20).
    TProgressEvent OnProgress;

    // Builds the database at Location; the file there is replaced in one step (it stays as it
    // was when anything fails, and no temporary file is left behind). Raises on failure.
    void CreateNewDatabase(bool backupExisting);

    // A free name "$" + 7 random characters + ".$sql$" in `folder` (ending with a delimiter).
    static QString TemporaryFilename(const QString& folder);

private:
    QString FLocation;
};
