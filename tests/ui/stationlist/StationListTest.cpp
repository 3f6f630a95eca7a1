// The station result list: filling, picking a station by Enter and double-click, incremental
// search, the frame's life cycle under its host, and lazy row measurement for long lists.

#include "SearchTestSupport.h"
#include "clsStationsFrameController.h"

#include <QSignalSpy>
#include <QTest>
#include <set>
#include <vector>

using namespace searchtest;

namespace {

// Cycles through the samples and numbers the stations 1..count, so UIDs stay unique even when
// samples repeat. Row n always has UID n+1; for example, row 2 is UID 3.
std::vector<std::unique_ptr<TStation>> Stations(int count) {
    std::vector<std::unique_ptr<TStation>> list;
    const auto& samples = SampleStations();
    for (int i = 0; i < count; ++i) {
        TStationSample sample = samples[size_t(i) % samples.size()];
        sample.UID = Cardinal(i + 1);
        list.push_back(testsupport::MakeStation(SampleRow(sample)));
    }
    return list;
}

class StationListTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_unique<QWidget>();
        // A fixed size gives the view the same width in every test. Row heights depend on that
        // width when long names wrap.
        host->resize(837, 400);
        controller.Connect(host.get());
        // Every pick is recorded in order. The check also requires that the sender passed is the
        // controller itself.
        controller.OnStationSelected = [this](const void* sender, Cardinal uid) {
            EXPECT_EQ(sender, &controller);
            picked.push_back(uid);
        };
        // The host is shown so that layout, focus, key clicks and mouse clicks act on a visible
        // view.
        host->show();
    }

    TStationListView* Tree() const { return controller.Tree(); }

    // Members are destroyed in reverse order, so host goes before controller. Tearing down the
    // fixture therefore disconnects the controller while it still exists.
    TStationsFrameController controller;
    std::unique_ptr<QWidget> host;
    std::vector<Cardinal> picked;
};

TEST_F(StationListTest, EmptyListSelectsNothingAndReportsNothing) {
    // Filling and then emptying the list checks that the current row and selection are cleared,
    // not carried over from the old list.
    controller.DisplayStations(Stations(3));
    controller.DisplayStations({});
    EXPECT_EQ(controller.ItemCount(), 0);
    EXPECT_FALSE(Tree()->currentIndex().isValid());
    EXPECT_TRUE(Tree()->selectionModel()->selectedRows().isEmpty());
    QTest::keyClick(Tree(), Qt::Key_Return);
    EXPECT_TRUE(picked.empty());
}

TEST_F(StationListTest, RowsCarryUIDAndFieldTextsInColumnOrderAndFirstRowIsFocused) {
    const auto stations = Stations(3);
    controller.DisplayStations(stations);
    ASSERT_EQ(controller.ItemCount(), 3);
    const TStationListModel* model = Tree()->StationModel();
    for (int row = 0; row < 3; ++row) {
        const TStation& s = *stations[size_t(row)];
        EXPECT_EQ(model->UIDAt(row), s.UID());
        const QStringList expected = {s.Name(), s.Genre(), s.Network(),  s.Country(), s.Region(),
                                      s.City(), s.Area(),  s.Language(), s.Tagline()};
        // The expected texts follow the column order: name, genre, network, country, region, city,
        // area, language, tagline.
        for (int column = 0; column < StationColumnCount; ++column)
            EXPECT_EQ(model->index(row, column).data().toString(), expected[column])
                << "row " << row << " column " << column;
    }
    // After filling, row 0 is current and it is the only selected row.
    EXPECT_EQ(Tree()->currentIndex().row(), 0);
    EXPECT_EQ(Tree()->selectionModel()->selectedRows().size(), 1);
}

