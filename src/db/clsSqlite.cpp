/*
 * Wraps one SQLite connection and its prepared statements for use from a single thread. The
 * connection opens the file, prepares statements and keeps a list of the live ones, so that Close
 * can finalize them all and leave each statement detached, after which its use raises
 * ESQLiteError. Statements step through the connection's busy retry, and every engine failure
 * becomes an ESQLiteError carrying the extended result code. Transactions are counted, so only the
 * outermost start, commit and rollback reach the engine, and the before-commit hook runs while the
 * transaction is still open.
 */
#include "clsSqlite.h"

#include <QFile>
#include <algorithm>
#include <chrono>
#include <sqlite3.h>
#include <thread>

namespace {

// A static buffer for empty texts. It outlives every binding, so it may be bound with
// SQLITE_STATIC, and its zero length keeps the value a text rather than NULL.
const char16_t EmptyText[] = u"";

bool IsBusyCode(int code) {
    // Extended codes keep the primary code in their low byte, so every busy or locked variant
    // counts for retrying, not only the plain codes.
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TSQLiteDatabase

TSQLiteDatabase::TSQLiteDatabase(const QString& filename, TOpenMode mode) : FFilename(filename) {
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
    case omReadWrite:
        flags |= SQLITE_OPEN_READWRITE;
        break;
    case omReadWriteCreate:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    case omReadOnly:
        flags |= SQLITE_OPEN_READONLY;
        break;
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(filename).constData(), &db, flags, nullptr);
    // On failure the engine may still return a handle that holds the message. That handle must be
    // closed, and closing a null handle does nothing.
    if (rc != SQLITE_OK) {
        const QString msg =
            db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        const int code = db ? sqlite3_extended_errcode(db) : rc;
        sqlite3_close(db);
        throw ESQLiteError(msg, code);
    }
    // From here on, every error this connection reports is an extended code, including those that
    // Step and RaiseError read.
    sqlite3_extended_result_codes(db, 1);
    // The engine falls back to reading only when the file cannot be opened for writing; a
    // connection asked for writing must not pretend to be writable.
    if (mode != omReadOnly && sqlite3_db_readonly(db, "main") == 1) {
        sqlite3_close(db);
        throw ESQLiteError(TLocalText("TCatalogue", "the file is write-protected"),
                           SQLITE_READONLY);
    }
    FHandle = db;
}

TSQLiteDatabase::~TSQLiteDatabase() {
    Close();
}

void TSQLiteDatabase::Close() {
    if (!FHandle)
        return;
    // Detaching finalizes each statement and drops its connection pointer, so a statement
    // destroyed later neither finalizes twice nor unregisters from a connection that is gone.
    for (TSQLiteStatement* stmt : FStatements)
        stmt->Detach();
    FStatements.clear();
    sqlite3_close(FHandle);
    FHandle = nullptr;
    FTransactionLevel = 0;
}

sqlite3* TSQLiteDatabase::CheckedHandle() const {
    if (!FHandle)
        throw ESQLiteError(TLocalText("TCatalogue", "the database connection is closed"),
                           SQLITE_MISUSE);
    return FHandle;
}

void TSQLiteDatabase::RaiseError(int code) const {
    // Some failures set no message on the connection; the engine's generic text for the code is
    // used then.
    QString msg = FHandle ? QString::fromUtf8(sqlite3_errmsg(FHandle)) : QString();
    if (msg.isEmpty())
        msg = QString::fromUtf8(sqlite3_errstr(code));
    throw ESQLiteError(msg, code);
}

std::unique_ptr<TSQLiteStatement> TSQLiteDatabase::Prepare(const QString& sql, bool persistent) {
    sqlite3* db = CheckedHandle();
    sqlite3_stmt* stmt = nullptr;
    // Only the first statement in the text is compiled, because the tail is not asked for. The
    // length is in bytes, so 20 UTF-16 characters give 40.
    const int rc = sqlite3_prepare16_v3(db, sql.utf16(), int(sql.size() * sizeof(char16_t)),
                                        persistent ? SQLITE_PREPARE_PERSISTENT : 0, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        RaiseError(rc);
    }
    if (!stmt) // only white space or a comment
        throw ESQLiteError(TLocalText("TCatalogue", "the statement text is empty"), SQLITE_MISUSE);
    std::unique_ptr<TSQLiteStatement> result(new TSQLiteStatement(this, stmt));
    FStatements.push_back(result.get());
    return result;
}

void TSQLiteDatabase::Unregister(TSQLiteStatement* stmt) {
    FStatements.erase(std::remove(FStatements.begin(), FStatements.end(), stmt), FStatements.end());
}

int TSQLiteDatabase::StepWithRetry(sqlite3_stmt* stmt) {
    // With BusyTries 8 and BusyRetryDelayMs 10, a busy step runs at most eight times with seven
    // waits, about 70 ms in all. The hook sees attempts 1 to 7, and the eighth result is returned
    // whatever it is.
    for (int attempt = 1;; ++attempt) {
        const int rc = sqlite3_step(stmt);
        if (!IsBusyCode(rc) || attempt >= BusyTries)
            return rc;
        if (FBusyRetryHook)
            FBusyRetryHook(attempt);
        std::this_thread::sleep_for(std::chrono::milliseconds(BusyRetryDelayMs));
    }
}

void TSQLiteDatabase::ExecSQL(const QString& sql) {
    std::unique_ptr<TSQLiteStatement> stmt = Prepare(sql, false);
    // Steps until done, so any rows the statement returns are read and dropped. A failing step
    // raises, and the unique_ptr frees the statement on the way out.
    while (stmt->Step()) {
    }
}

QString TSQLiteDatabase::PragmaValue(const QString& name) {
    std::unique_ptr<TSQLiteStatement> stmt = Prepare(QStringLiteral("PRAGMA %1;").arg(name), false);
    return stmt->Step() ? stmt->ColumnText(0) : QString();
}

void TSQLiteDatabase::StartTransaction() {
    if (FTransactionLevel == 0)
        ExecSQL(QStringLiteral("BEGIN ") + QStringLiteral("DEFERRED") +
                QStringLiteral(" TRANSACTION;"));
    ++FTransactionLevel;
}

void TSQLiteDatabase::Commit() {
    if (FTransactionLevel == 0)
        return;
    if (FTransactionLevel > 1) {
        --FTransactionLevel;
        return;
    }
    // The hook runs at level 1, before the engine commits. If it raises, the level stays 1, so the
    // caller's Rollback still reaches the engine.
    if (FBeforeCommit)
        FBeforeCommit();
    try {
        ExecSQL(QStringLiteral("COMMIT TRANSACTION;"));
    } catch (...) {
        // A failed commit leaves the transaction open (busy) unless the engine ended it itself
        // (disk full, I/O error); the caller's rollback then finds the level as it is.
        if (FHandle && sqlite3_get_autocommit(FHandle))
            FTransactionLevel = 0;
        throw;
    }
    FTransactionLevel = 0;
}

void TSQLiteDatabase::Rollback() {
    if (FTransactionLevel == 0)
        return;
    if (FTransactionLevel > 1) {
        --FTransactionLevel;
        return;
    }
    // The count is cleared before ROLLBACK runs, so even when that statement raises, the
    // connection is left at level zero.
    FTransactionLevel = 0;
    // After some errors (disk full, I/O error) the engine has already rolled back.
    if (FHandle && !sqlite3_get_autocommit(FHandle))
        ExecSQL(QStringLiteral("ROLLBACK TRANSACTION;"));
}

bool TSQLiteDatabase::IsReadOnly() const {
    return sqlite3_db_readonly(CheckedHandle(), "main") != 0;
}

QString TSQLiteDatabase::LibVersion() {
    return QString::fromLatin1(sqlite3_libversion());
}

// ---------------------------------------------------------------------------------------------
// TSQLiteStatement

TSQLiteStatement::TSQLiteStatement(TSQLiteDatabase* db, sqlite3_stmt* stmt) : FDB(db), FStmt(stmt) {
    // One slot per parameter, indexed by parameter number minus one, holds the texts that BindText
    // binds without copying.
    FBoundTexts.resize(std::size_t(std::max(0, sqlite3_bind_parameter_count(stmt))));
}

TSQLiteStatement::~TSQLiteStatement() {
    // A detached statement has no handle, so only a statement that is still registered finalizes
    // itself and leaves the connection's list.
    if (FStmt) {
        sqlite3_finalize(FStmt);
        FDB->Unregister(this);
    }
}

void TSQLiteStatement::Detach() {
    sqlite3_finalize(FStmt);
    FStmt = nullptr;
    FDB = nullptr;
}

sqlite3_stmt* TSQLiteStatement::CheckedStmt() const {
    if (!FStmt)
        throw ESQLiteError(
            TLocalText("TCatalogue", "the statement's database connection is closed"),
            SQLITE_MISUSE);
    return FStmt;
}

void TSQLiteStatement::CheckBind(int rc) const {
    if (rc != SQLITE_OK)
        FDB->RaiseError(rc);
}

int TSQLiteStatement::ParameterCount() const {
    return sqlite3_bind_parameter_count(CheckedStmt());
}

void TSQLiteStatement::BindInteger(int index, Integer value) {
    CheckBind(sqlite3_bind_int(CheckedStmt(), index, value));
}

void TSQLiteStatement::BindCardinal(int index, Cardinal value) {
    // Binding through 64 bits keeps values above 2^31 positive; 4000000000, for example, is stored
    // as it is rather than as a negative number.
    CheckBind(sqlite3_bind_int64(CheckedStmt(), index, sqlite3_int64(value)));
}

void TSQLiteStatement::BindInt64(int index, qint64 value) {
    CheckBind(sqlite3_bind_int64(CheckedStmt(), index, sqlite3_int64(value)));
}

void TSQLiteStatement::BindDouble(int index, double value) {
    CheckBind(sqlite3_bind_double(CheckedStmt(), index, value));
}

void TSQLiteStatement::BindText(int index, const QString& value) {
    sqlite3_stmt* stmt = CheckedStmt();
    // The range is checked here because the FBoundTexts slot is indexed by it. An index out of
    // range raises the engine's range error before any slot is touched.
    if (index < 1 || std::size_t(index) > FBoundTexts.size())
        CheckBind(SQLITE_RANGE);
    if (value.isEmpty()) {
        // An empty value leaves its slot as it was; the earlier text there stays alive but is no
        // longer bound.
        CheckBind(sqlite3_bind_text16(stmt, index, EmptyText, 0, SQLITE_STATIC));
        return;
    }
    // The copy shares the string's data, which stays alive and unchanged until this parameter
    // is bound again, so the engine need not copy it.
    QString& kept = FBoundTexts[std::size_t(index - 1)];
    kept = value;
    CheckBind(sqlite3_bind_text16(stmt, index, kept.constData(),
                                  int(kept.size() * sizeof(char16_t)), SQLITE_STATIC));
}

void TSQLiteStatement::BindNull(int index) {
    CheckBind(sqlite3_bind_null(CheckedStmt(), index));
}

void TSQLiteStatement::BindBlob(int index, const QByteArray& value) {
    CheckBind(sqlite3_bind_blob(CheckedStmt(), index, value.constData(), int(value.size()),
                                SQLITE_TRANSIENT));
}

bool TSQLiteStatement::Step() {
    sqlite3_stmt* stmt = CheckedStmt();
    const int rc = FDB->StepWithRetry(stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    const QString msg = QString::fromUtf8(sqlite3_errmsg(FDB->FHandle));
    sqlite3_reset(stmt);
    throw ESQLiteError(msg.isEmpty() ? QString::fromUtf8(sqlite3_errstr(rc)) : msg, rc);
}

void TSQLiteStatement::Reset() {
    if (FStmt)
        sqlite3_reset(FStmt);
}

void TSQLiteStatement::Execute() {
    // Step resets the statement itself before it raises, so the Reset here runs only after a row
    // or after done.
    Step();
    Reset();
}

int TSQLiteStatement::ColumnCount() const {
    return sqlite3_column_count(CheckedStmt());
}

bool TSQLiteStatement::ColumnIsNull(int col) const {
    return sqlite3_column_type(CheckedStmt(), col) == SQLITE_NULL;
}

Integer TSQLiteStatement::ColumnInteger(int col) const {
    return sqlite3_column_int(CheckedStmt(), col);
}

qint64 TSQLiteStatement::ColumnInt64(int col) const {
    return sqlite3_column_int64(CheckedStmt(), col);
}

Cardinal TSQLiteStatement::ColumnCardinal(int col) const {
    return Cardinal(sqlite3_column_int64(CheckedStmt(), col));
}

double TSQLiteStatement::ColumnDouble(int col) const {
    return sqlite3_column_double(CheckedStmt(), col);
}

QString TSQLiteStatement::ColumnText(int col) const {
    sqlite3_stmt* stmt = CheckedStmt();
    // The text is fetched before its byte count, so the count refers to the UTF-16 form; 10 bytes,
    // for example, are 5 UTF-16 units. NULL gives a null pointer and so an empty text.
    const void* text = sqlite3_column_text16(stmt, col);
    if (!text)
        return QString();
    const int bytes = sqlite3_column_bytes16(stmt, col);
    return QString::fromUtf16(static_cast<const char16_t*>(text), bytes / int(sizeof(char16_t)));
}

QString TSQLiteStatement::SQL() const {
    return FStmt ? QString::fromUtf8(sqlite3_sql(FStmt)) : QString();
}
