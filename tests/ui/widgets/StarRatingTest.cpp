// The star rating control: mouse rules, keyboard, limits, layout and hit testing, painting.

#include "clsStarRatingControl.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each test gets a fresh control sized 140×24 and shown on screen. OnChange counts every
// notification in changes and checks that the sender is the control itself.
class StarRatingTest : public ::testing::Test {
protected:
    void SetUp() override {
        control = std::make_unique<TStarRatingControl>();
        // The 24-pixel height is what the layout test's centring check uses: each glyph's top is
        // (24 - glyph height) / 2.
        control->resize(140, 24);
        control->OnChange = [this](const void* sender) {
            EXPECT_EQ(sender, control.get());
            ++changes;
        };
        control->show();
        // QTest mouse and key events need a window that is really on screen. An ASSERT here stops
        // the test before any step runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(control.get()));
    }

    // The glyph index is 0-based while the rating is 1-based, so Click(0) aims at the glyph that
    // sets rating 1.
    QPoint Centre(int glyph) const { return control->ButtonPos()[size_t(glyph)].center(); }
    void Click(int glyph, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(control.get(), button, {}, Centre(glyph));
    }

    std::unique_ptr<TStarRatingControl> control;
    int changes = 0;
};

// Worked layout: with spacing 4 and glyph width w, glyph i starts at x = (4 + w) * i. Glyph 2
// therefore starts at 2w + 8, and every glyph is centred vertically in the 24-pixel height.
TEST_F(StarRatingTest, DefaultsAndLayoutFollowTheGlyphSizeAndSpacing) {
    EXPECT_EQ(control->Rating(), 3);
    EXPECT_EQ(control->Spacing(), 4);
    EXPECT_EQ(control->NumStars(), 5);
    const QSize glyph = control->ButtonSize();
    ASSERT_EQ(control->ButtonPos().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const QRect r = control->ButtonPos()[size_t(i)];
        EXPECT_EQ(r.left(), (4 + glyph.width()) * i);
        EXPECT_EQ(r.top(), (24 - glyph.height()) / 2);
        EXPECT_EQ(r.size(), glyph);
    }
    // Edges count as inside; the first glyph wins where two touch.
    const QRect first = control->ButtonPos()[0];
    // x = left + width is one past QRect::right(), yet it still hits glyph 0. One pixel further
    // lies in the 4-pixel gap, so GlyphAt returns -1.
    EXPECT_EQ(control->GlyphAt({first.left() + glyph.width(), first.top()}), 0);
    EXPECT_EQ(control->GlyphAt({first.left() + glyph.width() + 1, first.top()}), -1);
    control->SetSpacing(0);
    // With spacing 0, x = width is also glyph 1's left edge, and the lower index is reported.
    EXPECT_EQ(control->GlyphAt({glyph.width(), first.top()}), 0);
}

TEST_F(StarRatingTest, ClickOnAGlyphSetsTheRatingOnceAndOnlyWhenItChanges) {
    // Index 0 gives rating 1. Repeating the same click must not fire, and the middle button sets a
    // rating just as the left button does.
    Click(0);
    EXPECT_EQ(control->Rating(), 1);
    EXPECT_EQ(changes, 1);
    Click(0); // the current rating: nothing
    EXPECT_EQ(changes, 1);
    Click(4, Qt::MiddleButton);
    EXPECT_EQ(control->Rating(), 5);
    EXPECT_EQ(changes, 2);
}

TEST_F(StarRatingTest, PressOnOneGlyphAndReleaseOnAnotherChangesNothing) {
    // While the button is down the pressed glyph keeps its state even when the pointer moves away.
    // Releasing over another glyph leaves the default rating of 3 and fires nothing.
    QTest::mousePress(control.get(), Qt::LeftButton, {}, Centre(1));
    EXPECT_EQ(control->ButtonStates()[1], TStarRatingControl::bsPressed);
    QTest::mouseMove(control.get(), Centre(3));
    EXPECT_EQ(control->ButtonStates()[1], TStarRatingControl::bsPressed); // no tracking while down
    QTest::mouseRelease(control.get(), Qt::LeftButton, {}, Centre(3));
    EXPECT_EQ(control->Rating(), 3);
    EXPECT_EQ(changes, 0);
    // After the release the glyph under the pointer is hot again.
    EXPECT_EQ(control->ButtonStates()[3], TStarRatingControl::bsHot);
    EXPECT_EQ(control->ButtonStates()[1], TStarRatingControl::bsNormal);
}

