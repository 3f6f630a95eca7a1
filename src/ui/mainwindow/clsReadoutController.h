#pragma once
// The now-playing readout as the main window sees it: the station shown, the track line and the
// notification line. Descendants build the view inside a parent widget of the host window.
// Threading: main thread only.

#include "glbDecl.h"

#include <QString>

class QWidget;
class TStation;

// Stands for "no station" in the readout: UID 0, name "(no station)". One per process.
const TStation& ReadoutNullStation();

class TReadoutController {
public:
    // Keeps both widgets. A descendant's constructor builds its view (CreateView) and its
    // destructor removes it (DestroyView): the base cannot reach those overrides itself.
    TReadoutController(QWidget* aHostForm, QWidget* aParentControl);
    virtual ~TReadoutController() = default;
    TReadoutController(const TReadoutController&) = delete;
    TReadoutController& operator=(const TReadoutController&) = delete;

    QWidget* HostForm() const { return FHostForm; }
    QWidget* ParentControl() const { return FParentControl; }

    // Writing either stores the value and shows the track line again.
    const QString& Bitrate() const { return FBitrate; }
    void SetBitrate(const QString& value);
    const QString& TrackInfo() const { return FTrackInfo; }
    void SetTrackInfo(const QString& value);

    // Shows a station (none: the null station) with empty track data and notification line.
    virtual void ShowStation(const TStation* station);
    // ShowStation with no station.
    virtual void ClearReadout();
    // Shows `msg` in the notification line.
    virtual void Notify(TNotifyStatus status, const QString& msg);
    // Clears the notification line.
    void Notify() { Notify(nsInfo, QString()); }

protected:
    virtual void CreateView() = 0;
    virtual void DestroyView() = 0;
    virtual void DisplayStation(const TStation& station) = 0;
    virtual void DisplayTrackInfo() = 0;

    // Places `frame` in ParentControl, filling it (inside the parent's contents margins).
    void EmbedFrame(QWidget* frame);

private:
    QWidget* FHostForm;
    QWidget* FParentControl;
    QString FBitrate;
    QString FTrackInfo;
};
