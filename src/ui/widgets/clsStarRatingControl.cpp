/*
 * Implements the rating control. Every paint of the buffer lays out the glyph rectangles and draws
 * them as style radio indicators into an off-screen pixmap, and paintEvent copies that pixmap to
 * the screen. Setters and state changes call Repaint, which redraws the buffer immediately.
 * SetButtonState tracks hot and pressed glyphs. A release commits a rating only on the glyph that
 * was marked when the button went down. User changes pass through UserSetRating, which fires
 * OnChange; the programmatic setters never do.
 */
#include "clsStarRatingControl.h"

#include "uiAccessibleValue.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

TStarRatingControl::TStarRatingControl(QWidget* owner) : QWidget(owner) {
    // Screen readers see the control as a slider whose value is the rating.
    static const bool accessibleRegistered = [] {
        RegisterAccessibleValue("TStarRatingControl", QAccessible::Slider, [](QWidget* w) {
            auto* control = static_cast<TStarRatingControl*>(w);
            return TAccessibleValue{[control] { return control->Rating(); },
                                    [control] { return control->NumStars(); },
                                    [control](int rating) { control->SetRating(rating); }};
        });
        return true;
    }();
    (void)accessibleRegistered;
    // One state and one rectangle per star; Layout fills in the rectangles when the buffer is
    // painted.
    FButtonStates.assign(size_t(FNumStars), bsNormal);
    FButtonPos.assign(size_t(FNumStars), QRect());
    // Mouse tracking delivers moves with no button held, which hot-tracking needs.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Rating"));
    UpdateAccessibleValue();
}

TStarRatingControl::~TStarRatingControl() = default;

void TStarRatingControl::SetRating(int value) {
    // An unchanged value neither repaints nor announces anything.
    if (value == FRating)
        return;
    FRating = value;
    UpdateAccessibleValue();
    Repaint();
}

void TStarRatingControl::SetSpacing(int value) {
    if (value == FSpacing)
        return;
    FSpacing = value;
    Repaint();
}

void TStarRatingControl::SetNumStars(int value) {
    if (value == FNumStars)
        return;
    FNumStars = value;
    // A negative count gives empty glyph lists, so nothing is drawn or hit.
    const size_t count = size_t(std::max(value, 0));
    // States are reset, so a hot or pressed glyph from the old row is forgotten.
    FButtonStates.assign(count, bsNormal);
    FButtonPos.assign(count, QRect());
    UpdateAccessibleValue();
    Repaint();
}

void TStarRatingControl::IncRating() {
    if (FRating < FNumStars)
        SetRating(FRating + 1);
}

void TStarRatingControl::DecRating() {
    if (FRating > 0)
        SetRating(FRating - 1);
}

QSize TStarRatingControl::sizeHint() const {
    const int count = std::max(FNumStars, 0);
    // Example: 5 stars of 16 px with spacing 4 give 5*16 + 4*4 = 96 px wide and 16 + 4 = 20 px
    // high.
    const int width = count * FButtonSize.width() + std::max(count - 1, 0) * FSpacing;
    // At least one pixel wide, even with no stars.
    return {std::max(width, 1), FButtonSize.height() + 4};
}

int TStarRatingControl::GlyphAt(const QPoint& point) const {
    // Checks against the rectangles from the last Layout; the first glyph that contains the point
    // wins.
    for (size_t i = 0; i < FButtonPos.size(); ++i) {
        const QRect& r = FButtonPos[i];
        // Right and bottom are Left + width and Top + height, both inside.
        if (point.x() >= r.left() && point.x() <= r.left() + r.width() && point.y() >= r.top() &&
            point.y() <= r.top() + r.height())
            return int(i);
    }
    return -1;
}

void TStarRatingControl::Layout() {
    const QStyle* s = style();
    // The glyph size comes from the style's radio-indicator metrics, falling back to 16 px when
    // there is no style or it reports no positive size.
    const int w = s ? s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this) : 16;
    const int h = s ? s->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, this) : 16;
    FButtonSize = QSize(w > 0 ? w : 16, h > 0 ? h : 16);
    for (size_t i = 0; i < FButtonPos.size(); ++i) {
        // Glyphs run left to right from x=0, each width plus spacing after the previous one: at 16
        // px with spacing 4, glyph 2 starts at 40.
        const int left = (FSpacing + FButtonSize.width()) * int(i);
        // Centred vertically; a control shorter than a glyph gives a negative top.
        const int top = (height() - FButtonSize.height()) / 2;
        FButtonPos[i] = QRect(left, top, FButtonSize.width(), FButtonSize.height());
    }
}

