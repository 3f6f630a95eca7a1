/*
 * Declares the option groups, each a TOptions subclass whose Q_PROPERTY list exposes its values to
 * Qt's meta-object system through the named getter and setter. Each constructor except
 * TAuxMenuOptions's takes the owning TRadioOptions as parent and calls Reset. A new group
 * therefore already holds its defaults, and the in-class member initialisers only matter until
 * that call. Setters marked with a range or fallback enforce it in the .cpp file, and the rest
 * store what they are given. TAuxMenuOptions is the shared base of the favourites and history menu
 * groups.
 */
#pragma once
// The fourteen option groups. Each published property is one key of the group's section in the
// options file; setters keep the limits, so values read from the file obey them too.
// Threading: main thread.

#include "clsSettings.h"
#include "glbBassDecl.h"
#include "glbDecl.h"
#include "glbKeyboardDecl.h"
#include "glbLogDecl.h"
#include "glbSearchDecl.h"

// The user agent sent with every HTTP request unless the options name another.
inline const QString DefaultUserAgent = QStringLiteral("Mozilla/4.0 (compatible; Quorvanel Radio)");

// Declares no properties and no Reset of its own, so the Reset call in its constructor resolves to
// the one it inherits.
class TAutoUpdateOptions final : public TOptions {
    Q_OBJECT
public:
    explicit TAutoUpdateOptions(TRadioOptions* parent = nullptr) : TOptions(parent) { Reset(); }
};

// Holds a plugin flag set and four boolean flags. Reset sets every one of the five fields.
class TBassOptions final : public TOptions {
    Q_OBJECT
    Q_PROPERTY(bool Flag32BitFPSamples READ Flag32BitFPSamples WRITE SetFlag32BitFPSamples)
    Q_PROPERTY(
        bool FlagForceSoftwareMixer READ FlagForceSoftwareMixer WRITE SetFlagForceSoftwareMixer)
    Q_PROPERTY(bool FlagRestrictRate READ FlagRestrictRate WRITE SetFlagRestrictRate)
    Q_PROPERTY(bool FlagSmallBlocks READ FlagSmallBlocks WRITE SetFlagSmallBlocks)
    Q_PROPERTY(BassDecl::TBassPlugins Plugins READ Plugins WRITE SetPlugins)
public:
    explicit TBassOptions(TRadioOptions* parent = nullptr) : TOptions(parent) { Reset(); }
    void Reset() override;

    TBassPlugins Plugins() const { return FPlugins; }
    void SetPlugins(TBassPlugins v) { FPlugins = v; }
    bool FlagSmallBlocks() const { return FFlagSmallBlocks; }
    void SetFlagSmallBlocks(bool v) { FFlagSmallBlocks = v; }
    bool FlagRestrictRate() const { return FFlagRestrictRate; }
    void SetFlagRestrictRate(bool v) { FFlagRestrictRate = v; }
    bool Flag32BitFPSamples() const { return FFlag32BitFPSamples; }
    void SetFlag32BitFPSamples(bool v) { FFlag32BitFPSamples = v; }
    bool FlagForceSoftwareMixer() const { return FFlagForceSoftwareMixer; }
    void SetFlagForceSoftwareMixer(bool v) { FFlagForceSoftwareMixer = v; }

private:
    // A flag combination: Reset sets bplAac | bplEnc | bplWma, and SetPlugins stores any
    // combination as given.
    TBassPlugins FPlugins;
    bool FFlagSmallBlocks = false;
    bool FFlagRestrictRate = false;
    bool FFlag32BitFPSamples = false;
    bool FFlagForceSoftwareMixer = false;
};

