#pragma once
// The column header of the station result list: a row of bands ("Main", "Style", "Location",
// "User") over the column captions, where the "Location" band holds two rows of captions
// (Country and Region above; City, Area and Language below). It is the list view's own header,
// so bands and captions always stand over their columns. Bands cannot be moved.
// Also the geometry both the header and the cells use for the location block.
// Threading: main thread only.

#include <QHeaderView>
#include <QRect>

namespace StationListLayout {

// The section that stands for the whole "Location" band (the other location columns are hidden
// in the view and drawn inside this section).
int LocationSection();
// The rectangle of a location column inside the location block `block`, whose upper row is
// `upperHeight` high (the lower row takes the rest).
QRect LocationCellRect(const QRect& block, int column, int upperHeight);
// Nominal widths of the shown sections, in the order Name, Genre, Network, Location, Tagline.
// Columns keep these proportions when they fill the width.
constexpr int NominalWidths[5] = {162, 112, 111, 184 + 227, 192};
// Share of the location block's upper row taken by Country (the rest is Region).
constexpr double CountryShare = 184.0 / (184.0 + 227.0);

} // namespace StationListLayout

class TBandedHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit TBandedHeader(QWidget* parent = nullptr);

    // Width kept free at the left of the first section for the row indicator.
    void SetIndicatorWidth(int value);
    int IndicatorWidth() const { return FIndicatorWidth; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Height of one header row (band or caption row).
    int RowHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintCell(QPainter& painter, const QRect& rect, const QString& text, bool bold) const;

    int FIndicatorWidth = 0;
};
