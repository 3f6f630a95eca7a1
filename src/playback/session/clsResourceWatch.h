#pragma once
// What a waiting player waits for (the network, the sound output): whether it is there now, and
// a signal when that may have changed. A wait watches its source only while it waits, so a
// source that has to ask the system itself can do so only then.
// Threading: main thread only; Changed is emitted on the main thread.

#include <QObject>

class TResourceWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The resource is there (as far as the source can tell).
    virtual bool Available() const = 0;
    // A wait begins (true) or ends (false) watching this source; sources that are told anyway
    // ignore it. Waits do not overlap, so the calls alternate.
    virtual void SetWatched(bool watched) { Q_UNUSED(watched); }

Q_SIGNALS:
    // Available() may have a new value.
    void Changed();
};
