/*
 * Drives a two-channel level meter through a pair of TRzProgressBar controls. ConnectControls
 * keeps the bars only when both objects are of that type, sets each to MeterParts parts and
 * empties it. ShowLevels then writes the left and right levels as completed parts. The bars are
 * held through QPointer, so a bar destroyed elsewhere reads as null and is skipped.
 */
#include "clsRZProgressBarVUMeterLink.h"

#include "uiLevelBar.h"

QColor ColorFromPlatformValue(Cardinal value) {
    // Red comes from the low byte and blue from the third, so 0x000000FF gives pure red.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

TRZProgressBarVUMeterLink::TRZProgressBarVUMeterLink(TAudioVolumeOps* ops) : TVUMeterLink(ops) {}

TRZProgressBarVUMeterLink::~TRZProgressBarVUMeterLink() {
    DisconnectControls();
}

bool TRZProgressBarVUMeterLink::ConnectControls(QObject* left, QObject* right) {
    auto* leftBar = qobject_cast<TRzProgressBar*>(left);
    auto* rightBar = qobject_cast<TRzProgressBar*>(right);
    if (leftBar == nullptr || rightBar == nullptr)
        return false;
    FLeftBar = leftBar;
    FRightBar = rightBar;
    for (TRzProgressBar* bar : {leftBar, rightBar}) {
        bar->SetTotalParts(MeterParts);
        bar->SetPartsComplete(0);
    }
    return true;
}

void TRZProgressBarVUMeterLink::DisconnectControls() {
    FLeftBar = nullptr;
    FRightBar = nullptr;
}

void TRZProgressBarVUMeterLink::ShowLevels() {
    ShowLevel(FLeftBar, LeftLevel());
    ShowLevel(FRightBar, RightLevel());
}

void TRZProgressBarVUMeterLink::ShowLevel(TRzProgressBar* bar, Integer level) {
    if (bar == nullptr)
        return;
    // Without UseHotColor the bar keeps whatever end colour it had.
    if (UseHotColor())
        bar->SetBarColorStop(ColorFromPlatformValue(VUMeterEndColor(level)));
    bar->SetPartsComplete(level);
}
