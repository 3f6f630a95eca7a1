// "Update Stations from Directory..." against a loopback imitation of the station directory: the
// first update pages through the directory and links by address, the second applies only the
// changes, and a cancel, a dropped connection or an unreachable directory leave the catalogue
// as after the last complete page.

#include "DirectoryImitation.h"
#include "EventLoop.h"
#include "SearchTestSupport.h"
#include "TestCertificates.h"

#include "CurlTrust.h"
#include "clsDirectoryCatalogue.h"
#include "clsOptions.h"
#include "clsRadioDBReader.h"
#include "clsSqlite.h"
#include "frmDirectoryUpdate.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>

using namespace searchtest;
using testsupport::DirectoryImitation;
using testsupport::DirectoryStationJson;
using testsupport::TestCertificates;

namespace {

class DirectoryUpdateTest : public CatalogueFixture {
protected:
    static void SetUpTestSuite() { Certificates = new TestCertificates(TestCertificates::Make()); }
    static void TearDownTestSuite() {
        delete Certificates;
        Certificates = nullptr;
    }

    void SetUp() override {
        CatalogueFixture::SetUp();
        trust = std::make_unique<testsupport::DirectoryTrustScope>(
            *Certificates, dir.File(QStringLiteral("authority.pem")));
        ASSERT_TRUE(directory.Start(Certificates->Loopback));
        // 1,500 stations (two pages); "Dir 0001" streams from catalogue station 1's address.
        QJsonArray stations;
        for (int i = 1; i <= 1500; ++i)
            stations.append(DirectoryStationJson(
                QString::number(i), QStringLiteral("Dir %1").arg(i, 4, 10, QLatin1Char('0')),
                i == 1 ? QStringLiteral("http://stream.test/1")
                       : QStringLiteral("http://d%1.example.org/").arg(i),
                QStringLiteral("news")));
        directory.SetStations(stations);
        settings.Servers = {directory.BaseUrl()};
        settings.TimeoutMS = 30000;
    }
    void TearDown() override {
        trust.reset();
        CatalogueFixture::TearDown();
    }

    // Runs an update in the window and waits for its end; the status text.
    QString Update(bool addNew = false) {
        TDirectoryUpdateForm form(rdb, owner.get(), &settings);
        form.AddNewBox()->setChecked(addNew);
        form.StartButton()->click();
        EXPECT_TRUE(testsupport::WaitUntil([&] { return !form.Updater().Running(); }, 120000));
        return form.StatusLabel()->text();
    }
    QString Name(Cardinal uid) {
        std::unique_ptr<TStation> s;
        return rdb.Reader().Stations().StationComplete(uid, false, s) ? s->Name() : QString();
    }
    int Stations() {
        TUIDList all;
        rdb.Reader().Stations().AllStationUIDs(all);
        return all.Count();
    }
    QString Integrity() { return rdb.Connection()->PragmaValue("integrity_check"); }

    static TestCertificates* Certificates;
    std::unique_ptr<testsupport::DirectoryTrustScope> trust;
    DirectoryImitation directory;
    TDirectorySettings settings;
};

TestCertificates* DirectoryUpdateTest::Certificates = nullptr;

} // namespace

TEST_F(DirectoryUpdateTest, FirstUpdateLinksByAddressThenOnlyChangesAreFetched) {
    const int before = Stations();
    const QString status = Update();
    EXPECT_TRUE(status.startsWith("Done")) << status.toStdString();
    EXPECT_EQ(Name(1), "Dir 0001");
    EXPECT_EQ(Stations(), before);
    EXPECT_EQ(directory.RequestCount("/json/stations?"), 2);
    EXPECT_EQ(directory.RequestCount("/json/stations/changed"), 0);
    EXPECT_FALSE(RadioOptions().Extras()->DirectoryLastUpdate().isEmpty());
    EXPECT_EQ(RadioOptions().Extras()->DirectoryLastServer(), directory.BaseUrl());

    QJsonObject renamed = DirectoryStationJson("1", "Dir One Renamed", "http://stream.test/1");
    directory.Change(renamed);
    EXPECT_TRUE(Update().startsWith("Done"));
    EXPECT_EQ(Name(1), "Dir One Renamed");
    EXPECT_EQ(directory.RequestCount("/json/stations?"), 2); // no second full download
    EXPECT_EQ(directory.RequestCount("/json/stations/changed"), 1);
    EXPECT_EQ(Integrity(), "ok");

    // New stations only when asked for.
    directory.Change(DirectoryStationJson("4000", "Brand New", "http://new.example.org/"));
    EXPECT_TRUE(Update(true).startsWith("Done"));
    EXPECT_EQ(Stations(), before + 1);
}

