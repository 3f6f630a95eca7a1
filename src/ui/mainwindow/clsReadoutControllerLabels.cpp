/*
 * Shows the readout in a frame of labels. The constructor builds the frame and embeds it.
 * DisplayStation fills the station name, an auxiliary line and a website link, and the track line
 * is written into the same notification label that Notify uses. A click on the link goes through
 * OpenWebsite to FUrlOpener, which opens the address with QDesktopServices unless replaced.
 */
#include "clsReadoutControllerLabels.h"

#include "clsStation.h"
#include "clsStationFieldAdapter.h"
#include "frameReadoutControllerLabels.h"
#include "uiElidedLabel.h"

#include <QCoreApplication>
#include <QDesktopServices>

namespace {

bool IsWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// The station directory reported one of the station's addresses as failing at its last check.
bool IsReportedOffline(const TStation& station) {
    const TSourceList& sources = station.Sources();
    for (Integer i = 0; i < sources.Count(); ++i)
        if (sources[i].ReportedFailing())
            return true;
    return false;
}

} // namespace

QUrl StationWebsiteAddress(const QString& website) {
    const QString text = website.trimmed();
    if (text.isEmpty())
        return {};
    const bool hasScheme = text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
                           text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    const QUrl url(hasScheme ? text : QStringLiteral("http://") + text);
    return IsWebAddress(url) ? url : QUrl();
}

TReadoutControllerLabels::TReadoutControllerLabels(QWidget* host, QWidget* parent)
    : TReadoutController(host, parent),
      FUrlOpener([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
    CreateView();
}

TReadoutControllerLabels::~TReadoutControllerLabels() {
    DestroyView();
}

void TReadoutControllerLabels::CreateView() {
    // The frame starts as a child of the host form; the layout's addWidget in EmbedFrame moves it
    // under ParentControl when there is one. ClearReadout then fills it with the null station.
    FFrame = new TFrameReadoutLabels(HostForm());
    QObject::connect(FFrame->lbWebsite, &TLinkLabel::Activated, FFrame, [this] { OpenWebsite(); });
    EmbedFrame(FFrame);
    ClearReadout();
}

void TReadoutControllerLabels::DestroyView() {
    delete FFrame.data(); // also takes it out of its parent's layout
}

void TReadoutControllerLabels::DisplayStation(const TStation& station) {
    if (FFrame == nullptr)
        return;
    const TStationFieldAdapter adapter(&station);
    // the stand-in for no station shows its name in the user's language
    FFrame->lbStation->setText(
        &station == &ReadoutNullStation()
            ? QCoreApplication::translate("TReadoutControllerLabels", "(no station)")
            : adapter.FieldAsText(sfName));
    QString aux = adapter.FieldSet({sfGenre, sfNetwork, sfCountry}, QStringLiteral(" :: "));
    if (IsReportedOffline(station)) {
        const QString offline = QCoreApplication::translate("TReadoutControllerLabels",
                                                            "(reported offline by the directory)");
        // The offline note stands alone or follows the other fields after a space.
        aux = aux.isEmpty() ? offline : aux + QLatin1Char(' ') + offline;
    }
    FFrame->lbStationAux->setText(aux);

    TLinkLabel* link = FFrame->lbWebsite;
    const QString website = adapter.FieldAsText(sfWebsite);
    const QUrl address = StationWebsiteAddress(website);
    link->setText(website);
    link->SetAddress(address);
    // A website that yields no address still shows its text, but the link is disabled and has no
    // tooltip.
    link->setEnabled(!address.isEmpty());
    link->setToolTip(address.isEmpty() ? QString() : address.toString());
    // what the link is, and where it leads (its shown text is its name)
    link->setAccessibleDescription(
        address.isEmpty()
            ? QCoreApplication::translate("TReadoutControllerLabels", "Station web site")
            : QCoreApplication::translate("TReadoutControllerLabels", "Station web site, %1")
                  .arg(address.toString()));
}

void TReadoutControllerLabels::DisplayTrackInfo() {
    // Track info and bitrate are joined with a space, so with both empty the line holds one space.
    // Notify gives that line no tooltip because it trims blank text.
    Notify(nsInfo, TrackInfo() + QLatin1Char(' ') + Bitrate());
}

void TReadoutControllerLabels::Notify(TNotifyStatus, const QString& msg) {
    if (FFrame == nullptr)
        return;
    FFrame->lbNotify->setText(msg);
    FFrame->lbNotify->setToolTip(msg.trimmed().isEmpty() ? QString() : msg);
}

void TReadoutControllerLabels::OpenWebsite() {
    const QUrl address = FFrame != nullptr ? FFrame->lbWebsite->Address() : QUrl();
    // Only an address that passed the web site rule reaches the browser.
    if (!IsWebAddress(address))
        return;
    // An empty FUrlOpener makes the click do nothing.
    if (FUrlOpener)
        FUrlOpener(address);
}
