/*
 * Builds the catalogue facade. The reader and writer composites each own a fixed set of
 * sub-readers or sub-writers on one shared connection, plus any made on demand with AttachReader
 * or AttachWriter. TRadioDB opens that connection, creates the composites and its own two tables,
 * the search text index and the browse facet table, and has both tables synced before every
 * commit. DBOpen builds everything in locals and moves it into the members only once every step
 * has succeeded. DBClose takes things down in the opposite direction, and the transaction calls
 * reach the connection only while a writer exists.
 */
#include "clsRadioDB.h"

#include "clsBrowseFacetTable.h"
#include "clsSearchTextIndex.h"

#include "gfLogEx.h"

#include <algorithm>

namespace {

// Finds the attached object by address and destroys it. A pointer that is not in the list, null
// included, leaves the list unchanged.
template <typename Base>
void Detach(std::vector<std::unique_ptr<Base>>& list, Base* item) {
    const auto it = std::find_if(list.begin(), list.end(), [item](const std::unique_ptr<Base>& p) {
        return p.get() == item;
    });
    if (it != list.end())
        list.erase(it);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TRadioDBReader

TRadioDBReader::TRadioDBReader(TSQLiteDatabase* db)
    : TBaseDBReader(db, "TRadioDBReader"), FStationReader(std::make_unique<TStationDBReader>(db)),
      FCountsReader(std::make_unique<TRadioDBCountsReader>(db)),
      FDistinctReader(std::make_unique<TRadioDBDistinctReader>(db)),
      FAuxiliaryReader(std::make_unique<TAuxiliaryDBReader>(db)),
      FSearchReader(std::make_unique<TSearchDBReader>(db)),
      FHeaderReader(std::make_unique<THeaderDBReader>(db)),
      FFinder(std::make_unique<TFinderDBReader>(db)) {}

// Frees the fixed sub-readers in the reverse of their creation order and then the attached ones.
// All of this runs in the body, before the base reader part is destroyed.
TRadioDBReader::~TRadioDBReader() {
    FFinder.reset();
    FHeaderReader.reset();
    FSearchReader.reset();
    FAuxiliaryReader.reset();
    FDistinctReader.reset();
    FCountsReader.reset();
    FStationReader.reset();
    FAttachedReaders.clear();
}

// Only readers that AttachReader made are found here, so passing any other reader has no effect.
void TRadioDBReader::DetachReader(TBaseDBReader* reader) {
    Detach(FAttachedReaders, reader);
}

// ---------------------------------------------------------------------------------------------
// TRadioDBWriter

TRadioDBWriter::TRadioDBWriter(TSQLiteDatabase* db)
    : TBaseDBWriter(db, "TRadioDBWriter"),
      FMaintenanceWriter(std::make_unique<TRadioDBMaintenanceWriter>(db)),
      FDropWriter(std::make_unique<TRadioDBDropWriter>(db)),
      FHeaderWriter(std::make_unique<TRadioDBHeaderWriter>(db)),
      FStationWriter(std::make_unique<TRadioDBStationWriter>(db)) {}

// Frees the fixed sub-writers and then the attached ones, before the base writer part is
// destroyed.
TRadioDBWriter::~TRadioDBWriter() {
    FStationWriter.reset();
    FDropWriter.reset();
    FHeaderWriter.reset();
    FMaintenanceWriter.reset();
    FAttachedWriters.clear();
}

void TRadioDBWriter::DetachWriter(TBaseDBWriter* writer) {
    Detach(FAttachedWriters, writer);
}

// SQLite cannot run VACUUM inside an open transaction, so this must be called with no transaction
// pending.
void TRadioDBWriter::Vacuum() {
    FDB->ExecSQL(QStringLiteral("VACUUM;"));
}

// ---------------------------------------------------------------------------------------------
// TRadioDB

TRadioDB::TRadioDB() = default;

// DBClose can raise, from the connection's close or from OnDatabaseClose. The catch stops that
// from terminating the program during destruction.
TRadioDB::~TRadioDB() {
    try {
        DBClose();
    } catch (...) {
        // a failing close handler must not escape a destructor
    }
}

void TRadioDB::DBOpen(const QString& databaseFilename, bool openAsReadOnly) {
    if (FDB) {
        if (FDB->Filename().compare(databaseFilename, Qt::CaseInsensitive) == 0)
            return;
        throw ERadioDBError(
            TLocalText("TCatalogue",
                       "Cannot open database %1, because another database is already open "
                       "(%2)")
                .arg(databaseFilename, FDB->Filename()));
    }
    Log(QStringLiteral("Opening database %1").arg(databaseFilename), lvDebug);
    FVersion = CurrentDBVersion;

    // Each object made during the open lives in a local first. A throw at any step therefore
    // leaves the members as they were, and nothing is published until the header has been read and
    // both tables have been synced.
    std::unique_ptr<TSQLiteDatabase> db;
    std::unique_ptr<TRadioDBReader> reader;
    std::unique_ptr<TRadioDBWriter> writer;
    std::unique_ptr<TSearchTextIndex> textIndex;
    std::unique_ptr<TBrowseFacetTable> facetTable;
    TVersion version;
    try {
        db = std::make_unique<TSQLiteDatabase>(databaseFilename,
                                               openAsReadOnly ? TSQLiteDatabase::omReadOnly
                                                              : TSQLiteDatabase::omReadWrite);
        reader = std::make_unique<TRadioDBReader>(db.get());
        // A read-only open makes no writer. CanWrite then stays false, and StartTransaction,
        // Commit, Rollback and BeginBulkWrite all do nothing.
        if (!openAsReadOnly)
            writer = std::make_unique<TRadioDBWriter>(db.get());
        db->ExecSQL(QString::fromUtf16(ConnectionCaseInsensitiveLike));
        db->ExecSQL(QString::fromUtf16(ConnectionCacheSize));
        Log(QStringLiteral("DB cache size: %1").arg(db->PragmaValue(QStringLiteral("cache_size"))),
            lvDebug);
        Log(QStringLiteral("DB page size: %1").arg(db->PragmaValue(QStringLiteral("page_size"))),
            lvDebug);
        Log(QStringLiteral("DB encoding: %1").arg(db->PragmaValue(QStringLiteral("encoding"))),
            lvDebug);
        Log(QStringLiteral("DB SQLite version: %1").arg(TSQLiteDatabase::LibVersion()), lvDebug);
        // Reading the header also proves that the file is a catalogue that can be read.
        version = reader->Header().DBVersion();
        // Made (or brought up to date) once the file has proved to be a catalogue.
        textIndex = std::make_unique<TSearchTextIndex>(db.get(), !openAsReadOnly);
        textIndex->Sync();
        facetTable = std::make_unique<TBrowseFacetTable>(db.get(), !openAsReadOnly);
        facetTable->Sync();
    } catch (const Exception& e) {
        // Everything built so far is freed with the connection last, because each of these objects
        // holds the raw `db` pointer. The message wraps the inner error's text with the file name.
        facetTable.reset();
        textIndex.reset();
        writer.reset();
        reader.reset();
        db.reset();
        FVersion = TVersion();
        throw ERadioDBError(TLocalText("TCatalogue", "Cannot open database %1: %2")
                                .arg(databaseFilename, e.LocalMessage()));
    }
    FDB = std::move(db);
    FReader = std::move(reader);
    FWriter = std::move(writer);
    FTextIndex = std::move(textIndex);
    FFacetTable = std::move(facetTable);
    // The finder gets the index only after it sits in the member, so its pointer lives exactly as
    // long as the open catalogue.
    FReader->Finder().SetTextIndex(FTextIndex.get());
    if (!openAsReadOnly) {
        // The tables of our own take in the writes of every transaction before it commits.
        FDB->SetBeforeCommitHook([this] {
            FTextIndex->Sync();
            FFacetTable->Sync();
        });
    }
    FDBIsReadOnly = openAsReadOnly;
    FVersion = version;
    // The event fires last, so a handler sees the facade fully open, with the version and the
    // read-only flag already set.
    if (OnDatabaseOpen)
        OnDatabaseOpen(this, FDBIsReadOnly);
}

void TRadioDB::DBClose() {
    if (!FDB)
        return;
    // Moving the connection out first makes IsOpen false at once. A second DBClose, such as the
    // one in the destructor, then returns early.
    std::unique_ptr<TSQLiteDatabase> db = std::move(FDB);
    Log(QStringLiteral("Closing database"), lvDebug);
    // The hook must go before FTextIndex and FFacetTable are freed. Otherwise a commit during
    // close would call into deleted objects.
    db->SetBeforeCommitHook(nullptr);
    FWriter.reset();
    FReader.reset();
    FTextIndex.reset();
    FFacetTable.reset();
    // The connection is closed explicitly only after every composite and table holding statements
    // on it has been freed.
    db->Close();
    db.reset();
    FDBIsReadOnly = false;
    FVersion = TVersion();
    if (OnDatabaseClose)
        OnDatabaseClose(this);
}

QString TRadioDB::Filename() const {
    return FDB ? FDB->Filename() : QString();
}

TRadioDBReader& TRadioDB::Reader() const {
    if (!FReader)
        throw ERadioDBError(TLocalText("TCatalogue", "TRadioDB.GetDBReader: Database is not open"));
    return *FReader;
}

TRadioDBWriter& TRadioDB::Writer() const {
    // The two checks give different messages: one when no catalogue is open, one when it was
    // opened read-only.
    if (!FDB)
        throw ERadioDBError(TLocalText("TCatalogue", "TRadioDB.GetDBWriter: Database is not open"));
    if (!FWriter)
        throw ERadioDBError(TLocalText("TCatalogue",
                                       "TRadioDB.GetDBWriter: Cannot write to the database, "
                                       "because it was opened in read-only mode."));
    return *FWriter;
}

void TRadioDB::StartTransaction() {
    if (CanWrite())
        FDB->StartTransaction();
}

void TRadioDB::Commit() {
    if (CanWrite())
        FDB->Commit();
}

void TRadioDB::Rollback() {
    if (!CanWrite())
        return;
    FDB->Rollback();
    // Bulk-write state is dropped only when the rollback leaves no transaction on the connection.
    // A rollback that leaves an enclosing transaction keeps that state, so the enclosing
    // transaction can still take the writes in at its commit.
    if (FDB->TransactionLevel() == 0) {
        FTextIndex->CancelBulkWrite();
        FFacetTable->CancelBulkWrite();
    }
}

// Both tables switch to bulk mode together. The commit hook then syncs them once, and Rollback
// cancels the mode if the transaction is abandoned.
void TRadioDB::BeginBulkWrite() {
    if (!CanWrite())
        return;
    FTextIndex->BeginBulkWrite();
    FFacetTable->BeginBulkWrite();
}
