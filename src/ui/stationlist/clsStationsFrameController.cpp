/*
 * Fills the stations frame's list view and passes on the station the user picks. DoConnected
 * caches the frame and its tree and forwards the frame's selection event; DoDisconnected drops
 * both. Updates are grouped by a nesting counter: the view stops repainting at the first
 * BeginUpdate, and the last EndUpdate flushes the model and repaints. Rows come either eagerly
 * through AddStation or lazily through DisplayUIDs, and both paths fill texts with the same
 * FieldTexts.
 */
#include "clsStationsFrameController.h"

TStationsFrameController::TStationsFrameController() = default;

TStationsFrameController::~TStationsFrameController() {
    // Disconnects first, so the frame's callback no longer reaches this controller after
    // destruction.
    Disconnect();
}

int TStationsFrameController::ItemCount() const {
    return FTree ? FTree->StationModel()->TotalRows() : 0;
}

TBaseFrame* TStationsFrameController::CreateFrame(QWidget* host) {
    return new TStationsFrame(host);
}

void TStationsFrameController::FocusFrame() {
    if (FTree)
        FTree->setFocus(Qt::OtherFocusReason);
}

void TStationsFrameController::DoConnected() {
    TBaseFrameController::DoConnected();
    FFrame = static_cast<TStationsFrame*>(BaseFrame());
    FTree = FFrame->StationTree();
    FFrame->OnStationSelected = [this](const void*, Cardinal uid) {
        if (OnStationSelected)
            OnStationSelected(this, uid);
    };
}

void TStationsFrameController::DoDisconnected() {
    FFrame = nullptr;
    FTree = nullptr;
    // A frame connected later starts with updates enabled and the counter at zero.
    FUpdateCount = 0;
    TBaseFrameController::DoDisconnected();
}

void TStationsFrameController::BeginUpdate() {
    // Only the outermost BeginUpdate disables painting; nested calls just count.
    if (FTree && FUpdateCount++ == 0)
        FTree->setUpdatesEnabled(false);
}

void TStationsFrameController::EndUpdate() {
    if (!FTree || FUpdateCount == 0)
        return;
    if (--FUpdateCount == 0) {
        // Pending rows reach the view before it paints again.
        FTree->StationModel()->Flush();
        FTree->setUpdatesEnabled(true);
    }
}

void TStationsFrameController::ClearView() {
    if (!FTree)
        return;
    BeginUpdate();
    FTree->StationModel()->Clear();
    EndUpdate();
}

void TStationsFrameController::DisplayStations(
    const std::vector<std::unique_ptr<TStation>>& stations) {
    BeginList();
    for (const auto& station : stations)
        if (station)
            AddStation(*station);
    EndList();
}

void TStationsFrameController::BeginList() {
    BeginUpdate();
    // ClearView nests its own update pair, so the count goes from 1 to 2 and back to 1, and the
    // view stays frozen until EndList.
    ClearView();
}

void TStationsFrameController::FieldTexts(const TStation& station,
                                          std::array<QString, StationColumnCount>& texts) {
    FAdapter.SetStation(&station);
    for (int column = 0; column < StationColumnCount; ++column)
        texts[size_t(column)] = FAdapter.FieldAsText(StationColumnField(column));
    // The adapter keeps no pointer to the station after the call.
    FAdapter.SetStation(nullptr);
}

void TStationsFrameController::AddStation(const TStation& station) {
    if (!FTree)
        return;
    std::array<QString, StationColumnCount> texts;
    std::array<const QString*, StationColumnCount> refs;
    FieldTexts(station, texts);
    for (int column = 0; column < StationColumnCount; ++column)
        refs[size_t(column)] = &texts[size_t(column)];
    // The pointers refer to the local texts, so they are valid only during Append.
    FTree->StationModel()->Append(station.UID(), refs);
}

void TStationsFrameController::DisplayUIDs(std::vector<Cardinal> uids, TStationReader reader) {
    if (!FTree)
        return;
    BeginUpdate();
    FTree->StationModel()->SetLazyRows(
        std::move(uids), [this, reader = std::move(reader)](
                             Cardinal uid, std::array<QString, StationColumnCount>& texts) {
            TStation station(uid);
            // Without a reader, or when the reader fails, the row gets no texts.
            if (!reader || !reader(uid, station))
                return false;
            FieldTexts(station, texts);
            return true;
        });
    EndUpdate();
    SelectFirstItem();
}

void TStationsFrameController::EndList() {
    EndUpdate();
    SelectFirstItem();
}

void TStationsFrameController::SelectFirstItem() {
    if (!FTree)
        return;
    // Flushing first makes rowCount include rows still waiting in the model.
    FTree->StationModel()->Flush();
    if (FTree->StationModel()->rowCount() > 0)
        FTree->FocusRow(0);
}
