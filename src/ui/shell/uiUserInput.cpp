/*
 * Records, from an application-wide event filter, when the user last gave mouse, key, wheel or
 * touch input and whether the left button is held, and publishes itself as the player's input
 * state while it lives. The filter never consumes an event: it only restarts a timer and updates a
 * flag.
 */
#include "uiUserInput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>

#include <limits>

TUserInputFilter::TUserInputFilter(QObject* parent) : QObject(parent) {
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    SetUserInputState(this);
}

TUserInputFilter::~TUserInputFilter() {
    // Clears the published state only while it is still this object, so a filter installed later
    // stays in place.
    if (&UserInputState() == this)
        SetUserInputState(nullptr);
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

Cardinal TUserInputFilter::MillisecondsSinceLastInput() const {
    // Before the first input the timer is invalid, which reads as the longest possible idle time.
    if (!FSinceInput.isValid())
        return std::numeric_limits<Cardinal>::max();
    const qint64 elapsed = FSinceInput.elapsed();
    // Clamped rather than truncated, so a very long idle period never wraps to a small value.
    return elapsed > qint64(std::numeric_limits<Cardinal>::max())
               ? std::numeric_limits<Cardinal>::max()
               : Cardinal(elapsed);
}

bool TUserInputFilter::LeftButtonDown() const {
    return FLeftDown;
}

bool TUserInputFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            FLeftDown = true;
        FSinceInput.start();
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            FLeftDown = false;
        FSinceInput.start();
        break;
    case QEvent::MouseMove:
        // A move carries the whole button state, so it corrects the flag after a press or release
        // that went unseen.
        FLeftDown = (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton) != 0;
        FSinceInput.start();
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        FSinceInput.start();
        break;
    case QEvent::ApplicationDeactivate:
        FLeftDown = false; // a release outside our windows is not seen
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