// Six values, all written by Reset. Neither integer setter applies a limit.
class TDatabaseOptions final : public TOptions {
    Q_OBJECT
    Q_PROPERTY(
        int AutoHideErrorThreshhold READ AutoHideErrorThreshhold WRITE SetAutoHideErrorThreshhold)
    Q_PROPERTY(bool AutoHideOnErrors READ AutoHideOnErrors WRITE SetAutoHideOnErrors)
    Q_PROPERTY(bool HistoryMaintain READ HistoryMaintain WRITE SetHistoryMaintain)
    Q_PROPERTY(int HistorySpan READ HistorySpan WRITE SetHistorySpan)
    Q_PROPERTY(bool ProhibitAllWrites READ ProhibitAllWrites WRITE SetProhibitAllWrites)
    Q_PROPERTY(bool ResetErrorCountOnSuccess READ ResetErrorCountOnSuccess WRITE
                   SetResetErrorCountOnSuccess)
public:
    explicit TDatabaseOptions(TRadioOptions* parent = nullptr) : TOptions(parent) { Reset(); }
    void Reset() override;

    bool ProhibitAllWrites() const { return FProhibitAllWrites; }
    void SetProhibitAllWrites(bool v) { FProhibitAllWrites = v; }
    Integer AutoHideErrorThreshhold() const { return FAutoHideErrorThreshhold; }
    // Stored as given with no bound, so 0 or a negative count is kept; the default is 5.
    void SetAutoHideErrorThreshhold(Integer v) { FAutoHideErrorThreshhold = v; }
    bool AutoHideOnErrors() const { return FAutoHideOnErrors; }
    void SetAutoHideOnErrors(bool v) { FAutoHideOnErrors = v; }
    bool ResetErrorCountOnSuccess() const { return FResetErrorCountOnSuccess; }
    void SetResetErrorCountOnSuccess(bool v) { FResetErrorCountOnSuccess = v; }
    Integer HistorySpan() const { return FHistorySpan; }
    // HistorySpan is unbounded as well; Reset sets 30.
    void SetHistorySpan(Integer v) { FHistorySpan = v; }
    bool HistoryMaintain() const { return FHistoryMaintain; }
    void SetHistoryMaintain(bool v) { FHistoryMaintain = v; }

private:
    bool FProhibitAllWrites = false;
    Integer FAutoHideErrorThreshhold = 0;
    bool FAutoHideOnErrors = false;
    bool FResetErrorCountOnSuccess = false;
    Integer FHistorySpan = 0;
    bool FHistoryMaintain = false;
};

// Reset turns both logs on, keeps the log window hidden at startup and sets the visual level to
// lvNotice.
class TDebugOptions final : public TOptions {
    Q_OBJECT
    Q_PROPERTY(bool EnableFileLog READ EnableFileLog WRITE SetEnableFileLog)
    Q_PROPERTY(bool EnableVisualLog READ EnableVisualLog WRITE SetEnableVisualLog)
    Q_PROPERTY(
        bool ShowLogWindowOnStartup READ ShowLogWindowOnStartup WRITE SetShowLogWindowOnStartup)
    Q_PROPERTY(LogDecl::TLogLevel VisualLogLevel READ VisualLogLevel WRITE SetVisualLogLevel)
public:
    explicit TDebugOptions(TRadioOptions* parent = nullptr) : TOptions(parent) { Reset(); }
    void Reset() override;

    bool EnableFileLog() const { return FEnableFileLog; }
    void SetEnableFileLog(bool v) { FEnableFileLog = v; }
    bool EnableVisualLog() const { return FEnableVisualLog; }
    void SetEnableVisualLog(bool v) { FEnableVisualLog = v; }
    bool ShowLogWindowOnStartup() const { return FShowLogWindowOnStartup; }
    void SetShowLogWindowOnStartup(bool v) { FShowLogWindowOnStartup = v; }
    TLogLevel VisualLogLevel() const { return FVisualLogLevel; }
    void SetVisualLogLevel(TLogLevel v) { FVisualLogLevel = v; }

private:
    bool FEnableFileLog = false;
    bool FEnableVisualLog = false;
    bool FShowLogWindowOnStartup = false;
    // Reset overwrites this with lvNotice, so lvDebug only holds until the constructor's Reset
    // runs.
    TLogLevel FVisualLogLevel = lvDebug;
};

