// The Favorites and History station lists, built from a small catalogue into a QMenu.

#include "CatalogueBuilder.h"
#include "QStringPrinter.h"
#include "TempDir.h"
#include "clsMenuBuilderVCL.h"
#include "clsRadioDB.h"
#include "clsStationMenuLoader.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>
#include <memory>

namespace {

class StationMenuTest : public ::testing::Test {
protected:
    // Each test gets a freshly generated catalogue file in its own temporary folder.
    void SetUp() override {
        filename = dir.File(QStringLiteral("QuorvanelRadio.sqlite"));
        testsupport::GenerateCatalogue(filename);
        rdb.DBOpen(filename, false);
        // The menu's fixed entries come first.
        menu.addAction(QStringLiteral("Favorites..."));
        menu.addAction(QStringLiteral("Favorite Station"));
        menu.addSeparator();
    }

    // A station with the given name and one source; `lastPlayed` 0 means never played.
    void Store(Cardinal uid, const QString& name, bool favorite, TDateTime lastPlayed = 0) {
        // Each station's location address and first source UID are built from its own UID, so
        // every stored station is distinct.
        testsupport::StoreStations(rdb,
                                   {{.UID = uid,
                                     .Name = name,
                                     .Locations = {QStringLiteral("http://h.example/%1").arg(uid)},
                                     .FirstSourceUID = uid,
                                     .Favorite = favorite,
                                     .LastPlayed = lastPlayed}});
    }

    template <typename Loader>
    std::unique_ptr<Loader> Make(Integer maxItems, bool numbered) {
        // The options are copied from the loader's own, then only the limit and numbering are
        // changed before being set back. Every other option keeps the loader's default.
        auto loader = std::make_unique<Loader>(
            &rdb.Reader(), std::make_unique<TVCLMenuBuilder>(&menu, &owner, &playAction));
        TAuxMenuOptions options;
        options.Assign(&loader->Options());
        options.SetMaxMenuItemCount(maxItems);
        options.SetNumberAuxMenuItems(numbered);
        loader->SetOptions(options);
        return loader;
    }

    // The items after the fixed entries: their texts, and their UIDs.
    QStringList Items() const {
        QStringList texts;
        const QList<QAction*> actions = menu.actions();
        for (qsizetype i = 3; i < actions.size(); ++i)
            texts << actions[i]->text();
        return texts;
    }
    QList<Cardinal> ItemUIDs() const {
        QList<Cardinal> uids;
        const QList<QAction*> actions = menu.actions();
        for (qsizetype i = 3; i < actions.size(); ++i)
            uids << TVCLMenuBuilder::ItemUID(actions[i]);
        return uids;
    }

