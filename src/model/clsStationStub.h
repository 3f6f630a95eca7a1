#pragma once
// A station's UID and name only, for menus and the back/forward history, and a list of them.
// Main thread only.

#include "glbDecl.h"

#include <vector>

class TStationStub {
public:
    TStationStub(Cardinal aUID, const QString& aName) : FName(aName), FUID(aUID) {}
    const QString& Name() const { return FName; }
    Cardinal UID() const { return FUID; }

private:
    QString FName;
    Cardinal FUID;
};

// The list holds its stubs itself (Add creates them), in insertion order; no duplicate check.
class TStationStubList {
public:
    explicit TStationStubList(Integer aCapacity = 0);

    Integer Count() const { return static_cast<Integer>(FList.size()); }
    Integer Capacity() const { return FCapacity; }
    // 0 means 250; a value below Count becomes Count + 5 (so does 0 while more than 250 stubs
    // are held); otherwise the value is taken.
    void SetCapacity(Integer value);

    // Removes every stub and sets the capacity to `newCapacity` (same rule as SetCapacity).
    void Clear(Integer newCapacity);
    // Appends a new stub and returns its index.
    Integer Add(Cardinal suid, const QString& stationName);
    // Index of the first stub with this UID, or -1.
    Integer IndexOf(Cardinal suid) const;
    bool SuidExists(Cardinal suid) const { return IndexOf(suid) >= 0; }
    // Zero-based; an index outside 0..Count-1 raises EListError.
    const TStationStub& Items(Integer index) const;
    const TStationStub& operator[](Integer index) const { return Items(index); }

private:
    std::vector<TStationStub> FList;
    Integer FCapacity = 0;
};
