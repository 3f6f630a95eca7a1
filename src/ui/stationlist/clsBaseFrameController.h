#pragma once
// The controller that creates a frame inside a host widget, tracks whether it is connected and
// notices when the host destroys the frame. Client code keeps the controller, not the frame.
// Threading: main thread only.

#include "frameBase.h"

#include <functional>

class QWidget;

// How a connected frame sits in its host.
enum class TFrameAlign {
    faNone,  // at its own position and size
    faClient // fills the host's client area (added to the host's layout, made if missing)
};

class TBaseFrameController {
public:
    using TNotifyEvent = std::function<void(const void* sender)>;

    TBaseFrameController() = default;
    // Disconnects first.
    virtual ~TBaseFrameController();
    TBaseFrameController(const TBaseFrameController&) = delete;
    TBaseFrameController& operator=(const TBaseFrameController&) = delete;

    // Nothing when already connected. Otherwise a new frame owned by `host`, parented to it and
    // aligned, then DoConnected.
    void Connect(QWidget* host, TFrameAlign align = TFrameAlign::faClient);
    // Nothing when not connected. Otherwise DoDisconnecting, frees the frame, DoDisconnected.
    void Disconnect();
    bool Connected() const { return FBaseFrame != nullptr; }
    TBaseFrame* BaseFrame() const { return FBaseFrame; }
    // Focuses the frame when connected; a failure to focus is ignored.
    void GiveFocus();

    TNotifyEvent OnConnected;
    TNotifyEvent OnDiconnecting;
    TNotifyEvent OnDisconnected;
    TNotifyEvent OnLeaveFrame;

    virtual void ClearView() {}
    virtual void LeaveFrame();

protected:
    // The frame this controller drives, made for `host`.
    virtual TBaseFrame* CreateFrame(QWidget* host) = 0;
    virtual void FocusFrame() {}
    virtual void DoConnected();
    virtual void DoDisconnecting();
    virtual void DoDisconnected();

private:
    void FrameDestroying();

    TBaseFrame* FBaseFrame = nullptr;
};
