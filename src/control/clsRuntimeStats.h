/*
 * Counts workers of two kinds, started and finished, one step per call; each kind's running count
 * is started minus finished, e.g. 5 started and 3 finished give 2. Nothing ties a finish to its
 * start, so the counts stay right only if every worker reports both.
 */
#pragma once
// Counters of the background workers started and finished during this run.
// Threading: main thread only.

#include "glbDecl.h"

class TRuntimeStats {
public:
    // Assigns a fresh object, setting all four counters to 0.
    void Reset() { *this = TRuntimeStats(); }

    void IncPlaylistThreadsStarted() { ++FPlaylistThreadsStarted; }
    void IncPlaylistThreadsFinished() { ++FPlaylistThreadsFinished; }
    void IncBassThreadsStarted() { ++FBassThreadsStarted; }
    void IncBassThreadsFinished() { ++FBassThreadsFinished; }

    Integer PlaylistThreadsStarted() const { return FPlaylistThreadsStarted; }
    Integer PlaylistThreadsFinished() const { return FPlaylistThreadsFinished; }
    Integer BassThreadsStarted() const { return FBassThreadsStarted; }
    Integer BassThreadsFinished() const { return FBassThreadsFinished; }
    // Workers of each kind still running.
    Integer PlaylistThreadCount() const {
        return FPlaylistThreadsStarted - FPlaylistThreadsFinished;
    }
    Integer BassThreadCount() const { return FBassThreadsStarted - FBassThreadsFinished; }

private:
    Integer FPlaylistThreadsStarted = 0;
    Integer FPlaylistThreadsFinished = 0;
    Integer FBassThreadsStarted = 0;
    Integer FBassThreadsFinished = 0;
};
