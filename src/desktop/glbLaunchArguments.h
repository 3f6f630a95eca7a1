#pragma once
// What to play from the program's arguments. The switch parser reads "-" and "/" as switch
// prefixes, and an absolute path begins with "/" as well, so the things to play are picked from
// the raw arguments: stream addresses, "file://" URLs (what the desktop passes for a file) and
// paths of playlist files.
// Threading: any.

#include <QString>
#include <QStringList>

// The playlist kinds a file given to the program may be: M3U, PLS, ASX, WAX, WSX.
bool IsPlaylistFileName(const QString& path);

// The arguments to play, in order: a stream address as given, a "file://" URL as its local
// path, an argument with a playlist file's extension (or naming an existing playlist file) as
// its absolute path resolved against `workingDir`. Everything else (switches, other files) is
// left out. A playlist path that does not exist is kept so that the player can say so.
QStringList PlayableArguments(const QStringList& arguments, const QString& workingDir);
