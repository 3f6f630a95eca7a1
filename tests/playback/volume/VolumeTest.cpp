/*
 * Checks the volume path with the audio library replaced by FakeVolumeOps. It covers conversions
 * between fractions, bar positions and packed level readings, TVolumeLink's clamping and
 * notification, TVolumeControl in global and channel modes (including mute, compound volume and
 * start-up) and TVUMeterLink. TVolumeControl reaches the library only through the ops it is given
 * and the bar only through its UI link, so each test inspects what the fake recorded and the test
 * link's Value. The mode and start-up values live in the shared RadioOptions(), which the fixture
 * resets before and after each test.
 */
#include "clsOptions.h"
#include "clsVUMeterLink.h"
#include "clsVolumeControl.h"
#include "clsVolumeLink.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Records what the control asks of the audio library.
class FakeVolumeOps : public TAudioVolumeOps {
public:
    // Keeps the last fraction so that GetGlobalVolume reads it back, and records each call so that
    // tests can count how often the control wrote the volume.
    void SetGlobalVolume(float fraction) override {
        Global = fraction;
        GlobalSets.push_back(fraction);
    }
    float GetGlobalVolume() override { return Global; }
    void SetChannelVolume(Cardinal stream, float fraction) override {
        ChannelSets.push_back({stream, fraction});
    }
    // Gives the same Level for any stream and records which stream was asked, so a test can tell
    // whether the library was queried at all.
    Cardinal GetChannelLevel(Cardinal stream) override {
        LevelStreams.push_back(stream);
        return Level;
    }

    float Global = 0.5f;
    std::vector<float> GlobalSets;
    std::vector<std::pair<Cardinal, float>> ChannelSets;
    Cardinal Level = 0;
    std::vector<Cardinal> LevelStreams;
};

// A bar that is only a number.
class TestVolumeLink : public TVolumeLink {
public:
    // What the user does: the bar moves and reports it.
    void UserMoves(Integer value) {
        Value = value;
        PositionChanged();
    }
    Integer Value = 0;

protected:
    Integer GetPosition() const override { return Value; }
    void ApplyPosition(Integer value) override { Value = value; }
};

class VolumeControlTest : public ::testing::Test {
protected:
    // The mode is set before the link is attached. The stream callback hands out Stream, so a test
    // sets it to 0 to model nothing playing.
    void SetUp() override {
        RadioOptions().Volume()->Reset();
        RadioOptions().StateMemory()->Reset();
        SetMode(vmGlobal);
        Control.SetUILink(&Link);
        Control.SetOnStreamHandleNeeded([this](Cardinal& stream) { stream = Stream; });
    }
    void TearDown() override {
        RadioOptions().Volume()->Reset();
        RadioOptions().StateMemory()->Reset();
    }
    void SetMode(TVolumeMode mode) { RadioOptions().Volume()->SetControlMode(mode); }

    FakeVolumeOps Ops;
    TestVolumeLink Link;
    // Declared after Ops and Link, so both exist before the control is built and are destroyed
    // only after it.
    TVolumeControl Control{nullptr, &Ops};
    Cardinal Stream = 42;
};

} // namespace

