/*
 * Keeps its own copy of every packet it accepts and shows those at or above the display level in
 * the connected window. The display level is kept in the options, and a change of minimum level is
 * turned into a change of display level, so the receiver itself keeps accepting every level.
 * Connect fills the window from the stored copies, and the window's level-change notification
 * refills it.
 */
#include "clsVisualLogReceiver.h"

#include "clsOptions.h"

TVisualLogReceiver::TVisualLogReceiver(TRadioOptions* options) : FOptions(options) {
    FMinLevel = lvDebug;
    SetEnabled(false);
}

TVisualLogReceiver::~TVisualLogReceiver() {
    // Disconnected first so the window no longer holds a handler that points at this receiver.
    Disconnect();
    try {
        Finalize();
    } catch (...) {
        // nothing to write
    }
}

TRadioOptions& TVisualLogReceiver::Options() const {
    return FOptions ? *FOptions : RadioOptions();
}

void TVisualLogReceiver::Connect(IVisualLogWindow* logForm) {
    if (Connected() || !logForm)
        return;
    FLogForm = logForm;
    FLogForm->SetOnLogLevelChange([this] { RefillDisplay(); });
    RefillDisplay();
}

void TVisualLogReceiver::Disconnect() {
    if (!FLogForm)
        return;
    IVisualLogWindow* form = FLogForm;
    // Cleared before unsubscribing, so any refill reached during the unsubscribe finds no window.
    FLogForm = nullptr;
    form->SetOnLogLevelChange({});
}

void TVisualLogReceiver::GiveFocus() {
    if (!FLogForm)
        return;
    try {
        FLogForm->FocusList();
    } catch (...) {
        // focusing is a courtesy
    }
}

TLogLevel TVisualLogReceiver::DisplayLogLevel() const {
    return Options().Debug()->VisualLogLevel();
}

void TVisualLogReceiver::SetDisplayLogLevel(TLogLevel level) {
    Options().Debug()->SetVisualLogLevel(level);
    if (FLogForm)
        FLogForm->SetLevel(level);
}

void TVisualLogReceiver::RefillDisplay() {
    if (!FLogForm)
        return;
    const TLogLevel level = DisplayLogLevel();
    FLogForm->BeginUpdate();
    try {
        FLogForm->ClearDisplay();
        for (const auto& entry : FEntries)
            if (entry->Level() >= level)
                FLogForm->AddPacket(*entry);
    } catch (...) {
        FLogForm->EndUpdate();
        throw;
    }
    FLogForm->EndUpdate();
}

void TVisualLogReceiver::DoReceivePacket(const TLogMsgPacket& packet) {
    FEntries.push_back(TLogMsgPacket::CreateFrom(packet));
    if (FLogForm && packet.Level() >= DisplayLogLevel())
        FLogForm->AddPacket(*FEntries.back());
}

void TVisualLogReceiver::MinLevelChanged() {
    const TLogLevel level = FMinLevel;
    // Reset so that AcceptsPacket keeps letting every level in. For example,
    // SetMinLevel(lvWarning) leaves FMinLevel at lvDebug and the display level at lvWarning, so
    // debug messages are still stored but hidden.
    FMinLevel = lvDebug;
    SetDisplayLogLevel(level);
    RefillDisplay();
}
