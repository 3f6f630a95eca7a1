/*
 * Brings a window to the front, restoring it first when it is minimised.
 */
#include "uiWindowUtil.h"

#include <QWidget>

void ShowRestoredAndActivate(QWidget* window) {
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}