TEST(VolumeNumbers, Conversions) {
    // Fractions map to positions from 0 to 100 and are clamped outside that range: -1 gives 0 and
    // 1.7 gives 100. Near the top, 0.994 gives 99 and 0.996 gives 100.
    const std::pair<float, Integer> fractions[] = {
        {0.0f, 0},    {1.0f, 100},   {0.5f, 50}, {0.125f, 12}, {0.135f, 14},
        {0.994f, 99}, {0.996f, 100}, {-1.0f, 0}, {1.7f, 100},
    };
    for (auto [fraction, position] : fractions)
        EXPECT_EQ(VolumeFractionToPosition(fraction), position) << fraction;
    EXPECT_FLOAT_EQ(VolumePositionToFraction(37), 0.37f);

    // MulDiv computes a*b/c rounded to the nearest integer, with halves going away from zero, and
    // returns -1 when c is 0. For example, 100*164/32768 is about 0.5005 and gives 1, while -7/2
    // gives -4.
    EXPECT_EQ(MulDiv(100, 16384, 32768), 50);
    EXPECT_EQ(MulDiv(100, 1, 32768), 0);
    EXPECT_EQ(MulDiv(100, 164, 32768), 1); // 0.5005 rounds up
    EXPECT_EQ(MulDiv(-7, 1, 2), -4);       // halves away from zero
    EXPECT_EQ(MulDiv(1, 1, 0), -1);

    struct Reading {
        Cardinal Value;
        bool Valid;
        Integer Left, Right;
    };
    // The low word is the left level and the high word the right, each scaled by 100/32768. So
    // 0x8000 gives 100, 0x4000 gives 50, 0x199A (6554) gives 20 and 0x0001 gives 0. A high word
    // with its top bit set makes the reading invalid.
    const Reading readings[] = {
        {0x40008000u, true, 100, 50}, // left 32768, right 16384
        {0x00000000u, true, 0, 0},    {0x00010001u, true, 0, 0},
        {0x4000199Au, true, 20, 50}, // 6554 on the left
        {0x80000000u, false, 0, 0},  // right half 32768: negative as a signed number
        {0x80004000u, false, 0, 0},   {0xFFFFFFFFu, false, 0, 0}, // the library's error value
    };
    for (const Reading& r : readings) {
        // Both levels start at -1, so the checks also prove that an invalid reading writes 0 to
        // them instead of leaving them unchanged.
        Integer left = -1, right = -1;
        EXPECT_EQ(LevelsFromReading(r.Value, left, right), r.Valid) << std::hex << r.Value;
        EXPECT_EQ(left, r.Left) << std::hex << r.Value;
        EXPECT_EQ(right, r.Right) << std::hex << r.Value;
    }
}

TEST(VolumeLink, ClampsAndNotifies) {
    TestVolumeLink link;
    int notified = 0;
    link.SetOnPositionChanged([&] { ++notified; });
    // Positions are clamped to the range 0 to 100 and each change notifies once. Setting an
    // unchanged value notifies nothing, and while updates are disabled the position still changes
    // but no notification is sent.
    link.SetPosition(150);
    EXPECT_EQ(link.Position(), 100);
    link.SetPosition(-3);
    EXPECT_EQ(link.Position(), 0);
    EXPECT_EQ(notified, 2);
    link.SetPosition(0); // unchanged: nothing happens
    EXPECT_EQ(notified, 2);
    link.SetEnableUpdates(false);
    link.SetPosition(30);
    EXPECT_EQ(link.Position(), 30);
    EXPECT_EQ(notified, 2);
}

TEST(VolumeControl, WithoutLinkPositionIsAnError) {
    RadioOptions().Volume()->SetControlMode(vmGlobal);
    FakeVolumeOps ops;
    TVolumeControl control(nullptr, &ops);
    // Every operation that needs the bar's position throws EVolumeError with the method's name
    // when no link is attached. The messages are compared exactly.
    try {
        (void)control.Position();
        FAIL() << "no error";
    } catch (const EVolumeError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TVolumeControl.GetPosition: UILink not attached"));
    }
    try {
        control.SetPosition(5);
        FAIL() << "no error";
    } catch (const EVolumeError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TVolumeControl.SetPosition: UILink not attached"));
    }
    EXPECT_THROW(control.AdjustBy(5), EVolumeError);
    EXPECT_THROW(control.ReflectGlobalVolume(), EVolumeError);
    // Global mode needs no position for the stream volume.
    EXPECT_EQ(control.EffectiveChannelVolume(), 100);
    control.ChangeVolume(30, vmGlobal);
    EXPECT_FLOAT_EQ(ops.Global, 0.3f);
    RadioOptions().Volume()->SetControlMode(vmChannel);
    EXPECT_THROW((void)control.EffectiveChannelVolume(), EVolumeError);
    EXPECT_NO_THROW(control.SetIsMute(true)); // muting needs no bar, unmuting reads it
    EXPECT_THROW(control.SetIsMute(false), EVolumeError);
    // This test does not use the fixture, so it restores the shared options itself.
    RadioOptions().Volume()->Reset();
}

