/*
 * Draws the station result list: a tree view with one level, a row indicator in the indentation,
 * wrapped cell text and a grid line under each row. The delegate measures and paints each cell
 * through the WrappedText helpers. It takes column widths from the header and colours from the
 * view, so row heights follow the widths that FitColumns sets on every resize. ApplyLook
 * recomputes colours and relays out the rows when palette, font or style change. Focus and
 * current-row changes repaint the viewport, because the selection colours and the indicator depend
 * on them.
 */
#include "clsStationListView.h"

#include "clsBandedHeader.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

using namespace StationListLayout;

namespace {

// Interpolates each channel linearly: t 0 gives a, t 1 gives b, and 0.07 from white towards black
// gives about 93% white. Alpha is not carried over, so the result is opaque.
QColor Blend(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Line breaks and tabs of catalogue texts are shown as blanks: a cell wraps by itself.
QString Flattened(const QString& text) {
    QString result = text;
    // Characters are replaced in place, so the length and positions stay those of the input; the
    // text layouts index into this flattened copy.
    for (QChar& c : result)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    return result;
}

// Width in pixels of the indicator strip. The constructor uses it both as the tree indentation and
// as the header's indicator width, so that the two line up.
constexpr int IndicatorWidth = 12;

} // namespace

// ---- Colours ---------------------------------------------------------------------------------

TStationListColors TStationListColors::ForPalette(const QPalette& palette) {
    TStationListColors c;
    c.Text = palette.color(QPalette::WindowText);
    c.Base = palette.color(QPalette::Base);
    // A window lightness of 128 or more counts as a light palette, which gets fixed colours; a
    // dark palette gets tints of its own Base, Text and Highlight.
    if (palette.color(QPalette::Window).lightness() >= 128) {
        c.AlternateBase = QColor(242, 242, 242);
        c.Selected = QColor(0, 105, 155);
        c.SelectedText = QColor(245, 245, 245);
        c.SelectedUnfocused = QColor(0, 147, 217);
        c.SelectedUnfocusedText = QColor(245, 245, 245);
        c.GridLine = QColor(216, 216, 216);
    } else {
        c.AlternateBase = Blend(c.Base, c.Text, 0.07);
        c.Selected = palette.color(QPalette::Active, QPalette::Highlight);
        c.SelectedText = palette.color(QPalette::Active, QPalette::HighlightedText);
        // The unfocused selection is the highlight moved 40% of the way towards the base colour.
        c.SelectedUnfocused = Blend(c.Selected, c.Base, 0.4);
        c.SelectedUnfocusedText = c.SelectedText;
        c.GridLine = Blend(c.Base, c.Text, 0.2);
    }
    return c;
}

// ---- Wrapped text ----------------------------------------------------------------------------

namespace WrappedText {

namespace {

QTextOption WrapOption() {
    QTextOption option;
    // Breaks at word boundaries, and inside a word only when one word alone is wider than the
    // line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

} // namespace

int LineCount(const QString& text, const QFont& font, int width, int maxLines) {
    // Empty text or a width of zero or less counts as one line, so no cell measures less than one
    // line.
    if (text.isEmpty() || width <= 0)
        return 1;
    const QString flat = Flattened(text);
    // Text that fits on one line skips the layout entirely.
    if (QFontMetrics(font).horizontalAdvance(flat) <= width)
        return 1;
    QTextLayout layout(flat, font);
    layout.setTextOption(WrapOption());
    layout.beginLayout();
    int lines = 0;
    // Each createLine takes as much text as the set width allows. Counting stops at maxLines, so a
    // text that needs five lines counts as 3 when maxLines is 3.
    while (lines < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return std::max(lines, 1);
}

void Draw(QPainter& painter, const QRect& rect, const QString& text, const QFont& font,
          int maxLines) {
    if (text.isEmpty() || rect.width() <= 0 || rect.height() <= 0)
        return;
    const QFontMetrics metrics(font);
    const int lineHeight = metrics.height();
    // Draws no more lines than fit: a rect 40 high with a line height of 16 allows 2 lines even
    // when maxLines is 3. A rect lower than one line still gets one line, which is then clipped.
    maxLines = std::clamp(rect.height() / lineHeight, 1, maxLines);
    const QString flat = Flattened(text);
    painter.save();
    painter.setFont(font);
    painter.setClipRect(rect);
    if (metrics.horizontalAdvance(flat) <= rect.width()) {
        painter.drawText(QRect(rect.left(), rect.top(), rect.width(), lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, flat);
        painter.restore();
        return;
    }
    QTextLayout layout(flat, font);
    layout.setTextOption(WrapOption());
    layout.beginLayout();
    int y = 0;
    for (int i = 0; i < maxLines; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(rect.width());
        // Line positions are relative to the rect's top-left corner; line.draw adds that offset
        // below.
        line.setPosition(QPointF(0, y));
        const bool lastAllowed = i == maxLines - 1;
        const int end = line.textStart() + line.textLength();
        // On the last allowed line, if text remains after this line, everything from the line's
        // start is elided into one line instead of drawing the wrapped line.
        if (lastAllowed && end < flat.size()) {
            // More text follows than fits: the last line ends in an ellipsis.
            const QString rest = flat.mid(line.textStart());
            const QString elided = metrics.elidedText(rest, Qt::ElideRight, rect.width());
            painter.drawText(QRect(rect.left(), rect.top() + y, rect.width(), lineHeight),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, elided);
            break;
        }
        line.draw(&painter, QPointF(rect.left(), rect.top()));
        y += lineHeight;
    }
    layout.endLayout();
    painter.restore();
}

} // namespace WrappedText

// ---- Delegate --------------------------------------------------------------------------------

TStationItemDelegate::TStationItemDelegate(TStationListView* view)
    : QStyledItemDelegate(view), FView(view) {}

QFont TStationItemDelegate::CellFont(int column) const {
    // The Name column is bold; every other column uses the view's font unchanged.
    QFont font = FView->font();
    if (column == colName)
        font.setBold(true);
    return font;
}

int TStationItemDelegate::TextWidth(const QModelIndex& index) const {
    // The section width minus PadX on each side. Name also loses the indentation, because the
    // indicator strip sits at the start of that section.
    int width = FView->header()->sectionSize(index.column()) - 2 * PadX;
    if (index.column() == colName)
        width -= FView->indentation();
    return width;
}

int TStationItemDelegate::LocationLines(const QModelIndex& index, int blockWidth,
                                        int& lowerLines) const {
    const QFont font = CellFont(colCountry);
    // Only the widths of the cells from LocationCellRect are read below, so the block height 1000
    // and the upper height 500 do not affect the result.
    const QRect block(0, 0, blockWidth, 1000);
    auto lines = [&](int column) {
        const QRect cell = LocationCellRect(block, column, 500);
        return WrappedText::LineCount(index.sibling(index.row(), column).data().toString(), font,
                                      cell.width() - 2 * PadX, MaxLines);
    };
    // Each row of the block is as tall as its tallest cell: country and region in the upper row,
    // city, area and language in the lower one.
    const int upper = std::max(lines(colCountry), lines(colRegion));
    lowerLines = std::max({lines(colCity), lines(colArea), lines(colLanguage)});
    return upper;
}

QSize TStationItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    const int lineHeight = QFontMetrics(CellFont(colName)).height();
    const int width = FView->header()->sectionSize(index.column());
    int lines = 2; // every row is two rows of the location block high at least
    if (index.column() == LocationSection()) {
        int lower = 1;
        const int upper = LocationLines(index, width, lower);
        // The location block stacks both rows. For example, upper 2 and lower 3 lines give 5; with
        // MaxLines 3 the most is 6.
        lines = std::max(lines, upper + lower);
    } else {
        lines = std::max(lines,
                         WrappedText::LineCount(index.data().toString(), CellFont(index.column()),
                                                TextWidth(index), MaxLines));
    }
    // With a line height of 16 and 3 lines, the height is 3*16 + 2*2 + 1 = 53. The extra pixel is
    // the bottom row that paint leaves free for the grid line of drawRow.
    return {width, lines * lineHeight + 2 * PadY + 1};
}

void TStationItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const TStationListColors colors = FView->Colors();
    const bool selected = option.state & QStyle::State_Selected;
    // The selection colour follows the view's focus rather than the option state. This is why
    // focusInEvent and focusOutEvent repaint the viewport.
    const bool focused = FView->hasFocus();
    QColor background = index.row() % 2 ? colors.AlternateBase : colors.Base;
    QColor text = colors.Text;
    if (selected) {
        background = focused ? colors.Selected : colors.SelectedUnfocused;
        text = focused ? colors.SelectedText : colors.SelectedUnfocusedText;
    }
    painter->fillRect(option.rect, background);
    painter->save();
    painter->setPen(text);
    // The inner rect keeps PadY at the top and PadY + 1 at the bottom, so text never covers the
    // grid line on the last pixel row.
    const QRect inner = option.rect.adjusted(0, PadY, 0, -PadY - 1);
    const QFont font = CellFont(index.column());
    if (index.column() == LocationSection()) {
        const int lineHeight = QFontMetrics(font).height();
        int lower = 1;
        const int upper = LocationLines(index, option.rect.width(), lower);
        for (int column = colCountry; column <= colLanguage; ++column) {
            // Each location column is drawn in its own cell of the block, and the upper row is as
            // high as its tallest cell's line count.
            const QRect cell = LocationCellRect(inner, column, upper * lineHeight);
            WrappedText::Draw(*painter, cell.adjusted(PadX, 0, -PadX, 0),
                              index.sibling(index.row(), column).data().toString(), font, MaxLines);
        }
    } else {
        WrappedText::Draw(*painter, inner.adjusted(PadX, 0, -PadX, 0), index.data().toString(),
                          font, MaxLines);
    }
    painter->restore();
}

// ---- View ------------------------------------------------------------------------------------

TStationListView::TStationListView(QWidget* parent)
    : QTreeView(parent), FModel(new TStationListModel(this)), FHeader(new TBandedHeader(this)) {
    setHeader(FHeader);
    setModel(FModel);
    setItemDelegate(new TStationItemDelegate(this));
    // The indentation of the (only) level is the row indicator.
    setRootIsDecorated(true);
    setIndentation(IndicatorWidth);
    FHeader->SetIndicatorWidth(IndicatorWidth);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    // Rows differ in height because their cells wrap to up to MaxLines lines.
    setUniformRowHeights(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // No horizontal scrolling: FitColumns sizes the shown columns to the viewport width.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setAllColumnsShowFocus(true);
    setAnimated(false);
    // These columns get no section of their own; the delegate reads them through sibling indexes
    // when it draws the location section.
    for (int column = colRegion; column <= colLanguage; ++column)
        setColumnHidden(column, true);
    ApplyLook();
}

Cardinal TStationListView::FocusedUID() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? FModel->UIDAt(current.row()) : 0;
}

void TStationListView::FocusRow(int row) {
    const QModelIndex index = FModel->index(row, colName);
    // A row outside the model gives an invalid index and is ignored.
    if (!index.isValid())
        return;
    // Let go of the old row while it is on screen and scroll before selecting: the view finds a
    // row's place by adding up the heights of the rows between it and the top row, so marking
    // a far row first would measure every row in between.
    selectionModel()->clear();
    scrollTo(index);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
}

void TStationListView::keyboardSearch(const QString& search) {
    if (search.isEmpty())
        return;
    // Typed text builds up while keys come within the platform's keyboard input interval; a longer
    // pause starts a new search text.
    if (!FSearchTime.isValid() || FSearchTime.elapsed() > QApplication::keyboardInputInterval())
        FSearchText.clear();
    FSearchTime.restart();
    FSearchText += search;
    // The text is kept even when the list is empty.
    const int rows = FModel->rowCount();
    if (rows == 0)
        return;
    const QModelIndex current = currentIndex();
    // A new search starts below the focused row, so that one letter typed again moves on to the
    // next name with that letter; a longer text may stay on the focused row.
    const int start = current.isValid() ? current.row() + (FSearchText.size() == 1 ? 1 : 0) : 0;
    // With 10 rows, row 5 focused and one letter typed, rows 6 to 9 and then 0 to 5 are checked,
    // so the focused row comes last. A longer text starts at row 5 itself. A match is a
    // case-insensitive prefix of the Name text.
    for (int i = 0; i < rows; ++i) {
        const int row = (start + i) % rows;
        if (FModel->TextAt(row, colName).startsWith(FSearchText, Qt::CaseInsensitive)) {
            FocusRow(row);
            return;
        }
    }
}

void TStationListView::drawRow(QPainter* painter, const QStyleOptionViewItem& options,
                               const QModelIndex& index) const {
    QTreeView::drawRow(painter, options, index);
    painter->save();
    painter->setPen(FColors.GridLine);
    // The line goes on the bottom pixel row that paint leaves free. It runs to the viewport's
    // right edge, across the indicator strip and every column.
    const int y = options.rect.bottom();
    painter->drawLine(options.rect.left(), y, viewport()->width(), y);
    painter->restore();
}

void TStationListView::drawBranches(QPainter* painter, const QRect& rect,
                                    const QModelIndex& index) const {
    // The strip background is filled on every row; the triangle appears only on the current row,
    // and on no row when nothing is current.
    painter->fillRect(rect, palette().color(QPalette::Button));
    if (index.row() != currentIndex().row() || !currentIndex().isValid())
        return;
    // A small triangle pointing at the focused row.
    const int size = std::min(rect.width(), 8) / 2 * 2;
    const QPointF centre(rect.left() + rect.width() / 2.0,
                         rect.top() + std::min(rect.height() / 2.0, 10.0));
    const QPointF points[3] = {centre + QPointF(-size / 4.0, -size / 2.0),
                               centre + QPointF(size / 4.0 + 1, 0),
                               centre + QPointF(-size / 4.0, size / 2.0)};
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette().color(QPalette::ButtonText));
    painter->drawPolygon(points, 3);
    painter->restore();
}

void TStationListView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The keypad flag is removed because Enter on the keypad carries it. Any other modifier
        // leaves the event to the parent widgets.
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        if (modifiers != Qt::NoModifier) {
            event->ignore();
            return;
        }
        // The key is consumed even without a current row; in that case nothing is emitted.
        event->accept();
        if (currentIndex().isValid())
            Q_EMIT StationChosen(FocusedUID());
        return;
    }
    QTreeView::keyPressEvent(event);
}

