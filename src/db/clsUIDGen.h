#pragma once
// Hands out consecutive station or source UIDs during an import: 1, 2, 3 ...

#include "glbDecl.h"

class TUIDGen {
public:
    TUIDGen() = default;
    Cardinal Next() { return ++FCurrent; }
    Cardinal Current() const { return FCurrent; }

private:
    Cardinal FCurrent = 0;
};