TEST_F(VolumeControlTest, BarMovesDriveTheVolumeOfTheMode) {
    Link.UserMoves(70);
    // In global mode a bar move sets the global volume only, as a fraction: 70 becomes 0.7.
    ASSERT_EQ(Ops.GlobalSets.size(), 1u);
    EXPECT_FLOAT_EQ(Ops.GlobalSets[0], 0.7f);
    EXPECT_TRUE(Ops.ChannelSets.empty());

    SetMode(vmChannel);
    Link.UserMoves(40);
    ASSERT_EQ(Ops.ChannelSets.size(), 1u);
    EXPECT_EQ(Ops.ChannelSets[0].first, 42u);
    EXPECT_FLOAT_EQ(Ops.ChannelSets[0].second, 0.4f);
    EXPECT_EQ(Ops.GlobalSets.size(), 1u);

    // When the callback reports stream 0, the bar move is dropped without calling the library and
    // without any error.
    Stream = 0; // nothing plays: skipped silently
    Link.UserMoves(20);
    EXPECT_EQ(Ops.ChannelSets.size(), 1u);

    // Writing the position through the control does not come back as a bar move.
    Stream = 42;
    // The control disables the link's updates while it writes the position and re-enables them
    // afterwards, so its own write neither reaches the library again nor stays disabled.
    Control.SetPosition(90);
    EXPECT_EQ(Link.Value, 90);
    EXPECT_EQ(Ops.ChannelSets.size(), 1u);
    EXPECT_TRUE(Link.EnableUpdates());

    // A detached link no longer reaches the control.
    TestVolumeLink other;
    // Attaching another link stops the old link's moves from reaching the control; only the new
    // link's move adds a channel volume call.
    Control.SetUILink(&other);
    Link.UserMoves(10);
    EXPECT_EQ(Ops.ChannelSets.size(), 1u);
    other.UserMoves(10);
    EXPECT_EQ(Ops.ChannelSets.size(), 2u);
    Control.SetUILink(&Link);
}

TEST_F(VolumeControlTest, MuteActsOnTheStreamInBothModes) {
    struct Case {
        TVolumeMode Mode;
        float Unmuted;
    };
    // Muting always sets the stream to 0 and never touches the global volume. Unmuting restores
    // 1.0 in global mode, where the stream plays at full volume, or the bar's 0.6 in channel mode.
    for (Case c : {Case{vmGlobal, 1.0f}, Case{vmChannel, 0.6f}}) {
        SCOPED_TRACE(c.Mode);
        SetMode(c.Mode);
        Control.SetPosition(60);
        Ops.ChannelSets.clear();
        Ops.GlobalSets.clear();

        Control.SetIsMute(true);
        Control.SetIsMute(true); // no change, nothing done
        EXPECT_EQ(Control.EffectiveChannelVolume(), 0);
        Control.SetIsMute(false);
        EXPECT_EQ(Control.EffectiveChannelVolume(), c.Mode == vmChannel ? 60 : 100);
        // Exactly two stream writes happen, because the repeated mute changes nothing.
        ASSERT_EQ(Ops.ChannelSets.size(), 2u);
        EXPECT_FLOAT_EQ(Ops.ChannelSets[0].second, 0.0f);
        EXPECT_FLOAT_EQ(Ops.ChannelSets[1].second, c.Unmuted);
        EXPECT_TRUE(Ops.GlobalSets.empty());
    }
}

TEST_F(VolumeControlTest, AdjustBy) {
    for (TVolumeMode mode : {vmGlobal, vmChannel}) {
        SCOPED_TRACE(mode);
        SetMode(mode);
        Ops.GlobalSets.clear();
        Ops.ChannelSets.clear();
        // 98 + 5 is clamped to 100 and then 100 - 5 gives 95. Two writes reach the volume of the
        // current mode, the first of them at 1.0.
        Control.SetPosition(98);
        Control.AdjustBy(+5);
        EXPECT_EQ(Link.Value, 100);
        Control.AdjustBy(-5);
        EXPECT_EQ(Link.Value, 95);
        ASSERT_EQ(mode == vmGlobal ? Ops.GlobalSets.size() : Ops.ChannelSets.size(), 2u);
        EXPECT_FLOAT_EQ(mode == vmGlobal ? Ops.GlobalSets[0] : Ops.ChannelSets[0].second, 1.0f);

        // While muted the bar moves and no volume changes.
        Control.SetIsMute(true);
        Ops.GlobalSets.clear();
        Ops.ChannelSets.clear();
        Control.AdjustBy(-5);
        EXPECT_EQ(Link.Value, 90);
        EXPECT_TRUE(Ops.GlobalSets.empty());
        EXPECT_TRUE(Ops.ChannelSets.empty());
        Control.SetIsMute(false);
    }
}

