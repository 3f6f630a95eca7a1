#pragma once
// The one way into the station catalogue: opens and closes the connection, decides whether
// writing is allowed, and hands out the reader and writer composites.
// Threading: main thread only.

#include "clsRadioDBBrowsing.h"
#include "clsRadioDBReader.h"
#include "clsRadioDBWriter.h"
#include "clsSearchDBReader.h"

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

class TBrowseFacetTable;
class TSearchTextIndex;

// All queries of one opening. Readers created on demand (AttachReader) share the connection.
class TRadioDBReader : public TBaseDBReader {
public:
    explicit TRadioDBReader(TSQLiteDatabase* db);
    ~TRadioDBReader() override;

    TStationDBReader& Stations() const { return *FStationReader; }
    TRadioDBCountsReader& Counts() const { return *FCountsReader; }
    TRadioDBDistinctReader& Distinct() const { return *FDistinctReader; }
    TAuxiliaryDBReader& Auxiliary() const { return *FAuxiliaryReader; }
    TSearchDBReader& Search() const { return *FSearchReader; }
    THeaderDBReader& Header() const { return *FHeaderReader; }
    TFinderDBReader& Finder() const { return *FFinder; }

    // Creates a reader of class T on the same connection and keeps it until DetachReader (or
    // until the composite goes).
    template <std::derived_from<TBaseDBReader> T>
    T* AttachReader() {
        auto reader = std::make_unique<T>(FDB);
        T* result = reader.get();
        FAttachedReaders.push_back(std::move(reader));
        return result;
    }
    // Frees a reader made by AttachReader; anything else is ignored.
    void DetachReader(TBaseDBReader* reader);

private:
    std::unique_ptr<TStationDBReader> FStationReader;
    std::unique_ptr<TRadioDBCountsReader> FCountsReader;
    std::unique_ptr<TRadioDBDistinctReader> FDistinctReader;
    std::unique_ptr<TAuxiliaryDBReader> FAuxiliaryReader;
    std::unique_ptr<TSearchDBReader> FSearchReader;
    std::vector<std::unique_ptr<TBaseDBReader>> FAttachedReaders;
    std::unique_ptr<THeaderDBReader> FHeaderReader;
    std::unique_ptr<TFinderDBReader> FFinder;
};

// All changes of one opening.
class TRadioDBWriter : public TBaseDBWriter {
public:
    explicit TRadioDBWriter(TSQLiteDatabase* db);
    ~TRadioDBWriter() override;

    TRadioDBMaintenanceWriter& Maintenance() const { return *FMaintenanceWriter; }
    TRadioDBDropWriter& Drop() const { return *FDropWriter; }
    TRadioDBHeaderWriter& Header() const { return *FHeaderWriter; }
    TRadioDBStationWriter& Station() const { return *FStationWriter; }

    template <std::derived_from<TBaseDBWriter> T>
    T* AttachWriter() {
        auto writer = std::make_unique<T>(FDB);
        T* result = writer.get();
        FAttachedWriters.push_back(std::move(writer));
        return result;
    }
    void DetachWriter(TBaseDBWriter* writer);

    // Compacts the file.
    void Vacuum();

private:
    std::unique_ptr<TRadioDBMaintenanceWriter> FMaintenanceWriter;
    std::unique_ptr<TRadioDBDropWriter> FDropWriter;
    std::unique_ptr<TRadioDBHeaderWriter> FHeaderWriter;
    std::unique_ptr<TRadioDBStationWriter> FStationWriter;
    std::vector<std::unique_ptr<TBaseDBWriter>> FAttachedWriters;
};

class TRadioDB;
using TDatabaseOpenEvent = std::function<void(TRadioDB* sender, bool isReadOnly)>;
using TDatabaseCloseEvent = std::function<void(TRadioDB* sender)>;

class TRadioDB {
public:
    TRadioDB();
    ~TRadioDB();
    TRadioDB(const TRadioDB&) = delete;
    TRadioDB& operator=(const TRadioDB&) = delete;

    // Opens an existing catalogue file. The same file again (name compared ignoring case) does
    // nothing; another file while one is open raises. Read-only mode opens the file for reading
    // and makes no writer. Any failure (missing, write-protected, damaged or foreign file)
    // raises ERadioDBError naming the file and leaves the facade closed and the file untouched.
    void DBOpen(const QString& databaseFilename, bool openAsReadOnly);
    // Does nothing when nothing is open.
    void DBClose();

    QString Filename() const;
    bool IsOpen() const { return FDB != nullptr; }
    bool IsReadOnly() const { return FDBIsReadOnly; }
    bool CanRead() const { return FReader != nullptr; }
    bool CanWrite() const { return FWriter != nullptr; }
    // The version stored in the open file; 0.0.0.0 when closed or missing.
    const TVersion& Version() const { return FVersion; }

    // Raise ERadioDBError when closed (and, for the writer, when read-only).
    TRadioDBReader& Reader() const;
    TRadioDBWriter& Writer() const;
    // The search text table of the open catalogue, or nullptr when closed.
    TSearchTextIndex* TextIndex() const { return FTextIndex.get(); }
    // The open connection, or nullptr.
    TSQLiteDatabase* Connection() const { return FDB.get(); }

    // Transactions of the writer; nothing happens without one (closed or read-only).
    void StartTransaction();
    void Commit();
    void Rollback();
    // Many stations are about to be written in the open transaction (an import): the tables of
    // our own take them in all at once when it commits, not station by station.
    void BeginBulkWrite();

    TDatabaseOpenEvent OnDatabaseOpen;
    TDatabaseCloseEvent OnDatabaseClose;

private:
    std::unique_ptr<TSQLiteDatabase> FDB;
    std::unique_ptr<TRadioDBReader> FReader;
    std::unique_ptr<TRadioDBWriter> FWriter;
    std::unique_ptr<TSearchTextIndex> FTextIndex;
    std::unique_ptr<TBrowseFacetTable> FFacetTable;
    bool FDBIsReadOnly = false;
    TVersion FVersion;
};
