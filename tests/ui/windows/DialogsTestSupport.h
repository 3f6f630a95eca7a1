#pragma once
// Helpers for the dialog tests: answering task dialogs without a user, and pressing a key in a
// modal dialog while it runs.

#include "uiTaskDialog.h"

#include <Qt>
#include <functional>

class QDialog;

namespace dialogtest {

// Answers every task dialog while it exists; the dialogs seen are counted.
class TScopedAnswer {
public:
    explicit TScopedAnswer(std::function<int(TTaskDialog&)> answer);
    ~TScopedAnswer();
    TScopedAnswer(const TScopedAnswer&) = delete;
    TScopedAnswer& operator=(const TScopedAnswer&) = delete;
    int Count() const { return FCount; }

private:
    int FCount = 0;
};

// Runs `run` (which shows `dialog` modally) and, once the dialog is up, sends `key` to the
// widget that has the dialog's focus. A dialog still open after five seconds is ended with
// result -1 so that a failing test cannot hang.
void PressWhileModal(QDialog& dialog, int key, const std::function<void()>& run,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Sends a key press and release to `target`.
void SendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace dialogtest
