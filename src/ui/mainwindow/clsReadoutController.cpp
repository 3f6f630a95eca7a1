/*
 * ShowStation clears the bitrate, the track info and the notification line. It then hands the
 * descendant's DisplayStation either the given station or the shared null station. EmbedFrame
 * gives a parent control without a layout a margin-free vertical one before adding the frame.
 */
#include "clsReadoutController.h"

#include "clsStation.h"

#include <QLayout>
#include <QVBoxLayout>
#include <QWidget>

const TStation& ReadoutNullStation() {
    // It is built on the first call and shared by every caller, so callers can recognise it by its
    // address.
    static const TNullStation nullStation;
    return nullStation;
}

TReadoutController::TReadoutController(QWidget* aHostForm, QWidget* aParentControl)
    : FHostForm(aHostForm), FParentControl(aParentControl) {}

void TReadoutController::SetBitrate(const QString& value) {
    FBitrate = value;
    DisplayTrackInfo();
}

void TReadoutController::SetTrackInfo(const QString& value) {
    FTrackInfo = value;
    DisplayTrackInfo();
}

void TReadoutController::ShowStation(const TStation* station) {
    const TStation& shown = station != nullptr ? *station : ReadoutNullStation();
    // The bitrate is cleared before SetTrackInfo, so the one DisplayTrackInfo call that follows
    // shows both empty.
    FBitrate.clear();
    SetTrackInfo(QString());
    Notify(nsInfo, QString());
    DisplayStation(shown);
}

void TReadoutController::ClearReadout() {
    ShowStation(nullptr);
}

void TReadoutController::Notify(TNotifyStatus, const QString&) {}

void TReadoutController::EmbedFrame(QWidget* frame) {
    if (FParentControl == nullptr)
        return;
    QLayout* layout = FParentControl->layout();
    if (layout == nullptr) {
        layout = new QVBoxLayout(FParentControl);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    layout->addWidget(frame);
    frame->show();
}
