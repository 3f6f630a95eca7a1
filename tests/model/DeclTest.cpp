/*
 * Checks the shared declarations the model builds on: exception classes that report their own
 * class name, enumerations named at run time, URL helpers for playlists and stream schemes, volume
 * values and their packed form, version parsing, the playback timer record and the status-code
 * texts. Most tests are table-driven and stream the input on failure, so the failing row is
 * visible.
 */
#include "glbDecl.h"
#include "glbStatusTexts.h"

#include <QMetaEnum>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(Decl, ErrorClassesKnowTheirNames) {
    try {
        throw ERadioDBError(QStringLiteral("TRadioDB.GetDBReader: Database is not open"));
    } catch (const EGFException& e) {
        EXPECT_EQ(e.ClassName(), QStringLiteral("ERadioDBError"));
        EXPECT_EQ(e.Message(), QStringLiteral("TRadioDB.GetDBReader: Database is not open"));
        EXPECT_STREQ(e.what(), "TRadioDB.GetDBReader: Database is not open");
    }
}

TEST(Decl, EnumerationsHaveRunTimeNames) {
    // fromType compiles only for enumerations registered with Qt's meta-object system.
    const QMetaEnum me = QMetaEnum::fromType<TVolumeMode>();
    EXPECT_STREQ(me.valueToKey(vmChannel), "vmChannel");
    // keyToValue returns -1 for a name that is not a key of this enumeration, even when another
    // registered enumeration has it.
    EXPECT_EQ(me.keyToValue("trBassError"), -1); // a name of another enumeration
    EXPECT_EQ(QMetaEnum::fromType<TTaskResult>().keyToValue("trBassError"), trBassError);
}

