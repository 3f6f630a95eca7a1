/*
 * Records a stream's audio to files, one per song title. Begin checks the format, its headers, the
 * folder and free space. Audio adds each chunk to FBuffer, and Process cuts whole frames out of it
 * with the frame scanner. ApplyCuts closes the open file when a queued title change reaches the
 * current frame, and Emit opens the next ".part" file when the first frame arrives. Flush writes
 * the frames queued in FOut. CloseFile tags the file and renames it to a free name, and Fail stops
 * recording once while keeping what was written.
 */
#include "clsRecordWriter.h"

#include "clsFileVersionInfo.h"
#include "clsPlaylistDownloadThread.h" // MakeSafeFileName

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/statvfs.h>

namespace {

// What goes wrong while recording is told to the listener only, in the program's language.
QString Tr(const char* text) {
    return QCoreApplication::translate("TRecording", text);
}

// Flush checks the free space again after this many bytes have been written to a file.
constexpr qint64 kCheckSpaceEvery = 64 * 1024;
// When no frame is found, the last 16 bytes stay in the buffer, because a frame may begin there
// and end in the next chunk.
constexpr std::size_t kSyncTail = 16; // bytes kept while looking for a frame

// Returns -1 when statvfs fails, and EnoughSpace lets recording go on then. Free bytes are the
// blocks available to ordinary users times the fragment size.
qint64 SystemFreeSpace(const QString& folder) {
    struct statvfs fs {};
    if (::statvfs(QFile::encodeName(folder).constData(), &fs) != 0)
        return -1;
    return qint64(fs.f_bavail) * qint64(fs.f_frsize);
}

} // namespace

// Falls back to the home folder when there is no music folder.
QString DefaultRecordingFolder() {
    QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    if (music.isEmpty())
        music = QDir::homePath();
    return QDir(music).filePath(QString::fromUtf8(ProductTitle));
}

// Takes the text between "StreamTitle='" and the next "';", or the end of the text. For example,
// "StreamTitle='A - B';StreamUrl='';" gives "A - B". Bytes that are not valid UTF-8 are read as
// Latin-1.
QString StreamTitleFromMeta(const std::string& text) {
    static const std::string kMarker = "StreamTitle='";
    const std::size_t at = text.find(kMarker);
    if (at == std::string::npos)
        return {};
    const std::size_t start = at + kMarker.size();
    std::size_t end = text.find("';", start);
    if (end == std::string::npos)
        end = text.size();
    const QByteArray bytes = QByteArray::fromStdString(text.substr(start, end - start));
    QString title = QString::fromUtf8(bytes);
    if (title.contains(QChar::ReplacementCharacter))
        title = QString::fromLatin1(bytes);
    return title.trimmed();
}

// A null freeSpace function means statvfs is used. FStarted names the files that have no title.
TRecordWriter::TRecordWriter(TRecorderSettings settings, QString station, TFreeSpaceFunc freeSpace)
    : FSettings(std::move(settings)), FStation(std::move(station)),
      FFreeSpace(freeSpace ? std::move(freeSpace) : TFreeSpaceFunc(&SystemFreeSpace)) {
    FFolder = FSettings.Folder.trimmed().isEmpty() ? DefaultRecordingFolder() : FSettings.Folder;
    FStarted = QDateTime::currentDateTime();
}

TRecordWriter::~TRecordWriter() {
    Finish();
}

// Returns false after calling Fail, so FError holds the reason.
bool TRecordWriter::Begin(const std::string& head) {
    const TRecordFormat format = DetectRecordFormat(head);
    if (format == TRecordFormat::rfNone) {
        Fail(Tr("This stream's format cannot be recorded without re-encoding"));
        return false;
    }
    FScanner = std::make_unique<TFrameScanner>(format);
    FScanner->LearnHeader(head);
    if (!FScanner->HeaderComplete()) {
        Fail(Tr("This %1 stream's headers were not received; it cannot be recorded")
                 .arg(RecordFormatName(format)));
        return false;
    }
    if (!QDir().mkpath(FFolder) || !QFileInfo(FFolder).isDir() ||
        !QFileInfo(FFolder).isWritable()) {
        Fail(Tr("Cannot record: the folder \"%1\" cannot be written").arg(FFolder));
        return false;
    }
    if (!EnoughSpace())
        return false;
    return true;
}

// Cuts are queued in the order they come. ApplyCuts only looks at the front, so offsets should not
// go down.
void TRecordWriter::Title(const QString& title, std::uint64_t audioOffset) {
    if (FFailed)
        return;
    FCuts.push_back({audioOffset, title});
}

