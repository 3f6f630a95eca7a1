/*
 * Builds the tags of a recorded song and writes them through a tag module loaded at run time with
 * dlopen. Module() opens the first usable candidate from ModuleCandidates once per process and
 * keeps its two entry points. TFields turns TRecordTags into the UTF-8 field struct the module
 * reads. RenderLeadingTag returns an ID3v2 block to put before MP3, MP2 or AAC frames, and
 * WriteFileTags tags a finished Ogg or FLAC file in place. With no module loaded, RenderLeadingTag
 * returns an empty array and WriteFileTags returns false for those formats.
 */
#include "glbRecordTags.h"

#include "glbRecordTagModule.h"

#include "gfLogEx.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

#include <mutex>

namespace {

// Either both entry points are set or both are null, because Module() resets and closes a module
// that lacks one of them.
struct TTagModule {
    TRenderID3v2Tag RenderID3v2 = nullptr;
    TWriteFileTags WriteFile = nullptr;
};

// Where the module is looked for: beside the program (the build tree, a portable copy), in the
// installed library folder, and where this build made it.
QStringList ModuleCandidates() {
    const QString name = QStringLiteral(QUORVANEL_TAGS_MODULE_NAME);
    // Without a QCoreApplication there is no program folder, so only the path fixed at build time
    // is tried.
    const QString exeDir =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    QStringList candidates;
    if (!exeDir.isEmpty()) {
        candidates << QDir(exeDir).filePath(name);
        candidates << QDir::cleanPath(
            exeDir + QStringLiteral("/" QUORVANEL_TAGS_MODULE_FROM_BIN "/") + name);
    }
    candidates << QStringLiteral(QUORVANEL_TAGS_MODULE_BUILT);
    return candidates;
}

// Opened with the first tag to write and kept for the life of the process.
const TTagModule& Module() {
    static TTagModule module;
    static std::once_flag once;
    // call_once runs the lookup a single time even when several threads ask for their first tag
    // together; later calls only read the filled struct.
    std::call_once(once, [] {
        for (const QString& path : ModuleCandidates()) {
            if (!QFileInfo::exists(path))
                continue;
            // RTLD_NOW resolves all of the module's symbols while loading, so a missing dependency
            // fails here and the next candidate is tried.
            void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
            if (!handle) {
                LogFmt(QStringLiteral("Recording: the tag writer %s cannot be loaded: %s"),
                       {path, QString::fromLocal8Bit(dlerror())}, lvError);
                continue;
            }
            module.RenderID3v2 =
                reinterpret_cast<TRenderID3v2Tag>(dlsym(handle, QUORVANEL_RENDER_ID3V2_TAG));
            module.WriteFile =
                reinterpret_cast<TWriteFileTags>(dlsym(handle, QUORVANEL_WRITE_FILE_TAGS));
            // On success the handle is never closed, which keeps both function pointers valid for
            // the rest of the process.
            if (module.RenderID3v2 && module.WriteFile)
                return;
            module = {};
            dlclose(handle);
        }
        Log(QStringLiteral("Recording: no tag writer module found; files are written without "
                           "tags"),
            lvError);
    });
    return module;
}

// The fields as the module takes them; the texts live as long as this object.
class TFields {
public:
    // Each text is copied to UTF-8 here, and the pointers that Get hands out point into these
    // copies, so a TFields must outlive the module call that reads them.
    explicit TFields(const TRecordTags& tags)
        : FTitle(tags.Title.toUtf8()), FArtist(tags.Artist.toUtf8()), FAlbum(tags.Album.toUtf8()),
          FDate(tags.Date.isValid() ? tags.Date.toString(QStringLiteral("yyyy-MM-dd")).toUtf8()
                                    : QByteArray()) {}
    TRecordTagFields Get() const {
        return {FTitle.constData(), FArtist.constData(), FAlbum.constData(), FDate.constData()};
    }

private:
    QByteArray FTitle, FArtist, FAlbum, FDate;
};

} // namespace

// Example: " Artist - Song - Live " trims to "Artist - Song - Live" and splits at the first " - "
// into Artist "Artist" and Title "Song - Live". "Artist -" and "- Song" contain no " - " after
// trimming, so each becomes the whole title.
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
    const TTagModule& module = Module();
    QByteArray rendered;
    if (!module.RenderID3v2)
        return rendered;
    const TFields fields(tags);
    const TRecordTagFields plain = fields.Get();
    // The capture-less lambda converts to a plain function pointer; it appends every piece the
    // module delivers to `rendered`, which it receives as its context.
    module.RenderID3v2(
        &plain,
        [](void* context, const char* data, size_t size) {
            static_cast<QByteArray*>(context)->append(data, qsizetype(size));
        },
        &rendered);
    return rendered;
}

bool WriteFileTags(const QString& path, TRecordFormat format, const TRecordTags& tags) {
    int kind = 0;
    switch (format) {
    case TRecordFormat::rfVorbis:
        kind = rtkVorbis;
        break;
    case TRecordFormat::rfOpus:
        kind = rtkOpus;
        break;
    case TRecordFormat::rfOggFlac:
        kind = rtkOggFlac;
        break;
    case TRecordFormat::rfFlac:
        kind = rtkFlac;
        break;
    default:
        // All other formats get nothing written afterwards and count as done.
        return true; // the tag leads the file
    }
    const TTagModule& module = Module();
    if (!module.WriteFile)
        return false;
    const TFields fields(tags);
    const TRecordTagFields plain = fields.Get();
    // Only a return of 1 from the module counts as written.
    return module.WriteFile(QFile::encodeName(path).constData(), kind, &plain) == 1;
}
