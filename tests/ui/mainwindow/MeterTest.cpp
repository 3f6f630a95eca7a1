// The volume bar link and the level meter on the segmented level bars.

#include "EventLoop.h"
#include "clsRZProgressBarVUMeterLink.h"
#include "clsScrollBarVolumeLink.h"
#include "uiLevelBar.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QPaintEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

TEST(ScrollBarVolumeLink, ReportsEachChangeOnceAndShowsThePosition) {
    QScrollBar bar(Qt::Horizontal);
    TScrollBarVolumeLink link(&bar);
    EXPECT_EQ(bar.minimum(), 0);
    EXPECT_EQ(bar.maximum(), 100);
    EXPECT_EQ(bar.singleStep(), 5);
    EXPECT_EQ(bar.pageStep(), 10);
    EXPECT_FALSE(bar.accessibleName().isEmpty());

    int notified = 0;
    link.SetOnPositionChanged([&] { ++notified; });

    // The user moves the bar.
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(link.Position(), 5);
    EXPECT_EQ(bar.toolTip(), QStringLiteral("5"));
    EXPECT_EQ(notified, 1);
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bar.toolTip(), QStringLiteral("15"));
    EXPECT_EQ(notified, 2);

    // The program sets it: clamped, reported once; the same value again is no change.
    link.SetPosition(150);
    EXPECT_EQ(link.Position(), 100);
    EXPECT_EQ(bar.toolTip(), QStringLiteral("100"));
    EXPECT_EQ(notified, 3);
    link.SetPosition(100);
    EXPECT_EQ(notified, 3);

    // With updates off (the volume control's own writes) nothing comes back.
    link.SetEnableUpdates(false);
    link.SetPosition(40);
    bar.setValue(45);
    EXPECT_EQ(notified, 3);
    EXPECT_EQ(bar.toolTip(), QStringLiteral("45"));
}

// Level readings of the fake library: low 16 bits left, high 16 bits right.
class FakeLevels : public TAudioVolumeOps {
public:
    void SetGlobalVolume(float) override {}
    float GetGlobalVolume() override { return 1; }
    void SetChannelVolume(Cardinal, float) override {}
    Cardinal GetChannelLevel(Cardinal) override { return reading; }
    Cardinal reading = 0;
};

Cardinal Reading(int leftPercent, int rightPercent) {
    auto half = [](int p) { return Cardinal((p * 32768 + 50) / 100); };
    return half(leftPercent) | (half(rightPercent) << 16);
}

TEST(LevelMeterLink, ConnectsOnlyToLevelBars) {
    FakeLevels levels;
    TRZProgressBarVUMeterLink link(&levels);
    QObject notABar;
    TRzProgressBar left, right;
    link.Connect(&left, &notABar);
    EXPECT_FALSE(link.IsConnected());
    left.SetPartsComplete(30);
    link.Connect(&left, &right);
    EXPECT_TRUE(link.IsConnected());
    EXPECT_EQ(left.TotalParts(), 110);
    EXPECT_EQ(left.PartsComplete(), 0);
    link.Disconnect();
    EXPECT_FALSE(link.IsConnected());
    EXPECT_EQ(link.LeftBar(), nullptr);
}

TEST(LevelMeterLink, LevelsAndEndColour) {
    FakeLevels levels;
    TRZProgressBarVUMeterLink link(&levels);
    TRzProgressBar left, right;
    link.Connect(&left, &right);
    link.SetAudioStream(7);

    const QColor cold(247, 236, 172);
    const QColor hot(255, 132, 132);
    struct Case {
        bool useHot;
        int leftLevel, rightLevel;
        QColor leftEnd, rightEnd;
    };
    const Case cases[] = {
        {true, 95, 96, cold, hot},
        {true, 100, 0, hot, cold},
        {true, 50, 95, cold, cold},
        {false, 100, 90, TRzProgressBar::DefaultBarColorStop, TRzProgressBar::DefaultBarColorStop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.leftLevel << "/" << c.rightLevel);
        left.SetBarColorStop(TRzProgressBar::DefaultBarColorStop);
        right.SetBarColorStop(TRzProgressBar::DefaultBarColorStop);
        link.SetUseHotColor(c.useHot);
        levels.reading = Reading(c.leftLevel, c.rightLevel);
        link.Update();
        EXPECT_EQ(left.PartsComplete(), c.leftLevel);
        EXPECT_EQ(right.PartsComplete(), c.rightLevel);
        EXPECT_EQ(left.BarColorStop(), c.leftEnd);
        EXPECT_EQ(right.BarColorStop(), c.rightEnd);
    }
    // The library's error value shows nothing; so does the end of the stream.
    levels.reading = 0xFFFFFFFF;
    link.Update();
    EXPECT_EQ(left.PartsComplete(), 0);
    levels.reading = Reading(60, 60);
    link.Update();
    link.SetAudioStream(0);
    EXPECT_EQ(right.PartsComplete(), 0);
}

