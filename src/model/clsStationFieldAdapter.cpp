/*
 * Maps each TStationField to the value held by the station the adapter points at, by a switch over
 * the enumeration. FieldAsText formats through virtual helpers, so descendants change the
 * formatting without touching the switches. FieldIsEmpty counts a field's default value as empty.
 * FieldSet runs FieldAsText over a field set. Every value-reading method starts with Checked, so
 * none of them works before a station is set.
 */
#include "clsStationFieldAdapter.h"

const TStation& TStationFieldAdapter::Checked() const {
    // ClassName is virtual, so the message names the actual adapter class.
    if (FStation == nullptr)
        throw ERadioError(TLocalText("TStatusTexts", "%1: No station assigned").arg(ClassName()));
    return *FStation;
}

QString TStationFieldAdapter::BooleanAsText(bool value) const {
    // These words are fixed English, not translated.
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

QString TStationFieldAdapter::DateTimeAsText(TDateTime value) const {
    return DateTimeToText(value);
}

QString TStationFieldAdapter::FieldAsText(TStationField field) const {
    const TStation& s = Checked();
    switch (field) {
    case sfUID:
        return IntegerAsText(s.UID());
    case sfName:
        return StringAsText(s.Name());
    case sfWebsite:
        return StringAsText(s.Website());
    case sfTagline:
        return StringAsText(s.Tagline());
    case sfGenre:
        return StringAsText(s.Genre());
    case sfNetwork:
        return StringAsText(s.Network());
    case sfLanguage:
        return StringAsText(s.Language());
    case sfRegion:
        return StringAsText(s.Region());
    case sfCountry:
        return StringAsText(s.Country());
    case sfArea:
        return StringAsText(s.Area());
    case sfCity:
        return StringAsText(s.City());
    case sfRating:
        return IntegerAsText(s.UserInfo().Rating());
    // Both go through the virtual EnumAsText, so a descendant can change how enumerated fields
    // read.
    case sfUserMode:
    case sfStatus:
        return EnumAsText(field);
    case sfIsFavorite:
        return BooleanAsText(s.UserInfo().IsFavorite());
    case sfMemo:
        return StringAsText(s.UserInfo().Memo());
    case sfDateAdded:
        return DateTimeAsText(s.DateAdded());
    case sfDateLastPlayed:
        return DateTimeAsText(s.History().LastPlayed());
    case sfPlayCount:
        return IntegerAsText(s.History().PlayCount());
    case sfPlayTime:
        return IntegerAsText(s.History().PlayTime());
    case sfLastVolume:
        return IntegerAsText(s.History().LastVolume().Packed());
    case sfSourceCount:
        return IntegerAsText(s.Sources().Count());
    }
    // Reached only for a value outside the enumeration, since every enumerator returns above.
    throw EFieldConversionError(
        TLocalText("TStatusTexts", "%1: Conversion of field \"%2\" to text is undefined")
            .arg(ClassName(), StationFieldDisplayName(field)));
}

QString TStationFieldAdapter::EnumAsText(TStationField field) const {
    const TStation& s = Checked();
    switch (field) {
    case sfUserMode:
        return UserModeDisplayName(s.UserMode());
    case sfStatus:
        return StationStatusDisplayName(s.Status());
    // Only the two enumerated fields have display names; any other field raises.
    default:
        throw EFieldConversionError(
            TLocalText("TStatusTexts", "%1: Field \"%2\" is not registered as enumerated type")
                .arg(ClassName(), StationFieldDisplayName(field)));
    }
}

// Empty means the default value: UID 0, built-in user mode, normal status, not a favourite, a zero
// date, count or volume, no sources. FieldAsText still gives "0" or "No" for most of these.
bool TStationFieldAdapter::FieldIsEmpty(TStationField field) const {
    const TStation& s = Checked();
    switch (field) {
    case sfUID:
        return s.UID() == 0;
    case sfName:
        return s.Name().isEmpty();
    case sfWebsite:
        return s.Website().isEmpty();
    case sfTagline:
        return s.Tagline().isEmpty();
    case sfGenre:
        return s.Genre().isEmpty();
    case sfNetwork:
        return s.Network().isEmpty();
    case sfLanguage:
        return s.Language().isEmpty();
    case sfRegion:
        return s.Region().isEmpty();
    case sfCountry:
        return s.Country().isEmpty();
    case sfArea:
        return s.Area().isEmpty();
    case sfCity:
        return s.City().isEmpty();
    case sfRating:
        return s.UserInfo().Rating() == 0;
    case sfUserMode:
        return s.UserMode() == umBuiltIn;
    case sfIsFavorite:
        return !s.UserInfo().IsFavorite();
    case sfStatus:
        return s.Status() == ssNormal;
    case sfMemo:
        return s.UserInfo().Memo().isEmpty();
    case sfDateAdded:
        return s.DateAdded() == 0;
    case sfDateLastPlayed:
        return s.History().LastPlayed() == 0;
    case sfPlayCount:
        return s.History().PlayCount() == 0;
    case sfPlayTime:
        return s.History().PlayTime() == 0;
    case sfLastVolume:
        return s.History().LastVolume().Packed() == 0;
    case sfSourceCount:
        return s.Sources().Count() == 0;
    }
    throw EFieldConversionError(
        TLocalText("TStatusTexts", "%1: Do not know how to test field \"%2\" for null value")
            .arg(ClassName(), StationFieldDisplayName(field)));
}

QString TStationFieldAdapter::FieldSet(TStationFields fields, const QString& delim) const {
    QString result;
    // Walks the enumeration, not the set, so the output follows field order whatever order the set
    // was built in.
    for (int f = 0; f < StationFieldCount; ++f) {
        if (!fields.Contains(TStationField(f)))
            continue;
        const QString text = FieldAsText(TStationField(f));
        // Only an empty text is skipped. Integer and Boolean fields give "0" or "No" and so still
        // appear, unless a descendant formats them as empty.
        if (text.isEmpty())
            continue;
        // The delimiter goes only between two kept texts. Name "A", empty tagline and genre "Pop"
        // give "A" + delim + "Pop".
        if (!result.isEmpty())
            result += delim;
        result += text;
    }
    return result;
}
