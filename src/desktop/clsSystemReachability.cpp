/*
 * Adapts Qt's QNetworkInformation to the program's TNetworkReachability interface and registers
 * itself as the process-wide source when constructed. On destruction it unregisters only if it is
 * still the registered source. LoadOnce loads the backend lazily and is reached from Backend, from
 * Reachability, or from the first connection to Changed. The mutable fields let those const
 * accessors do the loading.
 */
#include "clsSystemReachability.h"

#include "gfLogEx.h"

#include <QMetaMethod>
#include <QNetworkInformation>

namespace {

// Only the backends that can tell reachability, best first. One backend serves the whole
// process; once loaded it stays.
QString LoadBackend() {
    // A backend already loaded in the process is reused instead of loading another.
    if (QNetworkInformation* loaded = QNetworkInformation::instance())
        return loaded->backendName();
    for (const QString& name : {QStringLiteral("networkmanager"), QStringLiteral("glib")})
        if (QNetworkInformation::loadBackendByName(name))
            return QNetworkInformation::instance()->backendName();
    return QString();
}

} // namespace

TSystemReachability::TSystemReachability() {
    SetNetworkReachability(this);
}

void TSystemReachability::LoadOnce() const {
    if (FLoaded)
        return;
    // Set before loading, so a load that fails is not retried on later calls.
    FLoaded = true;
    FBackend = LoadBackend();
    // Forwards the backend's changes as Changed. With no backend nothing is connected, and Changed
    // never fires from here.
    if (QNetworkInformation* info = QNetworkInformation::instance())
        connect(info, &QNetworkInformation::reachabilityChanged, this,
                &TNetworkReachability::Changed);
    LogFmt(QStringLiteral("Network reachability: %s"),
           {FBackend.isEmpty() ? QStringLiteral("no backend answers") : FBackend}, lvDebug);
}

// The first connection to Changed triggers the load, so that listener hears changes from then on.
void TSystemReachability::connectNotify(const QMetaMethod& signal) {
    if (signal == QMetaMethod::fromSignal(&TNetworkReachability::Changed))
        LoadOnce();
}

const QString& TSystemReachability::Backend() const {
    LoadOnce();
    return FBackend;
}

TSystemReachability::~TSystemReachability() {
    if (NetworkReachability() == this)
        SetNetworkReachability(nullptr);
}

TReachability TSystemReachability::Reachability() const {
    LoadOnce();
    const QNetworkInformation* info = QNetworkInformation::instance();
    if (info == nullptr)
        return nrUnknown;
    switch (info->reachability()) {
    case QNetworkInformation::Reachability::Online:
        return nrOnline;
    case QNetworkInformation::Reachability::Disconnected:
    // Only full Online counts as online; local and site reach are reported as offline. Unknown, or
    // no backend at all, gives nrUnknown.
    case QNetworkInformation::Reachability::Local:
    case QNetworkInformation::Reachability::Site:
        return nrOffline;
    case QNetworkInformation::Reachability::Unknown:
        break;
    }
    return nrUnknown;
}
