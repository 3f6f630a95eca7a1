/*
 * Builds the now-playing readout: a flat bordered panel holding, from top to bottom, the station
 * name, the genre line, the web-site link and a wrapping notification line. The constructor
 * creates and stacks the labels, then ApplyFonts derives every font from the frame's own font and
 * sets the line heights from those fonts. changeEvent reruns ApplyFonts on each font change, so
 * the heights follow the desktop font. sizeHint asks for fixed room but never less than the
 * layout's minimum.
 */
#include "frameReadoutControllerLabels.h"

#include "uiElidedLabel.h"

#include <QEvent>
#include <QVBoxLayout>

namespace {

// Point sizes of the window's text and of the station name.
constexpr qreal TextPointSize = 8;
constexpr qreal StationPointSize = 9;
// The room the frame gets in the main window.
constexpr int FrameWidth = 385;
// FrameWidth and FrameHeight are the preferred size in sizeHint; the layout's minimum can only
// enlarge it.
constexpr int FrameHeight = 113;
constexpr int AuxLineHeight = 22;

} // namespace

TFrameReadoutLabels::TFrameReadoutLabels(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("frameReadoutLabels"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    panelLabels = new QFrame(this);
    panelLabels->setObjectName(QStringLiteral("panelLabels"));
    panelLabels->setFrameShape(QFrame::StyledPanel);
    panelLabels->setFrameShadow(QFrame::Plain);
    panelLabels->setBackgroundRole(QPalette::Base);
    panelLabels->setAutoFillBackground(true);
    outer->addWidget(panelLabels);

    auto* column = new QVBoxLayout(panelLabels);
    column->setContentsMargins(5, 2, 5, 2);
    column->setSpacing(0);

    lbStation = new TElidedLabel(panelLabels);
    lbStation->setObjectName(QStringLiteral("lbStation"));
    lbStation->setAlignment(Qt::AlignCenter);
    lbStation->setAccessibleDescription(tr("Station"));

    lbStationAux = new TElidedLabel(panelLabels);
    lbStationAux->setObjectName(QStringLiteral("lbStationAux"));
    lbStationAux->setAlignment(Qt::AlignCenter);
    lbStationAux->setAccessibleDescription(tr("Genre, network and country"));

    lbWebsite = new TLinkLabel(panelLabels);
    lbWebsite->setObjectName(QStringLiteral("lbWebsite"));
    lbWebsite->setAlignment(Qt::AlignCenter);
    lbWebsite->SetElideMode(Qt::ElideMiddle);
    lbWebsite->setAccessibleDescription(tr("Station web site"));

    lbNotify = new TElidedLabel(panelLabels);
    lbNotify->setObjectName(QStringLiteral("lbNotify"));
    lbNotify->setAlignment(Qt::AlignCenter);
    lbNotify->SetWrapped(true);
    // The Ignored width keeps a long notification's width hint from widening the frame. The
    // Expanding height lets the line take the panel's leftover height.
    lbNotify->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    lbNotify->setAccessibleDescription(tr("Notification"));

    column->addWidget(lbStation);
    column->addWidget(lbStationAux);
    column->addWidget(lbWebsite);
    // Stretch factor 1 is given to this line only, so any spare height goes to the notification
    // line.
    column->addWidget(lbNotify, 1);

    // This runs after every label exists, because ApplyFonts dereferences each of them.
    ApplyFonts();
}

void TFrameReadoutLabels::ApplyFonts() {
    // Starting from the frame's font keeps the desktop font's family; only size, weight and
    // underline are changed here.
    QFont text = font();
    text.setPointSizeF(TextPointSize);
    for (QWidget* w : {static_cast<QWidget*>(lbStationAux), static_cast<QWidget*>(lbNotify)})
        w->setFont(text);
    QFont link = text;
    link.setUnderline(true);
    lbWebsite->setFont(link);
    QFont station = text;
    // The station font is copied from the 8 pt text font, then raised to 9 pt and made bold.
    station.setPointSizeF(StationPointSize);
    station.setBold(true);
    lbStation->setFont(station);
    // The genre line keeps its fixed height unless the desktop font needs more.
    lbStationAux->setFixedHeight(std::max(AuxLineHeight, lbStationAux->fontMetrics().height()));
    // Room for at least two notification lines.
    lbNotify->setMinimumHeight(lbNotify->fontMetrics().lineSpacing() * 2);
}

void TFrameReadoutLabels::changeEvent(QEvent* event) {
    // When the frame's font changes, the fonts and heights are recomputed before the base class
    // sees the event.
    if (event->type() == QEvent::FontChange)
        ApplyFonts();
    QFrame::changeEvent(event);
}

QSize TFrameReadoutLabels::sizeHint() const {
    // expandedTo takes the larger value in each dimension. For example, a minimum of 300×140 turns
    // the hint into 385×140.
    return QSize(FrameWidth, FrameHeight).expandedTo(minimumSizeHint());
}
