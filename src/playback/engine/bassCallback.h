#pragma once
// Marks the threads that are running one of the library's callbacks (download, sync), so that
// a library call made from inside a callback that would have to wait for that very thread (or
// for another callback) refuses at once instead of deadlocking.
// Threading: the mark is per thread.

namespace bassimpl {

inline thread_local int tCallbackDepth = 0;

class TCallbackScope {
public:
    TCallbackScope() { ++tCallbackDepth; }
    ~TCallbackScope() { --tCallbackDepth; }
    TCallbackScope(const TCallbackScope&) = delete;
    TCallbackScope& operator=(const TCallbackScope&) = delete;
};

inline bool InsideCallback() {
    return tCallbackDepth > 0;
}

} // namespace bassimpl
