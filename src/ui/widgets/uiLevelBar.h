#pragma once
// A segmented level bar: `TotalParts` equal parts, the first `PartsComplete` of them filled with
// a vertical gradient from BarColor to BarColorStop; no text. Changing the value repaints only
// the parts between the old and the new value, and nothing when the count stays the same.
// Screen readers see a progress bar whose value is the number of completed parts.
// Threading: main thread only.

#include <QColor>
#include <QWidget>

class TRzProgressBar : public QWidget {
    Q_OBJECT
public:
    // The gradient of the main window's meters.
    static inline const QColor DefaultBarColor = QColor(231, 200, 24);
    static inline const QColor DefaultBarColorStop = QColor(247, 236, 172);

    explicit TRzProgressBar(QWidget* parent = nullptr);

    int TotalParts() const { return FTotalParts; }
    void SetTotalParts(int value); // at least 1; PartsComplete is kept within it
    int PartsComplete() const { return FPartsComplete; }
    void SetPartsComplete(int value); // clamped to 0..TotalParts
    // PartsComplete as a percentage of TotalParts, rounded down.
    int Percent() const { return FPartsComplete * 100 / FTotalParts; }

    QColor BarColor() const { return FBarColor; }
    void SetBarColor(const QColor& value);
    QColor BarColorStop() const { return FBarColorStop; }
    void SetBarColorStop(const QColor& value);

    // The area of parts [from, to) in widget coordinates, with the pixel on either side.
    QRect PartsRect(int from, int to) const;

    QSize sizeHint() const override { return QSize(149, 9); }
    QSize minimumSizeHint() const override { return QSize(TotalParts() > 0 ? 12 : 0, 5); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF BarArea() const;
    qreal PartX(int part) const;
    bool DarkWindow() const;

    int FTotalParts = 100;
    int FPartsComplete = 0;
    QColor FBarColor = DefaultBarColor;
    QColor FBarColorStop = DefaultBarColorStop;
};
