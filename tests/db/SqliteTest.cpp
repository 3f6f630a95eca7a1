// The SQLite binding: binding and reading values, errors, statement life, transactions, and
// the busy rule.

#include "TempDir.h"
#include "clsSqlite.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

class SqliteTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = std::make_unique<TSQLiteDatabase>(dir.File(QStringLiteral("t.sqlite")),
                                               TSQLiteDatabase::omReadWriteCreate);
        db->ExecSQL(QStringLiteral("PRAGMA encoding=\"UTF-16\";"));
        // [k] is an INTEGER PRIMARY KEY and so the row id, and [u] is UNIQUE so that a second
        // insert of the same text can provoke a constraint error.
        db->ExecSQL(QStringLiteral("CREATE TABLE [t] ([k] INTEGER PRIMARY KEY, [s] TEXT, [i] "
                                   "INTEGER, [d] REAL, [u] TEXT UNIQUE);"));
    }

    // Every statement text the engine runs on the connection, in order.
    void Trace() {
        // The callback gets the address of traced as its context and records sqlite3_sql, the
        // statement text as prepared, without the bound values filled in; the return value of a
        // trace callback is ignored by the engine.
        sqlite3_trace_v2(
            db->Handle(), SQLITE_TRACE_STMT,
            [](unsigned, void* ctx, void* p, void*) -> int {
                auto* list = static_cast<QStringList*>(ctx);
                list->append(QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(p))));
                return 0;
            },
            &traced);
    }

    testsupport::TempDir dir;
    std::unique_ptr<TSQLiteDatabase> db;
    QStringList traced;
};

TEST_F(SqliteTest, ValuesRoundTrip) {
    auto ins = db->Prepare(QStringLiteral("INSERT INTO [t] ([k], [s], [i], [d]) VALUES (?, ?, "
                                          "?, ?);"));
    struct Row {
        Cardinal key;
        QString text;
        Integer integer;
        double real;
    };
    const Row rows[] = {
        {1, QString(), -2147483647 - 1, 0.0},
        {2, QStringLiteral("Ünïcødé \u4e2d\u6587 \U0001F4FB"), 2147483647, 46000.75},
        {0xFFFFFFFFu, QStringLiteral("tab\there"), 0, -1.5},
    };
    for (const Row& r : rows) {
        ins->BindCardinal(1, r.key);
        ins->BindText(2, r.text);
        ins->BindInteger(3, r.integer);
        ins->BindDouble(4, r.real);
        // Execute runs again on the same statement without a Reset, so each run leaves it ready
        // for the next bindings.
        ins->Execute();
    }
    auto sel = db->Prepare(QStringLiteral("SELECT [s], [i], [d], [s] IS NULL FROM [t] WHERE [k] "
                                          "= ?;"));
    for (const Row& r : rows) {
        sel->BindCardinal(1, r.key);
        ASSERT_TRUE(sel->Step());
        EXPECT_EQ(sel->ColumnText(0), r.text);
        EXPECT_EQ(sel->ColumnInteger(1), r.integer);
        // Exact comparison of doubles holds here because 0.0, 46000.75 and -1.5 are exactly
        // representable in binary.
        EXPECT_EQ(sel->ColumnDouble(2), r.real);
        // An empty string is stored as an empty text, never as NULL.
        EXPECT_EQ(sel->ColumnInteger(3), 0);
        // A second Step finding nothing confirms one row per key, and Reset is needed before the
        // key is bound again for the next row.
        EXPECT_FALSE(sel->Step());
        sel->Reset();
    }
}

TEST_F(SqliteTest, NullReadsAsEmptyText) {
    db->ExecSQL(QStringLiteral("INSERT INTO [t] ([k]) VALUES (1);"));
    auto sel = db->Prepare(QStringLiteral("SELECT [s] FROM [t];"));
    ASSERT_TRUE(sel->Step());
    EXPECT_TRUE(sel->ColumnIsNull(0));
    // A NULL column and an empty text both read as an empty string, so only ColumnIsNull tells
    // them apart.
    EXPECT_TRUE(sel->ColumnText(0).isEmpty());
}

TEST_F(SqliteTest, EngineErrorsCarryTheEngineMessage) {
    try {
        db->Prepare(QStringLiteral("SELEC nonsense;"));
        FAIL() << "a syntax error must raise";
    } catch (const ESQLiteError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("syntax error"))) << e.what();
        // PrimaryCode gives the primary result code, the low byte of the engine's extended code.
        EXPECT_EQ(e.PrimaryCode(), SQLITE_ERROR);
    }
    auto ins = db->Prepare(QStringLiteral("INSERT INTO [t] ([k], [u]) VALUES (?, ?);"));
    ins->BindInteger(1, 1);
    ins->BindText(2, QStringLiteral("same"));
    ins->Execute();
    // Only the key changes and [u] keeps "same", so this run fails on the UNIQUE column rather
    // than on the key.
    ins->BindInteger(1, 2);
    try {
        ins->Execute();
        FAIL() << "a duplicate must raise";
    } catch (const ESQLiteError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("UNIQUE constraint failed: t.u"));
        EXPECT_EQ(e.PrimaryCode(), SQLITE_CONSTRAINT);
    }
    // The failed statement was reset and can run again.
    ins->BindText(2, QStringLiteral("other"));
    EXPECT_NO_THROW(ins->Execute());
}

