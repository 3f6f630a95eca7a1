/*
 * Links a volume slider to the audio library's volumes. In global mode, the slider drives the
 * library's global volume and the channel stays at 100. In channel mode, it drives the playing
 * stream's volume, which mute holds at 0. The stream handle is requested from the
 * FOnStreamHandleNeeded callback. SetUILink registers LinkPositionChanged on the link, and that
 * registration is removed on replacement and on destruction.
 */
#include "clsVolumeControl.h"

#include "clsOptions.h"
#include "clsVolumeLink.h"

TVolumeControl::TVolumeControl(TVolumeLink* volumeUILink, TAudioVolumeOps* ops)
    : FOps(ops != nullptr ? ops : &BassVolumeOps()) {
    SetUILink(volumeUILink);
}

TVolumeControl::~TVolumeControl() {
    // Unregisters so that the link cannot call back into a destroyed control.
    if (FLink != nullptr)
        FLink->SetOnPositionChanged(nullptr);
}

void TVolumeControl::SetUILink(TVolumeLink* value) {
    if (FLink != nullptr)
        FLink->SetOnPositionChanged(nullptr);
    FLink = value;
    if (FLink != nullptr)
        FLink->SetOnPositionChanged([this] { LinkPositionChanged(); });
}

TVolumeLink& TVolumeControl::RequireLink(const char* operation) const {
    if (FLink == nullptr)
        throw EVolumeError(
            QStringLiteral("TVolumeControl.%1: UILink not attached").arg(QLatin1String(operation)));
    return *FLink;
}

Integer TVolumeControl::Position() const {
    return RequireLink("GetPosition").Position();
}

void TVolumeControl::SetPosition(Integer value) {
    TVolumeLink& link = RequireLink("SetPosition");
    // The link's previous EnableUpdates value is restored on both the normal and the exception
    // path.
    const bool enabled = link.EnableUpdates();
    link.SetEnableUpdates(false);
    try {
        link.SetPosition(value);
    } catch (...) {
        link.SetEnableUpdates(enabled);
        throw;
    }
    link.SetEnableUpdates(enabled);
}

TVolumeMode TVolumeControl::Mode() const {
    return RadioOptions().Volume()->ControlMode();
}

Cardinal TVolumeControl::StreamHandle() const {
    Cardinal stream = 0;
    // Without a callback, or when it supplies no stream, 0 is returned and ChangeVolume skips the
    // channel.
    if (FOnStreamHandleNeeded)
        FOnStreamHandleNeeded(stream);
    return stream;
}

void TVolumeControl::ChangeVolume(Integer newVolume, TVolumeMode volumeMode) {
    const float fraction = VolumePositionToFraction(newVolume);
    if (volumeMode == vmGlobal) {
        FOps->SetGlobalVolume(fraction);
        return;
    }
    const Cardinal stream = StreamHandle();
    if (stream != 0)
        FOps->SetChannelVolume(stream, fraction);
}

void TVolumeControl::SetIsMute(bool value) {
    if (value == FIsMute)
        return;
    FIsMute = value;
    // Mute sets the channel to 0 in either mode; unmuting restores the slider value in channel
    // mode, or 100 in global mode.
    if (FIsMute)
        ChangeVolume(0, vmChannel);
    else
        ChangeVolume(Mode() == vmChannel ? Position() : 100, vmChannel);
}

Integer TVolumeControl::EffectiveChannelVolume() const {
    if (FIsMute)
        return 0;
    return Mode() == vmChannel ? Position() : 100;
}

void TVolumeControl::LinkPositionChanged() {
    // In channel mode while muted, only the slider moves; its value is applied on unmute.
    if (Mode() == vmGlobal || !FIsMute)
        ChangeVolume(Position());
}

void TVolumeControl::AdjustBy(Integer volumeDelta) {
    SetPosition(Position() + volumeDelta);
    // Position is read back rather than using the sum, so the value the link kept is what gets
    // applied; while muted nothing is applied.
    if (!FIsMute)
        ChangeVolume(Position());
}

void TVolumeControl::PrepareChannelVolume() {
    ChangeVolume(EffectiveChannelVolume(), vmChannel);
}

void TVolumeControl::ReflectGlobalVolume() {
    SetPosition(VolumeFractionToPosition(FOps->GetGlobalVolume()));
}

TCompoundVolume TVolumeControl::CompoundVolume() const {
    const Integer global = VolumeFractionToPosition(FOps->GetGlobalVolume());
    // In global mode, the channel part is reported as 100.
    return TCompoundVolume(global, Mode() == vmGlobal ? 100 : Position());
}

void TVolumeControl::SetCompoundVolume(const TCompoundVolume& value) {
    const TVolumeMode mode = Mode();
    // The global volume is always set; the channel is skipped while muted, and the slider then
    // shows the global part in global mode, else the channel part.
    ChangeVolume(value.GlobalVolume().Position(), vmGlobal);
    const Integer channel = mode == vmChannel ? value.ChannelVolume().Position() : 100;
    if (!FIsMute)
        ChangeVolume(channel, vmChannel);
    SetPosition(mode == vmGlobal ? value.GlobalVolume().Position() : channel);
}

void TVolumeControl::Initialize() {
    const TVolumeOptions& options = *RadioOptions().Volume();
    // The startup volume, when enabled, goes to the global volume.
    if (options.SetOnStartup())
        ChangeVolume(options.StartupVolume(), vmGlobal);
    // Channel mode restores the last stream volume on the slider; global mode shows the library's
    // current global volume.
    if (Mode() == vmChannel)
        SetPosition(RadioOptions().StateMemory()->LastStreamVolume());
    else
        ReflectGlobalVolume();
}
