#pragma once
// What the station catalogue file holds: engine settings of a new file, the schema statements,
// the header keys and their value formats, and the small encodings shared by readers and writers.

#include "glbDecl.h"

#include <QString>
#include <QStringList>
#include <array>

// Keys of the [radio] header table.
enum class THeaderKey {
    hkDatabaseID,
    hkDateCreated,
    hkDateUpdated,
    hkDBVersion,
    hkNote,
    hkLastStationUID
};
using enum THeaderKey;
constexpr int HeaderKeyCount = 6;

// The key text of each THeaderKey.
QString HeaderKeyName(THeaderKey key);
// Every key in the order of the enumeration.
const std::array<THeaderKey, HeaderKeyCount>& AllHeaderKeys();

// Values written when a database is generated.
inline constexpr char16_t DefaultDatabaseID[] = u"Quorvanel Radio";
inline constexpr char16_t DefaultDatabaseNote[] = u"Quorvanel Radio database";

// The engine settings of a new file, in the order they must be applied (before any table).
const QStringList& NewFileSettingStatements();

// The schema: the statements that build an empty catalogue, in order, run in one transaction.
constexpr int SchemaStatementCount = 20;
const QStringList& SchemaStatements();

// Settings every connection applies to itself after opening.
inline constexpr char16_t ConnectionCaseInsensitiveLike[] = u"PRAGMA case_sensitive_like=0;";
inline constexpr char16_t ConnectionCacheSize[] = u"PRAGMA cache_size=5000;";

// "YYYY-MM-DD HH:NN:SS" of a day-number timestamp (days since 1899-12-30 00:00 local time,
// fraction = time of day). Header dates are only stored and shown, never parsed.
QString DateTimeToHeaderStr(double value);
// The current local time as a day-number timestamp.
double NowAsDayNumber();

// The integer stored in sources.result.
inline Integer TaskResultToInteger(TTaskResult result) {
    return Integer(result);
}
// The integer written to user.isfavorite.
constexpr std::array<Integer, 2> FavoriteFlagValues = {0, 1};
inline Integer FavoriteFlagValue(bool isFavorite) {
    return FavoriteFlagValues[isFavorite ? 1 : 0];
}

// The literal list of task results that count as a permanent error of a source.
inline constexpr char16_t PermanentErrorResults[] = u"(1, 2, 3, 4, 5)";

// Packing of a station's last volume in history.lastvolume: bits 0-15 the global position,
// bits 16-31 the channel position; reading clamps each half to 0..100.
inline Integer PackVolume(int globalPosition, int channelPosition) {
    return Integer((Cardinal(channelPosition) << 16) | (Cardinal(globalPosition) & 0xffff));
}
inline int UnpackGlobalVolume(Integer packed) {
    const int v = int(Cardinal(packed) & 0xffff);
    return v > 100 ? 100 : v;
}
inline int UnpackChannelVolume(Integer packed) {
    const int v = int(Cardinal(packed) >> 16);
    return v > 100 ? 100 : v;
}