TEST_F(VolumeControlTest, CompoundVolumeAndPreparation) {
    // Global mode: the bar shows the global volume and the stream plays at full volume.
    Ops.Global = 0.25f;
    // In global mode CompoundVolume reports the library's global volume (0.25, shown as 25) and
    // 100 for the stream, regardless of the bar at 10. SetCompoundVolume(80, 30) ignores the 30,
    // plays the stream at 1.0 and moves the bar to 80.
    Control.SetPosition(10);
    EXPECT_EQ(Control.CompoundVolume(), TCompoundVolume(25, 100));
    Control.SetCompoundVolume(TCompoundVolume(80, 30));
    EXPECT_FLOAT_EQ(Ops.Global, 0.8f);
    ASSERT_EQ(Ops.ChannelSets.size(), 1u);
    EXPECT_FLOAT_EQ(Ops.ChannelSets.back().second, 1.0f);
    EXPECT_EQ(Link.Value, 80);
    Control.PrepareChannelVolume();
    EXPECT_FLOAT_EQ(Ops.ChannelSets.back().second, 1.0f);

    // Channel mode: the bar shows the stream volume.
    SetMode(vmChannel);
    Ops.ChannelSets.clear();
    // In channel mode both parts of the compound are applied, and the bar shows the stream part,
    // 30.
    Control.SetCompoundVolume(TCompoundVolume(70, 30));
    EXPECT_FLOAT_EQ(Ops.Global, 0.7f);
    ASSERT_EQ(Ops.ChannelSets.size(), 1u);
    EXPECT_FLOAT_EQ(Ops.ChannelSets.back().second, 0.3f);
    EXPECT_EQ(Link.Value, 30);
    EXPECT_EQ(Control.CompoundVolume(), TCompoundVolume(70, 30));
    Control.PrepareChannelVolume();
    EXPECT_FLOAT_EQ(Ops.ChannelSets.back().second, 0.3f);

    // Muted: the stream keeps silent, the bar and the global volume follow.
    Control.SetIsMute(true);
    Ops.ChannelSets.clear();
    // While muted, SetCompoundVolume writes no stream volume but still moves the bar.
    // PrepareChannelVolume then writes 0 for the stream.
    Control.SetCompoundVolume(TCompoundVolume(50, 45));
    EXPECT_TRUE(Ops.ChannelSets.empty());
    EXPECT_EQ(Link.Value, 45);
    Control.PrepareChannelVolume();
    EXPECT_FLOAT_EQ(Ops.ChannelSets.back().second, 0.0f);
}

TEST_F(VolumeControlTest, InitializeAndReflect) {
    struct Case {
        TVolumeMode Mode;
        bool SetOnStartup;
        Integer ExpectedBar;
        std::optional<float> ExpectedGlobalSet;
    };
    // With SetOnStartup, the start-up volume 64 is written once as 0.64 in both modes. The bar
    // then shows the global volume in global mode, read back as 64, or the remembered stream
    // volume 55 in channel mode. Without it, nothing is written and the bar shows the library's
    // 0.33 or 55.
    const Case cases[] = {
        {vmGlobal, false, 33, std::nullopt},
        {vmGlobal, true, 64, 0.64f}, // the start-up volume, then read back
        {vmChannel, false, 55, std::nullopt},
        {vmChannel, true, 55, 0.64f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Mode << " " << c.SetOnStartup);
        SetMode(c.Mode);
        RadioOptions().Volume()->SetSetOnStartup(c.SetOnStartup);
        RadioOptions().Volume()->SetStartupVolume(64);
        RadioOptions().StateMemory()->SetLastStreamVolume(55);
        Ops.Global = 0.33f;
        Ops.GlobalSets.clear();
        Control.Initialize();
        EXPECT_EQ(Link.Value, c.ExpectedBar);
        if (c.ExpectedGlobalSet) {
            ASSERT_EQ(Ops.GlobalSets.size(), 1u);
            EXPECT_FLOAT_EQ(Ops.GlobalSets[0], *c.ExpectedGlobalSet);
        } else {
            EXPECT_TRUE(Ops.GlobalSets.empty());
        }
    }
    // A global volume of -1 is clamped on the way to the bar, so the bar shows 0.
    Ops.Global = -1.0f; // the library could not read it
    Control.ReflectGlobalVolume();
    EXPECT_EQ(Link.Value, 0);
}

