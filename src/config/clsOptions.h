#pragma once
// All user settings: the options object with its fourteen classic groups and the extras, loaded
// from and saved to the options INI file by the settings engines. Readers go through
// RadioOptions(), e.g. RadioOptions().Network()->TimeoutSec(). Threading: main thread; workers copy
// what they need when they are created.

#include "clsExtraOptions.h"
#include "clsOptionGroups.h"
#include "gfRTTIEngine.h"

#include <array>
#include <memory>
#include <vector>

enum class TOptionGroup {
    ogAutoUpdate,
    ogBass,
    ogDatabase,
    ogDebug,
    ogDisplay,
    ogFavoriteMenu,
    ogHistoryMenu,
    ogKeyboard,
    ogNetwork,
    ogPlayback,
    ogSearch,
    ogStartup,
    ogStateMemory,
    ogVolume,
    ogExtras, // the player's own settings, in a section after all the others
};
constexpr int OptionGroupCount = 15;

// The root section of the options file.
inline const QString OptionsRootSection = QStringLiteral("QuorvanelRadio");
// The section of the extras: not named in the root section, written after every other section.
inline const QString OptionsExtrasSection = QStringLiteral("QuorvanelRadio.Extras");

class TRadioOptions : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(TAutoUpdateOptions* AutoUpdate READ AutoUpdate WRITE SetAutoUpdate)
    Q_PROPERTY(TBassOptions* BassOptions READ BassOptions WRITE SetBassOptions)
    Q_PROPERTY(TDatabaseOptions* Database READ Database WRITE SetDatabase)
    Q_PROPERTY(TDebugOptions* Debug READ Debug WRITE SetDebug)
    Q_PROPERTY(TDisplayOptions* Display READ Display WRITE SetDisplay)
    Q_PROPERTY(TFavoriteMenuOptions* FavoritesMenu READ FavoritesMenu WRITE SetFavoritesMenu)
    Q_PROPERTY(THistoryMenuOptions* HistoryMenu READ HistoryMenu WRITE SetHistoryMenu)
    Q_PROPERTY(TKeyboardOptions* Keyboard READ Keyboard WRITE SetKeyboard)
    Q_PROPERTY(TNetworkOptions* Network READ Network WRITE SetNetwork)
    Q_PROPERTY(TPlaybackOptions* Playback READ Playback WRITE SetPlayback)
    Q_PROPERTY(TSearchOptions* Search READ Search WRITE SetSearch)
    Q_PROPERTY(TStartupOptions* Startup READ Startup WRITE SetStartup)
    Q_PROPERTY(TStateMemory* StateMemory READ StateMemory WRITE SetStateMemory)
    Q_PROPERTY(TVolumeOptions* Volume READ Volume WRITE SetVolume)
public:
    // Creates every group with its defaults.
    explicit TRadioOptions(QObject* parent = nullptr);
    ~TRadioOptions() override;

    // Every group back to its defaults, in group order.
    void ResetAll();
    // From another TRadioOptions: AssignAll; otherwise the base behaviour (which fails).
    void Assign(const TPersistent* source) override;
    void AssignAll(const TRadioOptions* source);

    // Reads the options file; nothing changes when it does not exist. Present values replace
    // the current ones through the setters, missing keys keep theirs. A value that cannot be
    // converted is handed to `onError` (once per key) and the load goes on with the next key,
    // the setting keeping its value; without a handler the first such error is raised after the
    // whole file was read. A file that exists but cannot be read raises EIniFileException.
    void LoadFromFile(const QString& optFilename, const TRTTIConversionErrorEvent& onError = {});
    // Writes every group, string values in double quotes. Raises when the file cannot be
    // written; the old file then stays as it was.
    void SaveToFile(const QString& optFilename);

    TOptions* Group(TOptionGroup group) const;

    TAutoUpdateOptions* AutoUpdate() const {
        return Get<TAutoUpdateOptions>(TOptionGroup::ogAutoUpdate);
    }
    TBassOptions* BassOptions() const { return Get<TBassOptions>(TOptionGroup::ogBass); }
    TDatabaseOptions* Database() const { return Get<TDatabaseOptions>(TOptionGroup::ogDatabase); }
    TDebugOptions* Debug() const { return Get<TDebugOptions>(TOptionGroup::ogDebug); }
    TDisplayOptions* Display() const { return Get<TDisplayOptions>(TOptionGroup::ogDisplay); }
    TFavoriteMenuOptions* FavoritesMenu() const {
        return Get<TFavoriteMenuOptions>(TOptionGroup::ogFavoriteMenu);
    }
    THistoryMenuOptions* HistoryMenu() const {
        return Get<THistoryMenuOptions>(TOptionGroup::ogHistoryMenu);
    }
    TKeyboardOptions* Keyboard() const { return Get<TKeyboardOptions>(TOptionGroup::ogKeyboard); }
    TNetworkOptions* Network() const { return Get<TNetworkOptions>(TOptionGroup::ogNetwork); }
    TPlaybackOptions* Playback() const { return Get<TPlaybackOptions>(TOptionGroup::ogPlayback); }
    TSearchOptions* Search() const { return Get<TSearchOptions>(TOptionGroup::ogSearch); }
    TStartupOptions* Startup() const { return Get<TStartupOptions>(TOptionGroup::ogStartup); }
    TStateMemory* StateMemory() const { return Get<TStateMemory>(TOptionGroup::ogStateMemory); }
    TVolumeOptions* Volume() const { return Get<TVolumeOptions>(TOptionGroup::ogVolume); }
    TExtraOptions* Extras() const { return Get<TExtraOptions>(TOptionGroup::ogExtras); }

    // Assigning a group copies its values into this object's group.
    void SetAutoUpdate(TAutoUpdateOptions* v) { AutoUpdate()->Assign(v); }
    void SetBassOptions(TBassOptions* v) { BassOptions()->Assign(v); }
    void SetDatabase(TDatabaseOptions* v) { Database()->Assign(v); }
    void SetDebug(TDebugOptions* v) { Debug()->Assign(v); }
    void SetDisplay(TDisplayOptions* v) { Display()->Assign(v); }
    void SetFavoritesMenu(TFavoriteMenuOptions* v) { FavoritesMenu()->Assign(v); }
    void SetHistoryMenu(THistoryMenuOptions* v) { HistoryMenu()->Assign(v); }
    void SetKeyboard(TKeyboardOptions* v) { Keyboard()->Assign(v); }
    void SetNetwork(TNetworkOptions* v) { Network()->Assign(v); }
    void SetPlayback(TPlaybackOptions* v) { Playback()->Assign(v); }
    void SetSearch(TSearchOptions* v) { Search()->Assign(v); }
    void SetStartup(TStartupOptions* v) { Startup()->Assign(v); }
    void SetStateMemory(TStateMemory* v) { StateMemory()->Assign(v); }
    void SetVolume(TVolumeOptions* v) { Volume()->Assign(v); }
    void SetExtras(TExtraOptions* v) { Extras()->Assign(v); }

private:
    template <class T>
    T* Get(TOptionGroup group) const {
        return static_cast<T*>(Group(group));
    }

    std::array<TOptions*, OptionGroupCount> FOptionsTable{};
    std::vector<std::unique_ptr<TOptions>> FOptionList; // owns the groups, in creation order
};

// The process-wide options, created with their defaults on first use.
TRadioOptions& RadioOptions();
