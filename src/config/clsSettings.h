#pragma once
// Base classes of the option groups: a settings object resets itself to its defaults when it
// is made and copies the published properties of another settings object by name.
// Threading: main thread.

#include "Persistent.h"

class TRadioOptions;

class TSettings : public TPersistent {
    Q_OBJECT
public:
    explicit TSettings(QObject* parent = nullptr) : TPersistent(parent) {}

    // Back to the defaults. Each concrete class calls it at the end of its constructor.
    virtual void Reset() {}
    // From another TSettings: every published property of `source` is copied into the property
    // of the same name here (a property missing here raises ERTTIError); otherwise the base
    // behaviour.
    void Assign(const TPersistent* source) override;
};

// One group of options; knows the options object it belongs to.
class TOptions : public TSettings {
    Q_OBJECT
public:
    explicit TOptions(TRadioOptions* radioOptionsParent = nullptr)
        : FRadioOptions(radioOptionsParent) {}
    TRadioOptions* RadioOptionsParent() const { return FRadioOptions; }

private:
    TRadioOptions* FRadioOptions; // not owned
};
