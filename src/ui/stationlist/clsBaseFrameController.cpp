#include "clsBaseFrameController.h"

#include "gfLogEx.h"

#include <QLayout>
#include <QVBoxLayout>
#include <QWidget>

TBaseFrameController::~TBaseFrameController() {
    // Descendants disconnect in their own destructors, so that their steps still run.
    Disconnect();
}

void TBaseFrameController::Connect(QWidget* host, TFrameAlign align) {
    if (Connected() || !host)
        return;
    TBaseFrame* frame = CreateFrame(host);
    frame->setParent(host);
    if (align == TFrameAlign::faClient) {
        QLayout* layout = host->layout();
        if (!layout) {
            layout = new QVBoxLayout(host);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
        }
        layout->addWidget(frame);
    }
    frame->show();
    frame->OnDestroying = [this](const void*) { FrameDestroying(); };
    FBaseFrame = frame;
    DoConnected();
}

void TBaseFrameController::Disconnect() {
    if (!Connected())
        return;
    DoDisconnecting();
    TBaseFrame* frame = FBaseFrame;
    frame->OnDestroying = nullptr;
    FBaseFrame = nullptr;
    delete frame;
    DoDisconnected();
}

void TBaseFrameController::GiveFocus() {
    if (!Connected())
        return;
    try {
        FocusFrame();
    } catch (...) {
        // Focus is a courtesy; a window that cannot take it now keeps the old one.
    }
}

void TBaseFrameController::LeaveFrame() {
    if (OnLeaveFrame)
        OnLeaveFrame(this);
}

void TBaseFrameController::DoConnected() {
    if (OnConnected)
        OnConnected(this);
}

void TBaseFrameController::DoDisconnecting() {
    if (OnDiconnecting)
        OnDiconnecting(this);
}

void TBaseFrameController::DoDisconnected() {
    if (OnDisconnected)
        OnDisconnected(this);
}

void TBaseFrameController::FrameDestroying() {
    // The host is destroying the frame: let go of it whatever the handlers do. This runs inside
    // the frame's destructor, so a failure is logged, never passed on.
    try {
        DoDisconnecting();
    } catch (const std::exception& e) {
        LogException(e);
    }
    FBaseFrame = nullptr;
    try {
        DoDisconnected();
    } catch (const std::exception& e) {
        LogException(e);
    }
}
