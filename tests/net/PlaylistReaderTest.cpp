// The playlist readers: what each format yields, text decoding, and hostile input.

#include "QStringPrinter.h"
#include "TempDir.h"
#include "clsPlaylistReader.h"
#include "glbPlaylist.h"

#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>

#include <chrono>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<QString, QString>>; // location, title

// Creates the reader, loads the bytes with an empty origin and collects every entry. Each entry
// must report bitrate 0, and after the last entry the location must be empty and Next must keep
// returning false.
Entries ReadAll(TPlaylistFormat format, const QByteArray& data) {
    auto reader = CreatePlaylistReader(format);
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value;
    // a missing reader yields an empty list.
    EXPECT_TRUE(reader);
    if (!reader)
        return {};
    reader->LoadFromBytes(data, QString());
    Entries out;
    while (reader->Next()) {
        EXPECT_EQ(reader->Bitrate(), 0);
        out.emplace_back(reader->Location(), reader->Title());
    }
    EXPECT_TRUE(reader->Location().isEmpty());
    EXPECT_FALSE(reader->Next()); // stays at the end
    return out;
}

// One format, its raw bytes and the location-title pairs the reader must yield, in order.
struct ReaderCase {
    const char* name;
    TPlaylistFormat format;
    QByteArray data;
    Entries expected;
};

} // namespace

TEST(PlaylistReader, FormatsYieldTheirStreamEntries) {
    const ReaderCase cases[] = {
        // M3U
        {"m3u titled entry",
         plM3u,
         "#EXTM3U\r\n#EXTINF:-1,Jazz FM\r\nhttp://h:8000/\r\n",
         {{"http://h:8000/", "Jazz FM"}}},
        {"m3u skips local files, other schemes and relative paths; title waits",
         plM3u,
         "#EXTINF:5,First\nC:\\music\\a.mp3\nrtsp://h/x\n\\\\server\\share\nrel/a.mp3\n"
         "#comment\n  MMS://h/a  \n#EXTINF:7,B, with comma\nhttps://h/b\nhttp://h/c\n",
         {{"MMS://h/a", "First"}, {"https://h/b", "B, with comma"}, {"http://h/c", ""}}},
        {"m3u extinf without a comma keeps its text; only the last title counts",
         plM3u,
         "#EXTINF:-1\n#extinf:3,Second\n\n\thttp://h/a\t\n#EXTINF:no comma\nhttp://h/b\r",
         {{"http://h/a", "Second"}, {"http://h/b", "no comma"}}},
        {"m3u with old Mac line ends",
         plM3u,
         "#EXTINF:1,A\rhttp://h/a\rhttp://h/b",
         {{"http://h/a", "A"}, {"http://h/b", ""}}},
        // PLS
        {"pls numbered entries; https accepted",
         plPls,
         "[playlist]\nNumberOfEntries=2\nFile1=http://h/a\nTitle1= A \nFile2=https://h/b\n",
         {{"http://h/a", "A"}, {"https://h/b", ""}}},
        {"pls lower-case names, blanks around '=', comments, missing numbers",
         plPls,
         "; comment\n[PlayList]\nnumberofentries = 4\nfile1 = http://h/1\n;file2=http://h/x\n"
         "file4=mms://h/4\ntitle4=Four\nfile3=ftp://h/3\n",
         {{"http://h/1", ""}, {"mms://h/4", "Four"}}},
        {"pls keys outside the playlist section are not entries",
         plPls,
         "[other]\nFile1=http://h/o\n[playlist]\nNumberOfEntries=1\nFile1=http://h/p\n",
         {{"http://h/p", ""}}},
        {"pls without a count yields only the first address",
         plPls,
         "http://h/a\nhttp://h/b\n",
         {{"http://h/a", ""}}},
        {"pls without a count: a File1= line is read too",
         plPls,
         "[playlist]\nbogus\nFILE1= http://h/a \nFile2=http://h/b\n",
         {{"http://h/a", ""}}},
        {"pls with a negative count yields nothing",
         plPls,
         "[playlist]\nNumberOfEntries=-1\nFile1=http://h/a\n",
         {}},
        {"pls count beyond the entries present",
         plPls,
         "[playlist]\nNumberOfEntries=2147483647\nFile1=http://h/a\nFile2147483647=http://h/z\n"
         "File01=http://h/leading-zero\n",
         {{"http://h/a", ""}, {"http://h/z", ""}}},
        // ASX and WAX
        {"asx two entries in document order",
         plAsx,
         "<asx version=\"3.0\"><entry><ref href=\"http://h/a\"/></entry>"
         "<entry><REF HREF=\" mms://h/b \"/></entry></asx>",
         {{"http://h/a", ""}, {"mms://h/b", ""}}},
        {"wax is read like asx",
         plWax,
         "<ASX><Entry><Ref href='http://h/a'/><ref href='file:///x'/></Entry></ASX>",
         {{"http://h/a", ""}}},
        {"asx with another root element yields nothing",
         plAsx,
         "<playlist><ref href=\"http://h/a\"/></playlist>",
         {}},
        {"asx walk climbs one level only",
         plAsx,
         "<asx><entry><x><ref href=\"http://h/deep\"/></x></entry>"
         "<entry><ref href=\"http://h/missed\"/></entry></asx>",
         {{"http://h/deep", ""}}},
        {"malformed asx is scanned as text for double-quoted refs",
         plAsx,
         "<asx><entry><ref href=\"http://h/a\"/><ref href='http://h/single'/>"
         "<Ref href = \"mms://h/b\"><broken</asx>",
         {{"http://h/a", ""}, {"mms://h/b", ""}}},
        {"not XML: reference lines",
         plAsx,
         "[Reference]\r\nRef1=http://h/a\r\nRef2=mms://h/b\r\n# http://h/comment\r\n"
         "x=http://h/short-key\r\nVeryLongKey=http://h/long-key\r\nhttp://h/plain\r\n",
         {{"http://h/a", ""}, {"mms://h/b", ""}, {"http://h/plain", ""}}},
        // WSX
        {"wsx reference keys in file order",
         plWsx,
         "[Reference]\r\nRef1=http://h/a\r\nRef2=mms://h/b\r\nRef3=rtsp://h/c\r\n"
         "[Other]\r\nRef4=http://h/d\r\n",
         {{"http://h/a", ""}, {"mms://h/b", ""}}},
    };
    // SCOPED_TRACE labels each failure with its case name. In the ASX cases the walk from a ref
    // goes up only one level, so the second entry is missed; WSX keeps only Ref keys inside
    // [Reference] and drops rtsp.
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadAll(c.format, c.data), c.expected);
    }
}

