#pragma once
// Playlist helpers: the reader for a playlist format, and how a playlist's bytes become text.
// Pure functions; safe on any thread.

#include "glbDecl.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class TPlaylistReader;

// A new reader for `format`, or nullptr for plNone and plWpl (no reader exists for them).
std::unique_ptr<TPlaylistReader> CreatePlaylistReader(TPlaylistFormat format);

// The text of a playlist file: UTF-8 or UTF-16 when the data begins with the matching
// byte-order mark (the mark is dropped); otherwise UTF-8 when the bytes are valid UTF-8, else
// Windows-1252.
QString DecodePlaylistText(const QByteArray& bytes);

// Lines of a text; a line ends at CR, LF or CR LF. A line end at the very end opens no new line.
QStringList SplitPlaylistLines(const QString& text);
