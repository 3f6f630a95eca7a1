#pragma once
// What the system says about reaching the network, for a player waiting for it: one source for
// the whole program, installed by the layer that can ask the system (none: nobody answers, and
// waiting falls back to retrying now and then).
// Threading: main thread only; Changed is emitted on the main thread.

#include "clsResourceWatch.h"

enum TReachability {
    nrUnknown, // nobody answers, or the answer means nothing
    nrOffline, // no network, or only the local one
    nrOnline   // the internet can be reached
};

// Changed: Reachability() has a new value.
class TNetworkReachability : public TResourceWatch {
    Q_OBJECT
public:
    using TResourceWatch::TResourceWatch;
    virtual TReachability Reachability() const = 0;
    bool Available() const override { return Reachability() == nrOnline; }
};

// The program's source (not owned; null: none). The source must outlive every user or be
// uninstalled first.
void SetNetworkReachability(TNetworkReachability* source);
TNetworkReachability* NetworkReachability();

// A source whose answer is set by hand: for the places that learn about the network some other
// way, and for tests.
class TManualReachability final : public TNetworkReachability {
    Q_OBJECT
public:
    explicit TManualReachability(TReachability initial = nrUnknown) : FValue(initial) {}
    TReachability Reachability() const override { return FValue; }
    // Emits Changed when the value differs.
    void Set(TReachability value);

private:
    TReachability FValue;
};
