/*
 * Returns the fixed message shown while there is no main window.
 */
#include "uiPending.h"

QString PendingUserInterfaceText() {
    return QStringLiteral("Quorvanel Radio: the player is not built yet (the playback engine, the "
                          "catalogue and the main window are still being written).");
}
