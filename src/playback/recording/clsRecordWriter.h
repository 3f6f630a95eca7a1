#pragma once
// Writes one stream's audio to disk as it arrived, one file per song: cuts between two frames
// at the first frame that starts after a title change, names files "Station - Title.ext"
// (duplicates numbered, the first and last of a recording marked " (partial)" or dropped),
// tags them, and writes each as ".part" until it is complete. Stops by itself when the disk
// has less than the reserve left or a write fails, keeping what was written.
// Threading: one thread (the main thread in the player); it blocks on file writes.

#include "glbRecordFormats.h"
#include "glbRecordTags.h"

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

struct TRecorderSettings {
    QString Folder;                        // empty: DefaultRecordingFolder()
    qint64 DiskReserveBytes = 500LL << 20; // stop when less is free
    bool KeepPartial = true;               // false: partial first/last songs are deleted
};

// The music folder's "Quorvanel Radio".
QString DefaultRecordingFolder();

// Bytes free for a new file in `folder`; -1 when unknown.
using TFreeSpaceFunc = std::function<qint64(const QString& folder)>;

// A title text from a stream's metadata ("StreamTitle='...';"); UTF-8 when it is valid UTF-8,
// else Latin-1.
QString StreamTitleFromMeta(const std::string& text);

class TRecordWriter {
public:
    TRecordWriter(TRecorderSettings settings, QString station, TFreeSpaceFunc freeSpace = {});
    ~TRecordWriter(); // Finish()
    TRecordWriter(const TRecordWriter&) = delete;
    TRecordWriter& operator=(const TRecordWriter&) = delete;

    // The start of the stream's audio: its format and the headers each file needs. False when
    // the format cannot be kept as it is or the folder cannot be written (Error() says why).
    bool Begin(const std::string& head);
    // The stream title from `audioOffset` bytes of audio on.
    void Title(const QString& title, std::uint64_t audioOffset);
    // Audio from `offset` bytes of the stream on.
    void Audio(const char* data, std::size_t length, std::uint64_t offset);
    // Closes the current file: it ends in the middle of a song.
    void Finish();

    TRecordFormat Format() const { return FScanner ? FScanner->Format() : TRecordFormat::rfNone; }
    // A fault ended the recording (Error() says which); later audio is ignored.
    bool Failed() const { return FFailed; }
    QString Error() const { return FError; }
    QString Folder() const { return FFolder; }
    // The file being written (its final name without " (partial)"), and its size so far.
    QString CurrentFile() const { return FFile ? FFile->Name : QString(); }
    qint64 CurrentSize() const { return FFile ? FFile->Size + qint64(FOut.size()) : 0; }
    // The complete files written, in order (full paths).
    const QStringList& Files() const { return FFiles; }

private:
    struct TCut {
        std::uint64_t Offset;
        QString Title;
    };
    struct TOpenFile {
        QFile File;
        QString Base; // "Station - Title" made safe
        QString Name; // Base + extension
        QString Title;
        bool StartedAtChange = false;
        qint64 Size = 0;       // bytes written and known good
        qint64 SinceCheck = 0; // bytes since the last look at the free space
    };

    void Process();
    void ApplyCuts(std::uint64_t frameOffset);
    void Emit(const char* frame, std::size_t length);
    bool OpenFile();
    void CloseFile(bool partial);
    bool Flush();
    void Fail(const QString& message);
    bool EnoughSpace();
    // "base.ext", "base (2).ext", ... (with " (partial)"), unused also as a ".part" file other
    // than `ownPart`.
    QString FreeName(const QString& base, bool partial, const QString& ownPart) const;

    TRecorderSettings FSettings;
    QString FStation;
    QString FFolder;
    TFreeSpaceFunc FFreeSpace;
    std::unique_ptr<TFrameScanner> FScanner;
    QDateTime FStarted;

    std::string FBuffer;            // audio not yet cut into frames
    std::uint64_t FBufferStart = 0; // its stream offset
    bool FHaveAudio = false;
    bool FSynced = false;
    std::deque<TCut> FCuts;
    QString FTitle;             // the title of the audio being written
    bool FNextAtChange = false; // the next file starts at a title change
    std::unique_ptr<TOpenFile> FFile;
    std::string FOut; // frames not yet written to FFile
    QStringList FFiles;
    bool FFailed = false;
    QString FError;
};
