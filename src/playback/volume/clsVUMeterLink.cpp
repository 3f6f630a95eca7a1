/*
 * Base of the level meter. It keeps the stream handle and the two levels, and calls the
 * descendant's ConnectControls, DisconnectControls and ShowLevels hooks. Update takes a fresh
 * reading through the volume operations on each call.
 */
#include "clsVUMeterLink.h"

Cardinal VUMeterEndColor(Integer level) {
    // E.g. level 95 gives the cold colour, and 96 or more gives the hot one.
    return level < VUMeterHotLevel ? VUMeterColdColor : VUMeterHotColor;
}

// A null `ops` falls back to the audio library's operations.
TVUMeterLink::TVUMeterLink(TAudioVolumeOps* ops) : FOps(ops != nullptr ? ops : &BassVolumeOps()) {}

void TVUMeterLink::SetAudioStream(Cardinal value) {
    if (value == FAudioStream)
        return;
    FAudioStream = value;
    AudioStreamChanged();
}

void TVUMeterLink::AudioStreamChanged() {
    FIsPlaying = FAudioStream != 0;
    Update();
}

void TVUMeterLink::Connect(QObject* leftChannelControl, QObject* rightChannelControl) {
    DisconnectControls();
    FIsConnected = ConnectControls(leftChannelControl, rightChannelControl);
    SetZero();
}

void TVUMeterLink::Disconnect() {
    if (!FIsConnected)
        return;
    try {
        SetZero();
        DisconnectControls();
    } catch (...) {
        FIsConnected = false;
        throw;
    }
    FIsConnected = false;
}

void TVUMeterLink::Update() {
    if (!FIsConnected)
        return;
    // Zeroed first, so a stopped stream shows 0 on both bars.
    FLeftLevel = 0;
    FRightLevel = 0;
    if (FIsPlaying)
        LevelsFromReading(FOps->GetChannelLevel(FAudioStream), FLeftLevel, FRightLevel);
    ShowLevels();
}

void TVUMeterLink::SetZero() {
    FLeftLevel = 0;
    FRightLevel = 0;
    if (FIsConnected)
        ShowLevels();
}
