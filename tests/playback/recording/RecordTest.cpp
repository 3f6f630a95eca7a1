// Recording: the files of a recorded stream, their names, cuts and tags; the formats that are
// kept or refused; and the faults that end a recording without losing what was written.

#include "AudioFixtures.h"
#include "BassTestUtil.h"
#include "EventLoop.h"
#include "QStringPrinter.h"
#include "TempDir.h"
#include "bassIcy.h"
#include "clsRecordWriter.h"
#include "clsStreamRecorder.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <taglib/fileref.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tag.h>
#include <taglib/tpropertymap.h>

#include <atomic>
#include <csignal>
#include <mutex>
#include <sys/resource.h>

using namespace basstest;
using namespace testsupport;

namespace {

// The files of a folder, sorted by name.
QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}
std::string Listing(const QStringList& names) {
    return names.join(u" | ").toStdString();
}

// A file's bytes after its leading ID3v2 tag.
std::string AudioAfterTag(const QString& path) {
    std::string data = ReadFileBytes(path.toStdString());
    if (data.size() >= 10 && data.compare(0, 3, "ID3") == 0) {
        const auto* p = reinterpret_cast<const unsigned char*>(data.data());
        std::size_t size = (std::size_t(p[6] & 0x7F) << 21) | (std::size_t(p[7] & 0x7F) << 14) |
                           (std::size_t(p[8] & 0x7F) << 7) | std::size_t(p[9] & 0x7F);
        data.erase(0, 10 + size);
    }
    return data;
}

// What the tags of a file say, read back with the tag library.
struct ReadTags {
    QString Title, Artist, Album, Date;
};
ReadTags TagsOf(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    ReadTags tags;
    if (path.endsWith(u".aac")) {
        // ADTS has no container of its own: its tag is the ID3v2 tag in front.
        TagLib::MPEG::File file(name.constData(), false);
        if (const TagLib::ID3v2::Tag* tag = file.ID3v2Tag()) {
            tags.Title = QString::fromStdString(tag->title().to8Bit(true));
            tags.Artist = QString::fromStdString(tag->artist().to8Bit(true));
            tags.Album = QString::fromStdString(tag->album().to8Bit(true));
        }
        return tags;
    }
    TagLib::FileRef ref(name.constData());
    if (ref.isNull() || !ref.tag())
        return tags;
    auto text = [](const TagLib::String& s) { return QString::fromStdString(s.to8Bit(true)); };
    tags.Title = text(ref.tag()->title());
    tags.Artist = text(ref.tag()->artist());
    tags.Album = text(ref.tag()->album());
    const TagLib::PropertyMap props = ref.file()->properties();
    if (props.contains("DATE"))
        tags.Date = text(props["DATE"].front());
    return tags;
}

bool AudioReadable(const QString& path) {
    if (path.endsWith(u".aac")) {
        const std::string audio = AudioAfterTag(path);
        return audio.size() > 7 && std::uint8_t(audio[0]) == 0xFF &&
               (std::uint8_t(audio[1]) & 0xF6) == 0xF0;
    }
    const QByteArray name = QFile::encodeName(path);
    TagLib::FileRef ref(name.constData());
    return !ref.isNull() && ref.audioProperties() &&
           ref.audioProperties()->lengthInMilliseconds() > 0;
}

// The raw body of a download (through the download callback), split as a player would.
class BodyCapture {
public:
    static void Proc(const void* buffer, DWORD length, void* user) {
        auto* self = static_cast<BodyCapture*>(user);
        if (!buffer || length == 0)
            return;
        std::lock_guard lock(self->FMutex);
        self->FIcy.Feed(static_cast<const char*>(buffer), length, self->FAudio, self->FMetas);
    }
    void SetInterval(std::size_t interval) { FIcy.Reset(interval); }
    std::string Audio() {
        std::lock_guard lock(FMutex);
        return FAudio;
    }
    // The audio offset from which `title` was sent; npos when it was not.
    std::uint64_t OffsetOf(const std::string& title) {
        std::lock_guard lock(FMutex);
        for (const auto& m : FMetas)
            if (m.Text.find("StreamTitle='" + title + "'") != std::string::npos)
                return m.AudioOffset;
        return std::uint64_t(-1);
    }

private:
    std::mutex FMutex;
    bassimpl::TIcyDemuxer FIcy;
    std::string FAudio;
    std::vector<bassimpl::TIcyDemuxer::TMeta> FMetas;
};

