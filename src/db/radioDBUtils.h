#pragma once
// What the station catalogue file holds: engine settings of a new file, the schema statements,
// the header keys and their value formats, and the small encodings shared by readers and writers.

#include "clsStation.h"
#include "glbDateTime.h"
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

// "YYYY-MM-DD HH:NN:SS" of a timestamp. Header dates are only stored and shown, never parsed.
QString DateTimeToHeaderStr(TDateTime value);

// The version of the catalogue layout this program writes; stored as "major.minor".
inline constexpr TVersion CurrentDBVersion{1, 0, 0, 0};

// Which table holds a field: main ([stations]), user, history, sources, in this order.
enum class TFieldTableGroup { ftgMain, ftgUser, ftgHistory, ftgSources };
using enum TFieldTableGroup;
constexpr int FieldTableGroupCount = 4;
const std::array<TStationFields, FieldTableGroupCount>& FieldTableGroups();

// The integer stored in sources.result.
inline Integer TaskResultToInteger(TTaskResult result) {
    return Integer(result);
}
// The integer written to user.isfavorite.
constexpr std::array<Integer, 2> FavoriteFlagValues = {0, 1};
inline Integer FavoriteFlagValue(bool isFavorite) {
    return FavoriteFlagValues[isFavorite ? 1 : 0];
}
