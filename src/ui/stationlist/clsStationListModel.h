#pragma once
// The rows of the station result list: each row is a station UID and the texts of the nine
// listed fields. Rows are appended in batches, so that tens of thousands of stations cost a
// handful of model notifications rather than one per station; or the list is given as UIDs
// alone and a row's texts are read when a view first asks for them, a page of rows at a time,
// so that a list of a hundred thousand stations costs little more than their UIDs.
// Threading: main thread only.

#include "clsStation.h"

#include <QAbstractTableModel>
#include <array>
#include <functional>
#include <memory>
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
    explicit TStationListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Rows in the model plus rows waiting in the current batch.
    int TotalRows() const {
        return FLazy ? int(FLazyUIDs.size()) : int(FRows.size() + FPending.size());
    }
    Cardinal UIDAt(int row) const;
    // The text of a cell of a row in the model; valid until the model changes.
    QStringView TextAt(int row, int column) const;

    // Removes every row, pending ones included.
    void Clear();
    // Queues a row: the station UID and the texts of the columns in column order. It reaches
    // the views with the next Flush (or when the batch is full).
    void Append(Cardinal uid, const std::array<const QString*, StationColumnCount>& texts);
    // Hands the queued rows to the views in one insertion.
    void Flush();

    // Reads the texts of a station's listed fields in column order; false when the station is
    // gone (its row then shows no text).
    using TRowReader =
        std::function<bool(Cardinal uid, std::array<QString, StationColumnCount>& texts)>;
    // Replaces every row by the stations of `uids`, in that order; their texts are read through
    // `reader` when first needed. One model reset.
    void SetLazyRows(std::vector<Cardinal> uids, TRowReader reader);
    // Rows whose texts have been read (for measurements).
    int LoadedRows() const { return FLoadedRows; }

    // Rows queued before they are handed on in one go.
    static constexpr size_t BatchSize = 8192;
    // Rows read together when a view asks for one that has not been read.
    static constexpr int PageSize = 64;

private:
    // A row's texts lie one after the other in the shared text store: column c is
    // [Bounds[c], Bounds[c + 1]). One store for all rows keeps a long list to a few large
    // blocks of memory instead of nine small ones per row.
    struct TRowRef {
        Cardinal UID = 0;
        std::array<quint32, StationColumnCount + 1> Bounds{};
    };

    // The texts of a page of lazy rows, read at once and never changed afterwards, so that a
    // view of them stays valid while other pages are read.
    struct TPage {
        QString Text;
        std::array<std::array<quint32, StationColumnCount + 1>, PageSize> Bounds{};
    };
    const TPage& Page(int row) const;

    std::vector<TRowRef> FRows;
    std::vector<TRowRef> FPending;
    std::vector<QChar> FText;

    bool FLazy = false;
    std::vector<Cardinal> FLazyUIDs;
    TRowReader FReader;
    mutable std::vector<std::unique_ptr<TPage>> FPages;
    mutable int FLoadedRows = 0;
};
