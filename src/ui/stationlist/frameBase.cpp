#include "frameBase.h"

TBaseFrame::TBaseFrame(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::NoFrame);
}

TBaseFrame::~TBaseFrame() {
    NotifyDestroying();
}

void TBaseFrame::NotifyDestroying() {
    if (FDestroyingNotified)
        return;
    FDestroyingNotified = true;
    if (OnDestroying) {
        // The handler may drop the subscription; keep the call target alive for the call.
        const TNotifyEvent handler = OnDestroying;
        handler(this);
    }
}
