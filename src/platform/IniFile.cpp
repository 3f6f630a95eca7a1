/*
 * Keeps INI text as a list of parsed lines, so that writing one setting leaves comments, blank
 * lines, order and the spelling of everything else as they were. TIniDocument parses each raw line
 * into a section header, a key=value pair or other text, and answers lookups through an index
 * built lazily and rebuilt after each edit; names compare trimmed and case-folded, and lookups see
 * only the first section of a name and the first pair of a key in it. TCustomIniFile maps typed
 * reads and writes onto the document and calls Changed only when the text really changed. TIniFile
 * loads a file keeping its encoding and line break and writes the whole file back on each change,
 * or once at the outermost EndUpdate; UpdateIniFile wraps such a batch.
 */
#include "IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// " Main " and "MAIN" name the same section.
QString Fold(const QString& name) {
    return name.trimmed().toCaseFolded();
}

// Stored names come from single lines and so never contain '\n', which keeps the joined key from
// matching a different section and key split.
QString PairKey(const QString& foldedSection, const QString& foldedKey) {
    return foldedSection + QLatin1Char('\n') + foldedKey;
}

// Line breaks inside a name or value would split the line and make up keys of their own.
QString SingleLine(const QString& text) {
    QString result = text;
    result.replace(QLatin1Char('\r'), QLatin1Char(' '));
    result.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return result;
}

// Returns -1 for non-hex characters; the caller also rejects digits not below its base, so "a"
// fails in decimal.
int HexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