// offset is the stream position of data. When it does not directly follow the buffered bytes,
// those bytes are dropped.
void TRecordWriter::Audio(const char* data, std::size_t length, std::uint64_t offset) {
    if (FFailed || !FScanner || length == 0)
        return;
    if (!FHaveAudio || offset != FBufferStart + FBuffer.size()) {
        // The first audio, or a gap: start looking for a frame again.
        FBuffer.clear();
        FBufferStart = offset;
        FSynced = false;
        FHaveAudio = true;
    }
    FBuffer.append(data, length);
    Process();
}

// Consumes whole frames and keeps the unused tail for the next chunk. FBufferStart moves with each
// erase, so FBufferStart + pos is always a stream offset.
void TRecordWriter::Process() {
    const char* data = FBuffer.data();
    const std::size_t size = FBuffer.size();
    std::size_t pos = 0;
    while (!FFailed) {
        if (!FSynced) {
            const std::size_t at = FScanner->Sync(data, size, pos);
            if (at == TFrameScanner::kNeedMore)
                break;
            // With no frame found, size 100 and pos 0 give garbageEnd 84, so 16 bytes are kept.
            const std::size_t garbageEnd =
                at == TFrameScanner::kNone ? std::max(pos, size > kSyncTail ? size - kSyncTail : 0)
                                           : at;
            // Bytes between frames are kept as they came; before the first frame of a file
            // they are a broken frame and dropped.
            if (FFile && garbageEnd > pos)
                FOut.append(data + pos, garbageEnd - pos);
            pos = garbageEnd;
            if (at == TFrameScanner::kNone)
                break;
            FSynced = true;
        }
        // A length of 0 means there is no valid frame at pos, so syncing starts again from the
        // same place.
        const std::size_t length = FScanner->FrameAt(data, size, pos);
        if (length == TFrameScanner::kNeedMore || (length != 0 && pos + length > size))
            break;
        if (length == 0) {
            FSynced = false;
            continue;
        }
        // Cuts are applied before the frame is written, so a frame at a title change begins the
        // new file.
        ApplyCuts(FBufferStart + pos);
        if (FFailed)
            break;
        // Header frames only go to the scanner. OpenFile starts each file with a leading tag or
        // the scanner's file header instead.
        if (!FScanner->IsHeaderFrame(data + pos, length))
            Emit(data + pos, length);
        FScanner->NoteFrame(data + pos, length);
        pos += length;
    }
    if (!FFailed)
        Flush();
    FBuffer.erase(0, pos);
    FBufferStart += pos;
}

void TRecordWriter::ApplyCuts(std::uint64_t frameOffset) {
    // Every cut at or before this frame is applied in turn. A repeat of the current title is
    // skipped, so the song is not split.
    while (!FCuts.empty() && FCuts.front().Offset <= frameOffset) {
        TCut cut = std::move(FCuts.front());
        FCuts.pop_front();
        if (cut.Title == FTitle)
            continue;
        FTitle = cut.Title;
        if (FFile) {
            // A file is whole only if it started at a title change, so the first file is closed as
            // partial. The next file is marked as starting at a change.
            CloseFile(!FFile->StartedAtChange);
            FNextAtChange = true;
        }
    }
}

void TRecordWriter::Emit(const char* frame, std::size_t length) {
    // Files open only at the first frame, so bytes before it never reach a file, because FFile is
    // still null in Process.
    if (!FFile && !OpenFile())
        return;
    FOut.append(frame, length);
}

bool TRecordWriter::EnoughSpace() {
    const qint64 free = FFreeSpace(FFolder);
    // An unknown amount of space (-1) passes. The message shows the reserve in MB, so 104857600
    // bytes >> 20 gives 100.
    if (free >= 0 && free < FSettings.DiskReserveBytes) {
        Fail(Tr("Recording stopped: less than %1 MB left on the disk")
                 .arg(FSettings.DiskReserveBytes >> 20));
        return false;
    }
    return true;
}

// Tries "base", "base (2)" and so on up to 9999, adding " (partial)" and the extension. A name is
// free when neither it nor its ".part" exists, except ownPart, the file being renamed. Returns an
// empty name when none is free.
QString TRecordWriter::FreeName(const QString& base, bool partial, const QString& ownPart) const {
    const QString ext = RecordFormatExtension(FScanner->Format());
    const QDir dir(FFolder);
    for (int n = 1; n < 10000; ++n) {
        QString name = base;
        if (n > 1)
            name += QStringLiteral(" (%1)").arg(n);
        if (partial)
            name += QStringLiteral(" (partial)");
        name += ext;
        const QString part = dir.filePath(name + QStringLiteral(".part"));
        if (!QFileInfo::exists(dir.filePath(name)) && (part == ownPart || !QFileInfo::exists(part)))
            return name;
    }
    return {};
}

