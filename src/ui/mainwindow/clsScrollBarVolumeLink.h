#pragma once
// The volume link on a scroll bar: range 0..100, steps 5 and 10, the tooltip shows the position.
// Threading: main thread only.

#include "clsVolumeLink.h"

#include <QMetaObject>
#include <QPointer>

class QScrollBar;

class TScrollBarVolumeLink : public TVolumeLink {
public:
    // Takes over the bar's value changes; the bar is not owned.
    explicit TScrollBarVolumeLink(QScrollBar* aVolumeScrollbar);
    ~TScrollBarVolumeLink() override;

    QScrollBar* Scrollbar() const { return FScrollbar; }

protected:
    Integer GetPosition() const override;
    void ApplyPosition(Integer value) override;

private:
    void ScrollbarChanged(int value);
    QPointer<QScrollBar> FScrollbar;
    QMetaObject::Connection FChangeConnection;
    bool FApplying = false;
};
