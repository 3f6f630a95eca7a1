#pragma once
// The tags of a recorded song: title and artist from the stream title ("Artist - Title"), the
// station as album, the day of the recording; written with TagLib, which lives in a module of
// its own opened with the first tag (glbRecordTagModule.h).
// Threading: any thread; plain functions on files nobody else writes.

#include "glbRecordFormats.h"

#include <QByteArray>
#include <QDate>
#include <QString>

struct TRecordTags {
    QString Title;
    QString Artist;
    QString Album;
    QDate Date;
};

// Title and artist from a stream title: "Artist - Title" is split at the first " - " when
// both sides hold text; otherwise the whole text is the title.
TRecordTags TagsForSong(const QString& streamTitle, const QString& station, const QDate& date);

// Whether a file of `format` carries its tag at its start (ID3v2 before MPEG or ADTS frames,
// made when the file is opened) rather than in its own header (written when it is complete).
bool TagLeadsFile(TRecordFormat format);
// An ID3v2 tag with `tags`, to write before the first frame.
QByteArray RenderLeadingTag(const TRecordTags& tags);
// Writes `tags` into the complete file at `path` (Ogg and FLAC formats); false when TagLib
// could not. The file stays playable either way.
bool WriteFileTags(const QString& path, TRecordFormat format, const TRecordTags& tags);
