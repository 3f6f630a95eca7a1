/*
 * Holds the rows of the station result list for table views. Append collects rows into a pending
 * batch, Flush hands the batch to the views in one insertion, and Clear resets the model while
 * parking the old rows to be freed on a short timer. data answers the column texts, a spoken
 * summary of the location columns, and the station UID under StationUIDRole.
 */
#include "clsStationListModel.h"

#include <QStringList>
#include <QTimer>
#include <iterator>

namespace {

// Long enough for the view to paint the new rows first.
constexpr int ReleaseDelayMs = 40;

// One field per TStationColumn entry, in the same order; a change to either must be made in both.
constexpr TStationField ColumnFields[StationColumnCount] = {
    sfName, sfGenre, sfNetwork, sfCountry, sfRegion, sfCity, sfArea, sfLanguage, sfTagline};

} // namespace

TStationField StationColumnField(int column) {
    // No range check: column must lie in 0..StationColumnCount - 1.
    return ColumnFields[column];
}

QString StationColumnCaption(int column) {
    return StationFieldDisplayName(ColumnFields[column]);
}

TStationListModel::TStationListModel(QObject* parent) : QAbstractTableModel(parent) {}

int TStationListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(FRows.size());
}

int TStationListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : StationColumnCount;
}

QVariant TStationListModel::data(const QModelIndex& index, int role) const {
    // The row check guards against views asking for a row beyond the current rows; pending rows
    // are not yet visible.
    if (!index.isValid() || index.row() >= int(FRows.size()))
        return {};
    const TRow& row = FRows[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return row.Texts[size_t(index.column())];
    case Qt::AccessibleTextRole:
        if (index.column() == colCountry) {
            // The location cell shows five fields; a screen reader hears all of them.
            QStringList parts;
            // Country through Language are joined with commas, empty ones skipped: Country
            // "France", City "Lyon" and the rest empty give "France, Lyon".
            for (int c = colCountry; c <= colLanguage; ++c)
                if (!row.Texts[size_t(c)].isEmpty())
                    parts << row.Texts[size_t(c)];
            return parts.join(QStringLiteral(", "));
        }
        return row.Texts[size_t(index.column())];
    case StationUIDRole:
        return QVariant::fromValue(row.UID);
    default:
        return {};
    }
}

QVariant TStationListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < StationColumnCount)
        return StationColumnCaption(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TStationListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

Cardinal TStationListModel::UIDAt(int row) const {
    // Out-of-range rows, negative ones included, give UID 0.
    return row >= 0 && row < int(FRows.size()) ? FRows[size_t(row)].UID : 0;
}

void TStationListModel::Clear() {
    FPending.clear();
    if (FRows.empty())
        return;
    beginResetModel();
    // The first clear parks the rows by swapping; while rows are still parked, a second clear
    // frees the new ones at once so that only one batch waits.
    if (FDiscarded.empty())
        FDiscarded.swap(FRows);
    else
        FRows.clear(); // a second clear before the first one's rows went: release at once
    endResetModel();
    // One timer at a time: the flag stops further clears from scheduling another before
    // ReleaseDiscarded runs.
    if (!FDiscarded.empty() && !FReleaseScheduled) {
        FReleaseScheduled = true;
        QTimer::singleShot(ReleaseDelayMs, this, &TStationListModel::ReleaseDiscarded);
    }
}

void TStationListModel::ReleaseDiscarded() {
    FReleaseScheduled = false;
    // Swapping with an empty temporary frees the storage itself, which clear alone would keep.
    std::vector<TRow>().swap(FDiscarded);
}

void TStationListModel::Append(TRow&& row) {
    // Reserving a whole batch at its start avoids regrowing the vector up to 8192 rows.
    if (FPending.empty())
        FPending.reserve(BatchSize);
    FPending.push_back(std::move(row));
    if (FPending.size() >= BatchSize)
        Flush();
}

void TStationListModel::Flush() {
    if (FPending.empty())
        return;
    const int first = int(FRows.size());
    // The new rows occupy first..first + pending - 1: with 100 rows and 8192 pending, rows
    // 100..8291.
    beginInsertRows({}, first, first + int(FPending.size()) - 1);
    if (FRows.empty()) {
        // Into an empty model the batch is taken by swap, so no row is moved; the pending vector
        // is left empty.
        FRows.swap(FPending);
    } else {
        FRows.insert(FRows.end(), std::make_move_iterator(FPending.begin()),
                     std::make_move_iterator(FPending.end()));
    }
    FPending.clear();
    endInsertRows();
}