bool TRecordWriter::OpenFile() {
    if (!EnoughSpace())
        return false;
    auto file = std::make_unique<TOpenFile>();
    file->Title = FTitle;
    file->StartedAtChange = FNextAtChange;
    // Untitled files are named after the time the recording started.
    const QString what =
        FTitle.isEmpty() ? FStarted.toString(QStringLiteral("yyyy-MM-dd hh.mm.ss")) : FTitle;
    QString base = MakeSafeFileName(
        FStation.trimmed().isEmpty() ? what : FStation.trimmed() + QStringLiteral(" - ") + what,
        u'_');
    // Falls back to "Recording" when the cleaned name is empty or a dot name.
    if (base.isEmpty() || base == QStringLiteral(".") || base == QStringLiteral(".."))
        base = QStringLiteral("Recording");
    file->Base = base;
    file->Name = FreeName(base, false, {});
    const QString partPath = QDir(FFolder).filePath(file->Name + QStringLiteral(".part"));
    // The name holds no separator, but make sure nothing lands outside the folder.
    if (file->Name.isEmpty() || QFileInfo(partPath).absolutePath() !=
                                    QFileInfo(QDir(FFolder).absolutePath()).absoluteFilePath()) {
        Fail(Tr("Recording stopped: no free file name for \"%1\"").arg(base));
        return false;
    }
    file->File.setFileName(partPath);
    // NewOnly makes the open fail if the ".part" file already exists instead of overwriting it.
    if (!file->File.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        Fail(Tr("Recording stopped: cannot write \"%1\": %2")
                 .arg(partPath, file->File.errorString()));
        return false;
    }
    FFile = std::move(file);
    const TRecordFormat format = FScanner->Format();
    // The tag or header is put in front of the frames already queued, so it starts the file.
    if (TagLeadsFile(format)) {
        const QByteArray tag =
            RenderLeadingTag(TagsForSong(FFile->Title, FStation, FStarted.date()));
        FOut.insert(0, tag.constData(), std::size_t(tag.size()));
    } else {
        FOut.insert(0, FScanner->FileHeader());
    }
    return true;
}

bool TRecordWriter::Flush() {
    if (!FFile || FOut.empty())
        return true;
    const qint64 written = FFile->File.write(FOut.data(), qint64(FOut.size()));
    if (written != qint64(FOut.size())) {
        // Keep the file to its last whole frame: what was written before stays intact.
        const QString reason = FFile->File.errorString();
        // Size counts only earlier complete writes.
        FFile->File.resize(FFile->Size);
        FOut.clear();
        Fail(Tr("Recording stopped: cannot write \"%1\": %2").arg(FFile->Name, reason));
        return false;
    }
    FFile->Size += written;
    FFile->SinceCheck += written;
    FOut.clear();
    if (FFile->SinceCheck >= kCheckSpaceEvery) {
        FFile->SinceCheck = 0;
        if (!EnoughSpace())
            return false;
    }
    return true;
}

void TRecordWriter::CloseFile(bool partial) {
    if (!FFile)
        return;
    // A failed Flush calls Fail, which runs CloseFile(true) again and clears FFile, hence the
    // check that follows.
    Flush();
    if (!FFile)
        return; // the flush failed and closed it
    std::unique_ptr<TOpenFile> file = std::move(FFile);
    const QString partPath = file->File.fileName();
    file->File.close();
    // An untitled file is never treated as partial.
    if (file->Title.isEmpty())
        partial = false; // a recording without titles is one file, not a song
    // Empty files are deleted, and so are partial ones unless KeepPartial is set.
    if (file->Size == 0 || (partial && !FSettings.KeepPartial)) {
        QFile::remove(partPath);
        return;
    }
    // Formats whose tag does not lead the file are tagged in the closed ".part" file before it is
    // renamed.
    if (!TagLeadsFile(FScanner->Format()))
        WriteFileTags(partPath, FScanner->Format(),
                      TagsForSong(file->Title, FStation, FStarted.date()));
    const QString name = FreeName(file->Base, partial, partPath);
    const QString path = QDir(FFolder).filePath(name);
    if (name.isEmpty() || !QFile::rename(partPath, path)) {
        // The audio stays in the ".part" file; nothing is lost.
        if (!FFailed)
            Fail(Tr("Recording stopped: cannot rename \"%1\"").arg(partPath));
        return;
    }
    FFiles << path;
}

// Only the first failure is recorded, and later calls do nothing.
void TRecordWriter::Fail(const QString& message) {
    if (FFailed)
        return;
    FFailed = true;
    FError = message;
    // What was written so far is kept as a file that ends in the middle of a song.
    if (FFile)
        CloseFile(true);
}

// The destructor runs this. A titled open file is closed as partial, and queued cuts and
// unprocessed bytes are dropped.
void TRecordWriter::Finish() {
    if (FFile)
        CloseFile(true);
    FCuts.clear();
    FBuffer.clear();
}
