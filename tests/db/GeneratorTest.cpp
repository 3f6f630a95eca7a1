// Generating a new catalogue file and backing up the old one.

#include "DbTestSupport.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "clsDatabaseBackup.h"
#include "clsDatabaseGenerator.h"
#include "clsSqlite.h"
#include "gfLogEx.h"
#include "radioDBUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace dbtest;

namespace {

// Lists plain files by name, hidden ones included, so a leftover temporary or backup file would
// appear. Directories are excluded, which is why a target that is a folder yields an empty list
// below.
QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// COUNT(*) returns exactly one row even for an empty table, so a single Step is enough. The table
// name is put bracket-quoted into the SQL text.
Integer CountRows(TSQLiteDatabase& db, const QString& table) {
    auto s = db.Prepare(QStringLiteral("SELECT COUNT(*) FROM [%1];").arg(table));
    s->Step();
    return s->ColumnInteger(0);
}

TEST(Generator, NewDatabaseHasTheSchemaTheHeaderAndNoStations) {
    testsupport::TempDir dir;
    const QString name = dir.File(QStringLiteral("QuorvanelRadio.sqlite"));
    TDatabaseGenerator gen(name);
    std::vector<std::pair<int, int>> progress;
    // Called once per schema statement, with a 1-based index and the total.
    gen.OnProgress = [&](const void*, Integer current, Integer max) {
        progress.emplace_back(current, max);
    };
    gen.CreateNewDatabase(true);

    // Twenty calls numbered 1 to 20, each with 20 as the maximum: one per schema statement.
    ASSERT_EQ(progress.size(), 20u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(progress[std::size_t(i)], std::make_pair(i + 1, 20));
    // No backup of a file that did not exist, and no temporary file left behind.
    EXPECT_EQ(FilesIn(dir.Path()), QStringList{QStringLiteral("QuorvanelRadio.sqlite")});

    TSQLiteDatabase db(name, TSQLiteDatabase::omReadOnly);
    EXPECT_EQ(db.PragmaValue(QStringLiteral("encoding")), QStringLiteral("UTF-16le"));
    EXPECT_EQ(db.PragmaValue(QStringLiteral("default_cache_size")), QStringLiteral("5000"));
    for (const char* table : {"stations", "sources", "user", "history", "cache"})
        EXPECT_EQ(CountRows(db, QString::fromLatin1(table)), 0) << table;
    // The header table holds six rows, the six keys read below.
    EXPECT_EQ(CountRows(db, QStringLiteral("radio")), 6);

    auto header = db.Prepare(QStringLiteral("SELECT [key], [value] FROM [radio] ORDER BY "
                                            "rowid;"));
    QMap<QString, QString> values;
    while (header->Step())
        values[header->ColumnText(0)] = header->ColumnText(1);
    EXPECT_EQ(values[QStringLiteral("db-id")], QStringLiteral("Quorvanel Radio"));
    EXPECT_EQ(values[QStringLiteral("db-version")], QStringLiteral("1.0"));
    EXPECT_EQ(values[QStringLiteral("note")], QStringLiteral("Quorvanel Radio database"));
    EXPECT_EQ(values[QStringLiteral("last-station-uid")], QStringLiteral("0"));
    // Both timestamps are the same value in the form YYYY-MM-DD hh:mm:ss.
    EXPECT_EQ(values[QStringLiteral("db-created-on")], values[QStringLiteral("db-updated-on")]);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"))
                    .match(values[QStringLiteral("db-created-on")])
                    .hasMatch());

    // The schema is the one the program expects, index names and the lone unterminated one
    // included.
    auto master = db.Prepare(QStringLiteral("SELECT [sql] FROM [sqlite_master] WHERE [sql] IS "
                                            "NOT NULL ORDER BY rowid;"));
    // SQLite stores each CREATE text in sqlite_master without its closing semicolon. Rows whose
    // sql is NULL, the indexes SQLite makes on its own for constraints, are filtered out. Ordering
    // by rowid gives the order of creation.
    QStringList stored;
    while (master->Step())
        stored << master->ColumnText(0);
    ASSERT_EQ(stored.size(), SchemaStatementCount);
    for (int i = 0; i < SchemaStatementCount; ++i) {
        QString expected = SchemaStatements()[i];
        // Only a statement that ends in a semicolon loses it; the one without keeps its text as
        // is.
        if (expected.endsWith(QLatin1Char(';')))
            expected.chop(1);
        EXPECT_EQ(stored[i], expected);
    }
}

TEST(Generator, ReplacesAnExistingFileAndKeepsABackup) {
    testsupport::TempDir dir;
    const QString name = dir.File(QStringLiteral("QuorvanelRadio.sqlite"));
    WriteAll(name, "old catalogue");
    // With backup requested and a file already there, the old file is copied aside before it is
    // replaced.
    TDatabaseGenerator(name).CreateNewDatabase(true);

    const QStringList files = FilesIn(dir.Path());
    ASSERT_EQ(files.size(), 2) << files.join(QLatin1Char(' ')).toStdString();
    // Backup name: the base name, an underscore, eight date digits, a dash, six time digits and
    // the original extension, in the same folder.
    const QRegularExpression backupName(QStringLiteral("^QuorvanelRadio_\\d{8}-\\d{6}\\.sqlite$"));
    // The listing is sorted by name, so the backup may come first or second. It is whichever entry
    // is not the target.
    const QString backup =
        files[0] == QStringLiteral("QuorvanelRadio.sqlite") ? files[1] : files[0];
    EXPECT_TRUE(backupName.match(backup).hasMatch()) << backup.toStdString();
    EXPECT_EQ(ReadAll(dir.File(backup)), QByteArray("old catalogue"));
    TSQLiteDatabase db(name, TSQLiteDatabase::omReadOnly);
    EXPECT_EQ(CountRows(db, QStringLiteral("radio")), 6);
}

TEST(Generator, WithoutBackupTheOldFileIsSimplyReplaced) {
    testsupport::TempDir dir;
    const QString name = dir.File(QStringLiteral("catalogue.sqlite"));
    WriteAll(name, "old");
    // Without a backup the folder ends with only the new catalogue.
    TDatabaseGenerator(name).CreateNewDatabase(false);
    EXPECT_EQ(FilesIn(dir.Path()), QStringList{QStringLiteral("catalogue.sqlite")});
}

// A failure at any point after the temporary file was created leaves the folder as it was:
// the earlier file untouched and no half-built temporary catalogue beside it.
TEST(Generator, FailureLeavesTheOldFileAndNoTemporaryFile) {
    const struct {
        const char* name;
        bool targetIsFolder; // the final rename fails
        int failAtStatement; // 0: the statements succeed
    } cases[] = {
        {"failing first statement", false, 1},
        {"failing statement midway", false, 5},
        {"failing last statement", false, 20},
        {"failing rename", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        const QString name = dir.File(QStringLiteral("QuorvanelRadio.sqlite"));
        // A directory at the target's path lets every statement succeed and makes only the final
        // rename fail. The file inside it shows afterwards that the directory was left as it was.
        if (c.targetIsFolder) {
            ASSERT_TRUE(QDir().mkpath(name));
            WriteAll(name + QStringLiteral("/keep"), "kept");
        } else {
            WriteAll(name, "old catalogue");
        }
        TDatabaseGenerator gen(name);
        int statements = 0;
        // A progress handler that raises stands for a failing statement.
        gen.OnProgress = [&](const void*, Integer current, Integer) {
            // Records the last index reached. A failAtStatement of 0 never matches because indices
            // start at 1, so the folder case runs every statement.
            statements = current;
            if (current == c.failAtStatement)
                throw ERadioDBError(QStringLiteral("stopped"));
        };
        try {
            gen.CreateNewDatabase(false);
            ADD_FAILURE() << "the generation must fail";
        } catch (const ERadioDBError& e) {
            // An ERadioDBError can only come from the raising handler here. The count shows that
            // generation stopped at exactly that statement.
            EXPECT_FALSE(c.targetIsFolder) << e.what();
            EXPECT_EQ(statements, c.failAtStatement);
        } catch (const EFilesystemError& e) {
            // The rename failure arrives as an EFilesystemError whose number is the error the
            // rename reported, after every statement ran.
            EXPECT_TRUE(c.targetIsFolder) << e.what();
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral(
                "Error 21. Could not rename temporary file to final database filename: ")))
                << e.what();
            EXPECT_EQ(statements, SchemaStatementCount);
        }
        // After either failure the temporary file is gone. With a folder target no plain file is
        // left at all; otherwise only the old catalogue remains.
        EXPECT_EQ(FilesIn(dir.Path()), c.targetIsFolder
                                           ? QStringList{}
                                           : QStringList{QStringLiteral("QuorvanelRadio.sqlite")});
        if (c.targetIsFolder)
            EXPECT_EQ(ReadAll(name + QStringLiteral("/keep")), QByteArray("kept"));
        else
            EXPECT_EQ(ReadAll(name), QByteArray("old catalogue"));
    }
}

