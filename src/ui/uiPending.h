#pragma once
// Stand-in for the main window until the user interface is built.

#include <QString>

// The text the program shows while it has no main window.
QString PendingUserInterfaceText();