class RecordTest : public BassServerTest {
protected:
    std::string ServeIcy(const std::string& path, IcyStream stream = {}) {
        if (stream.Audio.empty())
            stream.Audio = ReadFileBytes(FixturePath("tone.mp3"));
        FServer.RouteIcy(path, stream);
        return FServer.Url(path);
    }
    HSTREAM Play(const std::string& url, BodyCapture* capture = nullptr) {
        if (capture)
            capture->SetInterval(8192);
        HSTREAM h = OpenStream(url, nullptr, capture ? &BodyCapture::Proc : nullptr, capture);
        EXPECT_NE(h, 0u) << BASS_ErrorGetCode();
        EXPECT_TRUE(BASS_ChannelPlay(h, BASS_FALSE));
        return h;
    }
    TRecorderSettings Settings() const {
        TRecorderSettings s;
        s.Folder = FDir.Path();
        s.DiskReserveBytes = 0;
        return s;
    }
    // Waits until the recording's current file has grown past `bytes`.
    bool WaitForSize(TStreamRecorder& recorder, qint64 bytes) {
        return WaitUntil([&] { return recorder.CurrentSize() > bytes; }, 10000);
    }
    TempDir FDir;
};

} // namespace

TEST_F(RecordTest, EachSongIsOneFileCutAtFramesNamedAndTagged) {
    BodyCapture body;
    ServeIcy("/radio");
    FServer.SetIcyTitle("/radio", "Artist One - Song One");
    HSTREAM h = Play(FServer.Url("/radio"), &body);

    TStreamRecorder recorder;
    recorder.SetSettings(Settings());
    ASSERT_TRUE(recorder.Start(h, QStringLiteral("Loopback: Radio")));
    ASSERT_TRUE(WaitForSize(recorder, 4000));
    EXPECT_EQ(recorder.CurrentFile(),
              QStringLiteral("Loopback_ Radio - Artist One - Song One.mp3"));
    FServer.SetIcyTitle("/radio", "Artist Two - Song Two");
    ASSERT_TRUE(WaitUntil([&] { return recorder.Files().size() == 1; }, 10000));
    ASSERT_TRUE(WaitForSize(recorder, 20000));
    FServer.SetIcyTitle("/radio", "Song/Three");
    ASSERT_TRUE(WaitUntil([&] { return recorder.Files().size() == 2; }, 10000));
    ASSERT_TRUE(WaitForSize(recorder, 4000));
    recorder.Stop();
    EXPECT_TRUE(BASS_ChannelIsActive(h) == BASS_ACTIVE_PLAYING) << "playback goes on";
    BASS_StreamFree(h);

    const QStringList expected = {
        QStringLiteral("Loopback_ Radio - Artist One - Song One (partial).mp3"),
        QStringLiteral("Loopback_ Radio - Artist Two - Song Two.mp3"),
        QStringLiteral("Loopback_ Radio - Song_Three (partial).mp3")};
    ASSERT_EQ(Listing(FilesIn(FDir.Path())), Listing(expected));

    // The complete song holds exactly the audio sent between its two title changes, from the
    // first frame after the one to the first frame after the other.
    const std::string sent = body.Audio();
    const std::uint64_t from = body.OffsetOf("Artist Two - Song Two");
    const std::uint64_t to = body.OffsetOf("Song/Three");
    ASSERT_NE(from, std::uint64_t(-1));
    ASSERT_NE(to, std::uint64_t(-1));
    const std::string song = AudioAfterTag(FDir.File(expected[1]));
    ASSERT_GT(song.size(), 1000u);
    const std::size_t at = sent.find(song.substr(0, 1000), from);
    ASSERT_NE(at, std::string::npos);
    EXPECT_LT(at - from, 1500u) << "cut at the first frame after the change";
    EXPECT_EQ(sent.compare(at, song.size(), song), 0);
    const std::uint64_t end = at + song.size();
    EXPECT_GE(end, to);
    EXPECT_LT(end - to, 1500u);
    for (std::uint64_t cut : {std::uint64_t(at), end})
        EXPECT_TRUE(std::uint8_t(sent[cut]) == 0xFF && (std::uint8_t(sent[cut + 1]) & 0xE0) == 0xE0)
            << "a frame starts at " << cut;
    // The songs follow each other without a gap or an overlap.
    const std::string first = AudioAfterTag(FDir.File(expected[0]));
    const std::string last = AudioAfterTag(FDir.File(expected[2]));
    EXPECT_EQ(sent.compare(at - first.size(), first.size(), first), 0);
    EXPECT_EQ(sent.compare(end, last.size(), last), 0);

    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    struct {
        int File;
        const char *Title, *Artist;
    } const tagCases[] = {
        {0, "Song One", "Artist One"}, {1, "Song Two", "Artist Two"}, {2, "Song/Three", ""}};
    for (const auto& c : tagCases) {
        ReadTags tags = TagsOf(FDir.File(expected[c.File]));
        EXPECT_EQ(tags.Title, QString::fromUtf8(c.Title)) << c.File;
        EXPECT_EQ(tags.Artist, QString::fromUtf8(c.Artist)) << c.File;
        EXPECT_EQ(tags.Album, QStringLiteral("Loopback: Radio")) << c.File;
        EXPECT_EQ(tags.Date, today) << c.File;
        EXPECT_TRUE(AudioReadable(FDir.File(expected[c.File]))) << c.File;
    }
}

