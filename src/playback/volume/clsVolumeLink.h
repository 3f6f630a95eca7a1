#pragma once
// The connection between the volume control and one user-interface element with a 0..100
// position (the main window's volume bar). Descendants read and write the element; the element
// reports the user's changes through PositionChanged.
// Threading: main thread only.

#include "glbDecl.h"

#include <functional>

class TVolumeLink {
public:
    TVolumeLink() = default;
    virtual ~TVolumeLink() = default;
    TVolumeLink(const TVolumeLink&) = delete;
    TVolumeLink& operator=(const TVolumeLink&) = delete;

    Integer Position() const { return GetPosition(); }
    // When `value` differs from the current position: clamps it to 0..100, writes it to the
    // element, then PositionChanged.
    void SetPosition(Integer value);

    // While false, PositionChanged raises nothing (the control sets it around its own writes).
    bool EnableUpdates() const { return FEnableUpdates; }
    void SetEnableUpdates(bool value) { FEnableUpdates = value; }
    const std::function<void()>& OnPositionChanged() const { return FOnPositionChanged; }
    void SetOnPositionChanged(std::function<void()> handler) {
        FOnPositionChanged = std::move(handler);
    }

protected:
    virtual Integer GetPosition() const = 0;
    // Writes an already clamped position to the element.
    virtual void ApplyPosition(Integer value) = 0;
    // The position changed (by the user, or through SetPosition): raises OnPositionChanged when
    // updates are enabled and a handler is assigned. Element-change handlers call it.
    virtual void PositionChanged();

private:
    bool FEnableUpdates = true;
    std::function<void()> FOnPositionChanged;
};
