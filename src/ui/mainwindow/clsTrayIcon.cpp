#include "clsTrayIcon.h"

#include "uiAppTitle.h"
#include "uiWindowUtil.h"

#include <QMenu>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

namespace {

// How often a window hidden in the tray looks whether the tray is still there.
constexpr int HostCheckIntervalMs = 2000;

} // namespace

TTrayIcon::TTrayIcon(QWidget& window, QMenu& menu, const QIcon& icon, QObject* parent)
    : QObject(parent), FWindow(window) {
    if (!Available())
        return;
    FIcon = new QSystemTrayIcon(icon, this);
    FIcon->setContextMenu(&menu);
    connect(FIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    Toggle();
            });
    FHostCheck = new QTimer(this);
    FHostCheck->setInterval(HostCheckIntervalMs);
    connect(FHostCheck, &QTimer::timeout, this, &TTrayIcon::CheckHostWhileHidden);
    UpdateToolTip();
    FIcon->show();
}

TTrayIcon::~TTrayIcon() = default;

bool TTrayIcon::Available() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TTrayIcon::SetStation(const QString& station, const QString& stateName, TPlay play) {
    if (play == TPlay::Off || station != FStation)
        FTitle.clear();
    FStation = station;
    FStateName = stateName;
    FPlay = play;
    UpdateToolTip();
}

void TTrayIcon::SetTitle(const QString& title) {
    FTitle = FPlay == TPlay::Off ? QString() : title.trimmed();
    UpdateToolTip();
}

QString TTrayIcon::ToolTip() const {
    QStringList lines{AppTitle()};
    const bool playing = FPlay == TPlay::Playing;
    if (!FStation.isEmpty())
        lines << (playing || FStateName.isEmpty()
                      ? FStation
                      : QStringLiteral("%1 (%2)").arg(FStation, FStateName));
    if (playing && !FTitle.isEmpty())
        lines << FTitle;
    return lines.join(QLatin1Char('\n'));
}

void TTrayIcon::UpdateToolTip() {
    if (FIcon)
        FIcon->setToolTip(ToolTip());
}

void TTrayIcon::Toggle() {
    // Only a tray that is there takes the window: the icon that was clicked brings it back. (No
    // question to the notification area here: it may be waiting for this click's answer.)
    if (FIcon && FWindow.isVisible() && !FWindow.isMinimized() && FWindow.isActiveWindow()) {
        FWindow.hide();
        FHidden = true;
        FHostCheck->start();
        return;
    }
    ShowWindow();
}

bool TTrayIcon::WindowHidden() const {
    return FHidden && !FWindow.isVisible(); // not when shown another way meanwhile
}

void TTrayIcon::ShowWindow() {
    FHidden = false;
    if (FHostCheck)
        FHostCheck->stop();
    ShowRestoredAndActivate(&FWindow);
}

void TTrayIcon::CheckHostWhileHidden() {
    if (FWindow.isVisible()) { // shown another way (a second start, the media controls)
        FHidden = false;
        FHostCheck->stop();
        return;
    }
    if (!Available())
        ShowWindow();
}

void TTrayIcon::Remove() {
    if (FHostCheck)
        FHostCheck->stop();
    FHidden = false;
    if (FIcon)
        FIcon->hide();
}
