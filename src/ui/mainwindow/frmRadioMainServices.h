#pragma once
// What the main window takes from the shared data module and the other windows: artwork, the
// form-state store and the activity log window. Kept apart so that the window's own units do
// not depend on how those are built.
// Threading: main thread only.

#include <QIcon>
#include <QString>

#include <functional>

class QWidget;
class TVisualLogReceiver;

namespace mainform {

// The application and tray icon.
QIcon ApplicationIcon();
// The favourite pane's glyphs: index 0 not a favourite, 1 a favourite.
QIcon StatusBarGlyph(int index);

// Points the form-state store at `filename` (nothing is saved when `readOnly`) and restores the
// window's position from its section.
void RestoreFormState(QWidget* window, const QString& section, const QString& filename,
                      bool readOnly);
void SaveFormState(QWidget* window, const QString& section);

// Creates the activity log window (owner `owner`, the given caption), connects the receiver to
// it and returns it; `onDestroyed` runs when the window goes.
QWidget* CreateLogWindow(QWidget* owner, const QString& caption, TVisualLogReceiver* receiver,
                         std::function<void()> onDestroyed);

} // namespace mainform
