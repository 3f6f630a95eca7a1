#pragma once
// The in-memory form of one station of the catalogue: descriptive fields, the user's own data,
// the play history and the sources. Also the station field enumeration with the display and
// column name of each field. Main thread only (the name tables may be read from any thread).

#include "clsSource.h"
#include "glbDecl.h"

#include <QObject>
#include <initializer_list>
#include <memory>

namespace StationDecl {
Q_NAMESPACE

// Origin of a station record.
enum TUserMode { umBuiltIn, umUpdated, umEdited, umAdded };
Q_ENUM_NS(TUserMode)

enum TStationStatus { ssNormal, ssHidden };
Q_ENUM_NS(TStationStatus)

// The fields of a station for display, sorting, searching and the catalogue, in this order.
enum TStationField {
    sfUID,
    sfName,
    sfWebsite,
    sfTagline,
    sfGenre,
    sfNetwork,
    sfLanguage,
    sfRegion,
    sfCountry,
    sfArea,
    sfCity,
    sfRating,
    sfUserMode,
    sfIsFavorite,
    sfStatus,
    sfMemo,
    sfDateAdded,
    sfDateLastPlayed,
    sfPlayCount,
    sfPlayTime,
    sfLastVolume,
    sfSourceCount
};
Q_ENUM_NS(TStationField)

} // namespace StationDecl

using StationDecl::TStationField;
using StationDecl::TStationStatus;
using StationDecl::TUserMode;
using enum StationDecl::TUserMode;
using enum StationDecl::TStationStatus;
using enum StationDecl::TStationField;

constexpr int StationFieldCount = sfSourceCount + 1;

// A set of station fields.
class TStationFields {
public:
    constexpr TStationFields() = default;
    constexpr TStationFields(std::initializer_list<TStationField> fields) {
        for (TStationField f : fields)
            FBits |= Bit(f);
    }
    // Every field from `first` to `last`, both included.
    static constexpr TStationFields Range(TStationField first, TStationField last) {
        TStationFields s;
        for (int f = first; f <= last; ++f)
            s.FBits |= Bit(TStationField(f));
        return s;
    }
    static constexpr TStationFields All() { return Range(sfUID, sfSourceCount); }

    constexpr bool Contains(TStationField f) const { return (FBits & Bit(f)) != 0; }
    constexpr void Include(TStationField f) { FBits |= Bit(f); }
    constexpr void Exclude(TStationField f) { FBits &= ~Bit(f); }
    constexpr bool IsEmpty() const { return FBits == 0; }
    constexpr TStationFields operator|(TStationFields other) const {
        TStationFields s;
        s.FBits = FBits | other.FBits;
        return s;
    }
    constexpr bool operator==(const TStationFields&) const = default;

private:
    static constexpr std::uint32_t Bit(TStationField f) { return std::uint32_t(1) << f; }
    std::uint32_t FBits = 0;
};

QString StationFieldDisplayName(TStationField field);    // "UID", "Name", "Website", ...
QString UserModeDisplayName(TUserMode mode);             // "Built-in", "Updated", ...
QString StationStatusDisplayName(TStationStatus status); // "Normal", "Hidden"

// Fills the column name table once; raises Exception "PrepareSqlMaps: unmapped field "<name>""
// for a field without a column. Further calls do nothing.
void PrepareSqlMaps();
// The catalogue column of a field ("suid", "name", "url", ...; "NOT_A_COLUMN" for
// sfSourceCount). Prepares the table first when that has not happened yet.
const QString& StationFieldColumnName(TStationField field);

// The user's own data about a station.
class TUserStationInfo {
public:
    Integer Rating() const { return FRating; }
    void SetRating(Integer value) { FRating = value; }
    bool IsFavorite() const { return FIsFavorite; }
    void SetIsFavorite(bool value) { FIsFavorite = value; }
    const QString& Memo() const { return FMemo; }
    void SetMemo(const QString& value) { FMemo = value; }

private:
    Integer FRating = 0;
    bool FIsFavorite = false;
    QString FMemo;
};

