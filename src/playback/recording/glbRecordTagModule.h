#pragma once
// The tag writer's module: TagLib is a library of its own that a player at rest does not need,
// so the tags are written by a small module (quorvanel-tags.so, glbRecordTagModule.cpp) that
// glbRecordTags.cpp opens with the first recording. This is the plain C interface between them.
// Threading: any thread; the functions keep no state.

#include <cstddef>

extern "C" {

// Text in UTF-8; a null or empty field is left out.
struct TRecordTagFields {
    const char* Title;
    const char* Artist;
    const char* Album;
    const char* Date; // "yyyy-MM-dd"
};

// The files whose tag is written once they are complete.
enum TRecordTagFileKind { rtkVorbis = 1, rtkOpus = 2, rtkOggFlac = 3, rtkFlac = 4 };

// Renders an ID3v2 tag holding `fields` and hands its bytes to `sink` (once). Returns 1 when it
// did, 0 otherwise.
typedef int (*TRenderID3v2Tag)(const TRecordTagFields* fields,
                               void (*sink)(void* context, const char* data, size_t size),
                               void* context);
// Writes `fields` into the complete file at `path` (the file system's encoding) of `kind`.
// Returns 1 when the file was saved, 0 when it could not be read or written.
typedef int (*TWriteFileTags)(const char* path, int kind, const TRecordTagFields* fields);

// The names the module exports them under.
#define QUORVANEL_RENDER_ID3V2_TAG "quorvanel_render_id3v2_tag"
#define QUORVANEL_WRITE_FILE_TAGS "quorvanel_write_file_tags"
}
