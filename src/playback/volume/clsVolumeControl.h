#pragma once
// The volume logic between the volume bar (through a TVolumeLink) and the audio library.
// Depending on the volume mode (option Volume.ControlMode, read afresh on every use) the bar
// drives the library's global output volume (vmGlobal; the stream plays at full volume) or the
// playing stream's own volume (vmChannel). Muting always acts on the stream. The control keeps
// no volume of its own apart from the mute flag: the position lives in the link, the global
// volume in the library, the stream volume in the stream.
// Threading: main thread only.

#include "glbDecl.h"
#include "glbVolume.h"

#include <functional>

class TVolumeLink;

// Asked whenever the control needs the stream to act on; answers 0 when none plays.
using TBassStreamHandleRequestEvent = std::function<void(Cardinal& streamHandle)>;

class TVolumeControl {
public:
    // `volumeUILink` may be null (attach one later through SetUILink); `ops` null means the
    // audio library's own operations. Neither is owned.
    explicit TVolumeControl(TVolumeLink* volumeUILink = nullptr, TAudioVolumeOps* ops = nullptr);
    ~TVolumeControl(); // releases the link's notification
    TVolumeControl(const TVolumeControl&) = delete;
    TVolumeControl& operator=(const TVolumeControl&) = delete;

    TVolumeLink* UILink() const { return FLink; }
    // Releases the old link's OnPositionChanged and takes the new one's, so that moving the bar
    // reaches the control.
    void SetUILink(TVolumeLink* value);

    // The link's position. Writing does not notify back. Without a link EVolumeError
    // "TVolumeControl.GetPosition: UILink not attached" (SetPosition when writing).
    Integer Position() const;
    void SetPosition(Integer value);

    TVolumeMode Mode() const;
    bool IsMute() const { return FIsMute; }
    // Sets the stream's volume: 0 when muting; when unmuting, the position in vmChannel and 100
    // in vmGlobal.
    void SetIsMute(bool value);
    // 0 when muted; the position in vmChannel, 100 in vmGlobal.
    Integer EffectiveChannelVolume() const;
    // The global volume as the library has it, and the stream volume the mode gives.
    TCompoundVolume CompoundVolume() const;
    // Restores a remembered volume: global volume, then (unless muted) the stream volume, then
    // the bar.
    void SetCompoundVolume(const TCompoundVolume& value);

    const TBassStreamHandleRequestEvent& OnStreamHandleNeeded() const {
        return FOnStreamHandleNeeded;
    }
    void SetOnStreamHandleNeeded(TBassStreamHandleRequestEvent handler) {
        FOnStreamHandleNeeded = std::move(handler);
    }

    // vmGlobal: the library's global volume. vmChannel: the stream's volume, skipped silently
    // without a stream.
    void ChangeVolume(Integer newVolume, TVolumeMode volumeMode);
    void ChangeVolume(Integer newVolume) { ChangeVolume(newVolume, Mode()); }
    // Moves the bar by `volumeDelta` (clamped); unless muted, applies the new position.
    void AdjustBy(Integer volumeDelta);
    // Once after start-up: the start-up volume when the options ask for it, then the bar from
    // the remembered stream volume (vmChannel) or the global volume (vmGlobal).
    void Initialize();
    // The bar shows the library's global volume.
    void ReflectGlobalVolume();
    // Just before a new stream starts playing: gives it the volume it should have.
    void PrepareChannelVolume();

private:
    void LinkPositionChanged();
    TVolumeLink& RequireLink(const char* operation) const;
    Cardinal StreamHandle() const;

    bool FIsMute = false;
    TVolumeLink* FLink = nullptr;
    TBassStreamHandleRequestEvent FOnStreamHandleNeeded;
    TAudioVolumeOps* FOps;
};