TEST(Generator, TemporaryNamesAreFreshAndShapedAsExpected) {
    testsupport::TempDir dir;
    // A dollar sign, seven characters from lower-case letters, digits, underscore and dollar, then
    // ".$sql$".
    const QRegularExpression shape(QStringLiteral("^\\$[$a-z_0-9]{7}\\.\\$sql\\$$"));
    for (int i = 0; i < 50; ++i) {
        const QString name = TDatabaseGenerator::TemporaryFilename(dir.Path());
        ASSERT_TRUE(name.startsWith(dir.Path()));
        EXPECT_TRUE(shape.match(QFileInfo(name).fileName()).hasMatch()) << name.toStdString();
        // TemporaryFilename only proposes a name and creates nothing, so each result must not
        // exist yet.
        EXPECT_FALSE(QFileInfo::exists(name));
    }
}

// The generator and the facade report what they do in the log.
TEST(Generator, WorkIsLogged) {
    testsupport::TempDir dir;
    const QString name = dir.File(QStringLiteral("QuorvanelRadio.sqlite"));
    WriteAll(name, "old catalogue");
    testsupport::LogCapture capture;
    const testsupport::LogCapture* log = &capture;

    TDatabaseGenerator(name).CreateNewDatabase(true);
    // Three notice lines, then one line per schema statement.
    ASSERT_GE(log->Texts().size(), 3 + SchemaStatementCount);
    EXPECT_EQ(log->Texts()[0], QStringLiteral("Creating new empty database as: %1").arg(name));
    EXPECT_EQ(log->Texts()[1],
              QStringLiteral("Backing up existing database to: %1").arg(dir.Path()));
    // The backup folder is logged with its trailing separator: this line joins the folder directly
    // to the file name without adding one.
    EXPECT_TRUE(log->Texts()[2].startsWith(
        QStringLiteral("Backup file is: %1QuorvanelRadio_").arg(dir.Path())));
    EXPECT_EQ((log->Levels().mid(0, 3)), (QList<TLogLevel>{lvNotice, lvNotice, lvNotice}));
    // Each schema statement is logged word for word, semicolon included. Only the first is checked
    // for its debug level.
    EXPECT_EQ(log->Texts().mid(3, SchemaStatementCount), SchemaStatements());
    EXPECT_EQ(log->Levels()[3], lvDebug);

    // Drops the generator's lines so that the list below holds only what open and close log.
    capture.Clear();
    TRadioDB rdb;
    rdb.DBOpen(name, false);
    rdb.DBClose();
    // An open followed by a close logs exactly these six lines, the last but one quoting the
    // linked SQLite library version.
    EXPECT_EQ(
        log->Texts(),
        (QStringList{QStringLiteral("Opening database %1").arg(name),
                     QStringLiteral("DB cache size: 5000"), QStringLiteral("DB page size: 4096"),
                     QStringLiteral("DB encoding: UTF-16le"),
                     QStringLiteral("DB SQLite version: %1").arg(TSQLiteDatabase::LibVersion()),
                     QStringLiteral("Closing database")}));
}