void TStationListView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeView::mouseDoubleClickEvent(event);
    // The base handler runs first. The signal needs a left-button double-click on a row while a
    // current row exists.
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid() &&
        currentIndex().isValid())
        Q_EMIT StationChosen(FocusedUID());
}

void TStationListView::resizeEvent(QResizeEvent* event) {
    QTreeView::resizeEvent(event);
    // Runs after the base handler so that the viewport already has its new width.
    FitColumns();
}

void TStationListView::changeEvent(QEvent* event) {
    QTreeView::changeEvent(event);
    // Colours, header font and row heights all depend on palette, font or style, so each of these
    // changes runs ApplyLook.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange ||
        event->type() == QEvent::StyleChange)
        ApplyLook();
}

void TStationListView::focusInEvent(QFocusEvent* event) {
    QTreeView::focusInEvent(event);
    viewport()->update();
}

void TStationListView::focusOutEvent(QFocusEvent* event) {
    QTreeView::focusOutEvent(event);
    viewport()->update();
}

void TStationListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTreeView::currentChanged(current, previous);
    // The indicator triangle is drawn only on the current row, so the whole viewport is repainted
    // when it moves.
    viewport()->update();
}

void TStationListView::FitColumns() {
    const int shown[5] = {colName, colGenre, colNetwork, colCountry, colTagline};
    const int available = viewport()->width();
    int nominal = indentation();
    for (int w : NominalWidths)
        nominal += w;
    // max(available, 1) keeps the scale positive while the viewport has no width. If the nominal
    // total is 1000 and the viewport is 800, the scale is 0.8, and a nominal 200 becomes 160.
    const double scale = double(std::max(available, 1)) / nominal;
    bool changed = false;
    int used = 0;
    for (int i = 0; i < 5; ++i) {
        // The first shown column also gets the unscaled indentation, because the indicator strip
        // sits inside it.
        int width = int(std::floor(NominalWidths[i] * scale)) + (i == 0 ? indentation() : 0);
        if (i == 4)
            width = available - used;
        // No column gets less than 24 pixels, even when this makes the total wider than the
        // viewport.
        width = std::max(width, 24);
        used += width;
        if (FHeader->sectionSize(shown[i]) != width) {
            FHeader->resizeSection(shown[i], width);
            changed = true;
        }
    }
    // Rows are relaid out only when some width changed.
    if (changed)
        scheduleDelayedItemsLayout(); // row heights depend on the widths
}

void TStationListView::ApplyLook() {
    // Colours are recomputed from the current palette; delegates read them through Colors() on
    // every paint.
    FColors = TStationListColors::ForPalette(palette());
    FHeader->setFont(font());
    // The header follows the view's font, and its size hint is refreshed so that its height can
    // change with the font.
    FHeader->updateGeometry();
    scheduleDelayedItemsLayout();
    viewport()->update();
}
