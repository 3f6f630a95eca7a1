// What the tray icon's tool tip says as a station starts, plays, reconnects, changes and
// stops. (The icon itself on a desktop's notification area: tests/desktop/TrayTest.cpp.)

#include "QStringPrinter.h"
#include "clsTrayIcon.h"

#include <QMenu>
#include <QWidget>
#include <gtest/gtest.h>

// The steps run in order on one tray icon. Each applies its station and state when given, then its
// title when given, then checks the tool tip. A reconnect hides the song but keeps it, while a new
// station or a stop drops it.
TEST(TrayIconTest, ToolTipFollowsTheStationAndItsSong) {
    using TPlay = TTrayIcon::TPlay;
    QWidget window;
    QMenu menu;
    TTrayIcon tray(window, menu, QIcon());
    // Every tool tip except the idle one starts with the program's name and a newline.
    const QString app = QStringLiteral("Quorvanel Radio\n");
    // The title "  Other Song " shows trimmed as "Other Song". With no station the tool tip is the
    // name alone, without the newline.
    struct Step {
        const char* What;
        const char* Station; // nullptr: only a title arrives
        const char* State;
        TPlay Play;
        const char* Title;
        QString Expected;
    } steps[] = {
        {"nothing loaded", "", "Idle", TPlay::Off, nullptr, QStringLiteral("Quorvanel Radio")},
        {"connecting", "Alpha", "Connecting", TPlay::Connecting, nullptr,
         app + "Alpha (Connecting)"},
        {"playing", "Alpha", "Playing", TPlay::Playing, nullptr, app + "Alpha"},
        {"a song", nullptr, nullptr, TPlay::Playing, "Artist - Song", app + "Alpha\nArtist - Song"},
        {"a reconnect hides the song", "Alpha", "Connecting", TPlay::Connecting, nullptr,
         app + "Alpha (Connecting)"},
        {"and keeps it for when it plays again", "Alpha", "Playing", TPlay::Playing, nullptr,
         app + "Alpha\nArtist - Song"},
        {"another station forgets it", "Bravo", "Playing", TPlay::Playing, nullptr, app + "Bravo"},
        {"a song of its own", nullptr, nullptr, TPlay::Playing, "  Other Song ",
         app + "Bravo\nOther Song"},
        {"stopped", "Bravo", "Stopped", TPlay::Off, nullptr, app + "Bravo (Stopped)"},
        {"playing again waits for the next song", "Bravo", "Playing", TPlay::Playing, nullptr,
         app + "Bravo"},
    };
    // A null Station means only a title arrives, so SetStation is skipped for that step.
    for (const Step& step : steps) {
        if (step.Station)
            tray.SetStation(QString::fromUtf8(step.Station), QString::fromUtf8(step.State),
                            step.Play);
        if (step.Title)
            tray.SetTitle(QString::fromUtf8(step.Title));
        EXPECT_EQ(tray.ToolTip(), step.Expected) << step.What;
    }
}
