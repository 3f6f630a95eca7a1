/*
 * Tests TIniFile, which reads and edits a profile file on disk, and TMemIniFile, which parses a
 * list of lines held in memory. The file tests write raw bytes to a fresh temporary file, open it,
 * and compare either the values read back or the exact bytes left on disk. The behaviour covered
 * is case-insensitive lookup, quote handling, the first match winning for duplicates, decimal and
 * hexadecimal integers, and edits made in place that keep comments, blank lines, line ends and the
 * file's encoding. It also covers batched writes and the exceptions raised for paths that cannot
 * be used.
 */
#include "IniFile.h"

#include "FileUtil.h"
#include "QStringPrinter.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using testsupport::ReadAll;
using testsupport::WriteAll;

namespace {

// FDir is declared before FPath, so it is constructed before FPath's initialiser calls File on it,
// and each test gets its own empty directory.
class IniFileTest : public ::testing::Test {
protected:
    testsupport::TempDir FDir;
    QString FPath = FDir.File(QStringLiteral("test.ini"));
};

} // namespace

// Keys, values and section names are trimmed, and one matching pair of outer quotes is removed, so
// TwoPairs keeps its inner pair. A lone or mismatched quote stays. A line without '=' or starting
// with ';' is not a key, and only the first Dup and the first [Main] block are searched, so Late
// falls back to the default.
TEST_F(IniFileTest, ReadsLikeAProfileFile) {
    WriteAll(FPath, "; comment=not a key\n"
                    "[Main]\n"
                    "  Plain  =  some value  \n"
                    "Double=\"  padded  \"\n"
                    "Single='x'\n"
                    "Mismatched=\"x'\n"
                    "TwoPairs=\"\"x\"\"\n"
                    "Lonely=\"\n"
                    "Empty=\n"
                    "Dup=first\n"
                    "Dup=second\n"
                    "no equals sign here\n"
                    "[ Other ]\n"
                    "Key=other\n"
                    "[main]\n"
                    "Late=in a repeated section\n");
    TIniFile ini(FPath);
    const struct {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"Main", "Plain", "some value"},   {"MAIN", "plain", "some value"},
        {"Main", "Double", "  padded  "},  {"Main", "Single", "x"},
        {"Main", "Mismatched", "\"x'"},    {"Main", "TwoPairs", "\"x\""},
        {"Main", "Lonely", "\""},          {"Main", "Empty", ""},
        {"Main", "Dup", "first"},          {"other", "KEY", "other"},
        {"Main", "Late", "<default>"},     {"Main", "no equals sign here", "<default>"},
        {"Nowhere", "Plain", "<default>"},
    };
    // Streaming section.key into the assertion names the failing row, since all rows share one
    // loop.
    for (const auto& c : cases)
        EXPECT_EQ(ini.ReadString(QLatin1String(c.section), QLatin1String(c.key),
                                 QStringLiteral("<default>")),
                  QString::fromUtf8(c.expected))
            << c.section << "." << c.key;
    // Keys come back in file order with the duplicate listed twice, and only from the first Main
    // block, which is why Late is absent.
    EXPECT_EQ(ini.ReadSection(QStringLiteral("main")),
              (QStringList{"Plain", "Double", "Single", "Mismatched", "TwoPairs", "Lonely", "Empty",
                           "Dup", "Dup"}));
    // Each section is listed once, with its first spelling, and the brackets' padding is removed.
    EXPECT_EQ(ini.ReadSections(), (QStringList{"Main", "Other"}));
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("OTHER")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Main"), QStringLiteral("Missing")));
}

// Both parsers must agree on every row. Surrounding spaces and a sign are accepted, and 0x, 0X or
// $ marks hexadecimal. Hex is read as 32 bits and reinterpreted as signed, so $FFFFFFFF gives -1.
// An out-of-range decimal, trailing text, an inner space, an empty value, a bare prefix or nine
// hex digits all return the default -99.
TEST_F(IniFileTest, ReadsIntegersInDecimalAndHexadecimal) {
    const struct {
        const char* text;
        std::int32_t expected;
    } cases[] = {
        {"12", 12},
        {" 7 ", 7},
        {"-5", -5},
        {"+5", 5},
        {"0x1F", 31},
        {"0X1f", 31},
        {"$1F", 31},
        {"\"42\"", 42},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", -99},
        {"12abc", -99},
        {"abc", -99},
        {"", -99},
        {"0x", -99},
        {"$", -99},
        {"1 2", -99},
        {"0x1G", -99},
        {"$100000000", -99},
    };
    for (const auto& c : cases) {
        // TMemIniFile takes the document as lines, so no file or newline characters are involved.
        TMemIniFile ini({QStringLiteral("[s]"), QStringLiteral("k=") + QLatin1String(c.text)});
        // the memory parser keeps quotes, the profile file removes them
        if (QByteArray(c.text).startsWith('"'))
            continue;
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("s"), QStringLiteral("k"), -99), c.expected)
            << c.text;
    }
    for (const auto& c : cases) {
        // The file is rewritten for each row, and a new TIniFile is opened so nothing cached from
        // the previous row is read.
        WriteAll(FPath, QByteArray("[s]\nk=") + c.text + "\n");
        EXPECT_EQ(TIniFile(FPath).ReadInteger(QStringLiteral("s"), QStringLiteral("k"), -99),
                  c.expected)
            << c.text;
    }
    // A missing key returns the caller's default, 3 here, and not the -99 used above.
    EXPECT_EQ(TIniFile(FPath).ReadInteger(QStringLiteral("s"), QStringLiteral("absent"), 3), 3);
}