// The format comes from the extension of the last path segment, compared without regard to case.
// The extension stops at a '?', so LISTEN.PLS?sid=1 gives pls. The later rows pin where the
// segment and the dot are found.
TEST(Decl, PlaylistFormatFromLocation) {
    const struct {
        const char* location;
        TPlaylistFormat expected;
    } cases[] = {
        {"http://h/radio.m3u", plM3u},
        {"http://h/LISTEN.PLS?sid=1", plPls},
        {"http://h/a/b.asx", plAsx},
        {"http://h/a/b.WsX", plWsx},
        {"http://h/list.wpl", plWpl},
        {"http://h/stream", plNone},
        {"http://h", plNone},
        {"http://h/x.pls?v=1.0", plNone}, // the last dot is in the query
        {"http://h/get?u=/a.wax", plWax}, // a slash in the query starts the last segment
        {"http://h/a.m3u8", plNone},      // the whole extension must match
        {"http://h/dir.pls/stream", plNone},
        {"radio.m3u", plNone}, // no slash at all
        {"", plNone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaylistFormatFromLocation(QString::fromLatin1(c.location)), c.expected)
            << c.location;
    // The name is the lower-case extension, and plNone has a name of its own rather than an empty
    // string.
    EXPECT_EQ(PlaylistFormatName(plWsx), QStringLiteral("wsx"));
    EXPECT_EQ(PlaylistFormatName(plNone), QStringLiteral("none"));
}

TEST(Decl, IsStreamUrl) {
    const struct {
        const char* text;
        bool expected;
    } cases[] = {
        {"http://h/stream", true}, {"HTTP://H/STREAM", true}, {"mms://h/x", true},
        {"MmS://h/x", true},       {"https://h/x", true},     {"HTTPS://h/x", true},
        {"rtsp://h/x", false},     {"ftp://h/x", false},      {"", false},
        {"http:/h", false},        {" http://h", false},      {"httpx://h", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsStreamUrl(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(Decl, FormatMoreInfoAndTrimBlanks) {
    // An empty detail gives an empty string, not a bare "(More info: )".
    EXPECT_EQ(FormatMoreInfo(QStringLiteral("More info"), QString()), QString());
    EXPECT_EQ(FormatMoreInfo(QStringLiteral("More info"), QStringLiteral("abc")),
              QStringLiteral("(More info: abc)"));

    EXPECT_EQ(TrimBlanks(QStringLiteral("  http://h/a  ")), QStringLiteral("http://h/a"));
    // Tab, CR, LF, 0x01 and 0x1F are all stripped from the ends, and a text made only of such
    // characters becomes empty.
    EXPECT_EQ(TrimBlanks(QStringLiteral("\t\r\nhttp://h/a\x01\x1f")), QStringLiteral("http://h/a"));
    EXPECT_EQ(TrimBlanks(QStringLiteral(" \t ")), QString());
    // Only characters up to U+0020 go; a no-break space stays.
    EXPECT_EQ(TrimBlanks(QString::fromUtf16(u"\u00a0a b\u00a0")),
              QString::fromUtf16(u"\u00a0a b\u00a0"));
}

// SetFraction scales a 0..1 value to a 0..100 position, rounds half to even (37.5 becomes 38) and
// clamps the result. NaN lands on 0 and infinity on 100.
TEST(Volume, PositionsAreClampedAndFractionsRoundHalfToEven) {
    const struct {
        double fraction;
        Integer expected;
    } fractions[] = {
        {0.0, 0},
        {1.0, 100},
        {0.5, 50},
        {0.125, 12}, // 12.5 -> 12
        {0.375, 38},
        {0.994, 99},
        {0.996, 100},
        {1.7, 100},
        {-0.2, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 100},
    };
    for (const auto& f : fractions) {
        TVolume v;
        // Starting each case from 40 shows that SetFraction always replaces the position, even for
        // NaN.
        v.SetPosition(40);
        v.SetFraction(f.fraction);
        EXPECT_EQ(v.Position(), f.expected) << f.fraction;
    }
    TVolume v;
    v.SetPosition(-3);
    EXPECT_EQ(v.Position(), 0);
    v.SetPosition(101);
    EXPECT_EQ(v.Position(), 100);
}

// Packed puts the global volume in the low 16 bits and the channel volume in the high 16. For 30
// and 80 that is 80 * 65536 + 30 = 5242910.
TEST(Volume, PackedForm) {
    const struct {
        Integer global, channel;
        Cardinal packed;
    } cases[] = {
        {30, 80, 5242910u}, // 0x0050001E
        {0, 0, 0u},
        {100, 0, 100u},
        {0, 100, 100u << 16},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TCompoundVolume(c.global, c.channel).Packed(), c.packed);
        // Unpacking must give back both positions, so for values in 0..100 packing and unpacking
        // are inverses.
        const TCompoundVolume back = TCompoundVolume::FromPacked(c.packed);
        EXPECT_EQ(back.GlobalVolume().Position(), c.global);
        EXPECT_EQ(back.ChannelVolume().Position(), c.channel);
    }
    // Halves above 100 are clamped on unpacking, each on its own.
    const TCompoundVolume clamped = TCompoundVolume::FromPacked((200u << 16) | 0xFFFFu);
    EXPECT_EQ(clamped.GlobalVolume().Position(), 100);
    EXPECT_EQ(clamped.ChannelVolume().Position(), 100);
    // 0xFFFF in the high half clamps the channel to 100, while the low half 7 passes through
    // unchanged.
    const TCompoundVolume half = TCompoundVolume::FromPacked((0xFFFFu << 16) | 7u);
    EXPECT_EQ(half.GlobalVolume().Position(), 7);
    EXPECT_EQ(half.ChannelVolume().Position(), 100);
}

// Parse fills up to four dot-separated parts and ignores any past the fourth. A part that is
// missing, empty, too large (99999999999) or not plain decimal (0x10) reads as 0.
TEST(Version, ParseAndText) {
    const struct {
        const char* text;
        TVersion expected;
    } cases[] = {
        {"1.0", {1, 0, 0, 0}},
        {"2.x.3", {2, 0, 3, 0}},
        {"", {0, 0, 0, 0}},
        {"1.2.3.4", {1, 2, 3, 4}},
        {"1.2.3.4.5", {1, 2, 3, 4}},
        {"7", {7, 0, 0, 0}},
        {"-1.99999999999", {-1, 0, 0, 0}},
        {"1..3", {1, 0, 3, 0}},
        {"0x10.2", {0, 2, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TVersion::Parse(QString::fromLatin1(c.text)), c.expected) << c.text;
    // ShortText shows only the first two parts, FullText all four.
    EXPECT_EQ(TVersion::Parse(QStringLiteral("2.x.3")).ShortText(), QStringLiteral("2.0"));
    EXPECT_EQ((TVersion{1, 2, 3, 4}).FullText(), QStringLiteral("1.2.3.4"));
}

// Each AdvanceTimerRec adds one second. Hours do not wrap at 24, so 360000 steps show 100:00:00.
TEST(TimerRec, AdvanceRollsSecondsIntoMinutesAndHours) {
    const struct {
        int steps;
        const char* shown;
    } cases[] = {{0, "00:00:00"},    {59, "00:00:59"},   {60, "00:01:00"},     {3599, "00:59:59"},
                 {3600, "01:00:00"}, {3661, "01:01:01"}, {360000, "100:00:00"}};
    for (const auto& c : cases) {
        TTimerRec rec;
        // LastTicks is set to a non-zero value first, so the test sees InitTimerRec reset it.
        rec.LastTicks = 77;
        InitTimerRec(rec, 45000.5);
        EXPECT_EQ(rec.LastTicks, 0u);
        EXPECT_EQ(rec.PlaybackStartDT, 45000.5);
        for (int i = 0; i < c.steps; ++i)
            AdvanceTimerRec(rec);
        EXPECT_EQ(TimerRecText(rec), QString::fromLatin1(c.shown)) << c.steps;
        EXPECT_EQ(rec.LastPlaybackSecondCount, Cardinal(c.steps));
    }
}

// CatchUpTimerRec takes the current second count and advances once for each second between the
// last recorded count and it.
TEST(TimerRec, CatchUpAdvancesOncePerMissedSecondAndNeverBack) {
    TTimerRec rec;
    InitTimerRec(rec);
    CatchUpTimerRec(rec, 1);
    EXPECT_EQ(TimerRecText(rec), QStringLiteral("00:00:01"));
    CatchUpTimerRec(rec, 75); // late timer events: 74 seconds are caught up at once
    EXPECT_EQ(TimerRecText(rec), QStringLiteral("00:01:15"));
    CatchUpTimerRec(rec, 70); // the clock went back: nothing is undone
    EXPECT_EQ(TimerRecText(rec), QStringLiteral("00:01:15"));
    // The recorded count still moves back to 70, though the shown time keeps its 75 seconds.
    EXPECT_EQ(rec.LastPlaybackSecondCount, 70u);
}

// Each row pairs a lookup function with a code. Codes missing from a table, including negative
// ones, give that function's fallback text.
TEST(StatusTexts, KnownAndUnknownCodes) {
    const struct {
        QString (*fn)(Integer);
        Integer code;
        const char* text;
    } cases[] = {
        {HttpStatusText, 404, "Not Found"},
        {HttpStatusText, 100, "Continue"},
        {HttpStatusText, 505, "HTTP Version Not Supported"},
        {HttpStatusText, 500, "Unknown response"},
        {HttpStatusText, 306, "Unknown response"},
        {HttpStatusText, -1, "Unknown response"},
        {SocketErrorText, 10061, "Connection refused. (WSAECONNREFUSED)"},
        {SocketErrorText, 6, "Specified event object handle is invalid. (WSA_INVALID_HANDLE)"},
        {SocketErrorText, 11031, "Reserved policy QOS element type. (WSA_QOS_RESERVED_PETYPE)"},
        {SocketErrorText, 10110, "No more results. (WSA_E_NO_MORE)"},
        {SocketErrorText, 0, "Unrecognized socket error code"},
        {SocketErrorText, 10000, "Unrecognized socket error code"},
        {BassErrorText, -1, "Some other mystery problem"},
        {BassErrorText, 0, "Succeeded"},
        {BassErrorText, 8, "BASS_Init has not been successfully called"},
        {BassErrorText, 38, "The channel is a \"decoding channel\""},
        {BassErrorText, 46, "The device is busy"},
        {BassErrorText, 10, "Not a BASS error code"},
        {BassErrorText, 26, "Not a BASS error code"},
        {BassErrorText, -2, "Not a BASS error code"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.fn(c.code), QString::fromLatin1(c.text)) << c.code;
}

// Sweeps codes 0 to 11999 and requires each recognized text to end with its constant name in
// parentheses. The count of 95 catches table entries that are added or lost.
TEST(StatusTexts, EverySocketTextNamesItsConstant) {
    int known = 0;
    for (Integer code = 0; code < 12000; ++code) {
        const QString text = SocketErrorText(code);
        if (text == QStringLiteral("Unrecognized socket error code"))
            continue;
        ++known;
        EXPECT_TRUE(text.endsWith(u')') && text.contains(QStringLiteral(". (WSA"))) << code;
    }
    EXPECT_EQ(known, 95);
}
