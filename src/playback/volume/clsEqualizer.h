#pragma once
// The listener's equalizer: on or off, one setting for every station or a setting per station,
// built-in and user presets, and their text form for the options file. Every change reaches
// the audio library at once (BASS_SetEqualizer), playing streams included.
// Threading: main thread only.

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>

#include <array>
#include <optional>

class TExtraOptions;

struct TEqualizerSetting {
    static constexpr int Bands = 10;
    float Preamp = 0;                 // dB
    std::array<float, Bands> Gains{}; // dB, lowest band first

    bool operator==(const TEqualizerSetting&) const = default;
    bool IsFlat() const;
    // "preamp;g1,g2,...,g10" with dB values.
    QString ToText() const;
    // Nothing for a text that is not such a setting; values are kept within the library's range.
    static std::optional<TEqualizerSetting> FromText(const QString& text);
};

struct TEqualizerPreset {
    QString Name; // built-in presets: the untranslated name (see DisplayName)
    TEqualizerSetting Setting;
    bool BuiltIn = false;
    QString DisplayName() const;
};

class TEqualizer : public QObject {
    Q_OBJECT
public:
    static const QList<TEqualizerPreset>& BuiltInPresets();

    explicit TEqualizer(QObject* parent = nullptr);

    void Load(const TExtraOptions& options);
    void Store(TExtraOptions& options) const;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    bool PerStation() const { return FPerStation; }
    void SetPerStation(bool value);
    // The station now playing (0: none); per station, its own setting follows it.
    unsigned Station() const { return FStation; }
    void SetStation(unsigned uid);

    // The setting in force: the station's own, or the one for all stations.
    TEqualizerSetting Current() const;
    // Changes the setting in force (the station's own when set per station and one plays).
    void SetCurrent(const TEqualizerSetting& setting);
    // Whether the current station has a setting of its own.
    bool StationHasOwn() const;

    QList<TEqualizerPreset> Presets() const; // built-in ones, then the user's
    // Saves the current setting under `name` (replacing a user preset of that name); false for
    // an empty name or one of a built-in preset.
    bool SavePreset(const QString& name);
    bool DeletePreset(const QString& name);
    // The preset whose values the current setting has; empty: none.
    QString MatchingPreset() const;

Q_SIGNALS:
    // Anything changed (the window and the options file follow).
    void Changed();

private:
    void Apply() const;
    void Update();

    bool FEnabled = false;
    bool FPerStation = false;
    unsigned FStation = 0;
    TEqualizerSetting FGlobal;
    QMap<unsigned, TEqualizerSetting> FStations;
    QList<TEqualizerPreset> FUserPresets;
};
