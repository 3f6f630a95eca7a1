#include "glbRecordTags.h"

#include <QFile>

#include <taglib/flacfile.h>
#include <taglib/id3v2tag.h>
#include <taglib/oggflacfile.h>
#include <taglib/opusfile.h>
#include <taglib/tpropertymap.h>
#include <taglib/vorbisfile.h>

namespace {

TagLib::String ToTag(const QString& s) {
    return TagLib::String(s.toStdString(), TagLib::String::UTF8);
}

TagLib::PropertyMap Properties(const TRecordTags& tags) {
    TagLib::PropertyMap map;
    if (!tags.Title.isEmpty())
        map.insert("TITLE", TagLib::StringList(ToTag(tags.Title)));
    if (!tags.Artist.isEmpty())
        map.insert("ARTIST", TagLib::StringList(ToTag(tags.Artist)));
    if (!tags.Album.isEmpty())
        map.insert("ALBUM", TagLib::StringList(ToTag(tags.Album)));
    if (tags.Date.isValid())
        map.insert("DATE",
                   TagLib::StringList(ToTag(tags.Date.toString(QStringLiteral("yyyy-MM-dd")))));
    return map;
}

template <class File>
bool SaveProperties(const QString& path, const TRecordTags& tags) {
    const QByteArray name = QFile::encodeName(path);
    File file(name.constData(), false);
    if (!file.isValid())
        return false;
    file.setProperties(Properties(tags));
    return file.save();
}

} // namespace

TRecordTags TagsForSong(const QString& streamTitle, const QString& station, const QDate& date) {
    TRecordTags tags;
    tags.Album = station.trimmed();
    tags.Date = date;
    const QString title = streamTitle.trimmed();
    const qsizetype dash = title.indexOf(QStringLiteral(" - "));
    if (dash > 0) {
        const QString artist = title.left(dash).trimmed();
        const QString song = title.mid(dash + 3).trimmed();
        if (!artist.isEmpty() && !song.isEmpty()) {
            tags.Artist = artist;
            tags.Title = song;
            return tags;
        }
    }
    tags.Title = title;
    return tags;
}

bool TagLeadsFile(TRecordFormat format) {
    return format == TRecordFormat::rfMp3 || format == TRecordFormat::rfMp2 ||
           format == TRecordFormat::rfAac;
}

QByteArray RenderLeadingTag(const TRecordTags& tags) {
    TagLib::ID3v2::Tag tag;
    tag.setProperties(Properties(tags));
    const TagLib::ByteVector data = tag.render();
    return QByteArray(data.data(), qsizetype(data.size()));
}

bool WriteFileTags(const QString& path, TRecordFormat format, const TRecordTags& tags) {
    switch (format) {
    case TRecordFormat::rfVorbis:
        return SaveProperties<TagLib::Ogg::Vorbis::File>(path, tags);
    case TRecordFormat::rfOpus:
        return SaveProperties<TagLib::Ogg::Opus::File>(path, tags);
    case TRecordFormat::rfOggFlac:
        return SaveProperties<TagLib::Ogg::FLAC::File>(path, tags);
    case TRecordFormat::rfFlac:
        return SaveProperties<TagLib::FLAC::File>(path, tags);
    default:
        return true; // the tag leads the file
    }
}