// Both formats yield no reader at all, a null pointer rather than an empty one.
TEST(PlaylistReader, NoReaderForDirectStreamsAndWpl) {
    EXPECT_FALSE(CreatePlaylistReader(plNone));
    EXPECT_FALSE(CreatePlaylistReader(plWpl));
}

TEST(PlaylistReader, TextDecodingByMarkThenUtf8ThenWindows1252) {
    const struct {
        const char* name;
        QByteArray data;
        QString title;
    } cases[] = {
        {"utf-8 with mark", "\xEF\xBB\xBF#EXTINF:1,Caf\xC3\xA9\nhttp://h/a",
         QStringLiteral("Caf\u00E9")},
        {"utf-8 without mark", "#EXTINF:1,\xE2\x80\x9CQ\xE2\x80\x9D\nhttp://h/a",
         QStringLiteral("\u201CQ\u201D")},
        {"windows-1252", "#EXTINF:1,\x93Q\x94 \x80 Caf\xE9\nhttp://h/a",
         QStringLiteral("\u201CQ\u201D \u20AC Caf\u00E9")},
        {"truncated utf-8 sequence", "#EXTINF:1,Caf\xC3\nhttp://h/a", QStringLiteral("Caf\u00C3")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadAll(plM3u, c.data), (Entries{{"http://h/a", c.title}}));
    }
    // The same text is encoded by hand as UTF-16 with a byte-order mark, little- and big-endian;
    // for example U+4E2D becomes 2D 4E in le and 4E 2D in be.
    const QString text = QStringLiteral("#EXTINF:1,\u00C9\u4E2D\r\nhttp://h/a\r\n");
    QByteArray le("\xFF\xFE", 2), be("\xFE\xFF", 2);
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        le += char(u & 0xFF);
        le += char(u >> 8);
        be += char(u >> 8);
        be += char(u & 0xFF);
    }
    const Entries expected{{"http://h/a", QStringLiteral("\u00C9\u4E2D")}};
    EXPECT_EQ(ReadAll(plM3u, le), expected);
    EXPECT_EQ(ReadAll(plM3u, be), expected);
    // The XML reader sees the decoded text too, whatever the declaration says.
    QByteArray asxLe("\xFF\xFE", 2);
    for (QChar ch : QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>"
                                   "<asx><entry><ref href=\"http://h/\u00E9\"/></entry></asx>")) {
        // Low byte first, matching the FF FE mark placed in front.
        asxLe += char(ch.unicode() & 0xFF);
        asxLe += char(ch.unicode() >> 8);
    }
    EXPECT_EQ(ReadAll(plAsx, asxLe), (Entries{{QStringLiteral("http://h/\u00E9"), ""}}));
}