// Play history of a station.
class TStationHistory {
public:
    Integer PlayCount() const { return FPlayCount; }
    void SetPlayCount(Integer value) { FPlayCount = value; }
    Integer PlayTime() const { return FPlayTime; } // total seconds played
    void SetPlayTime(Integer value) { FPlayTime = value; }
    TDateTime LastPlayed() const { return FLastPlayed; } // 0 = never
    void SetLastPlayed(TDateTime value) { FLastPlayed = value; }
    const TCompoundVolume& LastVolume() const { return FLastVolume; } // packed 0 = none stored
    void SetLastVolume(const TCompoundVolume& value) { FLastVolume = value; }

private:
    Integer FPlayCount = 0;
    Integer FPlayTime = 0;
    TDateTime FLastPlayed = 0;
    TCompoundVolume FLastVolume;
};

class TStation {
public:
    explicit TStation(Cardinal aUID = 0);
    virtual ~TStation();
    TStation(const TStation&) = delete;
    TStation& operator=(const TStation&) = delete;

    Cardinal UID() const { return FUID; }
    void SetUID(Cardinal value) { FUID = value; }
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    const QString& Website() const { return FWebsite; }
    void SetWebsite(const QString& value) { FWebsite = value; }
    const QString& Tagline() const { return FTagline; }
    void SetTagline(const QString& value) { FTagline = value; }
    const QString& Network() const { return FNetwork; }
    void SetNetwork(const QString& value) { FNetwork = value; }
    const QString& Genre() const { return FGenre; }
    void SetGenre(const QString& value) { FGenre = value; }
    const QString& Country() const { return FCountry; }
    void SetCountry(const QString& value) { FCountry = value; }
    const QString& City() const { return FCity; }
    void SetCity(const QString& value) { FCity = value; }
    const QString& Region() const { return FRegion; }
    void SetRegion(const QString& value) { FRegion = value; }
    const QString& Area() const { return FArea; }
    void SetArea(const QString& value) { FArea = value; }
    const QString& Language() const { return FLanguage; }
    void SetLanguage(const QString& value) { FLanguage = value; }
    TDateTime DateAdded() const { return FDateAdded; } // 0 = unknown
    void SetDateAdded(TDateTime value) { FDateAdded = value; }
    TUserMode UserMode() const { return FUserMode; }
    void SetUserMode(TUserMode value) { FUserMode = value; }
    TStationStatus Status() const { return FStatus; }
    void SetStatus(TStationStatus value) { FStatus = value; }
    Cardinal PreferredSource() const { return FPreferredSource; } // source UID; 0 = none
    void SetPreferredSource(Cardinal value) { FPreferredSource = value; }

    // The owned parts: callers change their contents, never replace or free them.
    TUserStationInfo& UserInfo() const { return *FUserInfo; }
    TStationHistory& History() const { return *FHistory; }
    TSourceList& Sources() const { return *FSources; }

    bool StoredInDB() const { return FUID != 0; }

    // The searchable text: name, website, tagline, genre, network, language, region, country,
    // area, city and memo, empty ones left out, joined by one TAB.
    QString CacheText() const;

    // Playback of this station started at `now`: one more play, LastPlayed := now.
    void PlaybackStarted(TDateTime now = Now());
    // Playback stopped at `now`: adds the whole seconds since LastPlayed to the play time and
    // sets LastPlayed := now.
    void PlaybackStopped(TDateTime now = Now());

private:
    std::unique_ptr<TSourceList> FSources;
    std::unique_ptr<TUserStationInfo> FUserInfo;
    std::unique_ptr<TStationHistory> FHistory;
    QString FLanguage;
    TDateTime FDateAdded = 0;
    QString FName;
    QString FGenre;
    QString FNetwork;
    QString FTagline;
    Cardinal FUID = 0;
    QString FCountry;
    QString FWebsite;
    QString FArea;
    QString FCity;
    QString FRegion;
    TUserMode FUserMode = umBuiltIn;
    TStationStatus FStatus = ssNormal;
    Cardinal FPreferredSource = 0;
};

// "No station": UID 0 and the name "(no station)".
class TNullStation : public TStation {
public:
    TNullStation();
};