// Two of its seven values are intervals in milliseconds with clamping setters; the other five are
// flags, all defaulting to true except none.
class TDisplayOptions final : public TOptions {
    Q_OBJECT
    Q_PROPERTY(bool BrowserFormOnTaskbar READ BrowserFormOnTaskbar WRITE SetBrowserFormOnTaskbar)
    Q_PROPERTY(bool SearchFormOnTaskbar READ SearchFormOnTaskbar WRITE SetSearchFormOnTaskbar)
    Q_PROPERTY(bool ShowExceptionDialogs READ ShowExceptionDialogs WRITE SetShowExceptionDialogs)
    Q_PROPERTY(bool ShowStationFavicons READ ShowStationFavicons WRITE SetShowStationFavicons)
    Q_PROPERTY(bool ShowTrayNotificationOnPlayStatus READ ShowTrayNotificationOnPlayStatus WRITE
                   SetShowTrayNotificationOnPlayStatus)
    Q_PROPERTY(int SysVolumeCheckIntervalMS READ SysVolumeCheckIntervalMS WRITE
                   SetSysVolumeCheckIntervalMS)
    Q_PROPERTY(int VUMeterRefreshIntervalMS READ VUMeterRefreshIntervalMS WRITE
                   SetVUMeterRefreshIntervalMS)
public:
    // Reset writes the fields directly, so its defaults of 100 and 1000 skip the clamps but lie
    // inside them.
    explicit TDisplayOptions(TRadioOptions* parent = nullptr) : TOptions(parent) { Reset(); }
    void Reset() override;

    bool ShowTrayNotificationOnPlayStatus() const { return FShowTrayNotificationOnPlayStatus; }
    void SetShowTrayNotificationOnPlayStatus(bool v) { FShowTrayNotificationOnPlayStatus = v; }
    Integer VUMeterRefreshIntervalMS() const { return FVUMeterRefreshIntervalMS; }
    void SetVUMeterRefreshIntervalMS(Integer v); // 20 to 1000
    bool ShowExceptionDialogs() const { return FShowExceptionDialogs; }
    void SetShowExceptionDialogs(bool v) { FShowExceptionDialogs = v; }
    Integer SysVolumeCheckIntervalMS() const { return FSysVolumeCheckIntervalMS; }
    void SetSysVolumeCheckIntervalMS(Integer v); // 50 to 60000
    bool ShowStationFavicons() const { return FShowStationFavicons; }
    void SetShowStationFavicons(bool v) { FShowStationFavicons = v; }
    bool SearchFormOnTaskbar() const { return FSearchFormOnTaskbar; }
    void SetSearchFormOnTaskbar(bool v) { FSearchFormOnTaskbar = v; }
    bool BrowserFormOnTaskbar() const { return FBrowserFormOnTaskbar; }
    void SetBrowserFormOnTaskbar(bool v) { FBrowserFormOnTaskbar = v; }

private:
    bool FShowTrayNotificationOnPlayStatus = false;
    Integer FVUMeterRefreshIntervalMS = 0;
    bool FShowExceptionDialogs = false;
    Integer FSysVolumeCheckIntervalMS = 0;
    bool FShowStationFavicons = false;
    bool FSearchFormOnTaskbar = false;
    bool FBrowserFormOnTaskbar = false;
};

// Options of a station menu (favourites or history).
class TAuxMenuOptions : public TOptions {
    Q_OBJECT
    Q_PROPERTY(RadioDecl::THistoryPreference ItemSelectionMethod READ ItemSelectionMethod WRITE
                   SetItemSelectionMethod)
    Q_PROPERTY(int MaxMenuItemCount READ MaxMenuItemCount WRITE SetMaxMenuItemCount)
    Q_PROPERTY(bool NumberAuxMenuItems READ NumberAuxMenuItems WRITE SetNumberAuxMenuItems)
public:
    // Does not call Reset. Each derived constructor calls it once the object has its final type,
    // so the derived Reset runs instead of this one.
    explicit TAuxMenuOptions(TRadioOptions* parent = nullptr) : TOptions(parent) {}
    void Reset() override;

