#pragma once
// The system's word on reaching the network, from Qt's network information: NetworkManager on
// the system bus where it runs, else GLib's network monitor, else nobody (the player then
// retries now and then). Installed as the program's reachability source for its lifetime.
// Threading: main thread only.

#include "clsNetworkReachability.h"

#include <QString>

class TSystemReachability final : public TNetworkReachability {
    Q_OBJECT
public:
    TSystemReachability();
    ~TSystemReachability() override; // uninstalls itself
    TReachability Reachability() const override;
    // The backend that answers ("networkmanager", "glib"); empty: none.
    const QString& Backend() const { return FBackend; }

private:
    QString FBackend;
};
