#pragma once
// Animations ask this for the time instead of the system, so a test can run a
// whole game in an instant by moving the time on itself.

#include <QElapsedTimer>
#include <QtGlobal>

namespace zandore {

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic microseconds since an arbitrary start.
    virtual qint64 nowUs() const = 0;
};

class SteadyClock : public Clock {
public:
    SteadyClock() { timer_.start(); }
    qint64 nowUs() const override { return timer_.nsecsElapsed() / 1000; }

private:
    QElapsedTimer timer_;
};

} // namespace zandore
