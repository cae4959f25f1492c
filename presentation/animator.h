#pragma once
// Plays a script of the engine's steps on a time base: a timer at the
// display's rate asks the clock how far game time has come and shows that
// moment. Nothing here waits or spins an event loop, so the window stays
// responsive and a test can play a whole game by moving the clock.

#include "engine/game.h"
#include "presentation/clock.h"

#include <QObject>
#include <QTimer>
#include <functional>

namespace zandore {

// What a step looks like on screen.
class StepSink {
public:
    virtual ~StepSink() = default;
    virtual void beginStep(const Step& s) = 0;
    virtual void fallFrame(const Step& s, int y) = 0;
    virtual void endStep(const Step& s) = 0;
};

class Animator : public QObject {
    Q_OBJECT
public:
    Animator(Clock& clock, StepSink& sink, QObject* parent = nullptr);

    // Starts playing `script` now; `done` runs once its last step has ended.
    void start(const Script& script, std::function<void()> done);
    void stop();
    bool running() const { return running_; }

    // Shows everything up to the clock's present. The timer calls it; tests
    // call it after moving a fake clock.
    void advance();

    qint64 plannedUs() const { return planned_; }
    int framesShown() const { return frames_; }
    // The longest stretch between two looks at the clock while playing: how
    // smooth the animation was.
    qint64 longestGapUs() const { return longestGap_; }
    static int tickIntervalMs();

private:
    Clock& clock_;
    StepSink& sink_;
    QTimer timer_;
    Script script_;
    std::function<void()> done_;
    std::size_t next_ = 0;
    bool begun_ = false;
    bool running_ = false;
    qint64 t0_ = 0;
    qint64 stepStart_ = 0;
    qint64 planned_ = 0;
    int lastFrame_ = -1;
    int frames_ = 0;
    qint64 lastLook_ = 0;
    qint64 longestGap_ = 0;
};

} // namespace zandore
