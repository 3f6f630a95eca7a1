/*
 * Helpers that drive task dialogs without a user. TScopedAnswer installs a TTaskDialog answer hook
 * for its own lifetime, counts each call and clears the hook on destruction. PressWhileModal
 * queues a key for the focused widget and arms a five-second watchdog that ends the dialog with -1
 * before running the caller's code. SendKey delivers a key press and release directly.
 */
#include "DialogsTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>

namespace dialogtest {

TScopedAnswer::TScopedAnswer(std::function<int(TTaskDialog&)> answer) {
    // The hook captures this, so the object must outlive it. The destructor clears the hook, and
    // copying is deleted.
    TTaskDialog::SetAnswerHook([this, answer = std::move(answer)](TTaskDialog& dialog) {
        ++FCount;
        return answer(dialog);
    });
}

TScopedAnswer::~TScopedAnswer() {
    TTaskDialog::SetAnswerHook({});
}

void SendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    // sendEvent delivers at once rather than queuing, so the press is handled before the release
    // is sent.
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &release);
}

void PressWhileModal(QDialog& dialog, int key, const std::function<void()>& run,
                     Qt::KeyboardModifiers modifiers) {
    // Both timers live on this stack frame. They can fire only while run spins an event loop, and
    // they are destroyed when it returns.
    QTimer press;
    press.setSingleShot(true);
    QObject::connect(&press, &QTimer::timeout, &dialog, [&dialog, key, modifiers] {
        // The key goes to the focused widget, such as an edit field, and falls back to the dialog
        // when nothing has focus.
        QWidget* target = dialog.focusWidget();
        SendKey(target ? target : &dialog, key, modifiers);
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &dialog, [&dialog] {
        // Only a dialog still shown is ended. done(-1) makes its modal call return -1.
        if (dialog.isVisible())
            dialog.done(-1);
    });
    press.start(0);
    watchdog.start(5000);
    run();
}

} // namespace dialogtest
