#pragma once
// Start and stop of the audio library for the whole program, its settings, add-on loading, and
// the flags a stream is created with.
// Threading: InitializeBass, ConfigureBass, LoadBassPlugin and FreeBass run on the main thread;
// LoadPendingBassPlugins on any thread; BassStreamFlags is a pure function.

#include "MessageWindow.h"
#include "glbBassDecl.h"
#include "glbDecl.h"
#include "glbStatusTexts.h"

#include <functional>

class TBassOptions;

// Whether the library is running (between InitializeBass and FreeBass).
bool BassInitialized();

// Starts the library for the given window; nothing when it already runs. Raises ERadioBassError
// for a library of another version or when the library cannot start.
void InitializeBass(HWND windowHandle);
// The program's library settings: playlist following, buffer sizes, no pre-buffering wait in the
// library (the connect worker waits itself), the connection time-out and the update period.
// The add-ons of the audio options are noted, and loaded by LoadPendingBassPlugins before the
// first stream: looking them up starts the sound library's registry, which a program that has not
// played yet does without.
void ConfigureBass();
// Loads the add-ons noted by the last ConfigureBass, in enumeration order, once; a missing add-on
// is ignored. Nothing when none are pending.
void LoadPendingBassPlugins();
// The add-on file of `plugin`; its result is not checked.
void LoadBassPlugin(TBassPlugin plugin);
QString BassPluginFileName(TBassPlugin plugin); // "bass_aac.dll", "bassenc.dll", "basswma.dll"
// Stops the library; nothing when it does not run. With `raiseOnError`, a failed release raises
// ERadioBassError.
void FreeBass(bool raiseOnError);

// The flags a stream is created with: wide-text address and server status texts always, plus
// float samples, small blocks, restricted rate and software mixing as the options say.
Cardinal BassStreamFlags(const TBassOptions& options);
