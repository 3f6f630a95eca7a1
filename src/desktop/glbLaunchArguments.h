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

// The arguments to play, in order: an address ("scheme://...") as given, a "file://" URL as its
// local path, a playlist file's name or an existing file as its absolute path resolved against
// `workingDir`. Switches are left out. What cannot be played (a missing playlist, another file,
// another scheme) is kept so that the player can say why.
QStringList PlayableArguments(const QStringList& arguments, const QString& workingDir);
