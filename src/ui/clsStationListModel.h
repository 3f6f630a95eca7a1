#pragma once
// The rows of the station result list: each row is a station UID and the texts of the nine
// listed fields. Rows are appended in batches, so that tens of thousands of stations cost a
// handful of model notifications rather than one per station.
// Threading: main thread only.

#include "clsStation.h"

#include <QAbstractTableModel>
#include <array>
#include <vector>

// The listed fields in column order.
enum TStationColumn {
    colName,
    colGenre,
    colNetwork,
    colCountry,
    colRegion,
    colCity,
    colArea,
    colLanguage,
    colTagline,
    StationColumnCount
};

// The station field shown in a column.
TStationField StationColumnField(int column);
// The column's caption.
QString StationColumnCaption(int column);

// Role of a row's station UID (a Cardinal) in every column.
constexpr int StationUIDRole = Qt::UserRole + 1;

class TStationListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct TRow {
        Cardinal UID = 0;
        std::array<QString, StationColumnCount> Texts;
    };

    explicit TStationListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Rows in the model plus rows waiting in the current batch.
    int TotalRows() const { return int(FRows.size() + FPending.size()); }
    const TRow& Row(int row) const { return FRows[size_t(row)]; }
    Cardinal UIDAt(int row) const;

    // Removes every row, pending ones included. The old rows are released a moment later, once
    // the view has shown the new ones: freeing tens of thousands of texts is work the next
    // search need not wait for.
    void Clear();
    // Queues a row; it reaches the views with the next Flush (or when the batch is full).
    void Append(TRow&& row);
    // Hands the queued rows to the views in one insertion.
    void Flush();

    // Rows queued before they are handed on in one go.
    static constexpr size_t BatchSize = 8192;

    // Releases rows dropped by Clear now (the model does it by itself shortly after a Clear).
    void ReleaseDiscarded();

private:
    std::vector<TRow> FRows;
    std::vector<TRow> FPending;
    std::vector<TRow> FDiscarded;
    bool FReleaseScheduled = false;
};