    Integer MaxMenuItemCount() const { return FMaxMenuItemCount; }
    // 0 is kept; -3 becomes 0 and 150 becomes 100.
    void SetMaxMenuItemCount(Integer v); // 0 to 100
    THistoryPreference ItemSelectionMethod() const { return FItemSelectionMethod; }
    void SetItemSelectionMethod(THistoryPreference v) { FItemSelectionMethod = v; }
    bool NumberAuxMenuItems() const { return FNumberAuxMenuItems; }
    void SetNumberAuxMenuItems(bool v) { FNumberAuxMenuItems = v; }

private:
    Integer FMaxMenuItemCount = 0;
    // Reset writes hpMostRecent; the favourites group then replaces it with hpMostPlayed.
    THistoryPreference FItemSelectionMethod = hpMostRecent;
    bool FNumberAuxMenuItems = false;
};

// Shares the three properties of TAuxMenuOptions and differs only in Reset, which selects
// hpMostPlayed.
class TFavoriteMenuOptions final : public TAuxMenuOptions {
    Q_OBJECT
public:
    explicit TFavoriteMenuOptions(TRadioOptions* parent = nullptr) : TAuxMenuOptions(parent) {
        Reset();
    }
    void Reset() override;
};

// Its Reset ends with the same values as the base Reset: 20 items and hpMostRecent.
class THistoryMenuOptions final : public TAuxMenuOptions {
    Q_OBJECT
public:
    explicit THistoryMenuOptions(TRadioOptions* parent = nullptr) : TAuxMenuOptions(parent) {
        Reset();
    }
    void Reset() override;
};

// Three values for the activation hotkey, none checked by its setter.
class TKeyboardOptions final : public TOptions {
    Q_OBJECT
    Q_PROPERTY(QString ActivationHotkeyKey READ ActivationHotkeyKey WRITE SetActivationHotkeyKey)
    Q_PROPERTY(KeyboardDecl::TModifierKeys ActivationHotkeyModifier READ ActivationHotkeyModifier
                   WRITE SetActivationHotkeyModifier)
    Q_PROPERTY(bool ActivationHotkeyUse READ ActivationHotkeyUse WRITE SetActivationHotkeyUse)
public:
    explicit TKeyboardOptions(TRadioOptions* parent = nullptr) : TOptions(parent) { Reset(); }
    void Reset() override;

    bool ActivationHotkeyUse() const { return FActivationHotkeyUse; }
    void SetActivationHotkeyUse(bool v) { FActivationHotkeyUse = v; }
    TModifierKeys ActivationHotkeyModifier() const { return FActivationHotkeyModifier; }
    void SetActivationHotkeyModifier(TModifierKeys v) { FActivationHotkeyModifier = v; }
    QString ActivationHotkeyKey() const { return FActivationHotkeyKey; }
    void SetActivationHotkeyKey(const QString& v) { FActivationHotkeyKey = v; }

private:
    bool FActivationHotkeyUse = false;
    // A modifier flag set; Reset gives mkShift | mkWin.
    TModifierKeys FActivationHotkeyModifier;
    // The key is kept as text. Reset sets "R", and the setter accepts any string, including an
    // empty one.
    QString FActivationHotkeyKey;
};

// Two of its setters replace out-of-range input rather than rejecting it; TimeoutSec and the two
// flags are stored as given.
class TNetworkOptions final : public TOptions {
    Q_OBJECT
    Q_PROPERTY(int MaxDownloadTimeSec READ MaxDownloadTimeSec WRITE SetMaxDownloadTimeSec)
    Q_PROPERTY(
        int MaxExpectedPlaylistSize READ MaxExpectedPlaylistSize WRITE SetMaxExpectedPlaylistSize)
    Q_PROPERTY(bool SelfHandlePlaylists READ SelfHandlePlaylists WRITE SetSelfHandlePlaylists)
    Q_PROPERTY(bool ShowBufferingProgress READ ShowBufferingProgress WRITE SetShowBufferingProgress)
    Q_PROPERTY(int TimeoutSec READ TimeoutSec WRITE SetTimeoutSec)
    Q_PROPERTY(QString UserAgent READ UserAgent WRITE SetUserAgent)
public:
    explicit TNetworkOptions(TRadioOptions* parent = nullptr) : TOptions(parent) { Reset(); }
    void Reset() override;

