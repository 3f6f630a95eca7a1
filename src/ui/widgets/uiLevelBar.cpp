/*
 * Draws a level bar as TotalParts equal slices inside a one-pixel frame and fills the first
 * PartsComplete of them with a vertical gradient. Each setter clamps its input and invalidates
 * only the pixels it changes: PartX maps a part index to an x position, and PartsRect widens that
 * span by a pixel on each side.
 */
#include "uiLevelBar.h"

#include "uiAccessibleValue.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace {

// What screen readers see of a level bar: a progress bar with a read-only value.
void RegisterLevelBarAccessibleOnce() {
    // The static initializer makes the registration run once per process, however many bars are
    // built.
    static const bool registered = [] {
        RegisterAccessibleValue("TRzProgressBar", QAccessible::ProgressBar, [](QWidget* w) {
            auto* bar = static_cast<TRzProgressBar*>(w);
            return TAccessibleValue{
                [bar] { return bar->PartsComplete(); }, [bar] { return bar->TotalParts(); }, {}};
        });
        return true;
    }();
    (void)registered;
}

} // namespace

TRzProgressBar::TRzProgressBar(QWidget* parent) : QWidget(parent) {
    RegisterLevelBarAccessibleOnce();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(tr("Level"));
}

void TRzProgressBar::SetTotalParts(int value) {
    // A floor of 1 keeps the divisions in PartX and Percent from dividing by zero. Shrinking below
    // PartsComplete pulls that down too, and the whole widget repaints because every part's width
    // changes.
    value = std::max(1, value);
    if (value == FTotalParts)
        return;
    FTotalParts = value;
    FPartsComplete = std::min(FPartsComplete, FTotalParts);
    update();
}

void TRzProgressBar::SetPartsComplete(int value) {
    value = std::clamp(value, 0, FTotalParts);
    if (value == FPartsComplete)
        return;
    // Only the parts between the old and new counts change: going from 30 to 25 repaints parts 25
    // to 30.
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
    // Only filled parts show the colour; with none filled, PartsRect returns an empty rectangle.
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
    // Example: width 149 and 100 parts give an area from 1 to 148, so part 10 starts at 1 + 147 *
    // 10 / 100 = 15.7.
    return area.left() + area.width() * part / FTotalParts;
}

QRect TRzProgressBar::PartsRect(int from, int to) const {
    if (to <= from)
        return {};
    // Floor, ceil and a spare pixel cover the partly covered edge pixels: parts 10 to 20 at width
    // 149 give x 14 to 32.
    const int left = static_cast<int>(std::floor(PartX(from))) - 1;
    const int right = static_cast<int>(std::ceil(PartX(to))) + 1;
    return QRect(left, 0, right - left, height()).intersected(rect());
}

bool TRzProgressBar::DarkWindow() const {
    // A lightness below 128 (out of 255) counts as a dark window, which takes the Light frame
    // colour instead of Mid.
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
    // Gaps are drawn only when a part is at least 4 device pixels wide: 100 parts in 147 pixels
    // (1.47 each) get none, 20 parts (7.35 each) get them.
    if (partWidth * devicePixelRatioF() >= 4) {
        // One device pixel: 1.0 at ratio 1, 0.5 logical pixels at ratio 2.
        const qreal gap = 1.0 / devicePixelRatioF();
        const QColor gapColor = p.color(QPalette::Base);
        for (int i = 1; i < FPartsComplete; ++i)
            painter.fillRect(QRectF(PartX(i) - gap, area.top(), gap, area.height()), gapColor);
    }
}