TEST_F(DirectoryUpdateTest, LaterUpdateRefreshesDirectoryFavouritesInOneRequest) {
    ASSERT_TRUE(Update().startsWith("Done"));
    EXPECT_EQ(directory.RequestCount("/json/stations/byuuid"), 0); // the first update had all
    // Station 1 became a favourite; its rename never reaches the change feed.
    rdb.Connection()->ExecSQL(
        QStringLiteral("UPDATE [user] SET [isfavorite] = 1 WHERE [suid] = 1;"));
    directory.Revise(DirectoryStationJson("1", "Favourite Renamed", "http://stream.test/1"));
    const QString status = Update();
    EXPECT_TRUE(status.startsWith("Done")) << status.toStdString();
    EXPECT_EQ(Name(1), "Favourite Renamed");
    EXPECT_EQ(directory.RequestCount("/json/stations/byuuid"), 1);
    EXPECT_EQ(Integrity(), "ok");
}

TEST_F(DirectoryUpdateTest, CancelOrADroppedConnectionKeepsTheCompletePagesOnly) {
    const int before = Stations();
    {
        // The second page never comes: cancel while waiting for it.
        TDirectoryUpdateForm form(rdb, owner.get(), &settings);
        form.AddNewBox()->setChecked(true);
        directory.SilenceAfter(1);
        form.StartButton()->click();
        ASSERT_TRUE(testsupport::WaitUntil(
            [&] {
                return form.Updater().Total().Added > 0 &&
                       directory.RequestCount("/json/stations?") >= 2;
            },
            60000));
        EXPECT_TRUE(form.Updater().Running());
        form.CancelButton()->click();
        EXPECT_FALSE(form.Updater().Running());
        EXPECT_TRUE(form.StatusLabel()->text().startsWith("Cancelled"));
    }
    // The first page (1,000 stations, one of them linked) is in; nothing of the second.
    EXPECT_EQ(Stations(), before + 999);
    EXPECT_EQ(Integrity(), "ok");
    directory.SetSilent(false);

    // A connection dropped in the middle of the second page: the update fails, the first page
    // stays, the catalogue is sound and no position in the change feed was stored.
    directory.DropAnswersAfter(500, 2);
    const QString status = Update(true);
    EXPECT_TRUE(status.startsWith("The update failed")) << status.toStdString();
    EXPECT_EQ(Stations(), before + 999);
    EXPECT_EQ(Integrity(), "ok");
    EXPECT_TRUE(TDirectoryCatalogue(rdb.Connection()).LastChangeUuid().isEmpty());
}

TEST_F(DirectoryUpdateTest, UnreachableDirectoryChangesNothing) {
    settings.Servers = {
        QStringLiteral("https://127.0.0.1:%1").arg(testsupport::UnusedLoopbackPort())};
    const int before = Stations();
    const QString name = Name(1);
    const QString status = Update(true);
    EXPECT_TRUE(status.startsWith("The update failed")) << status.toStdString();
    EXPECT_EQ(Stations(), before);
    EXPECT_EQ(Name(1), name);
    EXPECT_TRUE(RadioOptions().Extras()->DirectoryLastUpdate().isEmpty());
    EXPECT_EQ(Integrity(), "ok");
}