    Integer TimeoutSec() const { return FTimeoutSec; }
    // No bound on the timeout; Reset sets 12.
    void SetTimeoutSec(Integer v) { FTimeoutSec = v; }
    QString UserAgent() const { return FUserAgent; }
    void SetUserAgent(const QString& v); // empty: the default user agent
    Integer MaxExpectedPlaylistSize() const { return FMaxExpectedPlaylistSize; }
    void SetMaxExpectedPlaylistSize(Integer v); // below 1024: 1024
    Integer MaxDownloadTimeSec() const { return FMaxDownloadTimeSec; }
    void SetMaxDownloadTimeSec(Integer v); // below 3: 12
    bool SelfHandlePlaylists() const { return FSelfHandlePlaylists; }
    void SetSelfHandlePlaylists(bool v) { FSelfHandlePlaylists = v; }
    bool ShowBufferingProgress() const { return FShowBufferingProgress; }
    void SetShowBufferingProgress(bool v) { FShowBufferingProgress = v; }

private:
    Integer FTimeoutSec = 0;
    // Reset and SetUserAgent both fall back to DefaultUserAgent, so neither leaves this empty.
    QString FUserAgent;
    Integer FMaxExpectedPlaylistSize = 0;
    // Reset sets 12, the same value the setter falls back to for inputs below 3.
    Integer FMaxDownloadTimeSec = 0;
    bool FSelfHandlePlaylists = false;
    bool FShowBufferingProgress = false;
};

// A single preference; Reset and the in-class initialiser both give bpHighest.
class TPlaybackOptions final : public TOptions {
    Q_OBJECT
    Q_PROPERTY(RadioDecl::TBitratePreference BitratePreference READ BitratePreference WRITE
                   SetBitratePreference)
public:
    explicit TPlaybackOptions(TRadioOptions* parent = nullptr) : TOptions(parent) { Reset(); }
    void Reset() override;

    TBitratePreference BitratePreference() const { return FBitratePreference; }
    void SetBitratePreference(TBitratePreference v) { FBitratePreference = v; }

private:
    TBitratePreference FBitratePreference = bpHighest;
};

// Six search settings, all written by Reset: three characters before instant search, with waiting
// for Enter, keeping the window and automatic wildcards on.
class TSearchOptions final : public TOptions {
    Q_OBJECT
    Q_PROPERTY(bool AutoWildcards READ AutoWildcards WRITE SetAutoWildcards)
    Q_PROPERTY(
        SearchDecl::TDefaultOperator DefaultOperator READ DefaultOperator WRITE SetDefaultOperator)
    Q_PROPERTY(bool KeepSearchWindow READ KeepSearchWindow WRITE SetKeepSearchWindow)
    Q_PROPERTY(int MinCharsForInstantSearch READ MinCharsForInstantSearch WRITE
                   SetMinCharsForInstantSearch)
    Q_PROPERTY(RadioDecl::TSearchMode SearchMode READ SearchMode WRITE SetSearchMode)
    Q_PROPERTY(bool WaitForEnter READ WaitForEnter WRITE SetWaitForEnter)
public:
    explicit TSearchOptions(TRadioOptions* parent = nullptr) : TOptions(parent) { Reset(); }
    void Reset() override;

    Integer MinCharsForInstantSearch() const { return FMinCharsForInstantSearch; }
    // No bound: 0 or a negative count is stored as given; the default is 3.
    void SetMinCharsForInstantSearch(Integer v) { FMinCharsForInstantSearch = v; }
    bool WaitForEnter() const { return FWaitForEnter; }
    void SetWaitForEnter(bool v) { FWaitForEnter = v; }
    bool KeepSearchWindow() const { return FKeepSearchWindow; }
    void SetKeepSearchWindow(bool v) { FKeepSearchWindow = v; }
    TSearchMode SearchMode() const { return FSearchMode; }
    void SetSearchMode(TSearchMode v) { FSearchMode = v; }
    bool AutoWildcards() const { return FAutoWildcards; }
    void SetAutoWildcards(bool v) { FAutoWildcards = v; }
    TDefaultOperator DefaultOperator() const { return FDefaultOperator; }
    void SetDefaultOperator(TDefaultOperator v) { FDefaultOperator = v; }

private:
    Integer FMinCharsForInstantSearch = 0;
    bool FWaitForEnter = false;
    bool FKeepSearchWindow = false;
    TSearchMode FSearchMode = smBasic;
    bool FAutoWildcards = false;
    // TDefaultOperator is a scoped enum, so its value needs the qualified name here and in Reset.
    TDefaultOperator FDefaultOperator = TDefaultOperator::opAND;
};

