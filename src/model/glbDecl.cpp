/*
 * Implements the shared helpers: display-name tables indexed by enumeration ordinal, the
 * elapsed-playback clock, volume clamping and packing, version parsing and the address helpers.
 * The name tables must stay in enumeration order, because NameFromTable indexes them by ordinal
 * and returns empty text outside them.
 */
#include "glbDecl.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Shown translated through ShownStatusText (context "TStatusTexts").
#define S(text) QT_TRANSLATE_NOOP("TStatusTexts", text)
// Entries follow TTaskResult order, so a new result needs its name added at the matching place.
constexpr std::array<const char*, 9> TaskResultNames = {S("OK"),
                                                        S("Exception"),
                                                        S("Socket error"),
                                                        S("Http Error"),
                                                        S("Other network error"),
                                                        S("Bass error"),
                                                        S("Redirection failure"),
                                                        S("System error"),
                                                        S("Internal error")};
#undef S

// Shown translated in the search window (context "TRadioSearchForm").
constexpr std::array<const char*, 2> SearchModeNames = {
    QT_TRANSLATE_NOOP("TRadioSearchForm", "Basic"),
    QT_TRANSLATE_NOOP("TRadioSearchForm", "Advanced")};

// Lower case and in TPlaylistFormat order; PlaylistFormatFromLocation compares extensions against
// these names.
constexpr std::array<const char*, 7> PlaylistFormatNames = {"none", "m3u", "pls", "asx",
                                                            "wax",  "wsx", "wpl"};

Integer ClampPercent(double value) {
    if (!(value > 0.0)) // also NaN
        return 0;
    if (value > 100.0)
        return 100;
    // Truncates toward zero; SetFraction rounds before calling this.
    return static_cast<Integer>(value);
}

// Round to the nearest integer, halves to the even neighbour.
double RoundHalfEven(double value) {
    const double nearest = std::round(value); // halves away from zero
    // A half has a fractional part of exactly 0.5. So 2.5 gives 2 x round(1.25) = 2, 3.5 gives 2 x
    // round(1.75) = 4, and -2.5 gives 2 x round(-1.25) = -2.
    if (std::fabs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return nearest;
}

} // namespace

QString TaskResultDisplayName(TTaskResult value) {
    return NameFromTable(TaskResultNames, value);
}

QString SearchModeDisplayName(TSearchMode value) {
    return NameFromTable(SearchModeNames, value);
}

// ---- TTimerRec -----------------------------------------------------------------------------

void InitTimerRec(TTimerRec& rec, TDateTime now) {
    rec = TTimerRec{};
    rec.PlaybackStartDT = now;
}

void AdvanceTimerRec(TTimerRec& rec) {
    ++rec.LastPlaybackSecondCount;
    if (++rec.PlaybackSec >= 60) {
        rec.PlaybackSec = 0;
        if (++rec.PlaybackMin >= 60) {
            rec.PlaybackMin = 0;
            ++rec.PlaybackHr;
        }
    }
}

void CatchUpTimerRec(TTimerRec& rec, Cardinal seconds) {
    // Going from a count of 3 to 6 advances three times. The s != 0 test ends the loop if s wraps,
    // which keeps seconds at the largest Cardinal from looping forever.
    for (Cardinal s = rec.LastPlaybackSecondCount + 1; s <= seconds && s != 0; ++s)
        AdvanceTimerRec(rec);
    // This is also set when seconds is smaller than the last count, so the recorded count can move
    // back without the clock changing.
    rec.LastPlaybackSecondCount = seconds;
}

QString TimerRecText(const TTimerRec& rec) {
    const QChar zero(u'0');
    return QStringLiteral("%1:%2:%3")
        .arg(rec.PlaybackHr, 2, 10, zero)
        .arg(rec.PlaybackMin, 2, 10, zero)
        .arg(rec.PlaybackSec, 2, 10, zero);
}

// ---- Volumes -------------------------------------------------------------------------------

void TVolume::SetPosition(Integer value) {
    FPosition = std::clamp<Integer>(value, 0, 100);
}

