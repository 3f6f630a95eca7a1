#pragma once
// The generic embeddable frame that a frame controller creates inside a host widget.
// Threading: main thread only.

#include <QFrame>
#include <functional>

class TBaseFrame : public QFrame {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(const void* sender)>;

    explicit TBaseFrame(QWidget* parent = nullptr);
    ~TBaseFrame() override;

    // Fired once when the frame is about to be destroyed, by whoever destroys it.
    TNotifyEvent OnDestroying;

protected:
    // Fires OnDestroying unless it already fired. A descendant calls it first thing in its own
    // destructor, so that handlers still see the whole frame.
    void NotifyDestroying();

private:
    bool FDestroyingNotified = false;
};
