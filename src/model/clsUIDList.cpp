/*
 * Appends UIDs to a vector whose reserved room goes back, on each Clear, to a base fixed at
 * construction.
 */
#include "clsUIDList.h"

// A negative capacity becomes 0.
TUIDList::TUIDList(Integer aCapacity) : FBaseCapacity(aCapacity < 0 ? 0 : aCapacity) {
    Clear();
}

void TUIDList::Clear() {
    std::vector<Cardinal>().swap(FList);
    FList.reserve(std::size_t(FBaseCapacity));
}

Integer TUIDList::Add(Cardinal uid) {
    FList.push_back(uid);
    return Count() - 1;
}

Cardinal TUIDList::Items(Integer index) const {
    CheckListIndex(index, Count());
    return FList[std::size_t(index)];
}
