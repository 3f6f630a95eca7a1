#pragma once
// The back/forward list of the stations played during one run, oldest first, like a web
// browser's history. Not stored; it starts empty at every start.
// Threading: main thread only.

#include "clsStationStub.h"

#include <vector>

class TStation;

class TSessionHistory {
public:
    TSessionHistory() { Clear(); }

    // Empties the list; Current becomes 0.
    void Clear();
    // A station started playing. Nothing happens for no station, a station that is not stored
    // (UID 0) or the current entry; otherwise the forward part is dropped and the station
    // becomes the new last and current entry.
    void AddSession(const TStation* station);

    bool CanMoveBack() const { return FPointer > 0; }
    bool CanMoveForward() const { return FPointer < Count() - 1; }
    // Each moves one entry when it can and says whether it moved.
    bool MoveBack();
    bool MoveForward();

    // UID of the current entry; 0 when the list is empty.
    Cardinal Current() const;
    Integer Count() const { return static_cast<Integer>(FList.size()); }
    bool HaveItems() const { return Count() > 0; }
    // Index of the current entry, -1 when empty.
    Integer Pointer() const { return FPointer; }
    // Zero-based, oldest first; an index outside 0..Count-1 raises EListError.
    const TStationStub& Items(Integer index) const;

private:
    std::vector<TStationStub> FList;
    Integer FPointer = -1;
};