TEST_F(StarRatingTest, RightClickClearsAndFiresEvenAtZero) {
    // Unlike a left click on the current rating, a right click fires OnChange every time, even
    // when the rating is already 0.
    Click(2, Qt::RightButton);
    EXPECT_EQ(control->Rating(), 0);
    EXPECT_EQ(changes, 1);
    Click(2, Qt::RightButton);
    EXPECT_EQ(control->Rating(), 0);
    EXPECT_EQ(changes, 2);
}

TEST_F(StarRatingTest, IncAndDecStopAtTheLimitsWithoutFiring) {
    struct Case {
        int Start;
        bool Increment;
        int Expected;
    };
    // Each case gives the start, the direction and the expected result. The limits are 0 and
    // NumStars (5), and a step from 3 shows an ordinary move. changes stays 0, so SetRating,
    // IncRating and DecRating never notify.
    const Case cases[] = {{5, true, 5}, {4, true, 5}, {0, false, 0}, {1, false, 0}, {3, false, 2}};
    for (const Case& c : cases) {
        control->SetRating(c.Start);
        c.Increment ? control->IncRating() : control->DecRating();
        EXPECT_EQ(control->Rating(), c.Expected) << c.Start << (c.Increment ? " inc" : " dec");
    }
    EXPECT_EQ(changes, 0);
}

TEST_F(StarRatingTest, KeyboardChangesTheRatingWithinItsLimits) {
    control->setFocus();
    struct Step {
        Qt::Key Key;
        int Expected;
        int Changes;
    };
    // Starting from the default 3: Right goes to 4, End to 5, Right at 5 stays, Home goes to 0 and
    // Left at 0 stays. Digit 2 sets 2, and digit 9 lies above five stars and is ignored. The
    // change count rises only when the rating really moves.
    const Step steps[] = {{Qt::Key_Right, 4, 1}, {Qt::Key_End, 5, 2},  {Qt::Key_Right, 5, 2},
                          {Qt::Key_Home, 0, 3},  {Qt::Key_Left, 0, 3}, {Qt::Key_2, 2, 4},
                          {Qt::Key_9, 2, 4}};
    for (const Step& s : steps) {
        QTest::keyClick(control.get(), s.Key);
        EXPECT_EQ(control->Rating(), s.Expected) << "key " << s.Key;
        EXPECT_EQ(changes, s.Changes) << "key " << s.Key;
    }
}

TEST_F(StarRatingTest, NoStarsDrawsOnlyTheBackground) {
    control->SetNumStars(0);
    EXPECT_TRUE(control->ButtonPos().empty());
    // The control paints into an off-screen buffer, so the pixels are checked in the buffer rather
    // than on screen.
    const QImage image = control->Buffer().toImage();
    ASSERT_FALSE(image.isNull());
    const QRgb background = control->palette().color(control->backgroundRole()).rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), background) << x << "," << y;
    // With glyphs the image is no longer plain.
    control->SetNumStars(2);
    // Both new glyphs get state 1 as soon as the count changes.
    EXPECT_EQ(control->ButtonStates(), (std::vector<int>{1, 1}));
    const QImage drawn = control->Buffer().toImage();
    bool plain = true;
    // The search stops at the first pixel that differs from the background.
    for (int y = 0; y < drawn.height() && plain; ++y)
        for (int x = 0; x < drawn.width() && plain; ++x)
            plain = drawn.pixel(x, y) == background;
    EXPECT_FALSE(plain);
}

TEST_F(StarRatingTest, CheckedGlyphsDifferFromUncheckedOnes) {
    // With rating 1, glyph 0 is drawn checked and glyphs 1 and 2 unchecked, so only the first
    // image may differ.
    control->SetRating(1);
    const QImage image = control->Buffer().toImage();
    // The buffer may be high-DPI, so the logical rectangles are scaled to image pixels. At ratio
    // 2, a glyph at (x, y) of size w×h is copied from (2x, 2y) with size 2w×2h.
    const qreal ratio = control->Buffer().devicePixelRatio();
    auto glyph = [&](int i) {
        const QRect r = control->ButtonPos()[size_t(i)];
        return image.copy(QRect(r.topLeft() * ratio, r.size() * ratio));
    };
    EXPECT_NE(glyph(0), glyph(1));
    EXPECT_EQ(glyph(1), glyph(2));
}

} // namespace
