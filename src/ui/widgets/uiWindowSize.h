#pragma once
// Window sizes that fit the screen: a window asks for its preferred size and gets at most what
// the screen it is on (or the primary screen) has room for, so that nothing is cut off on small
// or scaled screens.
// Threading: main thread.

#include <QSize>

class QWidget;

void ResizeWithinScreen(QWidget* window, QSize wanted);
