// The tag writer's module (see glbRecordTagModule.h): TagLib's side of recording's tags.

#include "glbRecordTagModule.h"

#include <taglib/flacfile.h>
#include <taglib/id3v2tag.h>
#include <taglib/oggflacfile.h>
#include <taglib/opusfile.h>
#include <taglib/tpropertymap.h>
#include <taglib/vorbisfile.h>

namespace {

// Null or empty values are left out, so the map holds only fields with text, which is read as
// UTF-8.
void Insert(TagLib::PropertyMap& map, const char* key, const char* value) {
    if (value && *value)
        map.insert(key, TagLib::StringList(TagLib::String(value, TagLib::String::UTF8)));
}

// The keys are TagLib's unified property names, so the same map fills an ID3v2 tag or a file's own
// tag.
TagLib::PropertyMap Properties(const TRecordTagFields& fields) {
    TagLib::PropertyMap map;
    Insert(map, "TITLE", fields.Title);
    Insert(map, "ARTIST", fields.Artist);
    Insert(map, "ALBUM", fields.Album);
    Insert(map, "DATE", fields.Date);
    return map;
}

template <class File>
int SaveProperties(const char* path, const TRecordTagFields& fields) {
    // The false argument skips reading audio properties. A file TagLib cannot parse gives 0, and
    // so does a failed save.
    File file(path, false);
    if (!file.isValid())
        return 0;
    file.setProperties(Properties(fields));
    return file.save() ? 1 : 0;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int
quorvanel_render_id3v2_tag(const TRecordTagFields* fields,
                           void (*sink)(void* context, const char* data, size_t size),
                           void* context) {
    // Null arguments return 0 without calling sink.
    if (!fields || !sink)
        return 0;
    try {
        // The tag is built only in memory; its rendered bytes go to sink in a single call.
        TagLib::ID3v2::Tag tag;
        tag.setProperties(Properties(*fields));
        const TagLib::ByteVector data = tag.render();
        sink(context, data.data(), data.size());
        return 1;
    } catch (...) {
        return 0; // nothing crosses the C interface
    }
}

extern "C" __attribute__((visibility("default"))) int
quorvanel_write_file_tags(const char* path, int kind, const TRecordTagFields* fields) {
    if (!path || !fields)
        return 0;
    try {
        // Only the four rtk kinds are written into a file; any other kind returns 0.
        switch (kind) {
        case rtkVorbis:
            return SaveProperties<TagLib::Ogg::Vorbis::File>(path, *fields);
        case rtkOpus:
            return SaveProperties<TagLib::Ogg::Opus::File>(path, *fields);
        case rtkOggFlac:
            return SaveProperties<TagLib::Ogg::FLAC::File>(path, *fields);
        case rtkFlac:
            return SaveProperties<TagLib::FLAC::File>(path, *fields);
        default:
            return 0;
        }
    } catch (...) {
        return 0;
    }
}
