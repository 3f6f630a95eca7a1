#pragma once
// The stream formats a recording keeps as they arrive, and where their frames (Ogg: pages)
// begin, so that a file is cut only between two of them.
// Threading: plain values; each object is used by one thread at a time.

#include <QString>

#include <cstddef>
#include <string>

enum class TRecordFormat { rfNone, rfMp3, rfMp2, rfAac, rfVorbis, rfOpus, rfOggFlac, rfFlac };

// ".mp3", ".mp2", ".aac", ".ogg", ".opus", ".oga", ".flac"; empty for rfNone.
QString RecordFormatExtension(TRecordFormat format);
// "MP3", "AAC", "Ogg Vorbis", ...
QString RecordFormatName(TRecordFormat format);

// The format of a stream from the first bytes of its audio: MPEG audio and ADTS need two
// frames in a row, Ogg its first page's codec, FLAC its "fLaC" marker. rfNone when the format
// cannot be kept without re-encoding (or is not known).
TRecordFormat DetectRecordFormat(const std::string& head);

// Finds the frames of one stream in a growing buffer.
class TFrameScanner {
public:
    static constexpr std::size_t kNeedMore = std::size_t(-1);
    static constexpr std::size_t kNone = std::size_t(-2);

    explicit TFrameScanner(TRecordFormat format) : FFormat(format) {}
    TRecordFormat Format() const { return FFormat; }

    // Learns, from the start of the stream, what every file must begin with: the Ogg header
    // pages, or FLAC's marker and metadata blocks (nothing for MPEG and ADTS).
    void LearnHeader(const std::string& head);
    const std::string& FileHeader() const { return FFileHeader; }
    // Whether the stream's start held all of that.
    bool HeaderComplete() const { return FHeaderComplete; }

    // The length of the frame that starts at data[at] (`size` bytes in all): 0 when none
    // starts there, kNeedMore when more bytes are needed to tell.
    std::size_t FrameAt(const char* data, std::size_t size, std::size_t at);
    // The first place at or after `from` where a frame starts and is followed by another (or
    // by the end of the data); kNeedMore when the data ends before that can be told, and kNone
    // when no frame starts in [from, size - 16) (the last bytes may still begin one).
    std::size_t Sync(const char* data, std::size_t size, std::size_t from);
    // A frame that repeats a page of the file header (an Ogg header page sent again): not
    // written, since every file starts with the header already.
    bool IsHeaderFrame(const char* frame, std::size_t length) const;
    // Follows the frames as they are written: a chained Ogg stream's next link (a new logical
    // stream, on some servers one per song) brings header pages that later files start with.
    void NoteFrame(const char* frame, std::size_t length);

private:
    std::size_t MpegAt(const unsigned char* p, std::size_t n);
    std::size_t AdtsAt(const unsigned char* p, std::size_t n);
    std::size_t OggAt(const unsigned char* p, std::size_t n) const;
    std::size_t FlacAt(const unsigned char* p, std::size_t n) const;

    TRecordFormat FFormat;
    std::string FFileHeader;
    bool FHeaderComplete = false;
    std::string FNextHeader; // header pages of a new Ogg link, while they come
    bool FCollecting = false;
    unsigned char FRef[3] = {}; // the fixed header bits of the first MPEG/ADTS frame
    bool FHaveRef = false;
};