// Accepts an optional sign, then "$" or "0x" for hexadecimal, then digits with no spaces between;
// anything else gives nullopt so the caller falls back to its default.
std::optional<std::int32_t> ParseIniInteger(const QString& text) {
    const QString s = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) {
        negative = s[i] == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < s.size() && s[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < s.size() && s[i] == QLatin1Char('0') &&
               (s[i + 1] == QLatin1Char('x') || s[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    // A lone "-", "$" or "0x" has no digits.
    if (i >= s.size())
        return std::nullopt;
    std::uint64_t value = 0;
    for (; i < s.size(); ++i) {
        const int d = HexDigit(s[i]);
        if (d < 0 || d >= base)
            return std::nullopt;
        value = value * base + d;
        // Checked after each digit, so the value never leaves 32 bits: "$100000000" fails.
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    // Hexadecimal is a bit pattern: "$FFFFFFFF" gives -1, "-$1" gives -1 and "-$FFFFFFFF" gives 1.
    if (base == 16) {
        // Hexadecimal covers the whole 32-bit pattern, as the platform reads it.
        const auto bits = static_cast<std::uint32_t>(value);
        const auto result = static_cast<std::int32_t>(bits);
        return negative ? static_cast<std::int32_t>(0u - bits) : result;
    }
    if (negative) {
        // "-2147483648" is allowed; one more fails.
        if (value > 0x80000000ull)
            return std::nullopt;
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(value));
    }
    // "2147483648" fails rather than wrapping.
    if (value > 0x7FFFFFFFull)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Only a matching pair is removed: "\"a\"" gives "a", "\"a'" and a lone quote stay as they are,
// and "''" gives an empty value.
QString RemoveEnclosingQuotes(const QString& value) {
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

// ---------------------------------------------------------------------------------------------
// TIniDocument

TIniDocument::TLine TIniDocument::ParseLine(const QString& raw) {
    // Raw keeps the exact text, indentation included, so Lines returns unchanged lines; blank
    // lines, ';' comments and lines without '=' keep the default kind and are never looked up.
    TLine line;
    line.Raw = raw;
    const QString t = raw.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')))
        return line;
    if (t.startsWith(QLatin1Char('['))) {
        // A header without ']' still opens a section: "[Main" gives "Main"; text after ']' is
        // dropped.
        const qsizetype close = t.indexOf(QLatin1Char(']'));
        line.Kind = TLineKind::Section;
        line.Name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
        return line;
    }
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return line;
    const QString key = t.left(eq).trimmed();
    if (key.isEmpty())
        return line;
    line.Kind = TLineKind::Pair;
    line.Name = key;
    // Everything after the first '=' is the value, so "a=b=c" gives key "a" and value "b=c";
    // quotes are kept here and removed on reading.
    line.Value = t.mid(eq + 1).trimmed();
    return line;
}

// Replaces every line, so the index must be rebuilt.
void TIniDocument::SetLines(const QStringList& lines) {
    FLines.clear();
    FLines.reserve(lines.size());
    for (const QString& raw : lines)
        FLines.push_back(ParseLine(raw));
    Invalidate();
}

QStringList TIniDocument::Lines() const {
    QStringList result;
    result.reserve(static_cast<qsizetype>(FLines.size()));
    for (const TLine& line : FLines)
        result.append(line.Raw);
    return result;
}

// The end is exclusive and includes trailing comments and blank lines, up to the next header or
// the end of the document.
int TIniDocument::SectionEndLine(int header) const {
    int i = header + 1;
    const int n = static_cast<int>(FLines.size());
    while (i < n && FLines[i].Kind != TLineKind::Section)
        ++i;
    return i;
}

// Only the first section of each name is indexed: in "[A]", "x=1", "[a]", "x=2" the value of A/x
// is "1", and the second block is invisible to lookups while EraseSection still removes it.
const TIniDocument::TIndex& TIniDocument::Index() const {
    if (FIndex.Valid)
        return FIndex;
    FIndex = TIndex();
    QString current;      // folded name of the section being scanned
    bool inFirst = false; // whether that section is the first occurrence of its name
    const int n = static_cast<int>(FLines.size());
    for (int i = 0; i < n; ++i) {
        const TLine& line = FLines[i];
        if (line.Kind == TLineKind::Section) {
            if (inFirst)
                FIndex.SectionEnd.insert(current, i);
            current = Fold(line.Name);
            // The pairs of a repeated section are skipped until the next header.
            inFirst = !FIndex.Sections.contains(current);
            if (inFirst)
                FIndex.Sections.insert(current, i);
        } else if (line.Kind == TLineKind::Pair && inFirst) {
            const QString k = PairKey(current, Fold(line.Name));
            // The first of duplicate keys wins.
            if (!FIndex.Pairs.contains(k))
                FIndex.Pairs.insert(k, i);
        }
    }
    // The last section runs to the end of the document.
    if (inFirst)
        FIndex.SectionEnd.insert(current, n);
    FIndex.Valid = true;
    return FIndex;
}

std::optional<QString> TIniDocument::Value(const QString& section, const QString& key) const {
    const auto it = Index().Pairs.constFind(PairKey(Fold(section), Fold(key)));
    if (it == Index().Pairs.constEnd())
        return std::nullopt;
    return FLines[*it].Value;
}

// Line breaks become spaces so a value cannot add lines of its own; the names are trimmed, and
// ParseLine trims the value when the line is rebuilt.
bool TIniDocument::SetValue(const QString& section, const QString& key, const QString& value) {
    const QString sec = SingleLine(section).trimmed();
    const QString k = SingleLine(key).trimmed();
    const QString v = SingleLine(value);
    const TIndex& index = Index();
    const QString fsec = Fold(sec);
    const auto pair = index.Pairs.constFind(PairKey(fsec, Fold(k)));
    if (pair != index.Pairs.constEnd()) {
        TLine& line = FLines[*pair];
        // The line keeps its stored name spelling but loses its spacing: "  Key = 1" becomes
        // "Key=2". False when the rebuilt text equals the old one, so writing "1" to "Key=1"
        // writes no file.
        const QString raw = line.Name + QLatin1Char('=') + v;
        if (raw == line.Raw)
            return false;
        line = ParseLine(raw);
        Invalidate();
        return true;
    }
    // A new pair uses the caller's spelling of the key.
    TLine newLine = ParseLine(k + QLatin1Char('=') + v);
    const auto header = index.Sections.constFind(fsec);
    if (header != index.Sections.constEnd()) {
        // After the section's last line that is not blank.
        int pos = index.SectionEnd.value(fsec);
        while (pos > *header + 1 && FLines[pos - 1].Raw.trimmed().isEmpty())
            --pos;
        FLines.insert(FLines.begin() + pos, newLine);
    } else {
        // A new section goes at the end, separated by one blank line unless the document is empty
        // or already ends blank.
        if (!FLines.empty() && !FLines.back().Raw.trimmed().isEmpty())
            FLines.push_back(ParseLine(QString()));
        FLines.push_back(ParseLine(QLatin1Char('[') + sec + QLatin1Char(']')));
        FLines.push_back(newLine);
    }
    Invalidate();
    return true;
}

// Lists every pair in the first section of that name, in order and with its stored spelling,
// including repeated keys.
QStringList TIniDocument::Keys(const QString& section) const {
    QStringList result;
    const TIndex& index = Index();
    const QString fsec = Fold(section);
    const auto header = index.Sections.constFind(fsec);
    if (header == index.Sections.constEnd())
        return result;
    const int end = index.SectionEnd.value(fsec);
    for (int i = *header + 1; i < end; ++i)
        if (FLines[i].Kind == TLineKind::Pair)
            result.append(FLines[i].Name);
    return result;
}

// Scans the lines directly so each name appears once, in its first spelling.
QStringList TIniDocument::Sections() const {
    QStringList result;
    QHash<QString, bool> seen;
    for (const TLine& line : FLines) {
        if (line.Kind != TLineKind::Section)
            continue;
        const QString f = Fold(line.Name);
        if (!seen.contains(f)) {
            seen.insert(f, true);
            result.append(line.Name);
        }
    }
    return result;
}

bool TIniDocument::HasSection(const QString& section) const {
    return Index().Sections.contains(Fold(section));
}

// Removes every section of that name, header through the line before the next header, comments
// included; i is not advanced after an erase because the next header has moved to i.
bool TIniDocument::EraseSection(const QString& section) {
    const QString fsec = Fold(section);
    bool erased = false;
    for (int i = 0; i < static_cast<int>(FLines.size());) {
        if (FLines[i].Kind == TLineKind::Section && Fold(FLines[i].Name) == fsec) {
            const int end = SectionEndLine(i);
            FLines.erase(FLines.begin() + i, FLines.begin() + end);
            erased = true;
        } else {
            ++i;
        }
    }
    if (erased)
        Invalidate();
    return erased;
}

// Only the pair that lookups see is removed; a later duplicate of that key in the same section
// then becomes the visible one.
bool TIniDocument::DeleteKey(const QString& section, const QString& key) {
    const auto it = Index().Pairs.constFind(PairKey(Fold(section), Fold(key)));
    if (it == Index().Pairs.constEnd())
        return false;
    FLines.erase(FLines.begin() + *it);
    Invalidate();
    return true;
}

// ---------------------------------------------------------------------------------------------
// TCustomIniFile

QString TCustomIniFile::ReadString(const QString& section, const QString& key,
                                   const QString& def) const {
    // ValueRead lets TIniFile strip quotes; the default is used only when the key is absent, and
    // an empty value returns "".
    const std::optional<QString> raw = FDocument.Value(section, key);
    return raw ? ValueRead(*raw) : def;
}

void TCustomIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    if (FDocument.SetValue(section, key, value))
        Changed();
}

// An absent key, unparsable text and an out-of-range number all give the default.
std::int32_t TCustomIniFile::ReadInteger(const QString& section, const QString& key,
                                         std::int32_t def) const {
    const std::optional<QString> raw = FDocument.Value(section, key);
    if (!raw)
        return def;
    return ParseIniInteger(ValueRead(*raw)).value_or(def);
}

void TCustomIniFile::WriteInteger(const QString& section, const QString& key, std::int32_t value) {
    // Always writes decimal, so -5 is stored as "-5" and never in hexadecimal.
    WriteString(section, key, QString::number(value));
}

QStringList TCustomIniFile::ReadSection(const QString& section) const {
    return FDocument.Keys(section);
}

QStringList TCustomIniFile::ReadSections() const {
    return FDocument.Sections();
}

bool TCustomIniFile::SectionExists(const QString& section) const {
    return FDocument.HasSection(section);
}

bool TCustomIniFile::ValueExists(const QString& section, const QString& key) const {
    return FDocument.Value(section, key).has_value();
}

void TCustomIniFile::EraseSection(const QString& section) {
    if (FDocument.EraseSection(section))
        Changed();
}

void TCustomIniFile::DeleteKey(const QString& section, const QString& key) {
    if (FDocument.DeleteKey(section, key))
        Changed();
}

// ---------------------------------------------------------------------------------------------
// TIniFile

TIniFile::TIniFile(const QString& fileName) : TCustomIniFile(fileName) {
    // A file that does not exist gives an empty document; the file is created on the first write.
    QFile file(fileName);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly))
        throw EIniFileException(
            TLocalText("TPlatform", "Unable to read %1: %2").arg(fileName, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EIniFileException(
            TLocalText("TPlatform", "Unable to read %1: %2").arg(fileName, file.errorString()));
    TDecodedText decoded = DecodeText(bytes);
    FEncoding = decoded.Encoding;
    // The line break is taken from the first break only; if it is not CRLF, FLineBreak keeps its
    // initial value.
    const qsizetype lf = decoded.Text.indexOf(QLatin1Char('\n'));
    if (lf > 0 && decoded.Text[lf - 1] == QLatin1Char('\r'))
        FLineBreak = QStringLiteral("\r\n");
    QString text = decoded.Text;
    // CRLF is replaced before lone CR, so one CRLF does not become two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // With or without a final break the lines are the same; UpdateFile writes a break after every
    // line.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast(); // the break after the last line
    FDocument.SetLines(lines);
}

TIniFile::~TIniFile() = default;

void TIniFile::UpdateFile() {
    const QStringList lines = FDocument.Lines();
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += FLineBreak;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file in place.
    QSaveFile file(FileName());
    if (!file.open(QIODevice::WriteOnly))
        throw EIniFileException(TLocalText("TPlatform", "Unable to write to %1: %2")
                                    .arg(FileName(), file.errorString()));
    const QByteArray bytes = EncodeText(text, FEncoding);
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw EIniFileException(TLocalText("TPlatform", "Unable to write to %1: %2")
                                    .arg(FileName(), file.errorString()));
    if (FEncoding == TTextEncoding::Windows1252)
        FEncoding = TTextEncoding::Utf8;
    // Cleared only after a successful commit; a throw leaves the change pending for the next
    // Changed or EndUpdate.
    FPending = false;
}

// The count never drops below zero, so an extra EndUpdate is harmless; the write happens once the
// outermost update ends with changes pending.
void TIniFile::EndUpdate() {
    if (FUpdateCount > 0)
        --FUpdateCount;
    if (FUpdateCount == 0 && FPending)
        UpdateFile();
}

void TIniFile::Changed() {
    FPending = true;
    if (FUpdateCount == 0)
        UpdateFile();
}

QString TIniFile::ValueRead(const QString& raw) const {
    return RemoveEnclosingQuotes(raw);
}

// ---------------------------------------------------------------------------------------------
// TMemIniFile

TMemIniFile::TMemIniFile(const QStringList& lines, const QString& fileName)
    : TCustomIniFile(fileName) {
    FDocument.SetLines(lines);
}

// Runs write inside one update so the file is written once. If write throws, the changes made so
// far are still written by EndUpdate, and a write error there is swallowed so the caller sees the
// original exception.
void UpdateIniFile(const QString& fileName, const std::function<void(TIniFile&)>& write) {
    TIniFile ini(fileName);
    ini.BeginUpdate();
    try {
        write(ini);
    } catch (...) {
        try {
            ini.EndUpdate();
        } catch (const EIniFileException&) {
            // the first error is the one to report
        }
        throw;
    }
    ini.EndUpdate();
}