void TStarRatingControl::PaintBuffer() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // Reallocated only when the size or pixel ratio changed; the pixmap holds device pixels, so
    // 100x20 at ratio 1.5 gives 150x30.
    if (FBuffer.size() != pixels || FBuffer.devicePixelRatioF() != ratio) {
        // At least 1x1, so a zero-sized control still gets a usable buffer.
        FBuffer = QPixmap(pixels.expandedTo(QSize(1, 1)));
        FBuffer.setDevicePixelRatio(ratio);
    }
    QPainter painter(&FBuffer);
    // Filled in logical coordinates because the pixmap carries the ratio; with WA_OpaquePaintEvent
    // nothing else clears the background.
    painter.fillRect(QRect(QPoint(0, 0), size()), palette().color(backgroundRole()));
    // Laid out on every paint, so the glyphs follow the current height and style.
    Layout();
    for (size_t i = 0; i < FButtonPos.size(); ++i) {
        QStyleOptionButton option;
        option.initFrom(this);
        option.rect = FButtonPos[i];
        // Hover and focus copied by initFrom are removed, so each glyph looks hot or focused only
        // through its own state below.
        option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
        // Glyphs before the rating are checked: rating 3 checks indices 0 to 2.
        option.state |= int(i) < FRating ? QStyle::State_On : QStyle::State_Off;
        if (FButtonStates[i] == bsHot)
            option.state |= QStyle::State_MouseOver;
        else if (FButtonStates[i] == bsPressed)
            option.state |= QStyle::State_Sunken | QStyle::State_MouseOver;
        style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter, this);
    }
    // One focus frame around the whole row, grown by a pixel and clipped to the widget.
    if (hasFocus() && !FButtonPos.empty()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = QRect(FButtonPos.front().topLeft(), FButtonPos.back().bottomRight())
                         .adjusted(-1, -1, 1, 1)
                         .intersected(rect());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void TStarRatingControl::Repaint() {
    PaintBuffer();
    // repaint() draws at once rather than queuing; a hidden control keeps the fresh buffer for its
    // first paint.
    if (isVisible())
        repaint();
}

void TStarRatingControl::paintEvent(QPaintEvent*) {
    // Rebuilt here only when the buffer is empty or was drawn for another pixel ratio, as after
    // moving to another screen; otherwise the last buffer is copied as it is.
    if (FBuffer.isNull() || FBuffer.devicePixelRatioF() != devicePixelRatioF())
        PaintBuffer();
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), FBuffer);
}

void TStarRatingControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Repaint();
}

void TStarRatingControl::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Style, palette and enabled state all change how the glyphs look.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::EnabledChange)
        Repaint();
}

void TStarRatingControl::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The focus frame appears or disappears with focus.
    Repaint();
}

void TStarRatingControl::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    Repaint();
}

void TStarRatingControl::SetButtonState(int index, int state) {
    // Only `index` gets `state`; every other glyph goes back to normal, and index -1 clears them
    // all.
    for (size_t i = 0; i < FButtonStates.size(); ++i)
        FButtonStates[i] = int(i) == index ? state : bsNormal;
    // Repaints only when the marked glyph or its state changed, so moving within one glyph costs
    // nothing; the stored pair also tells mouseReleaseEvent which glyph was pressed.
    if (index != PrevButtonIndex || state != PrevState)
        Repaint();
    PrevButtonIndex = index;
    PrevState = state;
}

void TStarRatingControl::HandleMove(const QPoint& point) {
    // While a button is held, the pressed glyph stays marked and moves do not hot-track.
    if (FDown)
        return;
    const int glyph = GlyphAt(point);
    if (glyph >= 0)
        SetButtonState(glyph, bsHot);
    else
        SetButtonState(-1, -1);
}

void TStarRatingControl::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    event->accept();
    // Set even when the press misses every glyph, so hot-tracking pauses until the release.
    FDown = true;
    const int glyph = GlyphAt(event->position().toPoint());
    if (glyph >= 0)
        SetButtonState(glyph, bsPressed);
}

void TStarRatingControl::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    HandleMove(event->position().toPoint());
}

void TStarRatingControl::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    event->accept();
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        // A right click clears the rating and always fires OnChange, even when it was already 0.
        UserSetRating(0, true);
    } else {
        const int glyph = GlyphAt(point);
        // Example: press and release on glyph 2 with rating 1 sets 3, but with rating 3 nothing
        // happens; a release on a glyph other than the marked one does nothing.
        if (glyph >= 0 && glyph == PrevButtonIndex && glyph + 1 != FRating)
            UserSetRating(glyph + 1, false);
    }
    FDown = false;
    // Hot-tracking resumes from the release point.
    HandleMove(point);
}

void TStarRatingControl::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    // No glyph stays lit once the pointer has left the control.
    if (!FDown)
        SetButtonState(-1, -1);
}

void TStarRatingControl::keyPressEvent(QKeyEvent* event) {
    int value = -1;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Plus:
        // Clamped: with 5 stars and rating 5, Right keeps 5 and the key is still consumed.
        value = std::min(FRating + 1, FNumStars);
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Minus:
        value = std::max(FRating - 1, 0);
        break;
    case Qt::Key_Home:
        value = 0;
        break;
    case Qt::Key_End:
        value = FNumStars;
        break;
    default:
        // A digit sets that many stars, but only up to NumStars: with 5 stars, 7 is passed on.
        if (event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9 &&
            event->key() - Qt::Key_0 <= FNumStars)
            value = event->key() - Qt::Key_0;
        break;
    }
    // Keys not handled above, and any with Ctrl or Alt held, go to the base class so shortcuts
    // keep working.
    if (value < 0 || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // A key that leaves the rating unchanged is consumed without firing OnChange.
    if (value != FRating)
        UserSetRating(value, false);
}

void TStarRatingControl::UserSetRating(int value, bool always) {
    // `changed` is taken before SetRating overwrites FRating; `always` fires OnChange even when
    // the value stays, as for a right click on an unrated control.
    const bool changed = value != FRating;
    SetRating(value);
    if ((changed || always) && OnChange)
        OnChange(this);
}

void TStarRatingControl::UpdateAccessibleValue() {
    // Gives a description such as "3 of 5 stars" and announces the rating as the value.
    setAccessibleDescription(tr("%1 of %2 stars").arg(FRating).arg(FNumStars));
    QAccessibleValueChangeEvent event(this, FRating);
    QAccessible::updateAccessibility(&event);
}