TEST_F(RecordTest, WithoutTitlesOneFileIsNamedByStationAndStartTime) {
    IcyStream stream;
    stream.MetaInterval = 0;
    HSTREAM h = Play(ServeIcy("/plain", stream));
    TRecorderSettings settings = Settings();
    settings.KeepPartial = false; // no song, so nothing is partial
    TStreamRecorder recorder;
    recorder.SetSettings(settings);
    ASSERT_TRUE(recorder.Start(h, QStringLiteral("Plain")));
    ASSERT_TRUE(WaitForSize(recorder, 4000));
    recorder.Stop();
    BASS_StreamFree(h);
    const QStringList files = FilesIn(FDir.Path());
    ASSERT_EQ(files.size(), 1) << files.join(u"|").toStdString();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral(R"(^Plain - \d{4}-\d\d-\d\d \d\d\.\d\d\.\d\d\.mp3$)"))
            .match(files[0])
            .hasMatch())
        << files[0].toStdString();
}

TEST_F(RecordTest, PartialSongsAreDroppedWhenTheSettingSaysSo) {
    ServeIcy("/radio");
    FServer.SetIcyTitle("/radio", "A - Partial");
    HSTREAM h = Play(FServer.Url("/radio"));
    TRecorderSettings settings = Settings();
    settings.KeepPartial = false;
    TStreamRecorder recorder;
    recorder.SetSettings(settings);
    ASSERT_TRUE(recorder.Start(h, QStringLiteral("R")));
    ASSERT_TRUE(WaitForSize(recorder, 2000));
    FServer.SetIcyTitle("/radio", "B - Whole");
    ASSERT_TRUE(WaitUntil([&] { return recorder.CurrentFile().contains(u"Whole"); }, 10000));
    FServer.SetIcyTitle("/radio", "C - Partial");
    ASSERT_TRUE(WaitUntil([&] { return recorder.CurrentFile().contains(u"C - Partial"); }, 10000));
    recorder.Stop();
    BASS_StreamFree(h);
    EXPECT_EQ(Listing(FilesIn(FDir.Path())),
              Listing(QStringList{QStringLiteral("R - B - Whole.mp3")}));
}