// Each call changes the file at once, with no separate save. A matched key keeps its stored
// spelling, so "a" rewrites the line "A=". A new key goes after the last key of its section,
// before the blank line. A new section is appended after a blank separator. A newline inside a
// value is written as a space.
TEST_F(IniFileTest, WritesKeysInPlaceAndAppendsNewOnes) {
    WriteAll(FPath, "; my settings\n"
                    "[First]\n"
                    "A=1\n"
                    "; keep me\n"
                    "B=2\n"
                    "\n"
                    "[Second]\n"
                    "C=3\n");
    TIniFile ini(FPath);
    ini.WriteString(QStringLiteral("first"), QStringLiteral("a"), QStringLiteral("one"));
    ini.WriteString(QStringLiteral("First"), QStringLiteral("New"), QStringLiteral("x"));
    ini.WriteInteger(QStringLiteral("Third"), QStringLiteral("D"), -4);
    ini.WriteString(QStringLiteral("Second"), QStringLiteral("E"), QStringLiteral("two\nlines"));
    EXPECT_EQ(ReadAll(FPath), QByteArray("; my settings\n"
                                         "[First]\n"
                                         "A=one\n"
                                         "; keep me\n"
                                         "B=2\n"
                                         "New=x\n"
                                         "\n"
                                         "[Second]\n"
                                         "C=3\n"
                                         "E=two lines\n"
                                         "\n"
                                         "[Third]\n"
                                         "D=-4\n"));

    // EraseSection drops the header and every line up to the next header, including the comment
    // and the blank line. DeleteKey drops only the matching key's line.
    ini.EraseSection(QStringLiteral("FIRST"));
    ini.DeleteKey(QStringLiteral("Second"), QStringLiteral("c"));
    EXPECT_EQ(ReadAll(FPath), QByteArray("; my settings\n"
                                         "[Second]\n"
                                         "E=two lines\n"
                                         "\n"
                                         "[Third]\n"
                                         "D=-4\n"));
}

// Every block whose name matches case-insensitively is removed, [a] as well as [A].
TEST_F(IniFileTest, EraseSectionRemovesEveryRepetition) {
    WriteAll(FPath, "[A]\nx=1\n[B]\ny=2\n[a]\nz=3\n");
    TIniFile ini(FPath);
    ini.EraseSection(QStringLiteral("A"));
    EXPECT_EQ(ReadAll(FPath), QByteArray("[B]\ny=2\n"));
}

// Between BeginUpdate and EndUpdate nothing reaches the disk, not even creation of the file.
// EndUpdate writes it once, and no other file is left in the directory.
TEST_F(IniFileTest, UpdateBracketWritesOnceAtTheEnd) {
    TIniFile ini(FPath);
    ini.BeginUpdate();
    ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("V"));
    EXPECT_FALSE(QFile::exists(FPath));
    ini.EndUpdate();
    EXPECT_EQ(ReadAll(FPath), QByteArray("[S]\nK=V\n"));
    EXPECT_EQ(QDir(FDir.Path()).entryList(QDir::Files), QStringList{"test.ini"});
}

