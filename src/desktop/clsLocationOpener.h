#pragma once
// Plays what the desktop hands to the player (command line, a second start, the media
// controls' "open"): a stream address as Open URL plays it, or a local playlist file whose
// stream addresses become the sources of a station that is not stored. Whatever cannot be
// played is explained in the readout.
// Threading: main thread only.

#include <QString>

class TRadioFront;

class TLocationOpener {
public:
    explicit TLocationOpener(TRadioFront& front) : FFront(front) {}

    // True when playing was started; false after an error message in the readout.
    bool Open(const QString& location);

private:
    bool OpenPlaylistFile(const QString& path);
    void Fail(const QString& location, const QString& reason);

    TRadioFront& FFront;
};
