#pragma once
// A station of the directory as the program's own station record, with the directory's fields
// kept alongside (its uuid for clicks and updates, check state, votes, codec). The record is not
// in the catalogue (UID 0) until it is added.
// Threading: main thread only, like every station record.

#include "clsStation.h"
#include "glbDirectoryStation.h"

#include <memory>

class TDirectoryStationRecord : public TStation {
public:
    explicit TDirectoryStationRecord(const TDirectoryStation& station);

    const TDirectoryStation& Directory() const { return FDirectory; }
    // The directory was told of this play already.
    bool ClickCounted() const { return FClickCounted; }
    void SetClickCounted() { FClickCounted = true; }

private:
    TDirectoryStation FDirectory;
    bool FClickCounted = false;
};

// The country's name for a two-letter code ("DE" -> "Germany"); the directory's own name when
// the code is unknown.
QString DirectoryCountryName(const TDirectoryStation& station);
// The tags as the catalogue's genre field writes them: "jazz, blues".
QString DirectoryGenre(const TDirectoryStation& station);