TEST_F(StationListTest, EnterReportsTheFocusedRowOnlyWithoutModifiers) {
    struct Case {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        bool Reports;
    };
    // Keypad Enter arrives with KeypadModifier, and that alone still counts as no modifier. Shift
    // or Control suppress the report, even together with the keypad.
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, true},
        {Qt::Key_Enter, Qt::KeypadModifier, true},
        {Qt::Key_Return, Qt::ShiftModifier, false},
        {Qt::Key_Return, Qt::ControlModifier, false},
        {Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, false},
    };
    controller.DisplayStations(Stations(4));
    // Row 2 has UID 3, which is the UID every reporting case expects.
    Tree()->FocusRow(2);
    for (const Case& c : cases) {
        picked.clear();
        QTest::keyClick(Tree(), c.Key, c.Modifiers);
        if (c.Reports)
            EXPECT_EQ(picked, std::vector<Cardinal>{3}) << "modifiers " << int(c.Modifiers);
        else
            EXPECT_TRUE(picked.empty()) << "modifiers " << int(c.Modifiers);
    }
}

TEST_F(StationListTest, DoubleClickOnARowReportsIt) {
    controller.DisplayStations(Stations(4));
    // Lays the items out now, so visualRect returns real geometry.
    Tree()->doItemsLayout();
    const QRect second = Tree()->visualRect(Tree()->StationModel()->index(1, colGenre));
    ASSERT_TRUE(second.isValid());
    // A real double-click arrives as a click followed by a double-click. Row 1 gives UID 2, and
    // the first click alone reports nothing.
    QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(Tree()->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(picked, std::vector<Cardinal>{2});
}

TEST_F(StationListTest, DestroyingTheHostLeavesTheControllerDisconnected) {
    int disconnecting = 0;
    int disconnected = 0;
    // The disconnecting callback runs while the frame still exists, so Connected is still true
    // inside it.
    controller.OnDiconnecting = [&](const void*) {
        ++disconnecting;
        EXPECT_TRUE(controller.Connected()); // the frame is still there to be looked at
    };
    controller.OnDisconnected = [&](const void*) { ++disconnected; };
    controller.DisplayStations(Stations(3));
    // Destroying the host destroys the frame inside it. The controller must notice this, fire both
    // callbacks once, and clear its row count and Tree.
    host.reset();
    EXPECT_FALSE(controller.Connected());
    EXPECT_EQ(controller.ItemCount(), 0);
    EXPECT_EQ(controller.Tree(), nullptr);
    EXPECT_EQ(disconnecting, 1);
    EXPECT_EQ(disconnected, 1);
    // Still usable and freeable: filling a disconnected list does nothing.
    controller.DisplayStations(Stations(2));
    EXPECT_EQ(controller.ItemCount(), 0);
}

TEST_F(StationListTest, ConnectTwiceMakesOneFrameAndReconnectWorks) {
    int connected = 0;
    controller.OnConnected = [&](const void*) { ++connected; };
    // Connecting again to the same host while already connected adds no frame. OnConnected was set
    // after SetUp's connect, so a count of 0 shows this call did nothing.
    controller.Connect(host.get());
    EXPECT_EQ(host->findChildren<TStationsFrame*>().size(), 1);
    EXPECT_EQ(connected, 0);
    controller.Disconnect();
    EXPECT_TRUE(host->findChildren<TStationsFrame*>().isEmpty());
    // After Disconnect removed the frame, connecting again makes a new one and fires OnConnected
    // once.
    controller.Connect(host.get());
    EXPECT_EQ(host->findChildren<TStationsFrame*>().size(), 1);
    EXPECT_EQ(connected, 1);
}

TEST_F(StationListTest, TypingMovesToTheNextMatchingName) {
    // Names in list order: Jazz Cafe, Radio Nova, Rock Antenne, Classic Rock Radio, ...
    controller.DisplayStations(Stations(7));
    Tree()->setFocus();
    // Keys typed within the interval make one text, however slowly a busy machine delivers them;
    // a pause longer than it starts a new text.
    const int interval = QApplication::keyboardInputInterval();
    // A 600-second interval makes "r" and "o" one search text, however slowly they are delivered.
    QApplication::setKeyboardInputInterval(600000);
    QTest::keyClicks(Tree(), QStringLiteral("ro"));
    EXPECT_EQ(Tree()->currentIndex().row(), 2); // "Rock Antenne", not "Radio Nova"
    // A 1 ms interval followed by a 20 ms wait makes the next key start a new search text.
    QApplication::setKeyboardInputInterval(1);
    QTest::qWait(20);
    QTest::keyClicks(Tree(), QStringLiteral("j"));
    QApplication::setKeyboardInputInterval(interval);
    // The search for "j" starts after the current row 2 and wraps nowhere: the next name starting
    // with J is at row 6.
    EXPECT_EQ(Tree()->currentIndex().row(), 6); // "Jazzy Nights": the next J after the focused row
    EXPECT_TRUE(picked.empty());
}

// Counts the rows whose height the view asks for.
class CountingDelegate : public TStationItemDelegate {
public:
    using TStationItemDelegate::TStationItemDelegate;
    // Records every row the view asks a height for. The set is mutable because sizeHint is const.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        rows.insert(index.row());
        return TStationItemDelegate::sizeHint(option, index);
    }
    mutable std::set<int> rows;
};

