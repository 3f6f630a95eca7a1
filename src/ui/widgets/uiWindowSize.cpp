/*
 * Sizes a window to the wanted size, shrunk to fit the available area of its screen, or of the
 * primary screen when it has none.
 */
#include "uiWindowSize.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void ResizeWithinScreen(QWidget* window, QSize wanted) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        // Room for the frame and the desktop's panels.
        const QSize room = screen->availableGeometry().size() - QSize(16, 48);
        wanted = wanted.boundedTo(room);
    }
    window->resize(wanted.expandedTo(window->minimumSizeHint().boundedTo(wanted)));
}
