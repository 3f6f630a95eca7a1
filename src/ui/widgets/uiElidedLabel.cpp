/*
 * Implements a plain-text label that paints its own text, shortened to fit: either one elided
 * line, or with word wrap as many wrapped lines as the height holds, with an ellipsis on the last.
 * DisplayedLines works out what is shown; paintEvent and TLinkLabel's focus frame both use it.
 * TLinkLabel adds an underline, a link colour, and focus with a pointing cursor while enabled. It
 * emits Activated on a left click released inside it, or on Return, Enter or Space. The first
 * label built installs an accessibility factory that gives screen readers the full text.
 */
#include "uiElidedLabel.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QTextLayout>

namespace {

// Up to `maxLines` lines of `text` broken at word boundaries to `width`; when text remains, the
// last line takes it and is shortened with an ellipsis at its end.
QStringList WrapLines(const QString& text, const QFont& font, int width, int maxLines) {
    QStringList lines;
    if (text.isEmpty() || width <= 0 || maxLines <= 0)
        return lines;
    QString prepared = text;
    // Newlines become Unicode line separators, which QTextLayout treats as forced breaks.
    prepared.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(prepared, font);
    QTextOption option;
    // Breaks at word boundaries, and inside a word only when the word alone is too wide.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<QPair<int, int>> ranges;
    // Lines are created until the text runs out; each records its start and length within
    // `prepared`.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ranges.append({line.textStart(), line.textLength()});
    }
    layout.endLayout();

    const QFontMetrics metrics(font);
    const bool cut = ranges.size() > maxLines;
    const int shown = cut ? maxLines : static_cast<int>(ranges.size());
    for (int i = 0; i < shown; ++i) {
        QString line = i == shown - 1 && cut ? prepared.mid(ranges[i].first)
                                             : prepared.mid(ranges[i].first, ranges[i].second);
        // Separators left inside a line become spaces, and the edges are trimmed.
        line.replace(QChar::LineSeparator, QLatin1Char(' '));
        line = line.trimmed();
        if (i == shown - 1 && cut)
            line = metrics.elidedText(line, Qt::ElideRight, width);
        lines.append(line);
    }
    return lines;
}

// What screen readers get from a label: its full text as the name, exactly as given (a plain
// text's "&" is a character, not an accelerator mark), unless a name was set; what the label is
// stays in the accessible description. A link is a link.
class TElidedLabelAccessible : public QAccessibleWidget {
public:
    explicit TElidedLabelAccessible(TElidedLabel* label)
        : QAccessibleWidget(label, qobject_cast<TLinkLabel*>(label) ? QAccessible::Link
                                                                    : QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? static_cast<const TElidedLabel*>(widget())->text() : name;
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* ElidedLabelAccessible(const QString& className, QObject* object) {
    // Only these two exact class names are answered.
    if (className != QLatin1String("TElidedLabel") && className != QLatin1String("TLinkLabel"))
        return nullptr;
    auto* label = qobject_cast<TElidedLabel*>(object);
    return label ? new TElidedLabelAccessible(label) : nullptr;
}

} // namespace

TElidedLabel::TElidedLabel(QWidget* parent) : QLabel(parent) {
    // Installed once, by the first label constructed.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(&ElidedLabelAccessible);
        return true;
    }();
    (void)accessibleInstalled;
    // Plain text, so "&" and markup show as characters.
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    // The Ignored horizontal policy lets layouts make the label narrower than its text, which is
    // then elided.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void TElidedLabel::SetElideMode(Qt::TextElideMode mode) {
    if (mode == FElideMode)
        return;
    FElideMode = mode;
    update();
}

void TElidedLabel::SetWrapped(bool wrapped) {
    setWordWrap(wrapped);
    // Wrapping changes the height the label needs, so layouts must ask again.
    updateGeometry();
    update();
}

QStringList TElidedLabel::DisplayedLines() const {
    const QRect area = contentsRect();
    if (wordWrap()) {
        // Fits as many lines as the height holds: 50 px at 16 px spacing gives 3, and at least 1
        // even when the label is shorter.
        const int lineHeight = std::max(1, fontMetrics().lineSpacing());
        return WrapLines(text(), font(), area.width(), std::max(1, area.height() / lineHeight));
    }
    QString line = text();
    // On a single line, newlines become spaces.
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (line.isEmpty())
        return {};
    return {fontMetrics().elidedText(line, FElideMode, area.width())};
}

