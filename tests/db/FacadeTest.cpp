// The facade: opening and closing, read-only mode, the reader and writer composites, and files
// that cannot be used as a catalogue.

#include "DbTestSupport.h"

#include <QFile>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace dbtest;

namespace {

// Makes a file that this process cannot open for writing: mode 0444 for an ordinary user; for
// root, which ignores the mode, the file system's immutable flag.
class TWriteProtection {
public:
    // FActive records whether the protection was really applied. The destructor undoes it only in
    // that case, and the test skips while it stays false. For an ordinary user it is true when
    // chmod returned 0. For root, which ignores the mode, it is true only when both flag ioctls
    // succeeded, which needs a file system that supports the immutable attribute.
    explicit TWriteProtection(const QString& name) : FName(QFile::encodeName(name)) {
        if (::geteuid() != 0) {
            FActive = ::chmod(FName.constData(), 0444) == 0;
            return;
        }
        FActive = SetImmutable(true);
    }
    // Lifting the protection matters most for root: an immutable file cannot be deleted, so the
    // temporary folder around it could not be removed. The ordinary user gets mode 0644 back, not
    // whatever mode the file had before.
    ~TWriteProtection() {
        if (!FActive)
            return;
        if (::geteuid() != 0)
            ::chmod(FName.constData(), 0644);
        else
            SetImmutable(false);
    }
    bool Active() const { return FActive; }

private:
    // Reads the current attribute flags first and changes only the immutable bit, so any other
    // attributes the file carries are written back unchanged. A read-only descriptor is enough for
    // both ioctls, and the descriptor is closed whichever step fails. Returns false if the open or
    // either ioctl fails.
    bool SetImmutable(bool on) {
        const int fd = ::open(FName.constData(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }

    QByteArray FName;
    bool FActive = false;
};

class FacadeTest : public CatalogueTest {};

TEST_F(FacadeTest, SameFileAgainIsIgnoredAnotherFileRaises) {
    int opened = 0;
    // A second facade of its own, opened on the same file the fixture uses.
    TRadioDB other;
    other.OnDatabaseOpen = [&](TRadioDB*, bool) { ++opened; };
    other.DBOpen(filename, true);
    other.DBOpen(filename.toUpper(), false); // the same name in other letter case
    // Only the first open fires OnDatabaseOpen. The second call, whose name differs only in letter
    // case, is taken as the same file and ignored, so its read-write request does not change the
    // mode.
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(other.IsReadOnly());

    const QString second = dir.File(QStringLiteral("second.sqlite"));
    GenerateCatalogue(second);
    try {
        other.DBOpen(second, false);
        FAIL() << "opening a second file must raise";
    } catch (const ERadioDBError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot open database %1, because another database "
                                              "is already open (%2)")
                                   .arg(second, filename));
    }
    // The refused open leaves the facade on the first file, still able to read it.
    EXPECT_EQ(other.Filename(), filename);
    EXPECT_TRUE(other.CanRead());
}

TEST_F(FacadeTest, ReadOnlyModeHasNoWriterAndNoTransactions) {
    // Closed first so that the handler set below sees this open. It is assigned before DBOpen,
    // since the event fires during that call.
    rdb.DBClose();
    bool reportedReadOnly = false;
    rdb.OnDatabaseOpen = [&](TRadioDB* sender, bool isReadOnly) {
        EXPECT_EQ(sender, &rdb);
        reportedReadOnly = isReadOnly;
    };
    rdb.DBOpen(filename, true);
    EXPECT_TRUE(reportedReadOnly);
    EXPECT_TRUE(rdb.IsOpen());
    EXPECT_TRUE(rdb.CanRead());
    EXPECT_FALSE(rdb.CanWrite());
    try {
        rdb.Writer();
        FAIL() << "the writer of a read-only database must raise";
    } catch (const ERadioDBError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TRadioDB.GetDBWriter: Cannot write to the "
                                              "database, because it was opened in read-only "
                                              "mode."));
    }
    // The trace records every statement sent on the connection while it lives. In read-only mode
    // the transaction calls must send nothing, and the join prints any that leaked. The level
    // staying 0 shows no nesting count was left raised either.
    TStatementTrace trace(Conn());
    rdb.StartTransaction();
    rdb.Commit();
    rdb.StartTransaction();
    rdb.Rollback();
    EXPECT_TRUE(trace.Statements().isEmpty())
        << trace.Statements().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Conn()->TransactionLevel(), 0);
    EXPECT_EQ(rdb.Reader().Header().DBVersion(), (TVersion{1, 0, 0, 0}));
}