    testsupport::TempDir dir;
    QString filename;
    TRadioDB rdb;
    QObject owner;
    QMenu menu;
    QAction playAction{QStringLiteral("Play station")};
};

TEST_F(StationMenuTest, FavoritesNumberingLimitAndEmptyNames) {
    struct Case {
        const char* name;
        QStringList favourites; // stored as UIDs 1, 2, ...
        Integer maxItems;
        bool numbered;
        QStringList expected;
    };
    // Items are sorted by name and the limit is applied after sorting: five favourites with a
    // limit of 3 give Alpha, Bravo, Charlie. The non-favourite UID 100 never appears. The & is
    // doubled so the menu shows it instead of using it as a shortcut mark.
    const Case cases[] = {
        {"none", {}, 20, true, {}},
        {"limit three by name",
         {"Echo", "Delta", "Charlie", "Bravo", "Alpha"},
         3,
         true,
         {"1 Alpha", "2 Bravo", "3 Charlie"}},
        {"unnumbered", {"Bravo", "Alpha"}, 20, false, {"Alpha", "Bravo"}},
        // An empty name gets no item; the numbers stay the positions in the list.
        {"empty name numbered", {"Bravo", "", "Alpha"}, 20, true, {"2 Alpha", "3 Bravo"}},
        {"empty name unnumbered", {"Bravo", ""}, 20, false, {"Bravo"}},
        {"ampersand shown as itself", {"Rock & Roll"}, 20, true, {"1 Rock && Roll"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The catalogue is generated again for each case, so favourites stored by the previous
        // case are gone.
        rdb.DBClose();
        testsupport::GenerateCatalogue(filename);
        rdb.DBOpen(filename, false);
        Store(100, QStringLiteral("Not a favourite"), false);
        for (qsizetype i = 0; i < c.favourites.size(); ++i)
            Store(Cardinal(i + 1), c.favourites[i], true);

        auto loader = Make<TFavoritesMenuLoader>(c.maxItems, c.numbered);
        loader->BuildUI();
        EXPECT_EQ(Items(), c.expected);
        // The created-item count matches the items shown, so a station with an empty name creates
        // no item at all.
        EXPECT_EQ(loader->Builder().CreatedItemCount(), c.expected.size());
        // Destroying the loader removes its own items but leaves the fixed entries.
        loader.reset();
        EXPECT_EQ(menu.actions().size(), 3) << "the fixed entries stay, the items go";
    }
}

TEST_F(StationMenuTest, UpdateTwiceLeavesOneSetAndUpdateBeforeBuildDoesNothing) {
    Store(1, QStringLiteral("Alpha"), true);
    Store(2, QStringLiteral("Bravo"), true);
    auto loader = Make<TFavoritesMenuLoader>(20, true);
    // UpdateUI before any BuildUI does nothing, and the loader stays inactive.
    loader->UpdateUI();
    EXPECT_FALSE(loader->IsActive());
    EXPECT_TRUE(Items().isEmpty());

    loader->BuildUI();
    loader->BuildUI(); // already built: nothing
    Store(3, QStringLiteral("Charlie"), true);
    // Two updates after a third favourite leave exactly one set of three items, numbered in name
    // order, with no duplicates.
    loader->UpdateUI();
    loader->UpdateUI();
    EXPECT_EQ(Items(), (QStringList{"1 Alpha", "2 Bravo", "3 Charlie"}));
    EXPECT_EQ(ItemUIDs(), (QList<Cardinal>{1, 2, 3}));

    loader->RemoveUI();
    EXPECT_FALSE(loader->IsActive());
    EXPECT_TRUE(Items().isEmpty());
}

TEST_F(StationMenuTest, HistoryListsRecentFirst) {
    // A larger LastPlayed value means played later, and items are listed newest first. History
    // includes stations that are not favourites, and the limit of 2 drops the oldest.
    Store(1, QStringLiteral("Older"), false, 45000.5);
    Store(2, QStringLiteral("Newest"), false, 45002.5);
    Store(3, QStringLiteral("Middle"), true, 45001.5);
    auto loader = Make<THistoryMenuLoader>(2, true);
    loader->BuildUI();
    EXPECT_EQ(Items(), (QStringList{"1 Newest", "2 Middle"}));
    EXPECT_EQ(ItemUIDs(), (QList<Cardinal>{2, 3}));
}

TEST_F(StationMenuTest, ItemTriggersTheSharedActionWithItsUID) {
    Store(7, QStringLiteral("Seven"), true);
    Store(8, QStringLiteral("Eight"), true);
    auto loader = Make<TFavoritesMenuLoader>(20, false);
    loader->BuildUI();
    QList<QAction*> items = menu.actions().mid(3);
    ASSERT_EQ(items.size(), 2);

    QList<Cardinal> fired;
    QList<QAction*> firing;
    // The UID and the firing item are read from the shared play action through static helpers, and
    // only while the handler runs.
    QObject::connect(&playAction, &QAction::triggered, [&] {
        fired << TVCLMenuBuilder::TriggeredUID(&playAction);
        firing << TVCLMenuBuilder::TriggeringItem(&playAction);
        // The handler may rebuild the menu; the item that fired survives until it returns.
        loader->UpdateUI();
    });
    // Sorted by name, Eight comes first and Seven second, so index 1 is Seven.
    items[1]->trigger(); // "Seven" after "Eight" by name
    EXPECT_EQ(fired, QList<Cardinal>{7});
    EXPECT_EQ(firing, QList<QAction*>{items[1]});
    EXPECT_EQ(TVCLMenuBuilder::TriggeredUID(&playAction), 0u) << "cleared after the handler";

    // Items follow the shared action's enabled state; disabled, nothing fires.
    playAction.setEnabled(false);
    // The list is read again because the handler's UpdateUI rebuilt the menu items.
    items = menu.actions().mid(3);
    ASSERT_EQ(items.size(), 2);
    EXPECT_FALSE(items[0]->isEnabled());
    // Triggering a disabled item must not reach the play action, so the fired list stays at one
    // entry.
    items[0]->trigger();
    EXPECT_EQ(fired.size(), 1);
    playAction.setEnabled(true);
    EXPECT_TRUE(items[0]->isEnabled());
}

TEST_F(StationMenuTest, FailedBuildLeavesLoaderInactiveWithoutItems) {
    Store(1, QStringLiteral("Alpha"), true);
    // With no reader, BuildUI throws ERadioDBError and leaves the loader inactive with no items.
    // Once a reader is set, building works.
    TFavoritesMenuLoader loader(nullptr,
                                std::make_unique<TVCLMenuBuilder>(&menu, &owner, &playAction));
    EXPECT_THROW(loader.BuildUI(), ERadioDBError);
    EXPECT_FALSE(loader.IsActive());
    EXPECT_TRUE(Items().isEmpty());

    loader.SetDBReader(&rdb.Reader());
    loader.BuildUI();
    EXPECT_EQ(Items().size(), 1);
}

TEST(MenuBuilder, BuildingOverUnremovedItemsFails) {
    QMenu menu;
    QAction action;
    TVCLMenuBuilder builder(&menu, nullptr, &action);
    int left = 2;
    // The callback runs once per item. With left at 2 and then 1, stop stays false and two items
    // are made; on the third call left is 0, so stop is set and that call's UID and caption go
    // unused.
    builder.SetOnItem([&](TMenuBuilder*, Cardinal& uid, QString& caption, bool& stop) {
        stop = left-- <= 0;
        uid = 5;
        caption = QStringLiteral("Item");
    });
    builder.BuildMenu();
    EXPECT_EQ(builder.CreatedItemCount(), 2);
    try {
        // A second BuildMenu without KillMenu first throws, because the created-item count must be
        // 0 before building again.
        builder.BuildMenu();
        FAIL() << "no error";
    } catch (const ERadioInternalError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("FCreatedItemCount is 2 but should be 0"));
    }
    // KillMenu removes the created items and resets the count to 0.
    builder.KillMenu();
    EXPECT_EQ(builder.CreatedItemCount(), 0);
    EXPECT_TRUE(menu.actions().isEmpty());
}

} // namespace