QSize TElidedLabel::sizeHint() const {
    const QMargins m = contentsMargins();
    // Prefers about 12 average characters of width, plus margins, and one line of height.
    return QSize(fontMetrics().averageCharWidth() * 12 + m.left() + m.right(),
                 fontMetrics().height() + m.top() + m.bottom());
}

QSize TElidedLabel::minimumSizeHint() const {
    const QMargins m = contentsMargins();
    // Zero minimum width, so layouts may shrink the label completely.
    return QSize(0, fontMetrics().height() + m.top() + m.bottom());
}

QColor TElidedLabel::TextColor() const {
    // A disabled label takes its colour from the palette's disabled group.
    return palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole());
}

void TElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(TextColor());
    const QRect area = contentsRect();
    const QStringList lines = DisplayedLines();
    if (lines.isEmpty())
        return;
    const int lineHeight = fontMetrics().lineSpacing();
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    const Qt::Alignment vertical = alignment() & Qt::AlignVertical_Mask;
    const int total = lineHeight * static_cast<int>(lines.size());
    int top = area.top();
    // Example: a 60 px area with 2 lines of 16 px, centred vertically, starts 14 px below the top.
    if (vertical & Qt::AlignVCenter)
        top += (area.height() - total) / 2;
    else if (vertical & Qt::AlignBottom)
        top += area.height() - total;
    for (const QString& line : lines) {
        // Each line gets its own row, aligned horizontally as the label asks and centred within
        // the row.
        painter.drawText(QRect(area.left(), top, area.width(), lineHeight),
                         int(horizontal | Qt::AlignVCenter), line);
        top += lineHeight;
    }
}

// ---- TLinkLabel ----------------------------------------------------------------------------

TLinkLabel::TLinkLabel(QWidget* parent) : TElidedLabel(parent) {
    QFont f = font();
    // The underline marks the label as a link.
    f.setUnderline(true);
    setFont(f);
    UpdateInteraction();
}

void TLinkLabel::UpdateInteraction() {
    // Focusable, with a pointing cursor, only while enabled.
    setFocusPolicy(isEnabled() ? Qt::StrongFocus : Qt::NoFocus);
    if (isEnabled())
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void TLinkLabel::changeEvent(QEvent* event) {
    // Updated before the base handles the event, so focus and cursor match the new state.
    if (event->type() == QEvent::EnabledChange)
        UpdateInteraction();
    TElidedLabel::changeEvent(event);
}

void TLinkLabel::mousePressEvent(QMouseEvent* event) {
    // Only a left press arms a click; any other button disarms it.
    FPressed = event->button() == Qt::LeftButton;
    event->accept();
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs a left press and a left release inside the label, so pressing, dragging out
    // and releasing does nothing.
    const bool click = FPressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    FPressed = false;
    event->accept();
    if (click && isEnabled())
        Q_EMIT Activated();
}

void TLinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        Q_EMIT Activated();
        return;
    default:
        TElidedLabel::keyPressEvent(event);
    }
}

QColor TLinkLabel::TextColor() const {
    if (!isEnabled())
        return TElidedLabel::TextColor();
    // The highlight colour on a light window; on a dark one the palette's link colour, which
    // stays readable there.
    const QPalette& p = palette();
    // A window lightness below 128 of 255 counts as dark.
    return p.color(QPalette::Window).lightness() < 128 ? p.color(QPalette::Link)
                                                       : p.color(QPalette::Highlight);
}

void TLinkLabel::paintEvent(QPaintEvent* event) {
    TElidedLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    const QStringList lines = DisplayedLines();
    // The frame spans the first shown line plus 4 px, at most the content width, at full content
    // height, placed by the label's alignment.
    const int width = lines.isEmpty() ? 0 : fontMetrics().horizontalAdvance(lines.first()) + 4;
    option.rect = QStyle::alignedRect(
        layoutDirection(), alignment(),
        QSize(std::min(width, contentsRect().width()), contentsRect().height()), contentsRect());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
