#pragma once
// The user's input as the volume poll wants to know it: when the user last pressed a key, moved
// or clicked the mouse or turned its wheel in any window of ours, and whether the left button is
// held. An application-wide event filter watches the input.
// Threading: main thread only.

#include "clsRadioPlayer.h"

#include <QElapsedTimer>
#include <QObject>

class TUserInputFilter : public QObject, public TUserInputState {
    Q_OBJECT
public:
    // Watches the application's input and installs itself as the player's input state; the
    // destructor removes both.
    explicit TUserInputFilter(QObject* parent = nullptr);
    ~TUserInputFilter() override;

    Cardinal MillisecondsSinceLastInput() const override;
    bool LeftButtonDown() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QElapsedTimer FSinceInput; // invalid until the first input
    bool FLeftDown = false;
};
