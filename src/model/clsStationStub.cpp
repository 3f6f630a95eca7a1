/*
 * Keeps station stubs in a vector beside a capacity figure of its own: SetCapacity and Clear set
 * that figure, Add enlarges it when the list is full and reserves vector room to match, and
 * IndexOf scans the stubs in order.
 */
#include "clsStationStub.h"

TStationStubList::TStationStubList(Integer aCapacity) {
    Clear(aCapacity);
}

void TStationStubList::SetCapacity(Integer value) {
    if (value == 0)
        value = 250;
    if (value < Count())
        value = Count() + 5;
    FCapacity = value;
    FList.reserve(std::size_t(FCapacity));
}

void TStationStubList::Clear(Integer newCapacity) {
    // Swapping with an empty vector frees the old storage, which reserve alone never shrinks.
    std::vector<TStationStub>().swap(FList);
    SetCapacity(newCapacity);
}

Integer TStationStubList::Add(Cardinal suid, const QString& stationName) {
    if (Count() >= FCapacity)
        FCapacity = Count() + (FCapacity > 64 ? FCapacity / 4 : 16);
    FList.reserve(std::size_t(FCapacity));
    FList.emplace_back(suid, stationName);
    return Count() - 1;
}

Integer TStationStubList::IndexOf(Cardinal suid) const {
    for (Integer i = 0; i < Count(); ++i) {
        if (FList[std::size_t(i)].UID() == suid)
            return i;
    }
    return -1;
}

const TStationStub& TStationStubList::Items(Integer index) const {
    CheckListIndex(index, Count());
    return FList[std::size_t(index)];
}
