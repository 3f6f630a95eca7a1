/*
 * Builds the status-bar widgets: sunken frames whose horizontal layouts hold labels, a frameless
 * widget that centres one 16 x 16 picture, and a push button that mirrors a QAction. The text
 * setters write the labels and then update the accessible name, so screen readers follow what is
 * shown. Double clicks go to the base class first and are then announced through DoubleClicked.
 */
#include "uiStatusPanes.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

void MakeSunken(QFrame* frame) {
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
}

QHBoxLayout* PaneLayout(QWidget* pane) {
    auto* layout = new QHBoxLayout(pane);
    // Three pixels at each side and none above or below; TStatusTextPane::resizeEvent subtracts
    // these margins when it fixes its label's size.
    layout->setContentsMargins(3, 0, 3, 0);
    layout->setSpacing(4);
    return layout;
}

} // namespace

TStatusFieldPane::TStatusFieldPane(QWidget* parent)
    : QFrame(parent), FLabel(new QLabel(this)), FText(new QLabel(this)) {
    MakeSunken(this);
    QHBoxLayout* layout = PaneLayout(this);
    FLabel->setTextFormat(Qt::PlainText);
    FText->setTextFormat(Qt::PlainText);
    QFont bold = FLabel->font();
    bold.setBold(true);
    FLabel->setFont(bold);
    // An ignored width cuts a long text off instead of widening the pane, and the stretch of 1
    // below gives the text whatever room the bold label leaves.
    FText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(FLabel);
    layout->addWidget(FText, 1);
    setAccessibleDescription(tr("Player status"));
}

QString TStatusFieldPane::FieldLabel() const {
    return FLabel->text();
}

void TStatusFieldPane::SetFieldLabel(const QString& value) {
    FLabel->setText(value);
    UpdateAccessibleValue();
}

QString TStatusFieldPane::Text() const {
    return FText->text();
}

void TStatusFieldPane::SetText(const QString& value) {
    FText->setText(value);
    UpdateAccessibleValue();
}

void TStatusFieldPane::mouseDoubleClickEvent(QMouseEvent* event) {
    QFrame::mouseDoubleClickEvent(event);
    Q_EMIT DoubleClicked();
}

void TStatusFieldPane::UpdateAccessibleValue() {
    // The label and the text are joined by one space, so "Init" and "Configuration" give "Init
    // Configuration"; with no text, only the label is used.
    const QString text = FText->text().isEmpty()
                             ? FLabel->text()
                             : FLabel->text() + QLatin1Char(' ') + FText->text();
    // screen readers hear the shown text (setting the name tells them it changed)
    setAccessibleName(text);
    setToolTip(text);
}

TStatusTextPane::TStatusTextPane(QWidget* parent) : QFrame(parent), FText(new QLabel(this)) {
    MakeSunken(this);
    PaneLayout(this)->addWidget(FText);
    FText->setTextFormat(Qt::PlainText);
}

QString TStatusTextPane::Text() const {
    return FText->text();
}

void TStatusTextPane::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // A label of a fixed size tells no layout about a new text; it takes the room it had.
    if (minimumSize() == maximumSize()) {
        // The label takes the pane's contents minus the layout margins, so a later text must fit
        // that box instead of asking for more room. Otherwise the limits are lifted and the layout
        // sizes the label again.
        FText->setFixedSize(contentsRect().marginsRemoved(layout()->contentsMargins()).size());
    } else {
        FText->setMinimumSize(0, 0);
        FText->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void TStatusTextPane::SetText(const QString& value) {
    // An unchanged text, such as the same clock second, causes no repaint and no change to the
    // accessible name.
    if (FText->text() == value)
        return;
    FText->setText(value);
    setAccessibleName(value); // what the pane is stays in its description
}

TStatusGlyphPane::TStatusGlyphPane(QWidget* parent) : QWidget(parent) {}

void TStatusGlyphPane::SetIcon(const QIcon& icon) {
    // Each setter clears the other source, so at most one of the icon and the pixmap is set.
    FPixmap = QPixmap();
    FIcon = icon;
    update();
}

void TStatusGlyphPane::SetPixmap(const QPixmap& pixmap) {
    FIcon = QIcon();
    FPixmap = pixmap;
    update();
}

void TStatusGlyphPane::Clear() {
    FIcon = QIcon();
    FPixmap = QPixmap();
    update();
}

void TStatusGlyphPane::paintEvent(QPaintEvent*) {
    const QSize glyph(16, 16);
    // The picture is centred: in a 20 x 24 widget it is drawn at (2, 4).
    const QRect target(QPoint((width() - glyph.width()) / 2, (height() - glyph.height()) / 2),
                       glyph);
    QPainter painter(this);
    if (!FIcon.isNull())
        FIcon.paint(&painter, target);
    else if (!FPixmap.isNull())
        painter.drawPixmap(target, FPixmap);
}

void TStatusGlyphPane::mouseDoubleClickEvent(QMouseEvent* event) {
    QWidget::mouseDoubleClickEvent(event);
    Q_EMIT DoubleClicked();
}

TActionButton::TActionButton(QWidget* parent) : QPushButton(parent) {
    connect(this, &QPushButton::clicked, this, [this] {
        // FAction is a QPointer, so a destroyed action reads as null here and the click does
        // nothing.
        if (FAction && FAction->isEnabled())
            FAction->trigger();
    });
}

void TActionButton::SetAction(QAction* action) {
    if (FAction == action)
        return;
    // Drops the previous action's changed connection, so only the bound action drives Refresh.
    disconnect(FChanged);
    FAction = action;
    if (FAction)
        FChanged = connect(FAction, &QAction::changed, this, &TActionButton::Refresh);
    Refresh();
}

void TActionButton::Refresh() {
    if (!FAction) {
        // With no action bound, the button shows no caption and is disabled.
        setText(QString());
        setEnabled(false);
        return;
    }
    QString caption = FAction->text();
    // Every ampersand is removed, so "&Play" is shown as "Play".
    caption.remove(QLatin1Char('&'));
    setText(caption);
    setAccessibleName(caption);
    setEnabled(FAction->isEnabled());
}
