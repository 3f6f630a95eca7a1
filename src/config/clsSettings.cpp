/*
 * Copies every published property of another TSettings by name, whatever its concrete class,
 * through the RTTI mover.
 */
#include "clsSettings.h"

#include "gfRTTIEngine.h"

void TSettings::Assign(const TPersistent* source) {
    if (const auto* settings = qobject_cast<const TSettings*>(source)) {
        TRTTIMover mover;
        // The mover only reads the source.
        mover.AssignRTTI(const_cast<TSettings*>(settings), this, false);
        return;
    }
    TPersistent::Assign(source);
}
