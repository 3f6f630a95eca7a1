/*
 * Keeps the equalizer state and converts it to and from the options text. A setting's text is
 * "preamp;g1,...,g10". The station map is stored as "uid=setting" entries joined by '|'. User
 * presets are stored as "percent-encoded name=setting" entries. Every mutator that changes
 * something ends in Update, which pushes Current() through BASS_SetEqualizer and emits Changed;
 * Load does the same after reading.
 */
#include "clsEqualizer.h"

#include "bassEffects.h"
#include "clsExtraOptions.h"

#include <QCoreApplication>
#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace {

// Builds a built-in preset's setting; an empty gain list gives ten zero gains.
TEqualizerSetting Setting(float preamp, std::array<float, 10> gains) {
    TEqualizerSetting s;
    s.Preamp = preamp;
    s.Gains = gains;
    return s;
}

float ClampDb(float db) {
    // Limits a value to the library's range, BASS_EQ_MIN_GAIN to BASS_EQ_MAX_GAIN.
    return std::clamp(db, BASS_EQ_MIN_GAIN, BASS_EQ_MAX_GAIN);
}

const QChar kEntrySeparator = QLatin1Char('|');
const QChar kKeySeparator = QLatin1Char('=');

} // namespace

bool TEqualizerSetting::IsFlat() const {
    // Exact comparison with zero; any nonzero value, however small, makes the setting not flat.
    return Preamp == 0 && std::all_of(Gains.begin(), Gains.end(), [](float g) { return g == 0; });
}

QString TEqualizerSetting::ToText() const {
    QStringList gains;
    // At most four significant digits, e.g. 1.23456 becomes "1.235", so a round trip through text
    // can lose precision.
    for (float g : Gains)
        gains << QString::number(double(g), 'g', 4);
    return QString::number(double(Preamp), 'g', 4) + QLatin1Char(';') +
           gains.join(QLatin1Char(','));
}

std::optional<TEqualizerSetting> TEqualizerSetting::FromText(const QString& text) {
    // E.g. "-4;6,6,5,3,1,0,0,0,0,0" splits into two parts, and the second yields exactly ten
    // gains; any other count rejects the whole text.
    const QStringList parts = text.split(QLatin1Char(';'));
    if (parts.size() != 2)
        return std::nullopt;
    const QStringList gains = parts[1].split(QLatin1Char(','));
    if (gains.size() != Bands)
        return std::nullopt;
    TEqualizerSetting s;
    bool ok = false;
    // toFloat returns 0 on failure, so clamping first does no harm: ok is still false and the text
    // is rejected.
    s.Preamp = ClampDb(parts[0].trimmed().toFloat(&ok));
    if (!ok)
        return std::nullopt;
    for (int band = 0; band < Bands; ++band) {
        s.Gains[std::size_t(band)] = ClampDb(gains[band].trimmed().toFloat(&ok));
        if (!ok)
            return std::nullopt;
    }
    return s;
}

QString TEqualizerPreset::DisplayName() const {
    // Built-in names are looked up in the "TEqualizer" translation context; user names are shown
    // as saved.
    return BuiltIn ? QCoreApplication::translate("TEqualizer", Name.toUtf8().constData()) : Name;
}

const QList<TEqualizerPreset>& TEqualizer::BuiltInPresets() {
    // bands: 30, 60, 120, 240, 480 Hz, 1, 2, 4, 8, 16 kHz; a boost comes with a lower
    // pre-amplifier so that loud passages do not clip
    static const QList<TEqualizerPreset> presets{
        {QT_TRANSLATE_NOOP("TEqualizer", "Flat"), Setting(0, {}), true},
        {QT_TRANSLATE_NOOP("TEqualizer", "Bass"), Setting(-4, {6, 6, 5, 3, 1, 0, 0, 0, 0, 0}),
         true},
        {QT_TRANSLATE_NOOP("TEqualizer", "Treble"), Setting(-4, {0, 0, 0, 0, 0, 1, 3, 5, 6, 6}),
         true},
        {QT_TRANSLATE_NOOP("TEqualizer", "Voice"), Setting(-3, {-6, -4, -2, 1, 3, 4, 4, 2, 0, -2}),
         true},
        {QT_TRANSLATE_NOOP("TEqualizer", "Classical"),
         Setting(0, {0, 0, 0, 0, 0, 0, -2, -3, -3, -5}), true},
        {QT_TRANSLATE_NOOP("TEqualizer", "Rock"), Setting(-4, {5, 4, 2, -2, -3, -1, 2, 4, 5, 5}),
         true},
        {QT_TRANSLATE_NOOP("TEqualizer", "Pop"), Setting(-2, {-1, 1, 3, 4, 3, 0, -1, -1, -1, -1}),
         true},
        {QT_TRANSLATE_NOOP("TEqualizer", "Dance"), Setting(-4, {7, 5, 2, 0, 0, -2, -3, -3, 0, 0}),
         true},
        {QT_TRANSLATE_NOOP("TEqualizer", "Loudness"),
         Setting(-4, {6, 4, 0, 0, -2, 0, -1, -3, 4, 2}), true},
    };
    return presets;
}

TEqualizer::TEqualizer(QObject* parent) : QObject(parent) {}

