/*
 * Draws a horizontal level meter split into TotalParts equal parts, of which the first
 * PartsComplete are filled with a top-to-bottom gradient from BarColor to BarColorStop. Screen
 * readers see it as a read-only progress bar. The setters keep their values in range, repaint only
 * the strip that changed, and announce new levels. Every x position comes from BarArea (the widget
 * less a one-pixel frame) through PartX, which maps a part index onto that area. The first bar
 * constructed installs the accessibility factory that maps the class name to the wrapper below.
 */
#include "uiLevelBar.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace {

// What screen readers see of a level bar: a progress bar with a read-only value.
class TLevelBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    // The role is fixed to progress bar; the value interface below supplies the numbers.
    explicit TLevelBarAccessible(TRzProgressBar* bar)
        : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

    // Hands out the value interface so assistive tools can read the level; every other interface
    // comes from the widget base.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return QString::number(Bar()->PartsComplete());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return Bar()->PartsComplete(); }
    void setCurrentValue(const QVariant&) override {} // shows a measurement; not settable
    QVariant maximumValue() const override { return Bar()->TotalParts(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    TRzProgressBar* Bar() const { return static_cast<TRzProgressBar*>(widget()); }
};

// Qt asks each installed factory in turn; returning null for anything but a TRzProgressBar widget
// leaves those to other factories.
QAccessibleInterface* LevelBarAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TRzProgressBar") && object != nullptr && object->isWidgetType())
        return new TLevelBarAccessible(static_cast<TRzProgressBar*>(object));
    return nullptr;
}

// The function-local static runs the installer on the first call only, so any number of bars share
// one factory.
void InstallAccessibleFactoryOnce() {
    static const bool installed = [] {
        QAccessible::installFactory(LevelBarAccessibleFactory);
        return true;
    }();
    (void)installed;
}

} // namespace

TRzProgressBar::TRzProgressBar(QWidget* parent) : QWidget(parent) {
    InstallAccessibleFactoryOnce();
    // The paint event fills every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(tr("Level"));
}

void TRzProgressBar::SetTotalParts(int value) {
    // At least one part, which keeps the division in PartX away from zero; 0 or a negative count
    // becomes 1.
    value = std::max(1, value);
    if (value == FTotalParts)
        return;
    FTotalParts = value;
    // Filled parts cannot exceed the new total: shrinking from 10 to 4 parts with 7 done leaves 4
    // done.
    FPartsComplete = std::min(FPartsComplete, FTotalParts);
    update();
}

void TRzProgressBar::SetPartsComplete(int value) {
    // Out-of-range levels are clamped: -3 becomes 0, and 12 of 10 becomes 10.
    value = std::clamp(value, 0, FTotalParts);
    if (value == FPartsComplete)
        return;
    // Only the strip between the old and the new level changes: going from 3 to 7 of 10 repaints
    // parts 3 to 7.
    const int from = std::min(value, FPartsComplete);
    const int to = std::max(value, FPartsComplete);
    FPartsComplete = value;
    update(PartsRect(from, to));
    QAccessibleValueChangeEvent event(this, FPartsComplete);
    QAccessible::updateAccessibility(&event);
}

void TRzProgressBar::SetBarColor(const QColor& value) {
    if (value == FBarColor)
        return;
    FBarColor = value;
    // The colour shows only on the filled parts, so only they are repainted.
    update(PartsRect(0, FPartsComplete));
}

void TRzProgressBar::SetBarColorStop(const QColor& value) {
    if (value == FBarColorStop)
        return;
    FBarColorStop = value;
    update(PartsRect(0, FPartsComplete));
}

QRectF TRzProgressBar::BarArea() const {
    return QRectF(rect()).adjusted(1, 1, -1, -1);
}

qreal TRzProgressBar::PartX(int part) const {
    const QRectF area = BarArea();
    // Works in real numbers: with an area starting at x=1 and 98 wide, part 3 of 10 lies at 1 +
    // 98*3/10 = 30.4.
    return area.left() + area.width() * part / FTotalParts;
}

QRect TRzProgressBar::PartsRect(int from, int to) const {
    if (to <= from)
        return {};
    // Rounded outwards and widened by a pixel on each side, so fractional edges and the gap lines
    // at the ends are redrawn; the result is then clipped to the widget.
    const int left = static_cast<int>(std::floor(PartX(from))) - 1;
    const int right = static_cast<int>(std::ceil(PartX(to))) + 1;
    return QRect(left, 0, right - left, height()).intersected(rect());
}

bool TRzProgressBar::DarkWindow() const {
    // A window colour with lightness below 128 of 255 counts as dark.
    return palette().color(QPalette::Window).lightness() < 128;
}

void TRzProgressBar::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    const QPalette& p = palette();
    // Frame and empty track.
    painter.fillRect(rect(), p.color(DarkWindow() ? QPalette::Light : QPalette::Mid));
    const QRectF area = BarArea();
    painter.fillRect(area, p.color(QPalette::Base));
    // With nothing filled, the frame and the empty track are the whole picture.
    if (FPartsComplete <= 0)
        return;

    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, FBarColor);
    gradient.setColorAt(1, FBarColorStop);
    const QRectF filled(area.left(), area.top(), PartX(FPartsComplete) - area.left(),
                        area.height());
    painter.fillRect(filled, gradient);

    // Gaps between the parts where they are wide enough on the screen to tell apart.
    const qreal partWidth = area.width() / FTotalParts;
    // Gaps are drawn only when a part is at least 4 device pixels wide; 98 px over 30 parts at
    // ratio 1 gives about 3.3 px, so no gaps.
    if (partWidth * devicePixelRatioF() >= 4) {
        // One device pixel wide at any scale.
        const qreal gap = 1.0 / devicePixelRatioF();
        const QColor gapColor = p.color(QPalette::Base);
        // Gaps fall only between filled parts; the empty track is already the base colour.
        for (int i = 1; i < FPartsComplete; ++i)
            painter.fillRect(QRectF(PartX(i) - gap, area.top(), gap, area.height()), gapColor);
    }
}
