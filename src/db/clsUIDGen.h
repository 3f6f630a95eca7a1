#pragma once
// Hands out consecutive station or source UIDs during an import: 1, 2, 3 ... and the event
// that lets an importer's owner veto a station.

#include "glbDecl.h"

#include <functional>

class TStation;

class TUIDGen {
public:
    TUIDGen() = default;
    Cardinal Next() { return ++FCurrent; }

private:
    Cardinal FCurrent = 0;
};

// `accept` arrives true; a handler sets it false to reject the station.
using TAcceptStationEvent =
    std::function<void(const void* sender, const TStation& station, bool& accept)>;
