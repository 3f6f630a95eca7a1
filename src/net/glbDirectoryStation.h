#pragma once
// Stations of the community station directory as its JSON answers describe them: the parser
// (outside input: every field is checked and capped), the address check, and the answer of the
// click counter. Threading: plain values and pure functions, any thread.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

// One station of the directory, its fields as the directory names them (already checked).
struct TDirectoryStation {
    QString StationUuid; // lower-case UUID, never empty
    QString ChangeUuid;  // lower-case UUID or empty
    QString Name;
    QString Url;         // http/https or empty (then UrlResolved is set)
    QString UrlResolved; // http/https or empty
    QString Homepage;    // http/https or empty
    QString Favicon;     // http/https or empty
    QStringList Tags;    // trimmed, no empty ones
    QString CountryCode; // two upper-case letters or empty
    QString Country;     // the directory's own country name (kept for older answers)
    QString State;
    QString Language;      // comma list as sent
    QString LanguageCodes; // comma list as sent
    QString Codec;
    int Bitrate = 0; // kbit/s
    bool Hls = false;
    bool LastCheckOk = true;
    int Votes = 0;
    int ClickCount = 0;
    QString LastChangeTime; // ISO 8601 as sent, or empty

    // The addresses to play in order: the resolved one first, then the given one (no repeats).
    QStringList StreamAddresses() const;
    bool operator==(const TDirectoryStation&) const = default;
};

// Caps for the text fields (characters); longer values are cut, longer tag lists lose the tags
// that do not fit whole.
namespace DirectoryLimits {
constexpr int Name = 400;
constexpr int Address = 2048;
constexpr int Tags = 500;
constexpr int TagCount = 30;
constexpr int Place = 200; // state, country name
constexpr int Language = 200;
constexpr int Codec = 32;
constexpr int Bitrate = 100000;
} // namespace DirectoryLimits

struct TDirectoryParseResult {
    QList<TDirectoryStation> Stations; // in the order sent, repeated uuids left out
    int Dropped = 0;  // entries that were not stations, had no uuid or no usable address
    int Repeated = 0; // entries whose uuid came earlier in the same answer
};

// Reads a JSON array of station objects. False (with `error` set) when the document is not a
// JSON array; single bad entries are only counted in Dropped.
bool ParseDirectoryStations(const QByteArray& json, TDirectoryParseResult& result,
                            QString* error = nullptr);

// An address the player may use from the directory: absolute http or https with a host, no
// blanks or control characters, at most DirectoryLimits::Address characters.
bool IsDirectoryStreamAddress(const QString& address);

// A station uuid as the directory writes it (8-4-4-4-12 hexadecimal digits).
bool IsDirectoryUuid(const QString& text);

// The answer of the click counter: {"ok": "true", "url": ...}. True when it says ok.
bool ParseDirectoryClickAnswer(const QByteArray& json, QString* url = nullptr);
