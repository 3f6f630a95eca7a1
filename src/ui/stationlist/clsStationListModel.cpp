/*
 * Holds station rows in one of two modes. In eager mode, Append copies a row's texts into one
 * shared character store and queues a TRowRef of offsets, and Flush publishes the queue as a
 * single row insertion. In lazy mode, SetLazyRows keeps only UIDs and a reader, and Page reads 64
 * rows at a time into one string on first access. TextAt returns views into either store and data
 * builds role values from them; Clear and SetLazyRows reset both modes.
 */
#include "clsStationListModel.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace {

// Indexed by TStationColumn, so this order must match the enum.
constexpr TStationField ColumnFields[StationColumnCount] = {
    sfName, sfGenre, sfNetwork, sfCountry, sfRegion, sfCity, sfArea, sfLanguage, sfTagline};

} // namespace

TStationField StationColumnField(int column) {
    return ColumnFields[column];
}

QString StationColumnCaption(int column) {
    return QCoreApplication::translate(
        "TStationField", StationFieldDisplayName(ColumnFields[column]).toUtf8().constData());
}

TStationListModel::TStationListModel(QObject* parent) : QAbstractTableModel(parent) {}

int TStationListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    // Pending rows are not counted until Flush inserts them.
    return FLazy ? int(FLazyUIDs.size()) : int(FRows.size());
}

int TStationListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : StationColumnCount;
}

QVariant TStationListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return TextAt(row, index.column()).toString();
    case Qt::AccessibleTextRole:
        // Joins only the non-empty location fields: Country "Austria", an empty Region and City
        // "Vienna" give "Austria, Vienna".
        if (index.column() == colCountry) {
            // The location cell shows five fields; a screen reader hears all of them.
            QStringList parts;
            for (int c = colCountry; c <= colLanguage; ++c)
                if (!TextAt(row, c).isEmpty())
                    parts << TextAt(row, c).toString();
            return parts.join(QStringLiteral(", "));
        }
        return TextAt(row, index.column()).toString();
    case StationUIDRole:
        return QVariant::fromValue(UIDAt(row));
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
    if (FLazy)
        return row >= 0 && row < int(FLazyUIDs.size()) ? FLazyUIDs[size_t(row)] : 0;
    return row >= 0 && row < int(FRows.size()) ? FRows[size_t(row)].UID : 0;
}

const TStationListModel::TPage& TStationListModel::Page(int row) const {
    // Row 130 falls in page 130 / 64 = 2, at slot 130 % 64 = 2 (the slot is taken in TextAt).
    const size_t number = size_t(row / PageSize);
    std::unique_ptr<TPage>& page = FPages[number];
    if (page)
        return *page;
    page = std::make_unique<TPage>();
    const int first = int(number) * PageSize;
    // The last page may be partial: with 150 UIDs, page 2 starts at row 128 and holds 22 rows.
    const int count = std::min(PageSize, int(FLazyUIDs.size()) - first);
    std::vector<std::array<QString, StationColumnCount>> texts(static_cast<size_t>(count));
    qsizetype length = 0;
    for (int i = 0; i < count; ++i) {
        // Without a reader, or for a station that is gone, the row's texts are empty, so all its
        // bounds are equal.
        if (!FReader || !FReader(FLazyUIDs[size_t(first + i)], texts[size_t(i)]))
            texts[size_t(i)] = {};
        for (const QString& text : texts[size_t(i)])
            length += text.size();
    }
    // The whole length is summed first, so the page string is allocated once.
    page->Text.reserve(length);
    for (int i = 0; i < count; ++i) {
        auto& bounds = page->Bounds[size_t(i)];
        for (size_t c = 0; c < size_t(StationColumnCount); ++c) {
            bounds[c] = quint32(page->Text.size());
            page->Text += texts[size_t(i)][c];
        }
        bounds[size_t(StationColumnCount)] = quint32(page->Text.size());
    }
    FLoadedRows += count;
    return *page;
}

QStringView TStationListModel::TextAt(int row, int column) const {
    // Any cell out of range gives an empty view.
    if (row < 0 || row >= rowCount() || column < 0 || column >= StationColumnCount)
        return {};
    if (FLazy) {
        const TPage& page = Page(row);
        const auto& bounds = page.Bounds[size_t(row % PageSize)];
        return QStringView(page.Text.constData() + bounds[size_t(column)],
                           qsizetype(bounds[size_t(column) + 1] - bounds[size_t(column)]));
    }
    const auto& bounds = FRows[size_t(row)].Bounds;
    return QStringView(FText.data() + bounds[size_t(column)],
                       qsizetype(bounds[size_t(column) + 1] - bounds[size_t(column)]));
}

void TStationListModel::Clear() {
    FPending.clear();
    // With nothing published, a model reset is not needed; only the text store is dropped.
    if (FRows.empty() && !FLazy) {
        FText.clear();
        return;
    }
    beginResetModel();
    FRows.clear();
    FText.clear();
    FLazy = false;
    // Swapping with an empty vector frees the memory rather than only clearing it.
    decltype(FLazyUIDs)().swap(FLazyUIDs);
    FReader = nullptr;
    decltype(FPages)().swap(FPages);
    FLoadedRows = 0;
    endResetModel();
}

void TStationListModel::SetLazyRows(std::vector<Cardinal> uids, TRowReader reader) {
    beginResetModel();
    FRows = {};
    FPending = {};
    FText = {};
    FLazy = true;
    FLazyUIDs = std::move(uids);
    FReader = std::move(reader);
    decltype(FPages)().swap(FPages);
    FPages.resize((FLazyUIDs.size() + PageSize - 1) / PageSize);
    FLoadedRows = 0;
    endResetModel();
}

void TStationListModel::Append(Cardinal uid,
                               const std::array<const QString*, StationColumnCount>& texts) {
    // Appending leaves lazy mode by clearing every row first.
    if (FLazy)
        Clear();
    if (FPending.empty())
        FPending.reserve(BatchSize);
    TRowRef row;
    row.UID = uid;
    size_t length = 0;
    for (const QString* text : texts)
        length += size_t(text->size());
    size_t at = FText.size();
    FText.resize(at + length);
    for (size_t c = 0; c < texts.size(); ++c) {
        row.Bounds[c] = quint32(at);
        // If the first three columns are 4, 0 and 3 characters long and start at offset 10, they
        // get bounds 10, 14 and 14, and the next column starts at 17.
        std::copy(texts[c]->cbegin(), texts[c]->cend(), FText.begin() + qsizetype(at));
        at += size_t(texts[c]->size());
    }
    row.Bounds[texts.size()] = quint32(at);
    FPending.push_back(row);
    if (FPending.size() >= BatchSize)
        Flush();
}

void TStationListModel::Flush() {
    if (FPending.empty())
        return;
    const int first = int(FRows.size());
    beginInsertRows({}, first, first + int(FPending.size()) - 1);
    // For the first batch, swapping hands over the queued rows without copying them.
    if (FRows.empty())
        FRows.swap(FPending);
    else
        FRows.insert(FRows.end(), FPending.begin(), FPending.end());
    FPending.clear();
    endInsertRows();
}
