/*
 * Writes and announces the link's position; a value equal to the current one returns before
 * anything is written or raised.
 */
#include "clsVolumeLink.h"

#include <algorithm>

void TVolumeLink::SetPosition(Integer value) {
    if (value == GetPosition())
        return;
    ApplyPosition(std::clamp(value, 0, 100));
    PositionChanged();
}

void TVolumeLink::PositionChanged() {
    if (FEnableUpdates && FOnPositionChanged)
        FOnPositionChanged();
}
