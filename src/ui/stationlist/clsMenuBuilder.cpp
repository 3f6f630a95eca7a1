/*
 * Pulls items one at a time from the OnItem callback, passes each non-empty one to the
 * descendant's AddMenuItem, and brackets builds and removals with the Begin/End hooks.
 */
#include "clsMenuBuilder.h"

TMenuBuilder::TMenuBuilder(QAction* aAction, QObject* aItemOwner)
    : FAction(aAction), FItemOwner(aItemOwner) {}

void TMenuBuilder::BuildMenu() {
    if (FCreatedItemCount != 0)
        throw ERadioInternalError(
            QStringLiteral("FCreatedItemCount is %1 but should be 0").arg(FCreatedItemCount));
    if (!FOnItem)
        return;
    BeginBuild();
    try {
        for (;;) {
            Cardinal uid = 0;
            QString caption;
            bool stop = false;
            FOnItem(this, uid, caption, stop);
            if (stop)
                break;
            if (caption.isEmpty())
                continue;
            AddMenuItem(uid, caption);
            ++FCreatedItemCount;
        }
    } catch (...) {
        // EndBuild runs even when the source or AddMenuItem throws; the exception is then passed
        // on, and items added before it stay counted.
        EndBuild();
        throw;
    }
    EndBuild();
}

void TMenuBuilder::KillMenu() {
    BeginKill();
    try {
        RemoveMenuItems();
    } catch (...) {
        EndKill();
        throw;
    }
    EndKill();
}
