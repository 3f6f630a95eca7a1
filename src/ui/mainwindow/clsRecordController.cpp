/*
 * Ties the Record command and a status pane to a TStreamRecorder that records the player's audio
 * stream. Toggle starts a recording only while the player plays with a session and a nonzero
 * stream handle, and it remembers that session's ID. Update runs on each state change of the
 * front, and every half second while recording. It stops the recording when the session changes or
 * playback ends, and hands a changed stream handle to Follow. Every path ends in ShowState, which
 * syncs the timer, the command and the pane, and passes each new recorder message to the notifier
 * once.
 */
#include "clsRecordController.h"

#include "clsExtraOptions.h"
#include "clsOptions.h"
#include "clsRadioFront.h"
#include "clsStation.h"
#include "uiStatusPanes.h"

#include <QAction>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QLocale>
#include <QTimer>

TRecordController::TRecordController(TRadioFront& front, QAction* action, QWidget* statusBar,
                                     TNotify notify, QObject* parent)
    : QObject(parent), FPlayer(front.Player()), FAction(action), FNotify(std::move(notify)),
      FTimer(new QTimer(this)) {
    if (FAction) {
        FAction->setCheckable(true);
        FAction->setEnabled(false);
    }
    // The pane exists only when the status bar has a box layout; otherwise FPane stays null and
    // ShowState skips it.
    if (auto* row = statusBar ? qobject_cast<QBoxLayout*>(statusBar->layout()) : nullptr) {
        FPane = new TStatusTextPane(statusBar);
        FPane->setObjectName(QStringLiteral("spRecord"));
        FPane->setAccessibleDescription(tr("Recording"));
        const QFontMetrics metrics(FPane->font());
        // Wide enough for the widest expected text plus 16 pixels of margin, and at least 17
        // pixels high.
        FPane->setFixedSize(metrics.horizontalAdvance(tr("REC 999.9 MB")) + 16,
                            std::max(17, metrics.height() + 4));
        // After the fixed panes, before the stretch that ends the row.
        row->insertWidget(std::max(0, row->count() - 1), FPane);
        FPane->setVisible(false);
    }
    connect(&FRecorder, &TStreamRecorder::Changed, this, [this] { ShowState(); });
    connect(&front, &TRadioFront::StateChanged, this, &TRecordController::Update);
    // while recording: the file's size, and a new stream after a reconnect
    FTimer->setInterval(500);
    connect(FTimer, &QTimer::timeout, this, [this] { Update(); });
    // Sets the initial look: the pane is hidden and the command is enabled only if the player
    // already plays.
    ShowState();
}

TRecordController::~TRecordController() {
    // Ends a recording still in progress; no notice is sent from here.
    FRecorder.Stop();
}

TRecorderSettings TRecordController::SettingsFromOptions() {
    TRecorderSettings settings;
    // Without extra options the recorder keeps the settings' defaults.
    if (const TExtraOptions* extras = RadioOptions().Extras()) {
        settings.Folder = extras->RecordingFolder();
        // Megabytes to bytes, widened before the shift so large values don't overflow an int: 500
        // << 20 = 524,288,000.
        settings.DiskReserveBytes = qint64(extras->RecordingDiskReserveMB()) << 20;
        settings.KeepPartial = extras->RecordingKeepPartial();
    }
    return settings;
}

void TRecordController::Toggle() {
    if (FRecorder.Active()) {
        Stop(tr("Recording stopped"));
        return;
    }
    TRadioSession* session = FPlayer.CurrentSession();
    const Cardinal handle = FPlayer.AudioStreamHandle();
    // A click while nothing plays only refreshes the state, which disables the command again.
    if (FPlayer.State() != rpsPlaying || !session || handle == 0) {
        ShowState();
        return;
    }
    FSessionNumber = session->SessionID();
    const TRecorderSettings settings = SettingsFromOptions();
    FRecorder.SetSettings(settings);
    // Only a successful start is announced; ShowState reports any message the recorder then holds.
    if (FRecorder.Start(handle, session->Station().Name()))
        FNotify(nsInfo, tr("Recording to %1")
                            .arg(settings.Folder.trimmed().isEmpty() ? DefaultRecordingFolder()
                                                                     : settings.Folder));
    ShowState();
}

void TRecordController::Stop(const QString& why) {
    if (!FRecorder.Active())
        return;
    FRecorder.Stop();
    FSessionNumber = 0;
    // An empty reason stops silently.
    if (!why.isEmpty())
        FNotify(nsInfo, why);
    ShowState();
}

void TRecordController::Update() {
    const TRadioPlayerState state = FPlayer.State();
    if (FRecorder.Active()) {
        const TRadioSession* session = FPlayer.CurrentSession();
        // The session check comes first, so a station change is reported as such even when the
        // state is also stopped.
        if (!session || session->SessionID() != FSessionNumber)
            Stop(tr("Recording stopped: another station plays"));
        else if (state == rpsStopped || state == rpsReady || state == rpsNotReady)
            Stop(tr("Recording stopped"));
        else if (state == rpsPlaying && FPlayer.AudioStreamHandle() != 0 &&
                 FPlayer.AudioStreamHandle() != FRecorder.Stream())
            FRecorder.Follow(FPlayer.AudioStreamHandle()); // reconnected: a new file
    }
    ShowState();
}

void TRecordController::ShowState() {
    const bool active = FRecorder.Active();
    // The timer is only touched when its state differs, because start() on a running QTimer
    // restarts its interval.
    if (active != FTimer->isActive()) {
        if (active)
            FTimer->start();
        else
            FTimer->stop();
    }
    if (FAction) {
        // The command stays enabled while recording even after playback ends, so the recording can
        // still be stopped.
        FAction->setEnabled(active || FPlayer.State() == rpsPlaying);
        FAction->setChecked(active);
    }
    if (FPane) {
        FPane->setVisible(active);
        if (active) {
            // One decimal in 1024-based units, e.g. "1.5 MB".
            const QString size = QLocale().formattedDataSize(FRecorder.CurrentSize(), 1,
                                                             QLocale::DataSizeTraditionalFormat);
            FPane->SetText(tr("REC %1").arg(size));
            FPane->setToolTip(FRecorder.CurrentFile());
            FPane->setAccessibleDescription(
                tr("Recording %1, %2").arg(FRecorder.CurrentFile(), size));
        }
    }
    const QString message = FRecorder.Message();
    // A message is notified only when it changes, so one that persists across timer ticks is shown
    // once. An empty message resets the memory, so a later repeat of the same message is shown
    // again. It is a warning while still recording and an error once stopped.
    if (message != FShownMessage) {
        FShownMessage = message;
        if (!message.isEmpty())
            FNotify(active ? nsWarning : nsError, message);
    }
}
