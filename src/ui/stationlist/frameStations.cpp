/*
 * Builds the stations frame. One list view fills it with no margins or spacing and takes focus for
 * the frame. The list's StationChosen signal is forwarded as OnStationSelected, with this frame as
 * the sender.
 */
#include "frameStations.h"

#include <QVBoxLayout>

TStationsFrame::TStationsFrame(QWidget* parent)
    : TBaseFrame(parent), FStationTree(new TStationListView(this)) {
    setObjectName(QStringLiteral("StationsFrame"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FStationTree);
    FStationTree->setObjectName(QStringLiteral("StationTree"));
    FStationTree->setAccessibleName(tr("Stations"));
    // The list's font: the desktop's sans-serif face at 9 points.
    QFont font = FStationTree->font();
    font.setPointSizeF(9);
    FStationTree->setFont(font);
    // Focus given to the frame passes on to the list, so the keyboard works as soon as the frame
    // is focused.
    setFocusProxy(FStationTree);
    connect(FStationTree, &TStationListView::StationChosen, this, [this](Cardinal uid) {
        // Subscribing is optional; when nobody is subscribed, a pick is dropped.
        if (OnStationSelected)
            OnStationSelected(this, uid);
    });
}

TStationsFrame::~TStationsFrame() {
    // Fires OnDestroying while the list still exists; the base destructor's own call then finds it
    // already fired and does nothing.
    NotifyDestroying();
}
