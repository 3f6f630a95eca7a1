/*
 * Holds the audio library's process-wide state. An atomic flag is set by InitializeBass and
 * cleared by FreeBass. A mutex-guarded add-on set is filled by ConfigureBass and drained by
 * LoadPendingBassPlugins. The expected order is InitializeBass, then ConfigureBass, then
 * LoadPendingBassPlugins before the first stream. FreeBass drops add-ons still pending and unloads
 * those already loaded.
 */
#include "glbBassUtil.h"

#include "bassApi.h"
#include "clsOptions.h"

#include <atomic>
#include <mutex>

namespace {

std::atomic<bool> gBassInitialized{false};

// The add-ons ConfigureBass noted and no stream has loaded yet.
std::mutex gPluginMutex;
TBassPlugins gPendingPlugins;

// The settings of the program, applied in this order.
constexpr std::pair<DWORD, DWORD> BassSettings[] = {
    {BASS_CONFIG_NET_PLAYLIST, 1}, {BASS_CONFIG_BUFFER, 1000},      {BASS_CONFIG_NET_BUFFER, 5000},
    {BASS_CONFIG_NET_PREBUF, 0},   {BASS_CONFIG_NET_TIMEOUT, 5000}, {BASS_CONFIG_UPDATEPERIOD, 100},
};

} // namespace

bool BassInitialized() {
    return gBassInitialized.load();
}

void InitializeBass(HWND windowHandle) {
    if (gBassInitialized)
        return;
    // The high word of the running library's version must equal the header's BASSVERSION, so a
    // library of another version is refused before any other call.
    if ((BASS_GetVersion() >> 16) != BASSVERSION)
        throw ERadioBassError(TLocalText(
            "TPlayback",
            "An incorrect version of BASS.DLL was loaded. Please reinstall the application."));
    // Default device at 44100 Hz; the flag below is set only after success, so a failed start
    // leaves BassInitialized false and a later call may try again.
    if (!BASS_Init(BASS_DEVICE_DEFAULT, 44100, 0, windowHandle, nullptr)) {
        const int code = BASS_ErrorGetCode();
        throw ERadioBassError(TLocalText("TPlayback", "Error %1 initializing BASS library: %2.")
                                  .arg(code)
                                  .arg(LocalStatusText(BassErrorText(code))));
    }
    gBassInitialized = true;
    // Playlist following is on right after start, before ConfigureBass applies the whole settings
    // table.
    BASS_SetConfig(BASS_CONFIG_NET_PLAYLIST, 1);
}

void ConfigureBass() {
    for (auto [option, value] : BassSettings)
        BASS_SetConfig(option, value);
    std::lock_guard lock(gPluginMutex);
    gPendingPlugins = RadioOptions().BassOptions()->Plugins();
}

void LoadPendingBassPlugins() {
    TBassPlugins plugins;
    {
        std::lock_guard lock(gPluginMutex);
        // Swapping under the lock empties the pending set, so each noted set is loaded by one
        // caller only; the loading itself runs outside the lock.
        std::swap(plugins, gPendingPlugins);
    }
    for (TBassPlugin plugin : {bplAac, bplEnc, bplWma})
        if (plugins.testFlag(plugin))
            LoadBassPlugin(plugin);
}

QString BassPluginFileName(TBassPlugin plugin) {
    switch (plugin) {
    case bplAac:
        return QStringLiteral("bass_aac.dll");
    case bplEnc:
        return QStringLiteral("bassenc.dll");
    case bplWma:
        return QStringLiteral("basswma.dll");
    }
    // A value outside the three enumerators yields an empty file name.
    return QString();
}

void LoadBassPlugin(TBassPlugin plugin) {
    const QString file = BassPluginFileName(plugin);
    BASS_PluginLoad(file.utf16(), BASS_UNICODE);
}

void FreeBass(bool raiseOnError) {
    if (!gBassInitialized)
        return;
    {
        std::lock_guard lock(gPluginMutex);
        // Cleared so that a LoadPendingBassPlugins after the library stops loads nothing.
        gPendingPlugins = {};
    }
    // A handle of 0 frees every loaded add-on before the library itself is released.
    BASS_PluginFree(0);
    const BOOL released = BASS_Free();
    // The error code is read immediately after BASS_Free, before any other library call can
    // replace it.
    const int code = released ? 0 : BASS_ErrorGetCode();
    // Cleared even when the release failed, so a second FreeBass returns at once.
    gBassInitialized = false;
    if (!released && raiseOnError)
        throw ERadioBassError(TLocalText("TPlayback", "Error %1 releasing BASS library: %2.")
                                  .arg(code)
                                  .arg(LocalStatusText(BassErrorText(code))));
}

Cardinal BassStreamFlags(const TBassOptions& options) {
    Cardinal flags = BASS_UNICODE | BASS_STREAM_STATUS;
    if (options.Flag32BitFPSamples())
        flags |= BASS_SAMPLE_FLOAT;
    if (options.FlagSmallBlocks())
        flags |= BASS_STREAM_BLOCK;
    if (options.FlagRestrictRate())
        flags |= BASS_STREAM_RESTRATE;
    if (options.FlagForceSoftwareMixer())
        flags |= BASS_SAMPLE_SOFTWARE;
    return flags;
}
