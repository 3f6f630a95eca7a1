#pragma once
// Small window helpers shared by the program's windows.
// Threading: main thread only.

class QWidget;

// Shows the window (restoring it when it is minimised), raises it and makes it the active one.
void ShowRestoredAndActivate(QWidget* window);
