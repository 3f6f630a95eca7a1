#pragma once
// The list control of the station result list: a flat, row-selecting tree view over a
// TStationListModel with the banded header, a row indicator at the left, horizontal grid lines
// only, rows that grow to up to three lines of text per cell, incremental search on the Name
// column, and Enter / double-click reporting the focused row's station UID.
// Row heights are measured only for rows that are laid out on screen.
// Threading: main thread only.

#include "clsStationListModel.h"

#include <QElapsedTimer>
#include <QStyledItemDelegate>
#include <QTreeView>

class TBandedHeader;
class TStationListView;

// The colours of the list for the current palette.
struct TStationListColors {
    QColor Text;
    QColor Base;
    QColor AlternateBase;
    QColor Selected;
    QColor SelectedText;
    QColor SelectedUnfocused;
    QColor SelectedUnfocusedText;
    QColor GridLine;

    // The fixed colours on a light palette; tints of the palette on a dark one.
    static TStationListColors ForPalette(const QPalette& palette);
};

// Text wrapped into at most `maxLines` lines of `width`, the last one ending in an ellipsis
// when the text goes on.
namespace WrappedText {
int LineCount(const QString& text, const QFont& font, int width, int maxLines);
void Draw(QPainter& painter, const QRect& rect, const QString& text, const QFont& font,
          int maxLines);
} // namespace WrappedText

class TStationItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TStationItemDelegate(TStationListView* view);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    static constexpr int MaxLines = 3;
    static constexpr int PadX = 4;
    static constexpr int PadY = 2;

private:
    // The location block's upper-row height for the row of `index`, in lines.
    int LocationLines(const QModelIndex& index, int blockWidth, int& lowerLines) const;
    int TextWidth(const QModelIndex& index) const;
    QFont CellFont(int column) const;

    TStationListView* FView;
};

class TStationListView : public QTreeView {
    Q_OBJECT
public:
    explicit TStationListView(QWidget* parent = nullptr);

    TStationListModel* StationModel() const { return FModel; }
    TBandedHeader* BandedHeader() const { return FHeader; }
    TStationListColors Colors() const { return FColors; }
    // The UID of the focused row, or 0 when no row is focused.
    Cardinal FocusedUID() const;
    // Selects the row and makes it the focused row.
    void FocusRow(int row);

    void keyboardSearch(const QString& search) override;

Q_SIGNALS:
    // Enter without modifier keys, or a double-click, on a focused row.
    void StationChosen(Cardinal uid);

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& options,
                 const QModelIndex& index) const override;
    void drawBranches(QPainter* painter, const QRect& rect,
                      const QModelIndex& index) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void FitColumns();
    void ApplyLook();

    TStationListModel* FModel;
    TBandedHeader* FHeader;
    TStationListColors FColors;
    QString FSearchText;
    QElapsedTimer FSearchTime;
};
