#pragma once
// Vocabulary shared by the subsystems: error classes, the small enumerations that travel
// between them, the small value types several subsystems store or pass, and a few text
// functions. The enumerations carry run-time names (Q_ENUM_NS) so the settings engine can store
// them by name. Pure values and functions; safe on any thread.

#include "Exception.h"
#include "glbDateTime.h"

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

using Cardinal = std::uint32_t;
using Integer = std::int32_t;

class EGFException : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EGFException"); }
    static EGFException CreateLoc(const QString& msg) { return EGFException(msg); }
};

QR_DECLARE_EXCEPTION(ERadioError, EGFException)
QR_DECLARE_EXCEPTION(ERadioInitError, ERadioError)
QR_DECLARE_EXCEPTION(ERadioBassError, ERadioError)
QR_DECLARE_EXCEPTION(ERadioDBError, ERadioError)
QR_DECLARE_EXCEPTION(ERadioThreadError, ERadioError)
QR_DECLARE_EXCEPTION(EFieldConversionError, ERadioError)
QR_DECLARE_EXCEPTION(EFilesystemError, ERadioError)
QR_DECLARE_EXCEPTION(EXmlError, ERadioError)
QR_DECLARE_EXCEPTION(ERadioInternalError, ERadioError)
QR_DECLARE_EXCEPTION(EVolumeError, ERadioError)
QR_DECLARE_EXCEPTION(EExpressionError, ERadioError)

namespace RadioDecl {
Q_NAMESPACE

enum TNotifyStatus { nsInfo, nsWarning, nsError };
Q_ENUM_NS(TNotifyStatus)

enum TTaskResult {
    trOK,
    trException,
    trSocketError,
    trHttpError,
    trOtherNetworkError,
    trBassError,
    trRedirectionNotHandled,
    trSystemError,
    trInternalError
};
Q_ENUM_NS(TTaskResult)

enum TSearchMode { smBasic, smAdvanced };
Q_ENUM_NS(TSearchMode)

enum THistoryPreference { hpMostRecent, hpMostPlayed, hpLongestPlayed };
Q_ENUM_NS(THistoryPreference)

enum TBitratePreference { bpHighest, bpMedium, bpLowest };
Q_ENUM_NS(TBitratePreference)

enum TTimerFunc { tmrTrackTime = 0x1, tmrVUMeter = 0x2 };
Q_DECLARE_FLAGS(TTimerFuncs, TTimerFunc)
Q_FLAG_NS(TTimerFuncs)

enum TPlaylistFormat { plNone, plM3u, plPls, plAsx, plWax, plWsx, plWpl };
Q_ENUM_NS(TPlaylistFormat)

enum TVolumeMode { vmGlobal, vmChannel };
Q_ENUM_NS(TVolumeMode)

} // namespace RadioDecl

Q_DECLARE_OPERATORS_FOR_FLAGS(RadioDecl::TTimerFuncs)

using RadioDecl::TBitratePreference;
using RadioDecl::THistoryPreference;
using RadioDecl::TNotifyStatus;
using RadioDecl::TPlaylistFormat;
using RadioDecl::TSearchMode;
using RadioDecl::TTaskResult;
using RadioDecl::TTimerFunc;
using RadioDecl::TTimerFuncs;
using RadioDecl::TVolumeMode;
using enum RadioDecl::TNotifyStatus;
using enum RadioDecl::TTaskResult;
using enum RadioDecl::TSearchMode;
using enum RadioDecl::THistoryPreference;
using enum RadioDecl::TBitratePreference;
using enum RadioDecl::TTimerFunc;
using enum RadioDecl::TPlaylistFormat;
using enum RadioDecl::TVolumeMode;

// ---- Display names -------------------------------------------------------------------------

// The entry of a constant name table for an enumeration value; empty outside the table.
template <std::size_t N>
QString NameFromTable(const std::array<const char*, N>& names, int value) {
    if (value < 0 || std::size_t(value) >= N)
        return QString();
    return QString::fromLatin1(names[std::size_t(value)]);
}

// Raises EListError "List index out of bounds (<index>)" unless 0 <= index < count.
inline void CheckListIndex(Integer index, Integer count) {
    if (index < 0 || index >= count)
        throw EListError(TLocalText("TPlatform", "List index out of bounds (%1)").arg(index));
}

