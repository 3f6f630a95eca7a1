/*
 * Holds the station field tables and the TStation members that are not inline. Display names come
 * from fixed tables in enumeration order. Column names are built once from ColumnOf into a static
 * table that PrepareSqlMaps or StationFieldColumnName fills on first use. TStation keeps its
 * sources, user data and history in owned parts and updates the play count, last play time and
 * total play time when playback starts and stops. CacheText uses TStationFieldAdapter to join the
 * searchable fields.
 */
#include "clsStation.h"

#include "clsStationFieldAdapter.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>

namespace {

// The names of the fields the station lists show as columns are translated there (F).
#define F(text) QT_TRANSLATE_NOOP("TStationField", text)
// Indexed by TStationField, so the order must match the enumeration and the length must equal
// StationFieldCount.
constexpr std::array<const char*, StationFieldCount> FieldDisplayNames = {
    "UID",         F("Name"),    "Website",    F("Tagline"), F("Genre"),  F("Network"),
    F("Language"), F("Region"),  F("Country"), F("Area"),    F("City"),   "Rating",
    "UserMode",    "IsFavorite", "Status",     "Memo",       "DateAdded", "DateLastPlayed",
    "PlayCount",   "PlayTime",   "LastVolume", "SourceCount"};
#undef F

constexpr std::array<const char*, 4> UserModeNames = {"Built-in", "Updated", "Edited", "Added"};
constexpr std::array<const char*, 2> StationStatusNames = {"Normal", "Hidden"};

// The catalogue column of each field; nullptr for a field that has none yet.
const char* ColumnOf(TStationField field) {
    switch (field) {
    case sfUID:
        return "suid";
    case sfName:
        return "name";
    case sfWebsite:
        return "url";
    case sfTagline:
        return "tagline";
    case sfGenre:
        return "genre";
    case sfNetwork:
        return "network";
    case sfLanguage:
        return "language";
    case sfRegion:
        return "region";
    case sfCountry:
        return "country";
    case sfArea:
        return "area";
    case sfCity:
        return "city";
    case sfRating:
        return "rating";
    case sfUserMode:
        return "usermode";
    case sfIsFavorite:
        return "isfavorite";
    case sfStatus:
        return "status";
    case sfMemo:
        return "memo";
    case sfDateAdded:
        return "dateadded";
    case sfDateLastPlayed:
        return "lastplayed";
    case sfPlayCount:
        return "playcount";
    case sfPlayTime:
        return "playtime";
    case sfLastVolume:
        return "lastvolume";
    case sfSourceCount:
        return "NOT_A_COLUMN";
    }
    // Every enumerator has a case above, so nullptr comes back only for a value outside the
    // enumeration.
    return nullptr;
}

using TColumnNames = std::array<QString, StationFieldCount>;

TColumnNames BuildColumnNames() {
    TColumnNames names;
    for (int f = 0; f < StationFieldCount; ++f) {
        const char* column = ColumnOf(TStationField(f));
        // This raises only when a field added to the enumeration has no case in ColumnOf, which
        // lets the gap show at start-up.
        if (column == nullptr)
            throw Exception(QStringLiteral("PrepareSqlMaps: unmapped field \"%1\"")
                                .arg(StationFieldDisplayName(TStationField(f))));
        names[std::size_t(f)] = QString::fromLatin1(column);
    }
    return names;
}

// Built on first use; a failure leaves it unbuilt, so the next use raises again.
const TColumnNames& ColumnNames() {
    static const TColumnNames names = BuildColumnNames();
    return names;
}

} // namespace

QString StationFieldDisplayName(TStationField field) {
    return NameFromTable(FieldDisplayNames, field);
}
QString UserModeDisplayName(TUserMode mode) {
    return NameFromTable(UserModeNames, mode);
}
QString StationStatusDisplayName(TStationStatus status) {
    return NameFromTable(StationStatusNames, status);
}

// Called for its side effect: an unmapped field raises here instead of at the first column lookup.
void PrepareSqlMaps() {
    (void)ColumnNames();
}

const QString& StationFieldColumnName(TStationField field) {
    static const QString none;
    // An out-of-range value gets a shared empty string and never touches the table.
    if (field < 0 || field >= StationFieldCount)
        return none;
    return ColumnNames()[std::size_t(field)];
}

// ---- TStation ------------------------------------------------------------------------------

TStation::TStation(Cardinal aUID)
    : FSources(std::make_unique<TSourceList>()), FUserInfo(std::make_unique<TUserStationInfo>()),
      FHistory(std::make_unique<TStationHistory>()), FUID(aUID) {}

// Frees the owned parts in this fixed order before the other members are destroyed.
TStation::~TStation() {
    FSources.reset();
    FHistory.reset();
    FUserInfo.reset();
}

QString TStation::CacheText() const {
    const TStationFieldAdapter adapter(this);
    // Fields sfName to sfCity plus sfMemo; FieldSet skips empty ones, so name "X" and genre "Jazz"
    // alone give "X\tJazz".
    return adapter.FieldSet(TStationFields::Range(sfName, sfCity) | TStationFields{sfMemo},
                            QStringLiteral("\t"));
}

void TStation::PlaybackStarted(TDateTime now) {
    FHistory->SetPlayCount(FHistory->PlayCount() + 1);
    FHistory->SetLastPlayed(now);
}

void TStation::PlaybackStopped(TDateTime now) {
    const std::int64_t ms = DateTimeToMSecs(now) - DateTimeToMSecs(FHistory->LastPlayed());
    // Measured in milliseconds and cut to whole seconds; llabs counts a `now` before LastPlayed as
    // a positive span. Example: LastPlayed 10:00:00, now 10:01:30.5 gives 90500 ms, so 90 seconds
    // are added.
    const std::int64_t seconds = std::llabs(ms) / 1000;
    const std::int64_t total = FHistory->PlayTime() + seconds;
    // The sum is computed in 64 bits and capped at INT32_MAX, so a long span cannot overflow the
    // stored total.
    FHistory->SetPlayTime(static_cast<Integer>(std::min<std::int64_t>(total, INT32_MAX)));
    FHistory->SetLastPlayed(now);
}

// UID 0 makes StoredInDB false for this station.
TNullStation::TNullStation() : TStation(0) {
    SetName(QStringLiteral("(no station)"));
}