void TVolume::SetFraction(double fraction) {
    // A fraction of 0.125 gives 12.5, which rounds to 12; a fraction of 1.5 gives 150, which is
    // clamped to 100.
    FPosition = ClampPercent(RoundHalfEven(fraction * 100.0));
}

TCompoundVolume::TCompoundVolume(Integer globalPosition, Integer channelPosition) {
    FGlobalVolume.SetPosition(globalPosition);
    FChannelVolume.SetPosition(channelPosition);
}

// Starts from default positions of 0; SetPacked then clamps each half.
TCompoundVolume TCompoundVolume::FromPacked(Cardinal packed) {
    TCompoundVolume v;
    v.SetPacked(packed);
    return v;
}

Cardinal TCompoundVolume::Packed() const {
    // Global 80 and channel 50 pack to (50 << 16) | 80 = 3276880. Both positions are at most 100,
    // so neither spills into the other half.
    return (Cardinal(FChannelVolume.Position()) << 16) | Cardinal(FGlobalVolume.Position());
}

void TCompoundVolume::SetPacked(Cardinal packed) {
    FGlobalVolume.SetPosition(Integer(packed & 0xFFFFu));
    // A half holding more than 100 clamps to 100 and raises no error.
    FChannelVolume.SetPosition(Integer(packed >> 16));
}

// ---- TVersion ------------------------------------------------------------------------------

TVersion TVersion::Parse(const QString& text) {
    const QStringList parts = text.split(u'.');
    Integer values[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4 && i < parts.size(); ++i) {
        bool ok = false;
        const Integer v = parts[i].trimmed().toInt(&ok, 10);
        values[i] = ok ? v : 0;
    }
    return TVersion{values[0], values[1], values[2], values[3]};
}

QString TVersion::ShortText() const {
    return QStringLiteral("%1.%2").arg(Major).arg(Minor);
}

QString TVersion::FullText() const {
    return QStringLiteral("%1.%2.%3.%4").arg(Major).arg(Minor).arg(Release).arg(Build);
}

// ---- Addresses -----------------------------------------------------------------------------

// The extension of the last segment decides: the text after the last "/", from its last "."
// on, cut at the first "?". The last "." is sought before the query is cut off, so a dot inside
// the query decides, and a "/" inside the query starts the last segment.
TPlaylistFormat PlaylistFormatFromLocation(const QString& location) {
    // Without any slash there is no last segment, and the result is plNone.
    const qsizetype slash = location.lastIndexOf(u'/');
    if (slash < 0)
        return plNone;
    const QString segment = location.mid(slash + 1).toLower();
    const qsizetype dot = segment.lastIndexOf(u'.');
    if (dot < 0)
        return plNone;
    QString ext = segment.mid(dot);
    const qsizetype query = ext.indexOf(u'?');
    if (query >= 0)
        ext.truncate(query);
    // The loop starts after plNone, so an extension ".none" never matches.
    for (int f = plM3u; f <= plWpl; ++f) {
        if (ext.compare(u'.' + PlaylistFormatName(TPlaylistFormat(f)), Qt::CaseInsensitive) == 0)
            return TPlaylistFormat(f);
    }
    return plNone;
}

QString PlaylistFormatName(TPlaylistFormat format) {
    return NameFromTable(PlaylistFormatNames, format);
}

bool IsStreamUrl(const QString& text) {
    static const char* const schemes[] = {"http://", "https://", "mms://"};
    // Only the start of the text is compared, so text with leading blanks does not count as a
    // stream address.
    return std::any_of(std::begin(schemes), std::end(schemes), [&](const char* scheme) {
        return text.startsWith(QLatin1String(scheme), Qt::CaseInsensitive);
    });
}

QString FormatMoreInfo(const QString& caption, const QString& value) {
    if (value.isEmpty())
        return QString();
    return u'(' + caption + QStringLiteral(": ") + value + u')';
}

QString TrimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first].unicode() <= 0x20)
        ++first;
    while (last > first && text[last - 1].unicode() <= 0x20)
        --last;
    // Text made only of blanks gives an empty string, because first reaches last.
    return text.mid(first, last - first);
}
