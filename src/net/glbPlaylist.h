#pragma once
// Playlist helpers: the reader for a playlist format, and the lines of a playlist's text.
// Pure functions; safe on any thread.

#include "glbDecl.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class TPlaylistReader;

// A new reader for `format`, or nullptr for plNone and plWpl (no reader exists for them).
std::unique_ptr<TPlaylistReader> CreatePlaylistReader(TPlaylistFormat format);

// Lines of a text; a line ends at CR, LF or CR LF. A line end at the very end opens no new line.
QStringList SplitPlaylistLines(const QString& text);
