/*
 * Gives each option group its default values and implements the setters that clamp or replace
 * out-of-range input. Most Reset methods write the fields directly. The two menu groups run the
 * shared menu Reset and then adjust through the setters, so their item count passes the 0-to-100
 * clamp. The state memory takes its default version from the running build's version text.
 */
#include "clsOptionGroups.h"

#include "clsFileVersionInfo.h"

#include <algorithm>

void TBassOptions::Reset() {
    FPlugins = TBassPlugins(bplAac | bplEnc | bplWma);
    FFlagSmallBlocks = false;
    FFlagRestrictRate = true;
    FFlag32BitFPSamples = true;
    FFlagForceSoftwareMixer = false;
}

void TDatabaseOptions::Reset() {
    FProhibitAllWrites = false;
    FAutoHideErrorThreshhold = 5;
    FAutoHideOnErrors = false;
    FResetErrorCountOnSuccess = true;
    FHistorySpan = 30;
    FHistoryMaintain = true;
}

void TDebugOptions::Reset() {
    FEnableFileLog = true;
    FEnableVisualLog = true;
    FShowLogWindowOnStartup = false;
    FVisualLogLevel = lvNotice;
}

void TDisplayOptions::Reset() {
    FShowTrayNotificationOnPlayStatus = true;
    FVUMeterRefreshIntervalMS = 100;
    FShowExceptionDialogs = true;
    FSysVolumeCheckIntervalMS = 1000;
    FShowStationFavicons = true;
    FSearchFormOnTaskbar = true;
    FBrowserFormOnTaskbar = true;
}

void TDisplayOptions::SetVUMeterRefreshIntervalMS(Integer v) {
    // std::clamp keeps the value inside the range: 5 becomes 20, 5000 becomes 1000, 250 stays.
    FVUMeterRefreshIntervalMS = std::clamp(v, 20, 1000);
}

void TDisplayOptions::SetSysVolumeCheckIntervalMS(Integer v) {
    FSysVolumeCheckIntervalMS = std::clamp(v, 50, 60000);
}

void TAuxMenuOptions::Reset() {
    FNumberAuxMenuItems = true;
    FMaxMenuItemCount = 20;
    FItemSelectionMethod = hpMostRecent;
}

void TAuxMenuOptions::SetMaxMenuItemCount(Integer v) {
    FMaxMenuItemCount = std::clamp(v, 0, 100);
}

void TFavoriteMenuOptions::Reset() {
    // The base Reset first sets all three menu fields; favourites then replace the selection
    // method with hpMostPlayed.
    TAuxMenuOptions::Reset();
    SetMaxMenuItemCount(20);
    SetItemSelectionMethod(hpMostPlayed);
}

void THistoryMenuOptions::Reset() {
    TAuxMenuOptions::Reset();
    SetMaxMenuItemCount(20);
    SetItemSelectionMethod(hpMostRecent);
}

void TKeyboardOptions::Reset() {
    FActivationHotkeyUse = false;
    FActivationHotkeyModifier = TModifierKeys(mkShift | mkWin);
    FActivationHotkeyKey = QStringLiteral("R");
}

void TNetworkOptions::Reset() {
    FTimeoutSec = 12;
    FUserAgent = DefaultUserAgent;
    FMaxExpectedPlaylistSize = 1024;
    FMaxDownloadTimeSec = 12;
    FSelfHandlePlaylists = true;
    FShowBufferingProgress = true;
}

void TNetworkOptions::SetUserAgent(const QString& v) {
    // Writing an empty value restores the default, so the setter cannot leave the agent empty.
    FUserAgent = v.isEmpty() ? DefaultUserAgent : v;
}

void TNetworkOptions::SetMaxExpectedPlaylistSize(Integer v) {
    // A floor, not a clamp: 500 becomes 1024, while 100000 is kept.
    FMaxExpectedPlaylistSize = v < 1024 ? 1024 : v;
}

void TNetworkOptions::SetMaxDownloadTimeSec(Integer v) {
    // Values below 3 fall back to the default of 12 rather than to the bound: 2 gives 12, while 3
    // stays 3.
    FMaxDownloadTimeSec = v < 3 ? 12 : v;
}

void TPlaybackOptions::Reset() {
    FBitratePreference = bpHighest;
}

void TSearchOptions::Reset() {
    FMinCharsForInstantSearch = 3;
    FWaitForEnter = true;
    FKeepSearchWindow = true;
    FSearchMode = smBasic;
    FAutoWildcards = true;
    FDefaultOperator = TDefaultOperator::opAND;
}

void TStartupOptions::Reset() {
    FAutoPlayLast = false;
    FMinimize = false;
    FNotifyOnNewRelease = true;
}

void TStateMemory::Reset() {
    // A fresh state records the running build's version as the last one seen.
    FLastVersion = TFileVersionInfo::RunningVersionText();
    FLastStreamVolume = 50;
}

void TStateMemory::SetLastStreamVolume(Integer v) {
    // 120 becomes 100 and -5 becomes 0.
    FLastStreamVolume = std::clamp(v, 0, 100);
}

void TVolumeOptions::Reset() {
    FSetOnStartup = false;
    FStartupVolume = 40;
    FStoreForStations = true;
    FControlMode = vmChannel;
}