void TEqualizer::Load(const TExtraOptions& options) {
    FEnabled = options.EqualizerEnabled();
    FPerStation = options.EqualizerPerStation();
    // A missing or unreadable setting text, including the empty text Store writes for a flat
    // setting, gives a flat global setting.
    FGlobal = TEqualizerSetting::FromText(options.EqualizerSetting()).value_or(TEqualizerSetting());
    FStations.clear();
    for (const QString& entry :
         options.EqualizerStations().split(kEntrySeparator, Qt::SkipEmptyParts)) {
        // An entry without '=' gives at = -1 and fails the at > 0 check. For
        // "42=-4;6,6,5,3,1,0,0,0,0,0", uid is 42; uid 0 is refused because 0 means no station.
        const qsizetype at = entry.indexOf(kKeySeparator);
        bool ok = false;
        const unsigned uid = entry.left(at).toUInt(&ok);
        const auto setting = TEqualizerSetting::FromText(entry.mid(at + 1));
        if (at > 0 && ok && uid != 0 && setting)
            FStations.insert(uid, *setting);
    }
    FUserPresets.clear();
    for (const QString& entry :
         options.EqualizerPresets().split(kEntrySeparator, Qt::SkipEmptyParts)) {
        const qsizetype at = entry.indexOf(kKeySeparator);
        // Reverses the percent-encoding Store applies, so names containing '|' or '=' survive.
        const QString name = QUrl::fromPercentEncoding(entry.left(at).toUtf8());
        const auto setting = TEqualizerSetting::FromText(entry.mid(at + 1));
        if (at > 0 && !name.isEmpty() && setting)
            FUserPresets.append({name, *setting, false});
    }
    // Pushes the loaded state to the library and notifies listeners, even if nothing differs from
    // before.
    Apply();
    Q_EMIT Changed();
}

void TEqualizer::Store(TExtraOptions& options) const {
    options.SetEqualizerEnabled(FEnabled);
    options.SetEqualizerPerStation(FPerStation);
    // A flat global setting is written as empty text, which Load turns back into a flat one.
    options.SetEqualizerSetting(FGlobal.IsFlat() ? QString() : FGlobal.ToText());
    QStringList stations;
    for (auto it = FStations.begin(); it != FStations.end(); ++it)
        stations << QString::number(it.key()) + kKeySeparator + it.value().ToText();
    options.SetEqualizerStations(stations.join(kEntrySeparator));
    QStringList presets;
    // the name is percent-encoded: it may hold the separators
    for (const TEqualizerPreset& p : FUserPresets)
        presets << QString::fromLatin1(QUrl::toPercentEncoding(p.Name)) + kKeySeparator +
                       p.Setting.ToText();
    options.SetEqualizerPresets(presets.join(kEntrySeparator));
}

void TEqualizer::SetEnabled(bool value) {
    if (FEnabled == value)
        return;
    FEnabled = value;
    Update();
}

void TEqualizer::SetPerStation(bool value) {
    if (FPerStation == value)
        return;
    FPerStation = value;
    Update();
}

void TEqualizer::SetStation(unsigned uid) {
    if (FStation == uid)
        return;
    FStation = uid;
    Update();
}

TEqualizerSetting TEqualizer::Current() const {
    if (FPerStation && FStation != 0) {
        auto it = FStations.find(FStation);
        if (it != FStations.end())
            return it.value();
    }
    return FGlobal;
}

bool TEqualizer::StationHasOwn() const {
    return FStation != 0 && FStations.contains(FStation);
}

void TEqualizer::SetCurrent(const TEqualizerSetting& setting) {
    TEqualizerSetting s = setting;
    s.Preamp = ClampDb(s.Preamp);
    for (float& g : s.Gains)
        g = ClampDb(g);
    // Returns early only when nothing would change. A per-station listener whose station has no
    // own setting still gets an entry here, even for values equal to the global ones, which pins
    // the station to them.
    if (s == Current() && (!FPerStation || FStation == 0 || StationHasOwn()))
        return;
    if (FPerStation && FStation != 0)
        FStations.insert(FStation, s);
    else
        FGlobal = s;
    Update();
}

QList<TEqualizerPreset> TEqualizer::Presets() const {
    return BuiltInPresets() + FUserPresets;
}

bool TEqualizer::SavePreset(const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return false;
    // Refused if it equals a built-in name, untranslated or translated, ignoring case.
    for (const TEqualizerPreset& p : BuiltInPresets())
        if (trimmed.compare(p.Name, Qt::CaseInsensitive) == 0 ||
            trimmed.compare(p.DisplayName(), Qt::CaseInsensitive) == 0)
            return false;
    const TEqualizerPreset preset{trimmed, Current(), false};
    // Replacement needs an exact, case-sensitive name match; otherwise a new preset is appended.
    for (TEqualizerPreset& p : FUserPresets)
        if (p.Name == trimmed) {
            p = preset;
            Update();
            return true;
        }
    FUserPresets.append(preset);
    Update();
    return true;
}

bool TEqualizer::DeletePreset(const QString& name) {
    // Only user presets live in this list, so a built-in name removes nothing and returns false.
    const qsizetype removed =
        FUserPresets.removeIf([&](const TEqualizerPreset& p) { return p.Name == name; });
    if (removed)
        Update();
    return removed > 0;
}

QString TEqualizer::MatchingPreset() const {
    const TEqualizerSetting current = Current();
    // First match wins, built-ins first; a flat setting therefore reports "Flat". The untranslated
    // Name is returned.
    for (const TEqualizerPreset& p : Presets())
        if (p.Setting == current)
            return p.Name;
    return {};
}

void TEqualizer::Apply() const {
    BASS_EQUALIZER eq;
    const TEqualizerSetting s = Current();
    // When disabled, the gains are still sent together with Enabled false.
    eq.Enabled = FEnabled ? BASS_TRUE : BASS_FALSE;
    eq.Preamp = s.Preamp;
    for (int band = 0; band < BASS_EQ_BANDS; ++band)
        eq.Gains[band] = s.Gains[std::size_t(band)];
    BASS_SetEqualizer(&eq);
}

void TEqualizer::Update() {
    Apply();
    Q_EMIT Changed();
}
