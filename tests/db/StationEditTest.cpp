// Stations added and edited by hand: new UIDs, main row and search text, favourite flag and the
// sources (removed, changed, added, moved), all in one transaction; an edit that changes nothing
// writes nothing.

#include "DbTestSupport.h"

#include "clsRadioDBWriter.h"
#include "clsSearchDBReader.h"
#include "clsUIDList.h"

using namespace dbtest;

namespace {

class StationEditTest : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        StoreNumbered(3); // stations 1..3, source n = "http://h/n"
        // Station 2 gets two more sources, one with errors.
        Conn()->ExecSQL(
            QStringLiteral("INSERT INTO [sources] VALUES (10, 2, 'http://h/2b', 64, 4, 6, 0);"));
        Conn()->ExecSQL(
            QStringLiteral("INSERT INTO [sources] VALUES (11, 2, 'http://h/2c', 32, 0, 0, 0);"));
        writer = rdb.Writer().AttachWriter<TRadioDBStationEditWriter>();
    }
    void TearDown() override {
        EXPECT_EQ(Scalar(Conn(), QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
        EXPECT_EQ(Conn()->TransactionLevel(), 0);
    }
    std::unique_ptr<TStation> Load(Cardinal uid) {
        std::unique_ptr<TStation> s;
        EXPECT_TRUE(rdb.Reader().Stations().StationComplete(uid, true, s));
        return s;
    }
    // The station's sources as "uid location bitrate errcount", by UID.
    QStringList SourceRows(Cardinal suid) {
        QStringList rows;
        auto s = Conn()->Prepare(
            QStringLiteral("SELECT [srcuid], [location], [bitrate], [errcount] FROM [sources] "
                           "WHERE [suid] = %1 ORDER BY [srcuid];")
                .arg(suid),
            false);
        while (s->Step())
            rows << QStringLiteral("%1 %2 %3 %4")
                        .arg(s->ColumnInteger(0))
                        .arg(s->ColumnText(1))
                        .arg(s->ColumnInteger(2))
                        .arg(s->ColumnInteger(3));
        return rows;
    }
    // An editable copy: main texts, user data and sources with their UIDs.
    static std::unique_ptr<TStation> Copy(const TStation& s) {
        auto c = std::make_unique<TStation>(s.UID());
        c->SetName(s.Name());
        c->SetGenre(s.Genre());
        c->SetCountry(s.Country());
        c->SetWebsite(s.Website());
        c->SetTagline(s.Tagline());
        c->SetNetwork(s.Network());
        c->SetLanguage(s.Language());
        c->SetRegion(s.Region());
        c->SetArea(s.Area());
        c->SetCity(s.City());
        c->SetUserMode(s.UserMode());
        c->UserInfo().SetIsFavorite(s.UserInfo().IsFavorite());
        c->UserInfo().SetMemo(s.UserInfo().Memo());
        for (Integer i = 0; i < s.Sources().Count(); ++i)
            c->Sources().DirectAdd(s.Sources()[i].UID(), s.Sources()[i].Location(),
                                   s.Sources()[i].Bitrate(), s.Sources()[i].ErrorCount());
        return c;
    }
    Cardinal FindByText(const QString& text) {
        TUIDList found;
        rdb.Reader().Search().CacheSimpleAsUIDList(QStringLiteral("%") + text + "%", found);
        return found.Count() == 1 ? found[0] : 0;
    }
    TRadioDBStationEditWriter* writer = nullptr;
};

TEST_F(StationEditTest, AddStoresANewStationThatSearchFinds) {
    TStation station;
    station.SetName(QStringLiteral("Harbour Radio"));
    station.SetGenre(QStringLiteral("Folk"));
    station.UserInfo().SetIsFavorite(true);
    station.Sources().DirectAdd(0, QStringLiteral("http://harbour/live"), 192, 0);
    station.Sources().DirectAdd(0, QStringLiteral("http://harbour/low.m3u"), 32, 0);
    const Cardinal uid = writer->AddStation(station);
    EXPECT_EQ(uid, 4u);
    EXPECT_EQ(station.UID(), 4u);
    EXPECT_EQ(SourceRows(4),
              (QStringList{"12 http://harbour/live 192 0", "13 http://harbour/low.m3u 32 0"}));
    auto loaded = Load(4);
    EXPECT_EQ(loaded->Name(), QStringLiteral("Harbour Radio"));
    EXPECT_EQ(loaded->UserMode(), umAdded);
    EXPECT_TRUE(loaded->UserInfo().IsFavorite());
    EXPECT_GT(loaded->DateAdded(), 0.0);
    EXPECT_EQ(FindByText(QStringLiteral("harbour")), 4u);
    // A stored station cannot be added again.
    EXPECT_THROW(writer->AddStation(station), ERadioDBError);
}

TEST_F(StationEditTest, AddWithATakenAddressWritesNothing) {
    TStation station;
    station.SetName(QStringLiteral("Copy"));
    station.Sources().DirectAdd(0, QStringLiteral("http://h/new"), 0, 0);
    station.Sources().DirectAdd(0, QStringLiteral("http://h/1"), 0, 0); // station 1 has it
    EXPECT_THROW(writer->AddStation(station), ERadioDBError);
    EXPECT_EQ(station.UID(), 0u);
    EXPECT_EQ(ScalarInt(Conn(), QStringLiteral("SELECT COUNT(*) FROM [stations];")), 3);
    EXPECT_EQ(ScalarInt(Conn(), QStringLiteral("SELECT COUNT(*) FROM [sources];")), 5);
}

TEST_F(StationEditTest, AnEditThatChangesNothingWritesNothing) {
    auto stored = Load(2);
    auto edited = Copy(*stored);
    TStatementTrace trace(Conn());
    EXPECT_FALSE(writer->StationEdit(*stored, *edited));
    EXPECT_TRUE(trace.Statements().isEmpty()) << trace.Statements().join('\n').toStdString();
}

TEST_F(StationEditTest, MainFieldsRewriteTheRowAndTheSearchText) {
    auto stored = Load(2);
    auto edited = Copy(*stored);
    edited->SetName(QStringLiteral("Renamed"));
    edited->SetCity(QStringLiteral("Bergen"));
    EXPECT_EQ(TRadioDBStationEditWriter::ChangedFields(*stored, *edited),
              (TStationFields{sfName, sfCity}));
    EXPECT_TRUE(writer->StationEdit(*stored, *edited));
    auto loaded = Load(2);
    EXPECT_EQ(loaded->Name(), QStringLiteral("Renamed"));
    EXPECT_EQ(loaded->City(), QStringLiteral("Bergen"));
    EXPECT_EQ(loaded->UserMode(), umEdited); // was built in
    EXPECT_EQ(FindByText(QStringLiteral("bergen")), 2u);
    EXPECT_EQ(FindByText(QStringLiteral("Station 2")), 0u); // the old name is gone
    // The sources were not touched.
    EXPECT_EQ(SourceRows(2),
              (QStringList{"2 http://h/2 128 0", "10 http://h/2b 64 4", "11 http://h/2c 32 0"}));
    // The favourite flag alone writes the user row.
    auto again = Copy(*loaded);
    again->UserInfo().SetIsFavorite(true);
    EXPECT_TRUE(writer->StationEdit(*loaded, *again));
    EXPECT_TRUE(Load(2)->UserInfo().IsFavorite());
}

TEST_F(StationEditTest, SourcesRemovedChangedAndAdded) {
    auto stored = Load(2);
    auto edited = std::make_unique<TStation>(2);
    edited->SetName(stored->Name());
    // Source 2 removed, 10 keeps its address (and errors) with a new bit rate, 11 gets a new
    // address (errors start again), one new source at the end.
    edited->Sources().DirectAdd(10, QStringLiteral("http://h/2b"), 96, 4);
    edited->Sources().DirectAdd(11, QStringLiteral("http://h/2d"), 32, 0);
    edited->Sources().DirectAdd(0, QStringLiteral("http://h/2e"), 0, 0);
    EXPECT_TRUE(writer->StationEdit(*stored, *edited));
    EXPECT_EQ(SourceRows(2),
              (QStringList{"10 http://h/2b 96 4", "11 http://h/2d 32 0", "12 http://h/2e 0 0"}));
    EXPECT_EQ(edited->Sources()[2].UID(), 12u);                  // the caller learns the new UID
    EXPECT_EQ(SourceRows(1), QStringList{"1 http://h/1 128 0"}); // other stations untouched
}

TEST_F(StationEditTest, ANewOrderNumbersTheSourcesAnew) {
    auto stored = Load(2);
    auto edited = Copy(*stored);
    // Move the last source to the top; an address moved between sources stays unique.
    auto reordered = std::make_unique<TStation>(2);
    reordered->SetName(stored->Name());
    reordered->Sources().DirectAdd(11, QStringLiteral("http://h/2c"), 32, 0);
    reordered->Sources().DirectAdd(2, QStringLiteral("http://h/2"), 128, 0);
    reordered->Sources().DirectAdd(10, QStringLiteral("http://h/2b"), 64, 4);
    EXPECT_TRUE(writer->StationEdit(*stored, *reordered));
    EXPECT_EQ(SourceRows(2),
              (QStringList{"12 http://h/2c 32 0", "13 http://h/2 128 0", "14 http://h/2b 64 4"}));
    auto loaded = Load(2);
    ASSERT_EQ(loaded->Sources().Count(), 3);
    EXPECT_EQ(loaded->Sources()[0].Location(), QStringLiteral("http://h/2c"));
}

TEST_F(StationEditTest, AFailedEditLeavesTheStationAsItWas) {
    auto stored = Load(2);
    auto edited = Copy(*stored);
    edited->SetName(QStringLiteral("Half done"));
    edited->Sources().DirectAdd(0, QStringLiteral("http://h/3"), 0, 0); // station 3's address
    EXPECT_THROW(writer->StationEdit(*stored, *edited), ERadioDBError);
    EXPECT_EQ(Load(2)->Name(), QStringLiteral("Station 2"));
    EXPECT_EQ(SourceRows(2).size(), 3);
    // A station that is not stored is refused before anything is written.
    TStation unstored;
    EXPECT_THROW(writer->StationEdit(unstored, unstored), ERadioDBError);
}

} // namespace
