#pragma once
// A plain list of station UIDs in insertion order, duplicates kept. Main thread only.

#include "glbDecl.h"

#include <vector>

class TUIDList {
public:
    explicit TUIDList(Integer aCapacity = 0);

    Integer BaseCapacity() const { return FBaseCapacity; }
    Integer Count() const { return static_cast<Integer>(FList.size()); }

    // Removes every UID and resets the reserved room to BaseCapacity.
    void Clear();
    // Appends and returns the index.
    Integer Add(Cardinal uid);
    // Zero-based; an index outside 0..Count-1 raises EListError.
    Cardinal Items(Integer index) const;
    Cardinal operator[](Integer index) const { return Items(index); }

    std::vector<Cardinal>::const_iterator begin() const { return FList.begin(); }
    std::vector<Cardinal>::const_iterator end() const { return FList.end(); }

private:
    std::vector<Cardinal> FList;
    Integer FBaseCapacity;
};
