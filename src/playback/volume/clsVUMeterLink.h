#pragma once
// The level meter: reads the playing stream's left and right levels (0..100) and shows them on
// two user-interface bars that a descendant connects and paints.
// Threading: main thread only.

#include "glbDecl.h"
#include "glbVolume.h"

class QObject;

// End colours of a meter bar with UseHotColor, as platform colour values (0x00BBGGRR):
// red F7, green EC, blue AC below 96; red FF, green 84, blue 84 from 96 on.
constexpr Cardinal VUMeterColdColor = 11332855;
constexpr Cardinal VUMeterHotColor = 8684799;
constexpr Integer VUMeterHotLevel = 96;
Cardinal VUMeterEndColor(Integer level);

class TVUMeterLink {
public:
    // `ops` null means the audio library's own operations; not owned.
    explicit TVUMeterLink(TAudioVolumeOps* ops = nullptr);
    // Descendants call DisconnectControls in their own destructor (a base destructor cannot
    // reach their override).
    virtual ~TVUMeterLink() = default;
    TVUMeterLink(const TVUMeterLink&) = delete;
    TVUMeterLink& operator=(const TVUMeterLink&) = delete;

    // Takes the two bars: DisconnectControls, IsConnected := ConnectControls, SetZero.
    void Connect(QObject* leftChannelControl, QObject* rightChannelControl);
    // When connected: SetZero, DisconnectControls, IsConnected := false (also when a step fails).
    void Disconnect();
    // One reading of the stream's levels, shown on the bars; nothing when not connected.
    void Update();
    // Both levels 0, shown when connected.
    void SetZero();

    Cardinal AudioStream() const { return FAudioStream; }
    void SetAudioStream(Cardinal value); // a different value: AudioStreamChanged
    Integer LeftLevel() const { return FLeftLevel; }
    Integer RightLevel() const { return FRightLevel; }
    bool IsPlaying() const { return FIsPlaying; }
    bool IsConnected() const { return FIsConnected; }
    bool UseHotColor() const { return FUseHotColor; }
    void SetUseHotColor(bool value) { FUseHotColor = value; }

protected:
    // IsPlaying := the stream is not 0, then Update.
    virtual void AudioStreamChanged();
    // Keeps the two bars when they are of the expected kind; false otherwise.
    virtual bool ConnectControls(QObject* left, QObject* right) = 0;
    virtual void DisconnectControls() = 0;
    // Shows LeftLevel and RightLevel on the bars.
    virtual void ShowLevels() = 0;

private:
    Cardinal FAudioStream = 0;
    bool FIsPlaying = false;
    bool FIsConnected = false;
    Integer FLeftLevel = 0;
    Integer FRightLevel = 0;
    bool FUseHotColor = false;
    TAudioVolumeOps* FOps;
};
