#pragma once
// The level meter on two segmented level bars (TRzProgressBar): 110 parts each, the level as
// the number of completed parts, with the hot end colour from level 96 on when UseHotColor is set.
// Threading: main thread only.

#include "clsVUMeterLink.h"

#include <QColor>
#include <QPointer>

class TRzProgressBar;

// A platform colour value (0x00BBGGRR) as a QColor.
QColor ColorFromPlatformValue(Cardinal value);

class TRZProgressBarVUMeterLink : public TVUMeterLink {
public:
    // `ops` null means the audio library's own operations; not owned.
    explicit TRZProgressBarVUMeterLink(TAudioVolumeOps* ops = nullptr);
    ~TRZProgressBarVUMeterLink() override;

    static constexpr int MeterParts = 110;

    TRzProgressBar* LeftBar() const { return FLeftBar; }
    TRzProgressBar* RightBar() const { return FRightBar; }

protected:
    bool ConnectControls(QObject* left, QObject* right) override;
    void DisconnectControls() override;
    void ShowLevels() override;

private:
    void ShowLevel(TRzProgressBar* bar, Integer level);
    QPointer<TRzProgressBar> FLeftBar;
    QPointer<TRzProgressBar> FRightBar;
};
