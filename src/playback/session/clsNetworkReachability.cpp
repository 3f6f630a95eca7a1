/*
 * Keeps the program's one reachability source in a QPointer, so NetworkReachability returns null
 * once that object is destroyed.
 */
#include "clsNetworkReachability.h"

#include <QPointer>

namespace {
QPointer<TNetworkReachability> gReachability;
} // namespace

void SetNetworkReachability(TNetworkReachability* source) {
    gReachability = source;
}

TNetworkReachability* NetworkReachability() {
    return gReachability.data();
}

void TManualReachability::Set(TReachability value) {
    if (value == FValue)
        return;
    FValue = value;
    Q_EMIT Changed();
}
