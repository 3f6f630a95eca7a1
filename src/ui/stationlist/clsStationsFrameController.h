#pragma once
// The controller of the station result list: creates the stations frame in a host widget,
// fills it with stations (all at once or one by one between BeginList and EndList) and
// forwards the station the user picks.
// Threading: main thread only.

#include "clsBaseFrameController.h"
#include "clsStationFieldAdapter.h"
#include "frameStations.h"

#include <functional>
#include <memory>
#include <vector>

class TStationsFrameController : public TBaseFrameController {
public:
    TStationsFrameController();
    ~TStationsFrameController() override;

    // Rows in the list; 0 when not connected.
    int ItemCount() const;
    TStationsFrame* Frame() const { return FFrame; }
    TStationListView* Tree() const { return FTree; }

    // Raised (sender: this controller) when the user picks a station in the frame.
    TStationSelectedEvent OnStationSelected;

    // Removes all rows.
    void ClearView() override;
    // ClearView, the stations in list order, then SelectFirstItem; one update of the view.
    void DisplayStations(const std::vector<std::unique_ptr<TStation>>& stations);
    // The same in three steps for producers that deliver stations one at a time. The stations
    // reach the view in batches; EndList shows the rest and selects the first row.
    void BeginList();
    // A row with the station's UID and the texts of the listed fields; the station is only
    // read and stays the caller's.
    void AddStation(const TStation& station);
    void EndList();
    // Reads a listed station's fields into `station` (its UID set); false when it is gone.
    using TStationReader = std::function<bool(Cardinal uid, TStation& station)>;
    // Lists the stations of `uids` in that order, reading a row's fields through `reader` only
    // when the row is first shown, then SelectFirstItem. `reader` must stay usable while the
    // rows are listed.
    void DisplayUIDs(std::vector<Cardinal> uids, TStationReader reader);
    // Selects and focuses the first row, if there is one.
    void SelectFirstItem();

protected:
    TBaseFrame* CreateFrame(QWidget* host) override;
    void FocusFrame() override;
    void DoConnected() override;
    void DoDisconnected() override;

private:
    void BeginUpdate();
    void EndUpdate();
    void FieldTexts(const TStation& station, std::array<QString, StationColumnCount>& texts);

    TStationsFrame* FFrame = nullptr;
    TStationListView* FTree = nullptr;
    TStationFieldAdapter FAdapter;
    int FUpdateCount = 0;
};
