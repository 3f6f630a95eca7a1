#pragma once
// A small binding of the SQLite C API: one connection that counts its transaction levels and
// owns the bookkeeping of its statements, and statements with positional parameters.
// Threading: a connection and its statements are used by one thread only (the main thread).

#include "glbDecl.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// An error reported by the SQL engine. The message is the engine's own; the code is the
// engine's extended result code (its low byte is the primary code).
class ESQLiteError : public ERadioDBError {
public:
    ESQLiteError(const QString& msg, int code) : ERadioDBError(msg), FCode(code) {}
    ESQLiteError(const TLocalText& msg, int code) : ERadioDBError(msg), FCode(code) {}
    QString ClassName() const override { return QStringLiteral("ESQLiteError"); }
    int Code() const { return FCode; }
    int PrimaryCode() const { return FCode & 0xff; }

private:
    int FCode;
};

class TSQLiteStatement;

class TSQLiteDatabase {
public:
    enum TOpenMode {
        omReadWrite, // an existing file, for reading and writing; a write-protected file fails
        omReadWriteCreate, // as omReadWrite, creating a missing file
        omReadOnly         // an existing file, for reading only
    };

    // A step that finds the database busy or locked is tried this many times in all, this far
    // apart, before the engine's error is raised.
    static constexpr int BusyTries = 8;
    static constexpr int BusyRetryDelayMs = 10;

    // Opens the file; raises ESQLiteError when the engine cannot open it.
    TSQLiteDatabase(const QString& filename, TOpenMode mode);
    ~TSQLiteDatabase();
    TSQLiteDatabase(const TSQLiteDatabase&) = delete;
    TSQLiteDatabase& operator=(const TSQLiteDatabase&) = delete;

    // Closes the connection. Every statement still prepared on it is finalized and can no longer
    // be used; an open transaction is discarded. Closing twice does nothing.
    void Close();
    bool IsOpen() const { return FHandle != nullptr; }
    // Whether the engine refuses to write to the file (opened read-only, or write-protected).
    bool IsReadOnly() const;
    const QString& Filename() const { return FFilename; }
    // The engine's handle, for what the binding does not cover (tracing in tests, for example).
    sqlite3* Handle() const { return FHandle; }

    // Prepares one statement. `persistent` hints the engine that it will be reused many times.
    std::unique_ptr<TSQLiteStatement> Prepare(const QString& sql, bool persistent = true);
    // Prepares, steps until done and frees one statement.
    void ExecSQL(const QString& sql);
    // The first column of the first row of "PRAGMA name;", as text (empty when no row).
    QString PragmaValue(const QString& name);

    // Transactions nest by count: only the outermost start, commit and rollback reach the engine.
    void StartTransaction();
    void Commit();
    void Rollback();
    int TransactionLevel() const { return FTransactionLevel; }
    // Runs inside the outermost transaction just before it commits, so that what it writes is
    // committed with the rest; an error from it fails the commit (the transaction stays open for
    // the caller's rollback).
    void SetBeforeCommitHook(std::function<void()> hook) { FBeforeCommit = std::move(hook); }

    // Called before each wait of the busy rule with the number of the failed attempt (1..7).
    using TBusyRetryHook = std::function<void(int attempt)>;
    void SetBusyRetryHook(TBusyRetryHook hook) { FBusyRetryHook = std::move(hook); }

    static QString LibVersion();

private:
    friend class TSQLiteStatement;
    sqlite3* CheckedHandle() const;
    int StepWithRetry(sqlite3_stmt* stmt);
    [[noreturn]] void RaiseError(int code) const;
    void Unregister(TSQLiteStatement* stmt);

    sqlite3* FHandle = nullptr;
    QString FFilename;
    int FTransactionLevel = 0;
    std::vector<TSQLiteStatement*> FStatements;
    TBusyRetryHook FBusyRetryHook;
    std::function<void()> FBeforeCommit;
};

// A prepared statement. Parameters are 1-based; columns are 0-based.
class TSQLiteStatement {
public:
    ~TSQLiteStatement();
    TSQLiteStatement(const TSQLiteStatement&) = delete;
    TSQLiteStatement& operator=(const TSQLiteStatement&) = delete;

    void BindInteger(int index, Integer value);
    // A 32-bit unsigned value (a UID), stored with its full range.
    void BindCardinal(int index, Cardinal value);
    void BindInt64(int index, qint64 value);
    void BindDouble(int index, double value);
    // An empty string binds an empty text, never NULL.
    void BindText(int index, const QString& value);
    void BindNull(int index);
    // Bytes, copied by the engine.
    void BindBlob(int index, const QByteArray& value);
    int ParameterCount() const;

    // Steps once: true when a row is available, false when the statement is done. An engine
    // error resets the statement and raises ESQLiteError with the engine's message.
    bool Step();
    // Makes the statement ready to run again; bindings are kept.
    void Reset();
    // Steps once and resets, also when the step raises (for changes).
    void Execute();

    int ColumnCount() const;
    bool ColumnIsNull(int col) const;
    Integer ColumnInteger(int col) const;
    qint64 ColumnInt64(int col) const;
    Cardinal ColumnCardinal(int col) const;
    double ColumnDouble(int col) const;
    // NULL reads as an empty text.
    QString ColumnText(int col) const;

    QString SQL() const;
    // False once the owning connection was closed.
    bool IsValid() const { return FStmt != nullptr; }

private:
    friend class TSQLiteDatabase;
    TSQLiteStatement(TSQLiteDatabase* db, sqlite3_stmt* stmt);
    sqlite3_stmt* CheckedStmt() const;
    void CheckBind(int rc) const;
    void Detach(); // the connection finalizes us

    TSQLiteDatabase* FDB;
    sqlite3_stmt* FStmt;
    // Texts bound without copying live here until they are bound again.
    std::vector<QString> FBoundTexts;
};

// Resets a statement when leaving a scope, whichever way it is left.
class TStatementResetter {
public:
    explicit TStatementResetter(TSQLiteStatement* stmt) : FStmt(stmt) {}
    ~TStatementResetter() {
        if (FStmt)
            FStmt->Reset();
    }
    TStatementResetter(const TStatementResetter&) = delete;
    TStatementResetter& operator=(const TStatementResetter&) = delete;

private:
    TSQLiteStatement* FStmt;
};

// Runs `work` inside a transaction of `db`: commits when it returns, rolls back and re-raises
// when it raises. Joins a transaction the caller already holds.
template <typename F>
void RunInTransaction(TSQLiteDatabase* db, F&& work) {
    db->StartTransaction();
    try {
        work();
        db->Commit();
    } catch (...) {
        try {
            db->Rollback();
        } catch (...) {
            // the first error is the one worth reporting
        }
        throw;
    }
}