// Each format of the fixtures: kept as it came (in two files cut between frames, both
// readable and tagged) or refused with a message and no file.
TEST(RecordFormatTest, FormatsAreKeptOrRefused) {
    struct {
        const char* Fixture;
        const char* Extension; // null: refused
    } const cases[] = {{"tone.mp3", ".mp3"},   {"tone.aac", ".aac"},   {"tone.ogg", ".ogg"},
                       {"tone.opus", ".opus"}, {"tone.flac", ".flac"}, {"tone.wma", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Fixture);
        TempDir dir;
        const std::string audio = ReadFileBytes(FixturePath(c.Fixture));
        ASSERT_GT(audio.size(), 10000u);
        TRecorderSettings settings;
        settings.Folder = dir.Path();
        settings.DiskReserveBytes = 0;
        {
            TRecordWriter writer(settings, QStringLiteral("Station"));
            const bool begun = writer.Begin(audio.substr(0, 64 * 1024));
            if (!c.Extension) {
                EXPECT_FALSE(begun);
                EXPECT_EQ(writer.Error(),
                          QStringLiteral("This stream's format cannot be recorded without "
                                         "re-encoding"));
                continue;
            }
            ASSERT_TRUE(begun) << writer.Error().toStdString();
            writer.Title(QStringLiteral("Artist - First"), 0);
            writer.Title(QStringLiteral("Artist - Second"), audio.size() / 2);
            for (std::size_t at = 0; at < audio.size(); at += 1000)
                writer.Audio(audio.data() + at, std::min<std::size_t>(1000, audio.size() - at), at);
            writer.Finish();
            EXPECT_FALSE(writer.Failed()) << writer.Error().toStdString();
        }
        const QString ext = QString::fromLatin1(c.Extension);
        const QStringList files = FilesIn(dir.Path());
        ASSERT_EQ(Listing(files),
                  Listing({QStringLiteral("Station - Artist - First (partial)") + ext,
                           QStringLiteral("Station - Artist - Second (partial)") + ext}));
        for (const QString& f : files) {
            EXPECT_TRUE(AudioReadable(dir.File(f))) << f.toStdString();
            ReadTags tags = TagsOf(dir.File(f));
            EXPECT_EQ(tags.Artist, QStringLiteral("Artist")) << f.toStdString();
            EXPECT_EQ(tags.Album, QStringLiteral("Station")) << f.toStdString();
        }
        if (ext == u".mp3" || ext == u".aac") {
            // Nothing added or lost between the two: the second starts where the first ends.
            const std::string a = AudioAfterTag(dir.File(files[0]));
            const std::string b = AudioAfterTag(dir.File(files[1]));
            const std::size_t start = audio.find(a.substr(0, 256));
            ASSERT_NE(start, std::string::npos);
            EXPECT_EQ(audio.compare(start, a.size() + b.size(), a + b), 0);
            EXPECT_GE(start + a.size(), audio.size() / 2);
        }
    }
}

