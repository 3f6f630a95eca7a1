#pragma once
// The way out of a damaged catalogue: tells a damaged file from other failures, moves it aside
// (kept beside the catalogue, never deleted or overwritten), has a new catalogue built and
// carries over what could still be read from the damaged one.
// Threading: main thread only.

#include "clsCatalogueSalvager.h"
#include "clsSalvageWriter.h"

#include <QDateTime>
#include <QString>

#include <exception>
#include <functional>

class TCatalogueRecovery {
public:
    // Builds a new catalogue at the file name given (the shipped stations imported when asked).
    using TBuildCatalogue = std::function<void(const QString& dbFilename, bool importBuiltIn)>;

    TCatalogueRecovery(const QString& dbFilename, const QString& xmlFilename);

    // Whether `e` reports a damaged catalogue file: the engine found the file malformed or not a
    // database at all. Damage is found this way, by the errors of opening the catalogue and of
    // its first queries: a whole-file check at start-up ("PRAGMA quick_check") takes 170 to 280
    // ms on the shipped catalogue of 29,000 stations, too long for every start.
    static bool IsDamage(const std::exception& e);
    // Whether a failure of the catalogue `dbFilename` comes from damage to the file: `e` says so,
    // or `e` is a catalogue error (the facade reports a failed opening in words of its own) and
    // the file itself cannot be read as a database.
    static bool IsDamageOf(const std::exception& e, const QString& dbFilename);
    // "<catalogue>.damaged-YYYYMMDD-HHNNSS", with "-2", "-3" ... added when that name is taken.
    static QString KeptFilename(const QString& dbFilename, const QDateTime& when);

    // The default builder: the generator, then the import of the shipped station list.
    TBuildCatalogue BuildCatalogue;

    // Reads what can be read from the damaged file, moves it aside, builds the new catalogue
    // and, when `importBuiltIn` (rebuild from the shipped list), writes what was read into it.
    // Logs the kept file's name and how many rows of each kind were saved (or why none could
    // be). Raises when the file cannot be moved (nothing changed then) or the new catalogue
    // cannot be built (the damaged file stays kept).
    void Rebuild(bool importBuiltIn);

    const QString& KeptFile() const { return FKeptFile; }
    const TSalvagedCatalogue& Salvaged() const { return FSalvaged; }
    const TSalvageCounts& Counts() const { return FCounts; }

private:
    void KeepDamagedFile();

    QString FDBFilename;
    QString FKeptFile;
    TSalvagedCatalogue FSalvaged;
    TSalvageCounts FCounts;
};
