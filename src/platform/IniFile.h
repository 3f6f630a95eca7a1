#pragma once
// INI files: a line model shared by the file-backed profile file (TIniFile) and the in-memory
// parser of the playlist readers (TMemIniFile).
//
// Both compare section and key names without regard to case, trim lines, treat lines that
// begin with ";" as comments and drop the blanks around "=". TIniFile also removes one pair of
// enclosing double or single quotes when it reads a value, writes through to its file at once
// (or at the end of an update bracket), and replaces the file atomically so that a failed save
// never leaves a truncated file behind.
// Threading: an object is used by one thread at a time.

#include "Exception.h"
#include "TextEncoding.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Reading or writing an INI file failed.
QR_DECLARE_EXCEPTION(EIniFileException, Exception)

// An integer as INI files write it: optional sign, then decimal digits or hexadecimal digits
// after "0x" or "$". Surrounding blanks are allowed. Empty when the text is no such number or
// does not fit into 32 bits.
std::optional<std::int32_t> ParseIniInteger(const QString& text);

// The lines of an INI document and the lookups on them.
class TIniDocument {
public:
    void SetLines(const QStringList& lines);
    QStringList Lines() const;

    // The raw value (trimmed, quotes kept) of the first key `key` in the first section
    // `section`; empty when absent.
    std::optional<QString> Value(const QString& section, const QString& key) const;
    // Replaces the key where it stands, or appends it to its section, or appends the section to
    // the end. Returns whether the document changed.
    bool SetValue(const QString& section, const QString& key, const QString& value);
    // Keys of the section in file order.
    QStringList Keys(const QString& section) const;
    // Section names in file order, each once.
    QStringList Sections() const;
    bool HasSection(const QString& section) const;
    // Removes every section of that name with all its lines. Returns whether anything went.
    bool EraseSection(const QString& section);
    // Removes the key's line. Returns whether it existed.
    bool DeleteKey(const QString& section, const QString& key);

private:
    enum class TLineKind { Other, Section, Pair };
    struct TLine {
        TLineKind Kind = TLineKind::Other;
        QString Raw;   // the line as in the file
        QString Name;  // section or key name, trimmed
        QString Value; // value of a pair, trimmed
    };
    struct TIndex {
        bool Valid = false;
        QHash<QString, int> Sections;   // folded name -> header line of its first occurrence
        QHash<QString, int> Pairs;      // folded section + '\n' + folded key -> line
        QHash<QString, int> SectionEnd; // folded name -> one past its first occurrence's last line
    };

    static TLine ParseLine(const QString& raw);
    void Invalidate() { FIndex.Valid = false; }
    const TIndex& Index() const;
    int SectionEndLine(int header) const;

    std::vector<TLine> FLines;
    mutable TIndex FIndex;
};

// The operations the settings engines need of an INI file.
class TCustomIniFile {
public:
    explicit TCustomIniFile(const QString& fileName) : FFileName(fileName) {}
    virtual ~TCustomIniFile() = default;
    TCustomIniFile(const TCustomIniFile&) = delete;
    TCustomIniFile& operator=(const TCustomIniFile&) = delete;

    const QString& FileName() const { return FFileName; }

    // The value, or `def` when the key is absent; an existing empty key reads as empty.
    virtual QString ReadString(const QString& section, const QString& key,
                               const QString& def) const;
    virtual void WriteString(const QString& section, const QString& key, const QString& value);
    // Decimal, or hexadecimal with "0x" or "$"; `def` when absent or not a number.
    std::int32_t ReadInteger(const QString& section, const QString& key, std::int32_t def) const;
    void WriteInteger(const QString& section, const QString& key, std::int32_t value);
    QStringList ReadSection(const QString& section) const;
    QStringList ReadSections() const;
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    virtual void EraseSection(const QString& section);
    virtual void DeleteKey(const QString& section, const QString& key);

protected:
    // Called after every change of the document.
    virtual void Changed() {}
    // Turns the stored raw value into the value read.
    virtual QString ValueRead(const QString& raw) const { return raw; }

    TIniDocument FDocument;

private:
    QString FFileName;
};

// An INI file on disk with the behaviour of the system's profile files.
class TIniFile : public TCustomIniFile {
public:
    // Reads the file when it exists; raises EIniFileException when it exists but cannot be read.
    explicit TIniFile(const QString& fileName);
    ~TIniFile() override;

    // Writes the document to the file now: into a temporary file in the same folder, renamed
    // over the old one. Raises EIniFileException when that fails; the old file then stays.
    void UpdateFile();
    // Inside an update bracket changes are collected and written once when it closes
    // (EndUpdate writes when something changed; it raises as UpdateFile does).
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();

    TTextEncoding Encoding() const { return FEncoding; }

protected:
    void Changed() override;
    QString ValueRead(const QString& raw) const override;

private:
    int FUpdateCount = 0;
    bool FPending = false;
    TTextEncoding FEncoding = TTextEncoding::Utf8;
    QString FLineBreak = QStringLiteral("\n");
};

// Opens `fileName` and runs `write` inside one update bracket, so the file is written once. When
// `write` raises, what it changed is still written and its error is the one raised.
void UpdateIniFile(const QString& fileName, const std::function<void(TIniFile&)>& write);

// An INI document held in memory, as the playlist readers parse PLS and WSX files: values are
// taken as they stand (no quotes removed).
class TMemIniFile : public TCustomIniFile {
public:
    explicit TMemIniFile(const QStringList& lines = {}, const QString& fileName = {});
    void SetStrings(const QStringList& lines) { FDocument.SetLines(lines); }
    QStringList GetStrings() const { return FDocument.Lines(); }
};

// Removes one pair of matching enclosing double or single quotes.
QString RemoveEnclosingQuotes(const QString& value);
