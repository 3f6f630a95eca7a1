/*
 * Links a TVolumeLink to a scroll bar. User moves reach ScrollbarChanged, which updates the
 * tooltip and reports PositionChanged. ApplyPosition sets the bar while FApplying suppresses that
 * report.
 */
#include "clsScrollBarVolumeLink.h"

#include <QScrollBar>

TScrollBarVolumeLink::TScrollBarVolumeLink(QScrollBar* aVolumeScrollbar)
    : FScrollbar(aVolumeScrollbar) {
    if (FScrollbar == nullptr)
        throw EVolumeError(QStringLiteral("TScrollBarVolumeLink.Create: no scroll bar"));
    FScrollbar->setRange(0, 100);
    FScrollbar->setSingleStep(5);
    FScrollbar->setPageStep(10);
    FScrollbar->setToolTip(QString::number(FScrollbar->value()));
    // An accessible name already set on the bar is kept.
    if (FScrollbar->accessibleName().isEmpty())
        FScrollbar->setAccessibleName(QObject::tr("Volume"));
    // The bar is the connection's context, so the connection goes with the bar; the destructor
    // cuts it so the lambda never reaches a destroyed link.
    FChangeConnection = QObject::connect(FScrollbar.data(), &QScrollBar::valueChanged,
                                         FScrollbar.data(), [this](int v) { ScrollbarChanged(v); });
}

TScrollBarVolumeLink::~TScrollBarVolumeLink() {
    QObject::disconnect(FChangeConnection);
}

Integer TScrollBarVolumeLink::GetPosition() const {
    // 0 once the bar has been destroyed.
    return FScrollbar != nullptr ? FScrollbar->value() : 0;
}

void TScrollBarVolumeLink::ApplyPosition(Integer value) {
    if (FScrollbar == nullptr)
        return;
    // The change reaches ScrollbarChanged; SetPosition reports it once itself afterwards.
    FApplying = true;
    // Clears the flag on any exit, including a throw from setValue.
    struct TReset {
        bool& flag;
        ~TReset() { flag = false; }
    } reset{FApplying};
    // QScrollBar clamps to 0..100 (150 becomes 100) and signals only when the value actually
    // changes.
    FScrollbar->setValue(value);
}

void TScrollBarVolumeLink::ScrollbarChanged(int value) {
    FScrollbar->setToolTip(QString::number(value));
    if (!FApplying)
        PositionChanged();
}