TEST_F(SqliteTest, ClosingFinalizesStatementsStillPrepared) {
    auto sel = db->Prepare(QStringLiteral("SELECT 1;"));
    // Close finalizes statements that are still prepared; the statement object outlives it but
    // reports itself invalid, and any further use raises ESQLiteError.
    db->Close();
    EXPECT_FALSE(sel->IsValid());
    EXPECT_THROW(sel->Step(), ESQLiteError);
    EXPECT_THROW(db->ExecSQL(QStringLiteral("SELECT 1;")), ESQLiteError);
    sel.reset(); // freeing it after the connection is gone is safe
}

TEST_F(SqliteTest, NestedTransactionsReachTheEngineOnce) {
    Trace();
    // Only the first Start sends BEGIN and only the Commit that brings TransactionLevel from 1 to
    // 0 sends COMMIT; the levels in between only change the counter.
    db->StartTransaction();
    db->StartTransaction();
    db->StartTransaction();
    EXPECT_EQ(db->TransactionLevel(), 3);
    db->ExecSQL(QStringLiteral("INSERT INTO [t] ([k]) VALUES (1);"));
    db->Commit();
    db->Commit();
    db->Commit();
    db->Commit(); // nothing open: does nothing
    EXPECT_EQ(traced, (QStringList{QStringLiteral("BEGIN DEFERRED TRANSACTION;"),
                                   QStringLiteral("INSERT INTO [t] ([k]) VALUES (1);"),
                                   QStringLiteral("COMMIT TRANSACTION;")}));
}

TEST_F(SqliteTest, InnerRollbackLeavesTheOuterLevelToEndTheTransaction) {
    Trace();
    const auto count = [&] {
        auto s = db->Prepare(QStringLiteral("SELECT COUNT(*) FROM [t];"));
        s->Step();
        return s->ColumnInteger(0);
    };
    // The outer level inserts key 1, and the inner level's second insert of key 1 fails. The
    // exception leaves both levels. The engine sees one ROLLBACK, sent when the outer level ends,
    // and the count of 0 shows the outer insert was undone as well.
    EXPECT_THROW(RunInTransaction(db.get(),
                                  [&] {
                                      db->ExecSQL(
                                          QStringLiteral("INSERT INTO [t] ([k]) VALUES (1);"));
                                      RunInTransaction(db.get(), [&] {
                                          db->ExecSQL(QStringLiteral("INSERT INTO [t] ([k]) "
                                                                     "VALUES (1);"));
                                      });
                                  }),
                 ESQLiteError);
    EXPECT_EQ(db->TransactionLevel(), 0);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(traced.count(QStringLiteral("ROLLBACK TRANSACTION;")), 1);
    db->Rollback(); // nothing open: does nothing
    EXPECT_EQ(traced.count(QStringLiteral("ROLLBACK TRANSACTION;")), 1);
}

class BusyTest : public SqliteTest {
protected:
    void SetUp() override {
        SqliteTest::SetUp();
        // omReadWrite does not create anything; the file already exists from the base SetUp, and
        // the exclusive transaction keeps db from even reading it.
        other = std::make_unique<TSQLiteDatabase>(db->Filename(), TSQLiteDatabase::omReadWrite);
        other->ExecSQL(QStringLiteral("BEGIN EXCLUSIVE;"));
    }
    std::unique_ptr<TSQLiteDatabase> other;
};

TEST_F(BusyTest, LockedDatabaseIsTriedEightTimesThenFails) {
    int waits = 0;
    db->SetBusyRetryHook([&](int attempt) { waits = attempt; });
    try {
        db->ExecSQL(QStringLiteral("SELECT COUNT(*) FROM [t];"));
        FAIL() << "a locked database must raise";
    } catch (const ESQLiteError& e) {
        EXPECT_EQ(e.PrimaryCode(), SQLITE_BUSY);
        EXPECT_EQ(e.Message(), QStringLiteral("database is locked"));
    }
    // The hook is called between tries, so with BusyTries tries the last attempt it sees is
    // BusyTries - 1: with eight tries, seven waits.
    EXPECT_EQ(waits, TSQLiteDatabase::BusyTries - 1);
}

TEST_F(BusyTest, LockReleasedWhileRetryingSucceeds) {
    int waits = 0;
    db->SetBusyRetryHook([&](int attempt) {
        waits = attempt;
        // On the third wait the other connection commits, so the next try gets the lock, and waits
        // stays at 3 because no further wait is reported.
        if (attempt == 3)
            other->ExecSQL(QStringLiteral("COMMIT;"));
    });
    EXPECT_NO_THROW(db->ExecSQL(QStringLiteral("INSERT INTO [t] ([k]) VALUES (1);")));
    EXPECT_EQ(waits, 3);
}

TEST(SqliteOpen, MissingFileIsNotCreatedWithoutAsking) {
    testsupport::TempDir dir;
    const QString name = dir.File(QStringLiteral("missing.sqlite"));
    for (auto mode : {TSQLiteDatabase::omReadWrite, TSQLiteDatabase::omReadOnly}) {
        // The temporary is built only to raise; neither mode without omReadWriteCreate may leave a
        // file behind.
        EXPECT_THROW(TSQLiteDatabase(name, mode), ESQLiteError);
        EXPECT_FALSE(QFileInfo::exists(name));
    }
}

} // namespace