// Three flags; Reset leaves only NotifyOnNewRelease on.
class TStartupOptions final : public TOptions {
    Q_OBJECT
    Q_PROPERTY(bool AutoPlayLast READ AutoPlayLast WRITE SetAutoPlayLast)
    Q_PROPERTY(bool Minimize READ Minimize WRITE SetMinimize)
    Q_PROPERTY(bool NotifyOnNewRelease READ NotifyOnNewRelease WRITE SetNotifyOnNewRelease)
public:
    explicit TStartupOptions(TRadioOptions* parent = nullptr) : TOptions(parent) { Reset(); }
    void Reset() override;

    bool AutoPlayLast() const { return FAutoPlayLast; }
    void SetAutoPlayLast(bool v) { FAutoPlayLast = v; }
    bool Minimize() const { return FMinimize; }
    void SetMinimize(bool v) { FMinimize = v; }
    bool NotifyOnNewRelease() const { return FNotifyOnNewRelease; }
    void SetNotifyOnNewRelease(bool v) { FNotifyOnNewRelease = v; }

private:
    bool FAutoPlayLast = false;
    bool FMinimize = false;
    bool FNotifyOnNewRelease = false;
};

// Holds values carried over from the previous run rather than user choices: the last seen version
// and the last stream volume.
class TStateMemory final : public TOptions {
    Q_OBJECT
    Q_PROPERTY(int LastStreamVolume READ LastStreamVolume WRITE SetLastStreamVolume)
    Q_PROPERTY(QString LastVersion READ LastVersion WRITE SetLastVersion)
public:
    explicit TStateMemory(TRadioOptions* parent = nullptr) : TOptions(parent) { Reset(); }
    void Reset() override;

    QString LastVersion() const { return FLastVersion; }
    // Stored unchecked; comparing it with RunningVersionText shows whether the stored value comes
    // from another build.
    void SetLastVersion(const QString& v) { FLastVersion = v; }
    Integer LastStreamVolume() const { return FLastStreamVolume; }
    void SetLastStreamVolume(Integer v); // 0 to 100

private:
    QString FLastVersion;
    // Reset sets 50; the setter keeps it within 0 to 100.
    Integer FLastStreamVolume = 0;
};

// Four values; Reset sets volume storage per station on, startup volume off at 40, and control
// mode vmChannel.
class TVolumeOptions final : public TOptions {
    Q_OBJECT
    Q_PROPERTY(RadioDecl::TVolumeMode ControlMode READ ControlMode WRITE SetControlMode)
    Q_PROPERTY(bool SetOnStartup READ SetOnStartup WRITE SetSetOnStartup)
    Q_PROPERTY(int StartupVolume READ StartupVolume WRITE SetStartupVolume)
    Q_PROPERTY(bool StoreForStations READ StoreForStations WRITE SetStoreForStations)
public:
    explicit TVolumeOptions(TRadioOptions* parent = nullptr) : TOptions(parent) { Reset(); }
    void Reset() override;

    bool SetOnStartup() const { return FSetOnStartup; }
    void SetSetOnStartup(bool v) { FSetOnStartup = v; }
    Integer StartupVolume() const { return FStartupVolume; }
    // Unlike SetLastStreamVolume, this setter has no clamp, so 150 is kept; Reset sets 40.
    void SetStartupVolume(Integer v) { FStartupVolume = v; }
    bool StoreForStations() const { return FStoreForStations; }
    void SetStoreForStations(bool v) { FStoreForStations = v; }
    TVolumeMode ControlMode() const { return FControlMode; }
    void SetControlMode(TVolumeMode v) { FControlMode = v; }

private:
    bool FSetOnStartup = false;
    Integer FStartupVolume = 0;
    bool FStoreForStations = false;
    // Reset replaces this with vmChannel, so vmGlobal is seen only before the constructor's Reset.
    TVolumeMode FControlMode = vmGlobal;
};
