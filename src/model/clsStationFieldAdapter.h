#pragma once
// Uniform access to the fields of a station by TStationField: the text of a field, whether it is
// empty, and the joined text of a set of fields. Descendants may change how single values are
// formatted. Main thread only.

#include "clsStation.h"

class TStationFieldAdapter {
public:
    // The adapter does not own the station and may be pointed at one station after another.
    explicit TStationFieldAdapter(const TStation* aStation = nullptr) : FStation(aStation) {}
    virtual ~TStationFieldAdapter() = default;

    const TStation* Station() const { return FStation; }
    void SetStation(const TStation* value) { FStation = value; }

    virtual QString ClassName() const { return QStringLiteral("TStationFieldAdapter"); }

    // Raise EFieldConversionError for a value outside TStationField, and ERadioError when no
    // station is set.
    QString FieldAsText(TStationField field) const;
    bool FieldIsEmpty(TStationField field) const;
    // FieldAsText of every field of the set in field order, empty texts left out, joined by
    // `delim`.
    QString FieldSet(TStationFields fields, const QString& delim) const;

    // Display name of the station's user mode (sfUserMode) or status (sfStatus); any other field
    // raises EFieldConversionError.
    virtual QString EnumAsText(TStationField field) const;

protected:
    virtual QString StringAsText(const QString& value) const { return value; }
    virtual QString IntegerAsText(std::int64_t value) const { return QString::number(value); }
    virtual QString BooleanAsText(bool value) const;       // "Yes" / "No"
    virtual QString DateTimeAsText(TDateTime value) const; // "YYYY-MM-DD HH:NN:SS"

private:
    const TStation& Checked() const;
    const TStation* FStation;
};
