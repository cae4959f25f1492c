/*
 * Turns clock time into calls on a StepSink, walking a script step by step. start() notes the time
 * and makes the first advance(); the timer then repeats it until the last step ends or stop() is
 * called. Each look catches up with the clock, however late it comes.
 */
#include "presentation/animator.h"

#include "presentation/pace.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace zandore {

Animator::Animator(Clock& clock, StepSink& sink, QObject* parent) : QObject(parent), clock_(clock), sink_(sink)
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(tickIntervalMs());
    connect(&timer_, &QTimer::timeout, this, &Animator::advance);
}

int Animator::tickIntervalMs()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double hz = screen ? screen->refreshRate() : 60.0;
    // 60 Hz gives 17 ms and 144 Hz gives 7; a rate outside 20 to 240 falls back to 16.
    return hz >= 20.0 && hz <= 240.0 ? int(std::lround(1000.0 / hz)) : 16;
}

void Animator::start(const Script& script, std::function<void()> done)
{
    script_ = script;
    done_ = std::move(done);
    next_ = 0;
    begun_ = false;
    running_ = true;
    t0_ = clock_.nowUs();
    stepStart_ = 0;
    planned_ = pace::durationUs(script_);
    lastFrame_ = -1;
    frames_ = 0;
    lastLook_ = t0_;
    longestGap_ = 0;
    timer_.start();
    advance();
}

void Animator::stop()
{
    timer_.stop();
    running_ = false;
}

void Animator::advance()
{
    if (!running_)
        return;
    const qint64 now = clock_.nowUs();
    longestGap_ = qMax(longestGap_, now - lastLook_);
    lastLook_ = now;
    const qint64 elapsed = now - t0_;
    while (next_ < script_.size()) {
        const Step& s = script_[next_];
        if (!begun_) {
            sink_.beginStep(s);
            begun_ = true;
            lastFrame_ = -1;
        }
        const qint64 dur = pace::durationUs(s);
        if (elapsed >= stepStart_ + dur) {
            sink_.endStep(s);
            // Adds the planned length, so lateness does not build up: with steps of 100 and 50, a
            // look at 130 starts the second one 30 in.
            stepStart_ += dur;
            ++next_;
            begun_ = false;
            continue;
        }
        if (s.kind == Step::Kind::Fall) {
            const int frames = pace::fallFrames(s);
            const int frame = int((elapsed - stepStart_) * frames / qMax<qint64>(dur, 1));
            if (frame != lastFrame_) {
                sink_.fallFrame(s, pace::fallY(s, frame));
                lastFrame_ = frame;
                ++frames_;
            }
        }
        return;
    }
    stop();
    if (done_) {
        // Moved out first, because the callback may call start() and set a new one.
        auto done = std::move(done_);
        done_ = nullptr;
        done();
    }
}

} // namespace zandore