TEST(PlaylistReader, LoadsFromFileAndStream) {
    testsupport::TempDir dir;
    QFile f(dir.File("a.m3u"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#EXTINF:1,A\nhttp://h/a\n");
    f.close();

    TM3UPlaylistReader fromFile;
    fromFile.LoadFromFile(dir.File("a.m3u"));
    // A file load records the file's path as the origin.
    EXPECT_EQ(fromFile.PlaylistOrigin(), dir.File("a.m3u"));
    ASSERT_TRUE(fromFile.Next());
    EXPECT_EQ(fromFile.Title(), "A");

    // A stream is read from its start, whatever its position.
    QByteArray data("http://h/b\n");
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(5);
    TM3UPlaylistReader fromStream;
    fromStream.LoadFromStream(buffer, QString());
    ASSERT_TRUE(fromStream.Next());
    EXPECT_EQ(fromStream.Location(), "http://h/b");

    // Loading again starts over.
    fromStream.LoadFromBytes("http://h/c\n", QStringLiteral("x"));
    ASSERT_TRUE(fromStream.Next());
    EXPECT_EQ(fromStream.Location(), "http://h/c");
    EXPECT_FALSE(fromStream.Next());

    TM3UPlaylistReader missing;
    // A file that does not exist raises EFilesystemError rather than yielding an empty list.
    EXPECT_THROW(missing.LoadFromFile(dir.File("none.m3u")), EFilesystemError);
}

// Hostile or broken input: every reader finishes, with the entries it could recognise.
TEST(PlaylistReader, LargeAndHostileInput) {
    // 10000 titled entries; the last one checks that neither titles nor addresses drift over a
    // long list.
    QByteArray many;
    for (int i = 0; i < 10000; ++i)
        many += "#EXTINF:-1,Title " + QByteArray::number(i) + "\nhttp://h/" +
                QByteArray::number(i) + "\n";
    const Entries m3u = ReadAll(plM3u, many);
    ASSERT_EQ(m3u.size(), 10000u);
    EXPECT_EQ(m3u[9999], (std::pair<QString, QString>{"http://h/9999", "Title 9999"}));

    // The ref sits 10000 entry levels below the root and must still be found.
    QByteArray deep = "<asx>";
    for (int i = 0; i < 10000; ++i)
        deep += "<entry>";
    deep += "<ref href=\"http://h/deep\"/>";
    for (int i = 0; i < 10000; ++i)
        deep += "</entry>";
    deep += "</asx>";
    EXPECT_EQ(ReadAll(plAsx, deep), (Entries{{"http://h/deep", ""}}));
    // chop(6) removes exactly "</asx>", leaving the root unclosed.
    deep.chop(6); // unclosed root: scanned as text
    EXPECT_EQ(ReadAll(plAsx, deep), (Entries{{"http://h/deep", ""}}));

    // 5 MB of pseudo-random bytes, with a few addresses buried in it.
    QByteArray blob(5 * 1024 * 1024, '\0');
    // A xorshift generator with shifts 13, 17 and 5 and a fixed seed gives the same bytes on every
    // run; each byte takes the low 8 bits.
    std::uint32_t x = 2463534242u;
    for (char& b : blob) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = char(x);
    }
    // The 12 bytes written at offset 1000 are the address framed by newlines: 1 + 10 + 1.
    blob.replace(1000, 12, "\nhttp://h/a\n");
    for (TPlaylistFormat f : {plM3u, plPls, plAsx, plWax, plWsx}) {
        SCOPED_TRACE(int(f));
        auto reader = CreatePlaylistReader(f);
        reader->LoadFromBytes(blob, QString());
        // No list is expected, because random bytes may happen to form addresses; the only checks
        // are that every entry has an address and that reading ends.
        while (reader->Next())
            EXPECT_FALSE(reader->Location().isEmpty());
    }

    // Invalid UTF-8 and NUL bytes do not end the text.
    static const char broken[] = "\xFF\xC0\x80\x00zz\nhttp://h/\xE9\n";
    // sizeof broken - 1 drops only the terminating NUL and keeps the one inside; the final E9 is
    // not valid UTF-8, so the text is read as Windows-1252 and it becomes é.
    EXPECT_EQ(ReadAll(plM3u, QByteArray(broken, sizeof broken - 1)),
              (Entries{{QStringLiteral("http://h/\u00E9"), ""}}));
}