// Counts paint events and collects the area they covered.
class PaintCountingBar : public TRzProgressBar {
public:
    int paints = 0;
    QRegion painted;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        painted += event->region();
        TRzProgressBar::paintEvent(event);
    }
};

TEST(LevelBar, RepaintsOnlyTheChangedParts) {
    PaintCountingBar bar;
    bar.resize(bar.sizeHint());
    bar.SetTotalParts(110);
    bar.show();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return bar.paints > 0; }));
    // Waits for the paint a change asked for (or, when none is expected, gives one a moment to
    // come), then counts the paints: one per change, coalesced however busy the machine is.
    auto settle = [&](bool expectPaint = true) {
        if (expectPaint)
            testsupport::WaitUntil([&] { return bar.paints > 0; }, 10000);
        testsupport::PumpEvents(30);
        const int n = bar.paints;
        bar.paints = 0;
        bar.painted = QRegion();
        return n;
    };
    settle(false);

    bar.SetPartsComplete(50);
    EXPECT_EQ(settle(), 1);
    bar.SetPartsComplete(52);
    bar.paints = 0;
    ASSERT_TRUE(testsupport::WaitUntil([&] { return bar.paints > 0; }, 10000));
    testsupport::PumpEvents(30);
    EXPECT_EQ(bar.paints, 1);
    const QRect area = bar.painted.boundingRect();
    EXPECT_EQ(area, bar.PartsRect(50, 52));
    EXPECT_LT(area.width(), 8) << "two parts, not the whole bar";
    settle(false);

    // Values that leave the number of completed parts alone paint nothing.
    bar.SetPartsComplete(52);
    bar.SetBarColorStop(bar.BarColorStop());
    bar.SetPartsComplete(500); // clamped to 110 ...
    settle();
    bar.SetPartsComplete(110); // ... so this is no change
    EXPECT_EQ(settle(false), 0);
}

TEST(LevelBar, DrawsTheGradientAndTheEndColour) {
    TRzProgressBar bar;
    bar.resize(149, 9);
    bar.SetTotalParts(100);
    bar.SetPartsComplete(50);
    auto pixel = [&](int x, int y) { return bar.grab().toImage().pixelColor(x, y); };

    // Filled part: the gradient from the top colour down to the end colour.
    const QColor top = pixel(10, 1);
    const QColor bottom = pixel(10, 7);
    EXPECT_NEAR(top.red(), 231, 6);
    EXPECT_NEAR(top.blue(), 24, 30);
    EXPECT_GT(bottom.blue(), top.blue());
    // The empty part is not filled.
    EXPECT_EQ(pixel(130, 4), bar.palette().color(QPalette::Base));

    bar.SetBarColorStop(ColorFromPlatformValue(8684799));
    const QColor hotBottom = pixel(10, 7);
    EXPECT_GT(hotBottom.red(), 240);
    EXPECT_LT(hotBottom.green(), 160);
}

TEST(LevelBar, ScreenReadersSeeTheValue) {
    TRzProgressBar bar;
    bar.setAccessibleName(QStringLiteral("Left level"));
    bar.SetTotalParts(110);

    bar.SetPartsComplete(17);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&bar);
    ASSERT_NE(iface, nullptr);
    ASSERT_NE(iface->valueInterface(), nullptr);
    EXPECT_EQ(iface->valueInterface()->currentValue().toInt(), 17);
    // The interface follows later changes.
    bar.SetPartsComplete(42);
    EXPECT_EQ(iface->role(), QAccessible::ProgressBar);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Left level"));
    EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("42"));
    EXPECT_EQ(iface->valueInterface()->currentValue().toInt(), 42);
    EXPECT_EQ(iface->valueInterface()->maximumValue().toInt(), 110);
}

} // namespace
