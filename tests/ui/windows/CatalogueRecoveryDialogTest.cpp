// A damaged catalogue at start-up: the stage report, then the question with its three answers
// (rebuild and carry over, start empty, quit), clicked in the real dialog.

#include "MainWindowSupport.h"

#include "clsSqlite.h"
#include "clsXMLExchange.h"
#include "frmCatalogueRecovery.h"
#include "uiTaskDialog.h"

#include <QAction>
#include <QCommandLinkButton>
#include <QDir>
#include <QMenu>
#include <QTimer>

using namespace mainwindowtest;

namespace {

// The number of stations written both to the catalogue and to the shipped list. A rebuild is
// expected to carry over exactly this many.
constexpr int StationCount = 5;

struct RecoveryCase {
    const char* name;
    // This choice decides whether start-up fails at the Database stage or only later, at the User
    // interface stage.
    bool headerLost; // the file header overwritten, else the history table's pages
    int link;        // the command link clicked: 0 rebuild, 1 empty, 2 quit
    TDamagedCatalogueAnswer answer;
};

// gtest prints parameters with this function in failure messages, so only the case name appears.
void PrintTo(const RecoveryCase& c, std::ostream* os) {
    *os << c.name;
}

class CatalogueRecoveryDialogTest : public MainWindowTest,
                                    public ::testing::WithParamInterface<RecoveryCase> {
protected:
    // Stations 1..5 with favourites 2 and 4 and a play history; the shipped list holds the same
    // stations. Then the history table's pages or the file header are overwritten, as a power
    // loss can leave them.
    void MakeDamagedCatalogue(bool headerLost) {
        // The catalogue rows and the XML share uid, name and address, so a rebuild from the
        // shipped list yields the same five stations.
        std::vector<StationRow> rows;
        QByteArray xml = "<quorvanelradio><stations>";
        for (Cardinal uid = 1; uid <= StationCount; ++uid) {
            const QString name = QStringLiteral("Station %1").arg(uid);
            const QString location = QStringLiteral("http://s%1.example/stream").arg(uid);
            rows.push_back({uid, name, {location}});
            xml += QStringLiteral("<station name=\"%1\"><sources><source location=\"%2\"/>"
                                  "</sources></station>")
                       .arg(name, location)
                       .toUtf8();
        }
        xml += "</stations></quorvanelradio>";
        // The folder of the shipped list may not exist yet, and WriteAll needs it.
        QDir().mkpath(QFileInfo(Config().DistributionXMLFilename()).absolutePath());
        testsupport::WriteAll(Config().DistributionXMLFilename(), xml);
        MakeCatalogue(rows);

        const QString file = Config().DatabaseFilename();
        std::vector<int> pages;
        int pageSize = 0;
        {
            // The block closes the connection before the file is overwritten byte by byte.
            TSQLiteDatabase db(file, TSQLiteDatabase::omReadWrite);
            // Stations 2 and 4 get user rows that the isfavorite query later counts as the two
            // favourites.
            db.ExecSQL(QStringLiteral(
                "INSERT OR REPLACE INTO [user] VALUES (2, '', 0, 1), (4, '', 3, 1);"));
            db.ExecSQL(
                QStringLiteral("INSERT OR REPLACE INTO [history] VALUES (3, 46000.5, 2, 60, 0);"));
            // Every sqlite_master entry of the history table yields its root page, which covers
            // the table and any index on it. SQLite numbers pages from 1.
            auto stmt = db.Prepare(QStringLiteral(
                "SELECT [rootpage] FROM [sqlite_master] WHERE [tbl_name] = 'history';"));
            while (stmt->Step())
                pages.push_back(stmt->ColumnInteger(0));
            pageSize = db.PragmaValue(QStringLiteral("page_size")).toInt();
        }
        if (headerLost) {
            // The SQLite file header is the first 100 bytes of page 1, so this overwrites only the
            // header: seek 0, write 100 bytes.
            pages = {1};
            pageSize = 100;
        }
        QFile damaged(file);
        ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
        for (int page : pages) {
            // Worked offset: root page 5 with page size 4096 seeks to 16384 and overwrites 4096
            // bytes.
            damaged.seek(qint64(page - 1) * pageSize);
            damaged.write(QByteArray(pageSize, '\x5a'));
        }
    }

    // The window, with the real question answered by clicking one of its command links.
    void StartWindow(int link) {
        TMainFormDialogs dialogs = Dialogs();
        // The replacement creates a generated catalogue and imports the shipped XML only when
        // importBuiltIn is set. It records that it was called so the Quit case can prove no
        // catalogue was created.
        dialogs.CreateDatabase = [this](QWidget*, const QString& xml, const QString& db,
                                        bool importBuiltIn) {
            FScript.CreateDatabaseCalled = true;
            testsupport::GenerateCatalogue(db);
            if (!importBuiltIn)
                return;
            TXmlDistributionDBImport import;
            import.XMLFilename = xml;
            import.SqliteFilename = db;
            import.Execute();
        };
        // The real recovery dialog is shown, with its file, error and link texts recorded for the
        // checks. A zero-delay timer clicks the chosen link once Execute's loop runs, and AnswerOf
        // turns the result id into the answer.
        dialogs.DamagedCatalogueChoice = [this, link](QWidget* parent, const QString& dbFile,
                                                      const QString& error) {
            FAskedFile = dbFile;
            FAskedError = error;
            const auto dialog = TCatalogueRecoveryDialog::Create(parent, dbFile, error);
            FLinkTexts.clear();
            for (QCommandLinkButton* button : dialog->CommandLinks())
                FLinkTexts << button->text();
            QTimer::singleShot(0, dialog.get(),
                               [&dialog, link] { dialog->CommandLinks().at(link)->click(); });
            return TCatalogueRecoveryDialog::AnswerOf(dialog->Execute());
        };
        // Building the form runs start-up, where the damaged catalogue is met. The test checks the
        // outcome right after construction.
        FForm = std::make_unique<TRadioMainForm>(Config(), dialogs);
    }

    QStringList KeptFiles() const {
        const QFileInfo info(FConfig->DatabaseFilename());
        return QDir(info.absolutePath())
            .entryList({info.fileName() + QStringLiteral(".damaged-*")}, QDir::Files);
    }

    QString FAskedFile;
    QString FAskedError;
    QStringList FLinkTexts;
};

TEST_P(CatalogueRecoveryDialogTest, EachAnswerLeadsToItsOutcome) {
    const RecoveryCase& c = GetParam();
    MakeDamagedCatalogue(c.headerLost);
    const QString file = Config().DatabaseFilename();
    // The damaged bytes are kept to compare with the untouched file after Quit, or with the kept
    // copy after a rebuild.
    const QByteArray damaged = testsupport::ReadAll(file);
    StartWindow(c.link);

    // the stage report stays as it was, then the question names the file and the error
    const QString report =
        c.headerLost ? QStringLiteral("file is not a database (Fatal error at initialization "
                                      "stage: Database)")
                     : QStringLiteral("database disk image is malformed (Fatal error at "
                                      "initialization stage: User interface)");
    EXPECT_FALSE(FLog->Lines().filter(report).isEmpty()) << FLog->Lines().join(u'\n').toStdString();
    EXPECT_EQ(FAskedFile, file);
    EXPECT_TRUE(FAskedError.endsWith(report)) << FAskedError.toStdString();
    ASSERT_EQ(FLinkTexts.size(), 3);
    EXPECT_TRUE(FLinkTexts[0].startsWith(QStringLiteral("Rebuild the catalogue")));
    EXPECT_EQ(FLinkTexts[1], QStringLiteral("Start with an empty catalogue"));
    EXPECT_EQ(FLinkTexts[2], QStringLiteral("Quit"));

    // Quit must abort start-up, create nothing and leave the file byte-identical with no copy
    // kept.
    if (c.answer == TDamagedCatalogueAnswer::Quit) {
        EXPECT_TRUE(Form().AbortInitialization());
        EXPECT_FALSE(FScript.CreateDatabaseCalled);
        EXPECT_EQ(testsupport::ReadAll(file), damaged);
        EXPECT_TRUE(KeptFiles().isEmpty());
        return;
    }

    EXPECT_TRUE(Form().InitializationCompleted()) << Form().FailedStage().toStdString();
    EXPECT_FALSE(Form().AbortInitialization());
    EXPECT_TRUE(Form().Actions().aRandomStation->isEnabled());
    // Exactly one copy must be kept, and it must equal the damaged file.
    ASSERT_EQ(KeptFiles().size(), 1);
    const QString kept = QFileInfo(file).absolutePath() + u'/' + KeptFiles().at(0);
    EXPECT_EQ(testsupport::ReadAll(kept), damaged);

    auto db = OpenCatalogue();
    TSQLiteDatabase* conn = db->Connection();
    auto count = [conn](const char* sql) {
        auto stmt = conn->Prepare(QString::fromUtf8(sql), false);
        // -1 marks a query that returned no row, which never equals a real count.
        return stmt->Step() ? stmt->ColumnInteger(0) : -1;
    };
    // Both a rebuilt catalogue and an empty one must pass SQLite's integrity check.
    EXPECT_EQ(conn->PragmaValue(QStringLiteral("integrity_check")), QStringLiteral("ok"));
    if (c.answer == TDamagedCatalogueAnswer::Empty) {
        EXPECT_EQ(count("SELECT COUNT(*) FROM [stations];"), 0);
        return;
    }
    // A rebuild carries over all stations and both favourites. Station 2 must appear once in the
    // favourites menu, and the log must report the two saved favourites.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [stations];"), StationCount);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [user] WHERE [isfavorite] = 1 AND [suid] IN (2, 4);"), 2);
    QStringList favourites;
    for (QAction* item : Form().Widgets().FavoritesMenu->actions())
        favourites << item->text();
    EXPECT_TRUE(favourites.filter(QStringLiteral("Station 2")).size() == 1)
        << favourites.join(u',').toStdString();
    EXPECT_FALSE(FLog->Lines()
                     .filter(QStringLiteral("Saved from the damaged catalogue: 2 "
                                            "favourites"))
                     .isEmpty());
}

// The last lambda makes each case's name the suffix of its test name. The header-lost cases cover
// Rebuild and Quit only.
INSTANTIATE_TEST_SUITE_P(
    Answers, CatalogueRecoveryDialogTest,
    ::testing::Values(RecoveryCase{"Rebuild", false, 0, TDamagedCatalogueAnswer::Rebuild},
                      RecoveryCase{"Empty", false, 1, TDamagedCatalogueAnswer::Empty},
                      RecoveryCase{"Quit", false, 2, TDamagedCatalogueAnswer::Quit},
                      RecoveryCase{"RebuildWithoutHeader", true, 0,
                                   TDamagedCatalogueAnswer::Rebuild},
                      RecoveryCase{"QuitWithoutHeader", true, 2, TDamagedCatalogueAnswer::Quit}),
    [](const ::testing::TestParamInfo<RecoveryCase>& info) { return info.param.name; });

TEST(CatalogueRecoveryDialog, ClosingTheQuestionQuits) {
    const auto dialog = TCatalogueRecoveryDialog::Create(nullptr, QStringLiteral("/x.sqlite"),
                                                         QStringLiteral("malformed"));
    // Rejecting, as the window's close box does, must map to Quit even though the default result
    // is Rebuild.
    QTimer::singleShot(0, dialog.get(), [&dialog] { dialog->reject(); });
    EXPECT_EQ(TCatalogueRecoveryDialog::AnswerOf(dialog->Execute()), TDamagedCatalogueAnswer::Quit);
    EXPECT_EQ(dialog->DefaultResult(), TCatalogueRecoveryDialog::idRebuild);
}

} // namespace