TEST_F(FacadeTest, ClosedFacadeRefusesReaderAndWriter) {
    int closed = 0;
    rdb.OnDatabaseClose = [&](TRadioDB*) { ++closed; };
    rdb.DBClose();
    // The second close is a no-op: the counter stays at 1.
    rdb.DBClose();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(rdb.IsOpen());
    EXPECT_FALSE(rdb.CanRead());
    EXPECT_FALSE(rdb.CanWrite());
    EXPECT_TRUE(rdb.Filename().isEmpty());
    EXPECT_EQ(rdb.Version(), TVersion());
    // Returns the message of the ERadioDBError the call raises, or an empty string when it raises
    // none. A missing exception then shows as a failed comparison instead of ending the test.
    const auto message = [](auto&& call) {
        try {
            call();
        } catch (const ERadioDBError& e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_EQ(message([&] { rdb.Reader(); }),
              QStringLiteral("TRadioDB.GetDBReader: Database is not open"));
    EXPECT_EQ(message([&] { rdb.Writer(); }),
              QStringLiteral("TRadioDB.GetDBWriter: Database is not open"));
}

TEST_F(FacadeTest, VersionComesFromTheHeader) {
    EXPECT_EQ(rdb.Version(), (TVersion{1, 0, 0, 0}));
    // Removes the version row from the header. The reopen below reads a header without it: the
    // open still succeeds, and Version() is an empty TVersion.
    Conn()->ExecSQL(QStringLiteral("DELETE FROM [radio] WHERE [key] = 'db-version';"));
    rdb.DBClose();
    EXPECT_EQ(rdb.Version(), TVersion());
    rdb.DBOpen(filename, false);
    EXPECT_EQ(rdb.Version(), TVersion());
}

TEST_F(FacadeTest, AttachedReadersShareTheConnectionUntilDetached) {
    StoreNumbered(1);
    TRadioDBReader& reader = rdb.Reader();
    // The attached reader runs on the facade's own connection. With one station stored, the random
    // pick can only be UID 1.
    auto* random = reader.AttachReader<TRandomDBReader>();
    EXPECT_EQ(random->Database(), Conn());
    EXPECT_EQ(random->RandomStationUID(), 1u);
    reader.DetachReader(random);
    // One left attached is freed with the composite at closing.
    reader.AttachReader<TRandomDBReader>();
    rdb.DBClose();
}

// A reader class of the caller's own, as the search readers will be.
class TProbeReader : public TBaseDBReader {
public:
    // The name passed to the base is what ClassName() returns. The base constructor's error text
    // uses it too, as the null-connection case below shows.
    explicit TProbeReader(TSQLiteDatabase* db) : TBaseDBReader(db, "TProbeReader") {}
    // SelectInteger takes the first column of the first row. With no row at all it returns -1, as
    // the second query in the test shows.
    Integer Select(const QString& sql) { return SelectInteger(PrepareStatement(sql)); }
};

TEST_F(FacadeTest, ReaderBaseServesOwnReaders) {
    StoreNumbered(3);
    auto* probe = rdb.Reader().AttachReader<TProbeReader>();
    EXPECT_EQ(probe->ClassName(), QStringLiteral("TProbeReader"));
    EXPECT_EQ(probe->Select(QStringLiteral("SELECT COUNT(*) FROM [stations];")), 3);
    EXPECT_EQ(probe->Select(QStringLiteral("SELECT [suid] FROM [stations] WHERE [suid] > 10;")),
              -1);
    rdb.Reader().DetachReader(probe);
    try {
        // A null connection makes the base constructor raise, so the object is never built.
        TProbeReader nowhere(nullptr);
        FAIL() << "a reader without a connection must raise";
    } catch (const ERadioDBError& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("TProbeReader.Create: readSQLiteDB not assigned in constructor"));
    }
}

TEST_F(FacadeTest, VacuumKeepsTheContents) {
    StoreNumbered(20);
    rdb.Writer().Vacuum();
    EXPECT_EQ(rdb.Reader().Counts().Stations(), 20);
}

// Files that are not a usable catalogue: opening fails with an error that names the file, the
// facade stays closed and the file is left exactly as it was.
TEST(FacadeOpen, UnusableFilesFailCleanlyAndStayUntouched) {
    testsupport::TempDir dir;
    const QString catalogue = dir.File(QStringLiteral("good.sqlite"));
    GenerateCatalogue(catalogue);
    const QByteArray good = ReadAll(catalogue);
    // The catalogue must be larger than one 4096-byte page. Cutting it to that page, or
    // overwriting the pages after it, must give files that differ from the original.
    ASSERT_GT(good.size(), 4096);

    QByteArray badMagic = good;
    // The first 16 bytes of an SQLite file hold its header string, so overwriting them makes
    // SQLite reject the file at once.
    badMagic.replace(0, 16, QByteArray(16, 'x'));
    // Keeps the first page, which holds the header and the schema, and fills every later page with
    // 0xAB. The file opens and the schema reads, but the table pages are malformed.
    QByteArray garbagePages = good.left(4096) + QByteArray(good.size() - 4096, char(0xAB));
    // SQLite treats a zero-length file as an empty database. The empty case therefore gets past
    // opening and fails only when a table is looked up.
    const struct {
        const char* name;
        QByteArray content;
        const char* engineText;
    } cases[] = {
        {"text.sqlite", QByteArray("this is a station list, not a database\n").repeated(200),
         "file is not a database"},
        {"badmagic.sqlite", badMagic, "file is not a database"},
        {"empty.sqlite", QByteArray(), "no such table"},
        {"truncated.sqlite", good.left(4096), "malformed"},
        {"garbage.sqlite", garbagePages, "malformed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = dir.File(QString::fromLatin1(c.name));
        WriteAll(name, c.content);
        // Each file is tried in both modes. The read-write attempt must not write anything either,
        // which the byte-for-byte comparison at the end of the loop checks.
        for (bool readOnly : {false, true}) {
            TRadioDB rdb;
            bool opened = false;
            rdb.OnDatabaseOpen = [&](TRadioDB*, bool) { opened = true; };
            try {
                rdb.DBOpen(name, readOnly);
                FAIL() << "opening must fail";
            } catch (const ERadioDBError& e) {
                EXPECT_TRUE(
                    e.Message().startsWith(QStringLiteral("Cannot open database %1: ").arg(name)))
                    << e.what();
                EXPECT_TRUE(e.Message().contains(QString::fromLatin1(c.engineText))) << e.what();
            }
            EXPECT_FALSE(opened);
            EXPECT_FALSE(rdb.IsOpen());
            EXPECT_FALSE(rdb.CanRead());
            EXPECT_EQ(rdb.Version(), TVersion());
            EXPECT_EQ(ReadAll(name), c.content);
        }
    }

    TRadioDB rdb;
    const QString missing = dir.File(QStringLiteral("missing.sqlite"));
    // A missing file raises even in read-write mode, and the attempt does not create it.
    EXPECT_THROW(rdb.DBOpen(missing, false), ERadioDBError);
    EXPECT_FALSE(QFile::exists(missing));
}

TEST(FacadeOpen, WriteProtectedFileOpensOnlyReadOnly) {
    testsupport::TempDir dir;
    const QString name = dir.File(QStringLiteral("QuorvanelRadio.sqlite"));
    GenerateCatalogue(name);
    // Declared before rdb, so rdb is destroyed first and closes the file before the protection is
    // lifted.
    TWriteProtection protection(name);
    if (!protection.Active())
        GTEST_SKIP() << "this file system cannot write-protect a file against this user";

    TRadioDB rdb;
    try {
        rdb.DBOpen(name, false);
        FAIL() << "read-write opening of a write-protected file must fail";
    } catch (const ERadioDBError& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Cannot open database %1: the file is write-protected").arg(name));
    }
    EXPECT_FALSE(rdb.IsOpen());

    // The failed read-write attempt left the facade closed, so the same object can now open the
    // file read-only.
    rdb.DBOpen(name, true);
    EXPECT_TRUE(rdb.CanRead());
    EXPECT_FALSE(rdb.CanWrite());
    EXPECT_EQ(rdb.Reader().Counts().Stations(), 0);
    EXPECT_EQ(rdb.Version(), (TVersion{1, 0, 0, 0}));
}

} // namespace
