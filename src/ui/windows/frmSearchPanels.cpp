/*
 * Provides two small widgets for the search window. One is a panel that paints a vertical gradient
 * derived from its palette's window color. The other is a status pane: a dimmed caption label
 * followed by a value label, which announces value changes to accessibility tools and re-tints its
 * caption whenever its palette changes.
 */
#include "frmSearchPanels.h"

#include "uiThemeTint.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>

TSearchGradientPanel::TSearchGradientPanel(QWidget* parent) : QWidget(parent) {
    // paintEvent fills the whole rectangle, so Qt can skip erasing the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSearchGradientPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor window = palette().color(QPalette::Window);
    // A light window (lightness of 128 or more) gets a slightly lighter top and darker bottom; a
    // dark one fades from a brighter top to the plain window color.
    const bool light = window.lightness() >= 128;
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, light ? window.lighter(106) : window.lighter(125));
    gradient.setColorAt(1, light ? window.darker(106) : window);
    painter.fillRect(rect(), gradient);
}

TSearchStatusPane::TSearchStatusPane(const QString& caption, int width, QWidget* parent)
    : QWidget(parent), FCaption(new QLabel(caption, this)), FValue(new QLabel(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(4);
    layout->addWidget(FCaption);
    layout->addWidget(FValue, 1);
    ApplyCaptionColor();
    setMinimumWidth(width);
    // Accessible names drop a trailing colon, so "Mode:" becomes "Mode".
    QString name = caption;
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    setAccessibleName(name);
    FValue->setAccessibleName(name);
}

void TSearchStatusPane::ApplyCaptionColor() {
    // The caption is drawn as a quiet field label, the value as ordinary text.
    QPalette captionPalette = FCaption->palette();
    // The caption's text color is blended with the window color at 0.45, from the pane's own
    // palette.
    captionPalette.setColor(QPalette::WindowText,
                            themetint::Blend(palette().color(QPalette::WindowText),
                                             palette().color(QPalette::Window), 0.45));
    FCaption->setPalette(captionPalette);
}

void TSearchStatusPane::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        ApplyCaptionColor();
}

void TSearchStatusPane::SetText(const QString& value) {
    // Returns early on an unchanged value, so no accessibility event is raised.
    if (FValue->text() == value)
        return;
    FValue->setText(value);
    setAccessibleDescription(value);
    QAccessibleEvent event(FValue, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void TSearchStatusPane::SetTextBold(bool value) {
    QFont font = FValue->font();
    font.setBold(value);
    FValue->setFont(font);
}
