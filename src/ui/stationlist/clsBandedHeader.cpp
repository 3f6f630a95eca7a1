/*
 * Paints the station list's three-row header: a row of bold band captions over two-row column
 * captions, with the location column split into Country and Region above and City, Area and
 * Language below. LocationCellRect supplies that split, so the header and the cells share one
 * geometry. paintEvent rebuilds every rectangle from the view's current section positions on each
 * paint, and PaintCell draws a style header frame, then elided text over it.
 */
#include "clsBandedHeader.h"

#include "clsStationListModel.h"

#include <QPainter>
#include <QStyleOptionHeader>
#include <cmath>

namespace StationListLayout {

int LocationSection() {
    return colCountry;
}

QRect LocationCellRect(const QRect& block, int column, int upperHeight) {
    // With a 411-pixel block and CountryShare 184/411, Country gets lround(184.0) = 184 pixels and
    // Region the remaining 227.
    const int countryWidth = int(std::lround(block.width() * CountryShare));
    const QRect upper(block.left(), block.top(), block.width(), upperHeight);
    const QRect lower(block.left(), block.top() + upperHeight, block.width(),
                      block.height() - upperHeight);
    switch (column) {
    case colCountry:
        return {upper.left(), upper.top(), countryWidth, upper.height()};
    case colRegion:
        return {upper.left() + countryWidth, upper.top(), upper.width() - countryWidth,
                upper.height()};
    case colCity:
    case colArea:
    case colLanguage: {
        // Both edges are computed from the full width, so the three thirds meet without gaps: at
        // width 100, i = 0 spans 0..33, i = 1 spans 33..66 and i = 2 spans 66..100. This relies on
        // colCity, colArea and colLanguage being consecutive.
        const int i = column - colCity;
        const int left = lower.left() + lower.width() * i / 3;
        const int right = lower.left() + lower.width() * (i + 1) / 3;
        return {left, lower.top(), right - left, lower.height()};
    }
    default:
        // Any other column gets an empty rectangle, which PaintCell skips.
        return {};
    }
}

} // namespace StationListLayout

using namespace StationListLayout;

TBandedHeader::TBandedHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    // Sections stay fixed and unmovable because the bands are painted over section spans in column
    // order.
    setSectionsMovable(false);
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
    setStretchLastSection(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void TBandedHeader::SetIndicatorWidth(int value) {
    FIndicatorWidth = value;
    viewport()->update();
}

int TBandedHeader::RowHeight() const {
    QFont bold = font();
    bold.setBold(true);
    // Eight pixels of padding around the bold font's height; sizeHint stacks three of these rows.
    return QFontMetrics(bold).height() + 8;
}

QSize TBandedHeader::sizeHint() const {
    QSize size = QHeaderView::sizeHint();
    size.setHeight(3 * RowHeight());
    return size;
}

void TBandedHeader::PaintCell(QPainter& painter, const QRect& rect, const QString& text,
                              bool bold) const {
    // Skips empty rectangles, such as a zero indicator width or a zero-width section.
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    // A fixed section and position give every cell the same middle-section frame, whatever its
    // logical section.
    option.section = 0;
    option.position = QStyleOptionHeader::Middle;
    option.textAlignment = bold ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
    option.state |= QStyle::State_Enabled | QStyle::State_Raised;
    // The frame first, then our own text: a caption that does not fit ends in an ellipsis.
    style()->drawControl(QStyle::CE_HeaderSection, &option, &painter, this);
    QFont font = painter.font();
    font.setBold(bold);
    painter.save();
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::ButtonText));
    // The text is inset four pixels on each side and elided to that width.
    const QRect textRect = rect.adjusted(4, 0, -4, 0);
    const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, textRect.width());
    painter.drawText(textRect, int(option.textAlignment), shown);
    painter.restore();
}

void TBandedHeader::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.setFont(font());
    const int row = RowHeight();
    const int full = viewport()->height();
    const int captionTop = row;
    const int captionHeight = full - row;

    auto sectionRect = [this](int logical) {
        // Only left and width are used; span supplies the top and height.
        return QRect(sectionViewportPosition(logical), 0, sectionSize(logical), 0);
    };
    auto span = [&](int first, int last, int top, int height) {
        const QRect a = sectionRect(first);
        const QRect b = sectionRect(last);
        // Runs from first's left edge through last's right edge inclusive. With first at 0 and 112
        // wide, and last at 112 and 111 wide, b.right() is 222 and the width is 223.
        return QRect(a.left(), top, b.right() - a.left() + 1, height);
    };

    // Whatever lies right of the last section looks like empty header.
    const QRect last = sectionRect(colTagline);
    // Filler from just past the last section to the viewport's right edge.
    PaintCell(painter, QRect(last.right() + 1, 0, viewport()->width() - last.right(), full), {},
              false);

    // The indicator's corner over the row indicators.
    const QRect name = sectionRect(colName);
    // The indicator corner is never wider than the name column.
    const int indicator = qMin(FIndicatorWidth, name.width());
    PaintCell(painter, QRect(name.left(), 0, indicator, full), {}, false);

    // Bands.
    QRect mainBand = span(colName, colName, 0, row);
    mainBand.setLeft(mainBand.left() + indicator);
    PaintCell(painter, mainBand, tr("Main"), true);
    PaintCell(painter, span(colGenre, colNetwork, 0, row), tr("Style"), true);
    PaintCell(painter, span(colCountry, colCountry, 0, row), tr("Location"), true);
    PaintCell(painter, span(colTagline, colTagline, 0, row), tr("User"), true);

    // Captions two rows high.
    QRect nameCaption = span(colName, colName, captionTop, captionHeight);
    nameCaption.setLeft(nameCaption.left() + indicator);
    PaintCell(painter, nameCaption, StationColumnCaption(colName), false);
    for (int column : {int(colGenre), int(colNetwork), int(colTagline)})
        PaintCell(painter, span(column, column, captionTop, captionHeight),
                  StationColumnCaption(column), false);

    // The location band's two caption rows.
    const QRect block = span(colCountry, colCountry, captionTop, captionHeight);
    // Halves the caption area, e.g. 41 pixels gives an upper row of 20; LocationCellRect gives the
    // lower row the remaining 21.
    const int upper = captionHeight / 2;
    // Walks colCountry through colLanguage, which relies on the enum's consecutive values.
    for (int column = colCountry; column <= colLanguage; ++column)
        PaintCell(painter, LocationCellRect(block, column, upper), StationColumnCaption(column),
                  false);
}
