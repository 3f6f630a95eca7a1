#include "clsUILoader.h"

TUILoader::TUILoader(TRadioDBReader* aDBReader) : FDBReader(aDBReader) {
    // Only the (empty) base reaction can run here; descendants call their own when they are
    // ready.
    OptionsChangeNotification();
}

void TUILoader::BuildUI() {
    if (FIsActive)
        return;
    DoBuildUI();
    FIsActive = true;
}

void TUILoader::RemoveUI() {
    if (!FIsActive)
        return;
    struct TDeactivate {
        bool& active;
        ~TDeactivate() { active = false; }
    } deactivate{FIsActive};
    DoRemoveUI();
}

void TUILoader::UpdateUI() {
    if (!FIsActive)
        return;
    RemoveUI();
    BuildUI();
}
