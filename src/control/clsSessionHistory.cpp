/*
 * Keeps the entries in a vector with FPointer as the current index, -1 when empty. Adding cuts off
 * every entry after the pointer before appending, so with A, B, C played and two steps back to A,
 * playing D leaves A, D.
 */
#include "clsSessionHistory.h"

#include "clsStation.h"

void TSessionHistory::Clear() {
    FPointer = -1;
    FList.clear();
}

void TSessionHistory::AddSession(const TStation* station) {
    if (station == nullptr || station->UID() == 0 || station->UID() == Current())
        return;
    FList.erase(FList.begin() + (FPointer + 1), FList.end());
    FList.emplace_back(station->UID(), station->Name());
    FPointer = Count() - 1;
}

bool TSessionHistory::MoveBack() {
    if (!CanMoveBack())
        return false;
    --FPointer;
    return true;
}

bool TSessionHistory::MoveForward() {
    if (!CanMoveForward())
        return false;
    ++FPointer;
    return true;
}

Cardinal TSessionHistory::Current() const {
    // The vector is read only for a pointer of 0 or more, which Clear, AddSession and the checked
    // moves keep inside the list.
    return FPointer < 0 ? 0 : FList[static_cast<size_t>(FPointer)].UID();
}

const TStationStub& TSessionHistory::Items(Integer index) const {
    if (index < 0 || index >= Count())
        throw EListError(QStringLiteral("TSessionHistory.Items: index %1 out of bounds (%2)")
                             .arg(index)
                             .arg(Count()));
    return FList[static_cast<size_t>(index)];
}