QString TaskResultDisplayName(TTaskResult value); // "OK", "Exception", "Socket error", ...
QString SearchModeDisplayName(TSearchMode value); // "Basic", "Advanced"

// ---- Events --------------------------------------------------------------------------------

// `sender` identifies the object that raised the event; it is only compared, never used.
using TStationSelectedEvent = std::function<void(const void* sender, Cardinal uid)>;
using TProgressEvent = std::function<void(const void* sender, Integer current, Integer max)>;

// ---- Elapsed-playback clock of the main window ---------------------------------------------

struct TTimerRec {
    Cardinal LastTicks = 0;               // tick count at the last timer event
    TDateTime PlaybackStartDT = 0;        // local time when playback started
    Cardinal LastPlaybackSecondCount = 0; // seconds since the start already shown
    Cardinal PlaybackSec = 0;
    Cardinal PlaybackMin = 0;
    Cardinal PlaybackHr = 0;
};

// Zeroes the counters and stamps the start with `now`.
void InitTimerRec(TTimerRec& rec, TDateTime now = Now());
// One second passes: seconds roll into minutes, minutes into hours; hours are unbounded.
void AdvanceTimerRec(TTimerRec& rec);
// Advances once for each second from LastPlaybackSecondCount + 1 up to `seconds` (none when
// `seconds` is smaller) and records `seconds` as shown; late timer events are caught up this way.
void CatchUpTimerRec(TTimerRec& rec, Cardinal seconds);
// The clock as "HH:MM:SS" (two digits at least each).
QString TimerRecText(const TTimerRec& rec);

// ---- Volumes -------------------------------------------------------------------------------

// A volume in percent, always 0..100.
class TVolume {
public:
    Integer Position() const { return FPosition; }
    void SetPosition(Integer value); // clamped to 0..100
    // position := fraction x 100 rounded to the nearest integer (halves to even), clamped.
    void SetFraction(double fraction);
    double Fraction() const { return FPosition / 100.0; }
    bool operator==(const TVolume&) const = default;

private:
    Integer FPosition = 0;
};

// The global and the stream volume together. Packed form: global position in the low 16 bits,
// channel position in the high 16 bits; the packed value 0 means "no volume stored".
class TCompoundVolume {
public:
    TCompoundVolume() = default;
    TCompoundVolume(Integer globalPosition, Integer channelPosition);
    static TCompoundVolume FromPacked(Cardinal packed);

    const TVolume& GlobalVolume() const { return FGlobalVolume; }
    TVolume& GlobalVolume() { return FGlobalVolume; }
    const TVolume& ChannelVolume() const { return FChannelVolume; }
    TVolume& ChannelVolume() { return FChannelVolume; }

    Cardinal Packed() const;
    // Sets each position from its 16 bits, clamped to 0..100.
    void SetPacked(Cardinal packed);
    bool operator==(const TCompoundVolume&) const = default;

private:
    TVolume FGlobalVolume;
    TVolume FChannelVolume;
};

// ---- Versions ------------------------------------------------------------------------------

struct TVersion {
    Integer Major = 0;
    Integer Minor = 0;
    Integer Release = 0;
    Integer Build = 0;

    // Splits at "."; each of the four parts in turn, "0" when missing, a non-number giving 0.
    static TVersion Parse(const QString& text);
    QString ShortText() const; // "%d.%d"
    QString FullText() const;  // "%d.%d.%d.%d"
    bool operator==(const TVersion&) const = default;
};

// ---- Playlist formats and addresses --------------------------------------------------------

// The format named by the extension of the address's last segment (see the .cpp for the rule).
TPlaylistFormat PlaylistFormatFromLocation(const QString& location);
QString PlaylistFormatName(TPlaylistFormat format); // "none", "m3u", "pls", ...

// True when `text` begins with "http://", "https://" or "mms://", letter case ignored.
bool IsStreamUrl(const QString& text);

// "" when `value` is empty, otherwise "(" + caption + ": " + value + ")".
QString FormatMoreInfo(const QString& caption, const QString& value);

// Removes leading and trailing characters up to U+0020 (blanks and control characters).
QString TrimBlanks(const QString& text);