TEST(Backup, GeneratedNames) {
    // A fixed instant makes the names predictable. The stamp has the form YYYYMMDD-hhmmss.
    const QDateTime at(QDate(2026, 12, 10), QTime(15, 30, 5));
    const struct {
        const char* location;
        const char* expected;
    } cases[] = {
        {"/data/QuorvanelRadio.sqlite", "QuorvanelRadio_20261210-153005.sqlite"},
        {"/data/catalogue", "catalogue_20261210-153005"},
        {"/data/a.b.sqlite", "a.b_20261210-153005.sqlite"},
    };
    // The stamp goes before the last extension only: "a.b.sqlite" keeps "a.b" as its base, and a
    // name without an extension simply gets the stamp appended.
    for (const auto& c : cases)
        EXPECT_EQ(TDatabaseBackup::BackupName(QString::fromUtf8(c.location), at),
                  QString::fromUtf8(c.expected));
}

TEST(Backup, CopiesIntoAFolderCreatedOnDemand) {
    testsupport::TempDir dir;
    const QString name = dir.File(QStringLiteral("db.sqlite"));
    WriteAll(name, "content one");
    TDatabaseBackup backup(name);
    EXPECT_TRUE(backup.DatabaseExists());
    // Three missing levels must be created. The folder ends with a separator, and the full name is
    // the folder and file name joined as they are.
    const QString folder = dir.File(QStringLiteral("a/b/c/"));
    QString full;
    backup.BackupTo(folder, full, QStringLiteral("copy.sqlite"));
    EXPECT_EQ(full, folder + QStringLiteral("copy.sqlite"));
    EXPECT_EQ(ReadAll(full), QByteArray("content one"));

    // A second backup of that name replaces the first.
    WriteAll(name, "content two");
    backup.BackupTo(folder, full, QStringLiteral("copy.sqlite"));
    EXPECT_EQ(ReadAll(full), QByteArray("content two"));
    EXPECT_EQ(FilesIn(folder), QStringList{QStringLiteral("copy.sqlite")});
}

