#pragma once
// A piece of user interface that is built from the catalogue, rebuilt on demand and removed.
// Threading: main thread only.

#include "glbDecl.h"

#include <QString>
#include <functional>

class TRadioDBReader;
class TMenuBuilder;

// Asked by a menu builder for its next item: fill in the item's UID and caption, or set `stop`.
using TMenuBuilderItemEvent =
    std::function<void(TMenuBuilder* sender, Cardinal& uid, QString& aCaption, bool& stop)>;

class TUILoader {
public:
    // `aDBReader` is not owned and may be null until the catalogue is open.
    explicit TUILoader(TRadioDBReader* aDBReader);
    // Descendants call RemoveUI in their own destructor (a base destructor cannot reach their
    // DoRemoveUI).
    virtual ~TUILoader() = default;
    TUILoader(const TUILoader&) = delete;
    TUILoader& operator=(const TUILoader&) = delete;

    TRadioDBReader* DBReader() const { return FDBReader; }
    void SetDBReader(TRadioDBReader* value) { FDBReader = value; }
    // The user interface is currently built.
    bool IsActive() const { return FIsActive; }

    // Builds when not built yet. An error leaves the loader inactive and propagates.
    void BuildUI();
    // Removes when built; inactive afterwards even when removing failed.
    void RemoveUI();
    // Rebuilds when built; a loader that was never built stays unbuilt.
    void UpdateUI();

protected:
    virtual void DoBuildUI() = 0;
    virtual void DoRemoveUI() = 0;
    virtual void OptionsChangeNotification() {}

private:
    TRadioDBReader* FDBReader;
    bool FIsActive = false;
};
