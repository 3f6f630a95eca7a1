#pragma once
// The system's word on reaching the network, from Qt's network information: NetworkManager on
// the system bus where it runs, else GLib's network monitor, else nobody (the player then
// retries now and then). Installed as the program's reachability source for its lifetime. The
// backend is loaded when it is first asked or listened to, which is when a play first waits for
// the network: a program that never waits holds neither the D-Bus client nor GLib's monitor.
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
    const QString& Backend() const;

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    void LoadOnce() const;
    mutable bool FLoaded = false;
    mutable QString FBackend;
};
