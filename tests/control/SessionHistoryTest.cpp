// The back/forward list of played stations and the worker counters.

#include "QStringPrinter.h"
#include "clsRuntimeStats.h"
#include "clsSessionHistory.h"
#include "clsStation.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Steps, separated by spaces: a number plays the station with that UID (0: an address that is
// not in the catalogue), "<" is Back and ">" is Forward (each checked to move exactly when it
// could).
struct HistoryCase {
    // Used as the parameterised test's name suffix.
    const char* name;
    const char* steps;
    // Space-separated UIDs in index order, as produced by Entries; "" stands for an empty history.
    const char* entries; // UIDs oldest first
    // The UID that Current() must return at the end, or 0 when the list is empty.
    Cardinal current;
    bool canBack;
    bool canForward;
};

// Empty parts are skipped, so extra spaces in a step string are harmless. For "<" and ">",
// CanMoveBack/CanMoveForward is read before the move, so the move's result must match what was
// allowed.
void PlaySteps(TSessionHistory& history, const QString& steps) {
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("<")) {
            const bool could = history.CanMoveBack();
            EXPECT_EQ(history.MoveBack(), could) << step.toStdString();
        } else if (step == QLatin1String(">")) {
            const bool could = history.CanMoveForward();
            EXPECT_EQ(history.MoveForward(), could) << step.toStdString();
        } else {
            // Step "0" builds a station with UID 0, which the table expects never to be added.
            TStation station(step.toUInt());
            station.SetName(QStringLiteral("Station ") + step);
            history.AddSession(&station);
        }
    }
}

// The entries are joined oldest first: "1 2 3" after playing 1, 2 and 3, and "" when the list is
// empty.
QString Entries(const TSessionHistory& history) {
    QStringList uids;
    for (Integer i = 0; i < history.Count(); ++i)
        uids << QString::number(history.Items(i).UID());
    return uids.join(QLatin1Char(' '));
}

class SessionHistorySequence : public ::testing::TestWithParam<HistoryCase> {};

// Runs one table row: play its steps, then compare the list, the current UID and both move flags.
TEST_P(SessionHistorySequence, EndsWithTheExpectedListAndPosition) {
    const HistoryCase& c = GetParam();
    TSessionHistory history;
    PlaySteps(history, QString::fromLatin1(c.steps));
    EXPECT_EQ(Entries(history), QString::fromLatin1(c.entries));
    EXPECT_EQ(history.Current(), c.current);
    EXPECT_EQ(history.CanMoveBack(), c.canBack);
    EXPECT_EQ(history.CanMoveForward(), c.canForward);
    // HaveItems must agree with Count in every case, including the empty ones.
    EXPECT_EQ(history.HaveItems(), history.Count() > 0);
}

// Trace of "1 2 3 < < 4": two Backs put the current entry at 1, and playing 4 drops 2 and 3,
// leaving "1 4". By contrast, "1 2 < 1" replays the current station and keeps 2 ahead, while "1 2
// 1" adds a new entry because the current station was 2.
INSTANTIATE_TEST_SUITE_P(
    Table, SessionHistorySequence,
    ::testing::Values(
        HistoryCase{"Empty", "", "", 0, false, false},
        HistoryCase{"MovesOnEmptyListDoNothing", "< >", "", 0, false, false},
        HistoryCase{"ThreePlayed", "1 2 3", "1 2 3", 3, true, false},
        HistoryCase{"BackTwice", "1 2 3 < <", "1 2 3", 1, false, true},
        HistoryCase{"BackStopsAtTheOldest", "1 2 3 < < <", "1 2 3", 1, false, true},
        HistoryCase{"NewStationDropsTheForwardPart", "1 2 3 < < 4", "1 4", 4, true, false},
        HistoryCase{"SameStationTwiceIsOneEntry", "1 1", "1", 1, false, false},
        HistoryCase{"ReplayAfterBackKeepsForward", "1 2 < 1", "1 2", 1, false, true},
        HistoryCase{"ForwardThenReplayKeepsList", "1 2 3 < < > 2", "1 2 3", 2, true, true},
        HistoryCase{"ForwardStopsAtTheNewest", "1 2 < > >", "1 2", 2, true, false},
        HistoryCase{"UnstoredStationNeverAdded", "0 1 0 2 0", "1 2", 2, true, false},
        HistoryCase{"StationAgainAfterAnotherIsNewEntry", "1 2 1", "1 2 1", 1, true, false}),
    [](const ::testing::TestParamInfo<HistoryCase>& info) { return info.param.name; });

// Items is indexed from 0, so Items(1) is station 8 and Items(2) is past the end and throws
// EListError. AddSession(nullptr) leaves the count at 2, and Clear also resets Current to 0.
TEST(SessionHistory, ClearEmptiesAndKeepsNames) {
    TSessionHistory history;
    PlaySteps(history, QStringLiteral("7 8"));
    EXPECT_EQ(history.Items(1).Name(), QStringLiteral("Station 8"));
    EXPECT_THROW(history.Items(2), EListError);
    history.AddSession(nullptr);
    EXPECT_EQ(history.Count(), 2);
    history.Clear();
    EXPECT_EQ(history.Count(), 0);
    EXPECT_EQ(history.Current(), 0u);
    EXPECT_FALSE(history.CanMoveBack());
}

// Each kind keeps its own started and finished counters, and the thread count is started minus
// finished. Two playlist starts and one finish give 1, while a bass start alone gives 1 with 0
// finished. Reset zeroes all four counters.
TEST(RuntimeStats, CountersAreIndependent) {
    TRuntimeStats stats;
    EXPECT_EQ(stats.PlaylistThreadCount(), 0);
    EXPECT_EQ(stats.BassThreadCount(), 0);
    stats.IncPlaylistThreadsStarted();
    stats.IncPlaylistThreadsStarted();
    stats.IncPlaylistThreadsFinished();
    stats.IncBassThreadsStarted();
    EXPECT_EQ(stats.PlaylistThreadCount(), 1);
    EXPECT_EQ(stats.PlaylistThreadsStarted(), 2);
    EXPECT_EQ(stats.BassThreadCount(), 1);
    EXPECT_EQ(stats.BassThreadsFinished(), 0);
    stats.Reset();
    EXPECT_EQ(stats.PlaylistThreadsStarted() + stats.PlaylistThreadsFinished() +
                  stats.BassThreadsStarted() + stats.BassThreadsFinished(),
              0);
}

} // namespace