TEST_F(IniFileTest, KeepsUtf16AndCrLfAndReadsLegacyBytes) {
    // UTF-16 little endian with byte-order mark and CR LF line ends
    QByteArray utf16("\xFF\xFE", 2);
    const QString text = QStringLiteral("[S]\r\nName=Caf\u00e9\r\n");
    // The text's 16-bit code units are appended as raw bytes after the byte-order mark.
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    WriteAll(FPath, utf16);
    {
        TIniFile ini(FPath);
        EXPECT_EQ(ini.Encoding(), TTextEncoding::Utf16LE);
        EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("Name"), {}),
                  QStringLiteral("Caf\u00e9"));
        // The added line takes the file's CR LF ending and UTF-16 encoding. The block closes the
        // object before the bytes are compared.
        ini.WriteString(QStringLiteral("S"), QStringLiteral("More"), QStringLiteral("\u20ac"));
    }
    const QString expected = QStringLiteral("[S]\r\nName=Caf\u00e9\r\nMore=\u20ac\r\n");
    QByteArray expectedBytes("\xFF\xFE", 2);
    expectedBytes.append(reinterpret_cast<const char*>(expected.utf16()), expected.size() * 2);
    EXPECT_EQ(ReadAll(FPath), expectedBytes);

    // Windows-1252 bytes (not valid UTF-8) are read as such and written back as UTF-8
    WriteAll(FPath, "[S]\r\nName=Caf\xE9 \x80\r\n");
    {
        // Bytes that are not valid UTF-8 are decoded as Windows-1252. A write then re-encodes the
        // whole file as UTF-8 and keeps the CR LF line ends.
        TIniFile ini(FPath);
        EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("Name"), {}),
                  QStringLiteral("Caf\u00e9 \u20ac"));
        ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"));
    }
    EXPECT_EQ(ReadAll(FPath), QByteArray("[S]\r\nName=Caf\xC3\xA9 \xE2\x82\xAC\r\nK=v\r\n"));

    // a UTF-8 byte-order mark stays
    WriteAll(FPath, "\xEF\xBB\xBF[S]\nA=\xC3\xA9\n");
    // Rewriting a key in a file that starts with a UTF-8 mark keeps the mark.
    TIniFile(FPath).WriteString(QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("b"));
    EXPECT_EQ(ReadAll(FPath), QByteArray("\xEF\xBB\xBF[S]\nA=b\n"));
}

TEST_F(IniFileTest, BinaryJunkIsKeptWhenKeysAreWritten) {
    // The length is given explicitly because the bytes contain NUL characters, which would
    // otherwise end the literal early.
    const QByteArray junk("\x00\x01\xFE\x7F\x90garbage\x00\n[x\n\x81\x8D=\x9D\n", 22);
    WriteAll(FPath, junk);
    {
        TIniFile ini(FPath);
        // The junk holds no usable [S] section, so the default comes back.
        EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("d")),
                  QStringLiteral("d"));
        ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"));
    }
    TIniFile again(FPath);
    EXPECT_EQ(again.ReadString(QStringLiteral("S"), QStringLiteral("K"), {}), QStringLiteral("v"));
    // The junk is not valid UTF-8, so both sides are compared as decoded text: the earlier content
    // must survive unchanged as a prefix, with the new section after it.
    const QString before = DecodeWindows1252(junk);
    const QString after = QString::fromUtf8(ReadAll(FPath));
    EXPECT_TRUE(after.startsWith(before)) << after.toStdString();
}

TEST_F(IniFileTest, FailuresRaiseAndLeaveFilesAlone) {
    // a path below a regular file cannot be written
    WriteAll(FDir.File(QStringLiteral("plain")), "x");
    // Constructing on this path does not throw; only the attempt to write does.
    TIniFile below(FDir.File(QStringLiteral("plain/test.ini")));
    EXPECT_THROW(below.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("V")),
                 EIniFileException);

    // something that exists but cannot be read as a file is refused, and not replaced
    ASSERT_TRUE(QDir(FDir.Path()).mkdir(QStringLiteral("folder.ini")));
    // The constructor refuses a directory, and the check that follows proves it was not replaced
    // by a file.
    EXPECT_THROW(TIniFile(FDir.File(QStringLiteral("folder.ini"))), EIniFileException);
    EXPECT_TRUE(QFileInfo(FDir.File(QStringLiteral("folder.ini"))).isDir());
}

// The memory parser trims keys and values but keeps quotes, skips ';' lines, and lets the first
// duplicate win. ReadSection keeps each key's own spelling, ref2 included.
TEST(MemIniFile, ParsesPlaylistStyleDocuments) {
    TMemIniFile ini({QStringLiteral("[playlist]"), QStringLiteral("; File9=http://comment"),
                     QStringLiteral("  File1 = http://a/1  "), QStringLiteral("Title1=\"Quoted\""),
                     QStringLiteral("NumberOfEntries=2"), QStringLiteral("File1=http://dup"),
                     QStringLiteral("[Reference]"), QStringLiteral("Ref1=http://r/1"),
                     QStringLiteral("ref2 = http://r/2")});
    EXPECT_EQ(ini.ReadString(QStringLiteral("PLAYLIST"), QStringLiteral("file1"), {}),
              QStringLiteral("http://a/1"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("playlist"), QStringLiteral("Title1"), {}),
              QStringLiteral("\"Quoted\""));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("playlist"), QStringLiteral("NumberOfEntries"), 0), 2);
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("playlist"), QStringLiteral("File9")));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("reference")), (QStringList{"Ref1", "ref2"}));
}
