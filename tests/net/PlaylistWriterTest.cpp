// XSPF playlists read, playlists written (M3U, PLS, XSPF) and read back, the count of entries
// the readers leave out, and playlist kinds by file name.

#include "QStringPrinter.h"
#include "clsPlaylistWriter.h"
#include "clsXspfPlaylistReader.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using Entries = std::vector<std::pair<QString, QString>>; // location, title

// Unlike ReadAll, this makes no bitrate or end-of-list checks; it takes any list-based reader, so
// it serves both the XSPF reader and those from CreatePlaylistFileReader.
Entries Read(TListBasedPlaylistReader& reader, const QByteArray& data) {
    reader.LoadFromBytes(data, QString());
    Entries out;
    while (reader.Next())
        out.emplace_back(reader.Location(), reader.Title());
    return out;
}

} // namespace

// Locations are trimmed and entities decoded; a track without a location is dropped without
// counting as skipped, and a track with two locations gives two entries. Element names match
// whatever their prefix or case, other schemes are counted in SkippedCount, and broken XML keeps
// the tracks read before the break.
TEST(XspfReaderTest, TracksBecomeEntries) {
    struct Case {
        const char* Name;
        QByteArray Data;
        Entries Expected;
        int Skipped;
    } cases[] = {
        {"two tracks",
         "<?xml version='1.0' encoding='UTF-8'?>\n<playlist version='1' "
         "xmlns='http://xspf.org/ns/0/'><title>mine</title><trackList>"
         "<track><location> http://h/a </location><title>A &amp; B</title></track>"
         "<track><title>No address</title></track>"
         "<track><location>https://h/b</location><location>http://h/b2</location></track>"
         "</trackList></playlist>",
         {{"http://h/a", "A & B"}, {"https://h/b", ""}, {"http://h/b2", ""}},
         0},
        {"prefixed names, other case",
         "<x:playlist xmlns:x='http://xspf.org/ns/0/'><x:TRACKLIST><x:track>"
         "<x:location>http://h/p</x:location><x:title>P</x:title></x:track></x:TRACKLIST>"
         "</x:playlist>",
         {{"http://h/p", "P"}},
         0},
        {"other schemes counted",
         "<playlist><trackList><track><location>file:///etc/passwd</location></track>"
         "<track><location>javascript:alert(1)</location></track>"
         "<track><location>http://h/ok</location></track></trackList></playlist>",
         {{"http://h/ok", ""}},
         2},
        {"broken after the first track",
         "<playlist><trackList><track><location>http://h/1</location></track><track><loc",
         {{"http://h/1", ""}},
         0},
        {"another root", "<asx><entry><ref href='http://h/x'/></entry></asx>", {}, 0},
        {"not xml", "http://h/plain\n", {}, 0},
    };
    for (const Case& c : cases) {
        // A new reader for each case, so SkippedCount covers that case alone.
        TXspfPlaylistReader reader;
        EXPECT_EQ(Read(reader, c.Data), c.Expected) << c.Name;
        EXPECT_EQ(reader.SkippedCount(), c.Skipped) << c.Name;
    }
}

TEST(PlaylistWriterTest, WrittenPlaylistsReadBack) {
    // Each entry is title then location, the reverse of the expected pairs below.
    const std::vector<TPlaylistEntry> entries = {
        {QStringLiteral("Jazz, Blues & <Soul> \"FM\""), QStringLiteral("http://h/a?x=1&y=2")},
        {QStringLiteral("Two\nlines"), QStringLiteral("https://h/b")},
        {QString(), QStringLiteral("http://h/c")},
        {QStringLiteral("Ünïcödé"), QStringLiteral("http://h/d")},
    };
    // After the round trip the newline in a title becomes a space, while the comma, &, <, > and
    // quotes survive each format's escaping.
    const Entries expected = {{"http://h/a?x=1&y=2", "Jazz, Blues & <Soul> \"FM\""},
                              {"https://h/b", "Two lines"},
                              {"http://h/c", ""},
                              {"http://h/d", "Ünïcödé"}};
    for (TPlaylistFileKind kind :
         {TPlaylistFileKind::M3u, TPlaylistFileKind::Pls, TPlaylistFileKind::Xspf}) {
        const QByteArray text = WritePlaylist(kind, entries);
        auto reader = CreatePlaylistFileReader(kind);
        ASSERT_TRUE(reader);
        EXPECT_EQ(Read(*reader, text), expected) << text.toStdString();
    }
    // The exact PLS layout: the numbered fields of each entry, then the count and version at the
    // end.
    EXPECT_EQ(WritePlaylist(TPlaylistFileKind::Pls,
                            {{QStringLiteral("A"), QStringLiteral("http://h/a")}}),
              QByteArray("[playlist]\nFile1=http://h/a\nTitle1=A\nLength1=-1\n"
                         "NumberOfEntries=1\nVersion=2\n"));
    EXPECT_EQ(WritePlaylist(TPlaylistFileKind::M3u,
                            {{QStringLiteral("A"), QStringLiteral("http://h/a")}}),
              QByteArray("#EXTM3U\n#EXTINF:-1,A\nhttp://h/a\n"));
    // Asx has no writer, so the output is empty.
    EXPECT_TRUE(WritePlaylist(TPlaylistFileKind::Asx, entries).isEmpty());
}

// Only the last extension decides, in any letter case, and m3u8 counts as M3u; a bare name with no
// dot is Unknown.
TEST(PlaylistWriterTest, KindsByFileName) {
    const std::pair<const char*, TPlaylistFileKind> cases[] = {
        {"/x/a.m3u", TPlaylistFileKind::M3u}, {"a.M3U8", TPlaylistFileKind::M3u},
        {"a.pls", TPlaylistFileKind::Pls},    {"a.xspf", TPlaylistFileKind::Xspf},
        {"a.asx", TPlaylistFileKind::Asx},    {"a.wax", TPlaylistFileKind::Wax},
        {"a.wsx", TPlaylistFileKind::Wsx},    {"a.m3u.txt", TPlaylistFileKind::Unknown},
        {"m3u", TPlaylistFileKind::Unknown},
    };
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(PlaylistFileKind(QString::fromUtf8(name)), kind) << name;
}
