#pragma once
// The readout on a frame of labels placed in a parent widget of the host window.
// Threading: main thread only.

#include "clsReadoutController.h"
#include "frameReadoutControllerLabels.h"

#include <QPointer>
#include <QUrl>
#include <functional>

// The address a station's web site link opens: `website` as it is when it already starts with
// "http://" or "https://" (any letter case), otherwise "http://" + `website`. Empty when the
// result is not a well-formed http or https address with a host; such a link is never opened.
QUrl StationWebsiteAddress(const QString& website);

class TReadoutControllerLabels : public TReadoutController {
public:
    // Opens an address; the desktop's browser by default.
    using TUrlOpener = std::function<bool(const QUrl&)>;

    // Builds the frame (owned by `host`) inside `parent`, filling it, and clears the readout.
    TReadoutControllerLabels(QWidget* host, QWidget* parent);
    ~TReadoutControllerLabels() override;

    TFrameReadoutLabels* Frame() const { return FFrame; }
    void SetUrlOpener(TUrlOpener opener) { FUrlOpener = std::move(opener); }

    void Notify(TNotifyStatus status, const QString& msg) override;
    using TReadoutController::Notify;

protected:
    void CreateView() override;
    void DestroyView() override;
    void DisplayStation(const TStation& station) override;
    void DisplayTrackInfo() override;

private:
    void OpenWebsite();
    // Owned by the host window: gone with it even when the controller outlives it.
    QPointer<TFrameReadoutLabels> FFrame;
    TUrlOpener FUrlOpener;
};