namespace {

class TestMeterLink : public TVUMeterLink {
public:
    using TVUMeterLink::TVUMeterLink;
    // Disconnects on destruction so that Left is cleared.
    ~TestMeterLink() override { DisconnectControls(); }

    // Decides what ConnectControls returns, so a test can make connecting fail.
    bool Accept = true;
    int Shown = 0;
    std::vector<std::pair<Integer, Integer>> History;
    QObject* Left = nullptr;

protected:
    bool ConnectControls(QObject* left, QObject*) override {
        Left = left;
        return Accept;
    }
    void DisconnectControls() override { Left = nullptr; }
    void ShowLevels() override {
        ++Shown;
        // Records each update pushed to the display together with the levels it showed.
        History.push_back({LeftLevel(), RightLevel()});
    }
};

} // namespace

TEST(VUMeterLink, UpdatesOnlyWhenConnectedAndPlaying) {
    FakeVolumeOps ops;
    TestMeterLink meter(&ops);
    ops.Level = 0x40008000u;

    // Neither an update while disconnected nor a stream change shows anything or queries the
    // library.
    meter.Update(); // not connected
    meter.SetAudioStream(9);
    EXPECT_TRUE(meter.IsPlaying());
    EXPECT_EQ(meter.Shown, 0);
    EXPECT_TRUE(ops.LevelStreams.empty());

    meter.Accept = false;
    meter.Connect(nullptr, nullptr);
    EXPECT_FALSE(meter.IsConnected());
    meter.Update();
    EXPECT_EQ(meter.Shown, 0);

    meter.Accept = true;
    meter.Connect(nullptr, nullptr);
    EXPECT_TRUE(meter.IsConnected());
    // A successful connect shows zero at once. Update then queries stream 9 and decodes 0x40008000
    // to (100, 50).
    EXPECT_EQ(meter.History.back(), std::make_pair(0, 0)); // connecting shows zero
    meter.Update();
    EXPECT_EQ(meter.History.back(), std::make_pair(100, 50));
    EXPECT_EQ(ops.LevelStreams, std::vector<Cardinal>{9});

    // The library's error value is shown as zero levels.
    ops.Level = 0xFFFFFFFFu; // no level
    meter.Update();
    EXPECT_EQ(meter.History.back(), std::make_pair(0, 0));

    ops.Level = 0x40008000u;
    // Setting the stream to 0 shows zero without querying the library, so only two queries were
    // made in all.
    meter.SetAudioStream(0); // stopped: shown as zero without asking the library
    EXPECT_FALSE(meter.IsPlaying());
    EXPECT_EQ(meter.History.back(), std::make_pair(0, 0));
    EXPECT_EQ(ops.LevelStreams.size(), 2u);

    const int shown = meter.Shown;
    meter.SetAudioStream(0); // same value: nothing
    EXPECT_EQ(meter.Shown, shown);

    // The first Disconnect shows the levels once more. A second Disconnect is ignored because
    // nothing is connected.
    meter.Disconnect();
    EXPECT_FALSE(meter.IsConnected());
    EXPECT_EQ(meter.Shown, shown + 1);
    meter.Disconnect();
    EXPECT_EQ(meter.Shown, shown + 1);
}

TEST(VUMeterLink, HotColour) {
    // The end colour changes between 95 and 96, and the tests check both values at each side of
    // that threshold.
    EXPECT_EQ(VUMeterEndColor(0), 11332855u);
    EXPECT_EQ(VUMeterEndColor(95), 11332855u);
    EXPECT_EQ(VUMeterEndColor(96), 8684799u);
    EXPECT_EQ(VUMeterEndColor(100), 8684799u);
}