TEST_F(RecordTest, FaultsEndTheRecordingAndKeepWhatWasWritten) {
    ServeIcy("/radio");
    FServer.SetIcyTitle("/radio", "Artist - Song");
    HSTREAM h = Play(FServer.Url("/radio"));

    // A folder that cannot be made: refused, nothing written, playback goes on.
    {
        TRecorderSettings settings = Settings();
        QFile blocker(FDir.File(QStringLiteral("not-a-folder")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        settings.Folder = FDir.File(QStringLiteral("not-a-folder/sub"));
        TStreamRecorder recorder;
        recorder.SetSettings(settings);
        recorder.Start(h, QStringLiteral("R"));
        ASSERT_TRUE(WaitUntil([&] { return !recorder.Active(); }, 5000));
        EXPECT_TRUE(recorder.Message().contains(u"cannot be written"))
            << recorder.Message().toStdString();
        EXPECT_EQ(BASS_ChannelIsActive(h), BASS_ACTIVE_PLAYING);
        EXPECT_EQ(Listing(FilesIn(FDir.Path())),
                  Listing(QStringList{QStringLiteral("not-a-folder")}));
        QFile::remove(blocker.fileName());
    }

    // The disk fills up: the recording stops by itself; the song so far is kept, marked.
    {
        std::atomic<qint64> free{qint64(1) << 30};
        TRecorderSettings settings = Settings();
        settings.DiskReserveBytes = qint64(100) << 20;
        TStreamRecorder recorder;
        recorder.SetSettings(settings);
        recorder.SetFreeSpaceFunction([&](const QString&) { return free.load(); });
        ASSERT_TRUE(recorder.Start(h, QStringLiteral("Full")));
        ASSERT_TRUE(WaitForSize(recorder, 70 * 1024)); // past the first look at the disk
        free = qint64(50) << 20;
        ASSERT_TRUE(WaitUntil([&] { return !recorder.Active(); }, 30000));
        EXPECT_TRUE(recorder.Message().contains(u"less than 100 MB"))
            << recorder.Message().toStdString();
        EXPECT_EQ(Listing(FilesIn(FDir.Path())),
                  Listing(QStringList{QStringLiteral("Full - Artist - Song (partial).mp3")}));
        EXPECT_GT(QFileInfo(FDir.File(FilesIn(FDir.Path())[0])).size(), 70 * 1024);
        EXPECT_EQ(BASS_ChannelIsActive(h), BASS_ACTIVE_PLAYING);
        QFile::remove(FDir.File(FilesIn(FDir.Path())[0]));
    }
    BASS_StreamFree(h);
}

TEST_F(RecordTest, DropReconnectStopAndNewStationCloseFilesCleanly) {
    IcyStream dropping;
    dropping.DropAfterMs = 2500;
    ServeIcy("/drops", dropping);
    FServer.SetIcyTitle("/drops", "Artist - Song");
    ServeIcy("/other");
    FServer.SetIcyTitle("/other", "Other - Tune");

    HSTREAM first = Play(FServer.Url("/drops"));
    TStreamRecorder recorder;
    recorder.SetSettings(Settings());
    ASSERT_TRUE(recorder.Start(first, QStringLiteral("Drops")));
    // The server drops the stream: the file is closed, the recording waits for the reconnect.
    ASSERT_TRUE(WaitUntil([&] { return recorder.Files().size() == 1; }, 15000));
    EXPECT_TRUE(recorder.Active());
    EXPECT_TRUE(recorder.Message().contains(u"broke off")) << recorder.Message().toStdString();
    const QString dropped = recorder.Files()[0];
    const qint64 droppedSize = QFileInfo(dropped).size();
    EXPECT_GT(droppedSize, 10000);

    // The reconnect's new stream goes on in a new file.
    HSTREAM second = Play(FServer.Url("/drops"));
    ASSERT_TRUE(recorder.Follow(second));
    ASSERT_TRUE(WaitForSize(recorder, 4000));
    recorder.Stop(); // the user stops
    EXPECT_FALSE(recorder.Active());

    // A new station: a recording of its own.
    HSTREAM third = Play(FServer.Url("/other"));
    ASSERT_TRUE(recorder.Start(third, QStringLiteral("Other")));
    ASSERT_TRUE(WaitForSize(recorder, 4000));
    BASS_StreamFree(third); // switching stations frees the stream being recorded
    recorder.Stop();
    BASS_StreamFree(first);
    BASS_StreamFree(second);

    EXPECT_EQ(Listing(FilesIn(FDir.Path())),
              Listing((QStringList{QStringLiteral("Drops - Artist - Song (2) (partial).mp3"),
                                   QStringLiteral("Drops - Artist - Song (partial).mp3"),
                                   QStringLiteral("Other - Other - Tune (partial).mp3")})));
    EXPECT_EQ(QFileInfo(dropped).size(), droppedSize) << "earlier files stay as they were";
    for (const QString& f : FilesIn(FDir.Path()))
        EXPECT_TRUE(AudioReadable(FDir.File(f))) << f.toStdString();
}

// A chained Ogg stream (a new logical stream per song, as some servers send): the pages that
// start a link are kept where they come, and a file cut inside the later link starts with that
// link's header pages, so that it plays on its own.
TEST(RecordFormatTest, ChainedOggFilesStartWithTheirOwnLinksHeaders) {
    TempDir dir;
    const std::string vorbis = ReadFileBytes(FixturePath("tone.ogg"));
    const std::string opus = ReadFileBytes(FixturePath("tone.opus"));
    ASSERT_FALSE(vorbis.empty());
    ASSERT_FALSE(opus.empty());
    const std::string stream = vorbis + opus;
    TRecorderSettings settings;
    settings.Folder = dir.Path();
    settings.DiskReserveBytes = 0;
    {
        TRecordWriter writer(settings, QStringLiteral("Chain"));
        ASSERT_TRUE(writer.Begin(stream.substr(0, 64 * 1024)));
        writer.Title(QStringLiteral("One"), 0);
        writer.Title(QStringLiteral("Two"), vorbis.size() + opus.size() / 2);
        for (std::size_t at = 0; at < stream.size(); at += 700)
            writer.Audio(stream.data() + at, std::min<std::size_t>(700, stream.size() - at), at);
        writer.Finish();
        ASSERT_FALSE(writer.Failed()) << writer.Error().toStdString();
    }
    const std::string one =
        ReadFileBytes(dir.File(QStringLiteral("Chain - One (partial).ogg")).toStdString());
    const std::string two =
        ReadFileBytes(dir.File(QStringLiteral("Chain - Two (partial).ogg")).toStdString());
    ASSERT_FALSE(one.empty());
    ASSERT_FALSE(two.empty());
    // The first holds the whole Vorbis link and the start of the Opus link with its headers.
    EXPECT_EQ(one.find("\x01vorbis"), 27u + std::uint8_t(one[26]));
    EXPECT_NE(one.find("OpusHead"), std::string::npos);
    // The second starts with the Opus link's header pages, then the rest of its audio.
    EXPECT_EQ(two.compare(0, 4, "OggS"), 0);
    EXPECT_EQ(two.find("OpusHead"), 27u + std::uint8_t(two[26]));
    EXPECT_EQ(two.find("\x01vorbis"), std::string::npos);
    EXPECT_EQ(stream.compare(stream.size() - 2000, 2000, two.substr(two.size() - 2000)), 0);
}

// A write that fails (here: the process's file size limit, as a full disk would) ends the
// recording; the file keeps every whole frame written before and is no longer a ".part".
TEST(RecordWriterTest, AFailedWriteKeepsTheFramesWrittenBefore) {
    TempDir dir;
    const std::string audio = ReadFileBytes(FixturePath("tone.mp3"));
    ASSERT_GT(audio.size(), 40000u);
    TRecorderSettings settings;
    settings.Folder = dir.Path();
    settings.DiskReserveBytes = 0;
    constexpr rlim_t kLimit = 24 * 1024;
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QString error;
    {
        TRecordWriter writer(settings, QStringLiteral("Small"));
        ASSERT_TRUE(writer.Begin(audio.substr(0, 64 * 1024)));
        writer.Title(QStringLiteral("Artist - Song"), 0);
        rlimit small = saved;
        small.rlim_cur = kLimit;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        for (std::size_t at = 0; at < audio.size() && !writer.Failed(); at += 4000)
            writer.Audio(audio.data() + at, std::min<std::size_t>(4000, audio.size() - at), at);
        setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_TRUE(writer.Failed());
        error = writer.Error();
    }
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(error.contains(u"cannot write")) << error.toStdString();
    const QStringList files = FilesIn(dir.Path());
    ASSERT_EQ(Listing(files), "Small - Artist - Song (partial).mp3");
    const std::string kept = AudioAfterTag(dir.File(files[0]));
    EXPECT_LE(QFileInfo(dir.File(files[0])).size(), qint64(kLimit));
    ASSERT_GT(kept.size(), 4000u);
    const std::size_t start = audio.find(kept.substr(0, 256));
    ASSERT_NE(start, std::string::npos);
    EXPECT_EQ(audio.compare(start, kept.size(), kept), 0) << "whole frames, as they came";
    const auto* next = reinterpret_cast<const unsigned char*>(audio.data() + start + kept.size());
    EXPECT_TRUE(next[0] == 0xFF && (next[1] & 0xE0) == 0xE0) << "ends before a frame";
}
