#pragma once
// The Record command of the main window: starts and stops the recording of the playing
// stream, follows the station's new stream after a reconnect, ends the recording when playback
// stops or another station plays, and shows that it is on and the current file's size in a
// status pane; faults and refusals go to the readout.
// Threading: main thread.

#include "clsStreamRecorder.h"
#include "glbDecl.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QWidget;
class QTimer;
class TRadioFront;
class TRadioPlayer;
class TStatusTextPane;

class TRecordController : public QObject {
    Q_OBJECT
public:
    // Shows a message in the readout.
    using TNotify = std::function<void(TNotifyStatus status, const QString& message)>;

    // `action` is the checkable Record command (the window's handler calls Toggle); a pane
    // that shows the recording is added to `statusBar`'s row of panes. Neither is owned. The
    // controller follows the front's state changes.
    TRecordController(TRadioFront& front, QAction* action, QWidget* statusBar, TNotify notify,
                      QObject* parent = nullptr);
    ~TRecordController() override;

    // Starts recording the playing stream, or stops the recording.
    void Toggle();
    // Looks at the player: enables the command, follows a new stream, ends the recording when
    // playback ended or the station changed, and refreshes the pane. Runs on every change of
    // the player's state; while recording also twice a second.
    void Update();

    TStreamRecorder& Recorder() { return FRecorder; }
    TStatusTextPane* Pane() const { return FPane; }
    // The recording folder and limits from the options.
    static TRecorderSettings SettingsFromOptions();

private:
    void Stop(const QString& why);
    void ShowState();

    TRadioPlayer& FPlayer;
    QPointer<QAction> FAction;
    QPointer<TStatusTextPane> FPane;
    TNotify FNotify;
    TStreamRecorder FRecorder;
    QTimer* FTimer;
    Cardinal FSessionNumber = 0; // the session being recorded
    QString FShownMessage;
};