TEST_F(StationListTest, LongListsArriveInBatchesAndOnlyShownRowsAreMeasured) {
    // Parented to the view, so it is deleted together with it.
    auto* delegate = new CountingDelegate(Tree());
    Tree()->setItemDelegate(delegate);
    QSignalSpy inserted(Tree()->StationModel(), &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(Tree()->StationModel(), &QAbstractItemModel::modelReset);
    const auto stations = Stations(20000);
    // Rows are added one at a time between BeginList and EndList. ItemCount already counts all
    // 20000 before EndList, yet the model reports them in at most three insertions, not 20000.
    controller.BeginList();
    for (const auto& station : stations)
        controller.AddStation(*station);
    EXPECT_EQ(controller.ItemCount(), 20000);
    controller.EndList();
    EXPECT_EQ(Tree()->StationModel()->rowCount(), 20000);
    EXPECT_LE(inserted.count(), 3);
    EXPECT_EQ(reset.count(), 0); // the list was empty: nothing to reset
    Tree()->doItemsLayout();
    // Repainting now makes the view measure what it shows. Fewer than 200 measured rows out of
    // 20000 shows that heights are not computed for the whole list.
    Tree()->viewport()->repaint();
    EXPECT_GT(delegate->rows.size(), 0u);
    EXPECT_LT(delegate->rows.size(), 200u);
    // Scrolling to the end measures the rows there, still not the whole list.
    Tree()->FocusRow(19999);
    Tree()->viewport()->repaint();
    EXPECT_TRUE(delegate->rows.count(19999));
    EXPECT_LT(delegate->rows.size(), 400u);
}

TEST_F(StationListTest, RowsGrowToThreeLinesOfTextAndNoFurther) {
    auto shortStation =
        testsupport::MakeStation(SampleRow({1, "Short", "Jazz", "France", "Paris"}));
    auto longStation = testsupport::MakeStation(SampleRow({2, "A", "Jazz", "France", "Paris"}));
    // The name repeated 20 times already needs three lines or more at this width. Repeating it 60
    // times checks that the height stops growing.
    longStation->SetName(QString(QStringLiteral("Very long station name ")).repeated(20));
    auto longerStation = testsupport::MakeStation(SampleRow({3, "A", "Jazz", "France", "Paris"}));
    longerStation->SetName(QString(QStringLiteral("Very long station name ")).repeated(60));
    std::vector<std::unique_ptr<TStation>> list;
    list.push_back(std::move(shortStation));
    list.push_back(std::move(longStation));
    list.push_back(std::move(longerStation));
    controller.DisplayStations(list);
    Tree()->doItemsLayout();
    const int lineHeight = QFontMetrics(Tree()->font()).height();
    auto height = [&](int row) {
        return Tree()->visualRect(Tree()->StationModel()->index(row, colName)).height();
    };
    // The short row takes its height from the location block's two lines: at least two lines, and
    // less than three.
    EXPECT_LT(height(0), 3 * lineHeight); // two lines: the location block's two rows
    EXPECT_GE(height(0), 2 * lineHeight);
    EXPECT_GE(height(1), 3 * lineHeight);
    EXPECT_EQ(height(2), height(1)); // capped at three lines, the rest elided
}

} // namespace
