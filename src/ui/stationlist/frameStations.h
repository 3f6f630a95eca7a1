#pragma once
// The station result list as an embeddable frame: the list control (StationTree) with its
// banded header. Reports the station the user picks.
// Threading: main thread only.

#include "clsStationListView.h"
#include "frameBase.h"
#include "glbDecl.h"

class TStationsFrame : public TBaseFrame {
    Q_OBJECT
public:
    explicit TStationsFrame(QWidget* parent = nullptr);
    ~TStationsFrame() override;

    TStationListView* StationTree() const { return FStationTree; }

    // Raised with the focused row's UID on a double-click on a row, or on Enter pressed in the
    // list with no modifier key.
    TStationSelectedEvent OnStationSelected;

private:
    TStationListView* FStationTree;
};