TEST(Backup, FailuresRaiseAndKeepAnEarlierCopy) {
    testsupport::TempDir dir;
    const QString folder = dir.Path();
    WriteAll(dir.File(QStringLiteral("copy.sqlite")), "earlier copy");
    QString full;
    try {
        // A missing source raises with the system error number and text.
        TDatabaseBackup(dir.File(QStringLiteral("missing.sqlite")))
            .BackupTo(folder, full, QStringLiteral("copy.sqlite"));
        FAIL() << "a missing database must raise";
    } catch (const EFilesystemError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Error 2 while creating backup of "
                                                          "database ")))
            << e.what();
        EXPECT_TRUE(e.Message().endsWith(QStringLiteral("No such file or directory"))) << e.what();
    }
    // The failed backup leaves the earlier copy as it was and writes no partial file beside it.
    EXPECT_EQ(ReadAll(dir.File(QStringLiteral("copy.sqlite"))), QByteArray("earlier copy"));
    EXPECT_EQ(FilesIn(folder), QStringList{QStringLiteral("copy.sqlite")});

    // A folder that cannot be created: a path below a plain file.
    WriteAll(dir.File(QStringLiteral("plain")), "x");
    WriteAll(dir.File(QStringLiteral("db.sqlite")), "x");
    try {
        // Uses the default backup name. The folder cannot be created below a plain file, and the
        // message names the folder.
        TDatabaseBackup(dir.File(QStringLiteral("db.sqlite")))
            .BackupTo(dir.File(QStringLiteral("plain/sub/")), full);
        FAIL() << "an impossible folder must raise";
    } catch (const EFilesystemError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Backup directory %1 does not exist and could not "
                                              "be created")
                                   .arg(dir.File(QStringLiteral("plain/sub/"))));
    }
}

} // namespace
