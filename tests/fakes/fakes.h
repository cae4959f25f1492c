#pragma once
// Stand-ins for the collaborators a test must control: sound, message boxes,
// chance and time. The link opener and the options window's host are in
// fakelinks.h and recordingstore.h beside this file; the benchmarks use these too.

#include "engine/random.h"
#include "presentation/clock.h"
#include "presentation/desktoplook.h"
#include "presentation/messages.h"
#include "presentation/sound.h"
#include "presentation/volume.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <random>
#include <vector>

namespace zandore::test {

struct SoundCall {
    enum Kind { Play, Loop, Stop } kind;
    int sound; // 0 for Stop
    bool operator==(const SoundCall&) const = default;
};

// Plays nothing and keeps nothing: for runs too long to record every cue.
class SilentSound : public SoundService {
public:
    void play(Sound) override {}
    void loop(Sound) override {}
    void stop() override {}
    void setVolume(int) override {}
};

class FakeSound : public SoundService {
public:
    void play(Sound s) override { calls.push_back({SoundCall::Play, s}); }
    void loop(Sound s) override { calls.push_back({SoundCall::Loop, s}); }
    void stop() override { calls.push_back({SoundCall::Stop, 0}); }
    void setVolume(int percent) override { volume = percent; }
    // Just the sounds started, in order (plays and loops alike).
    std::vector<int> started() const;
    std::vector<SoundCall> calls;
    int volume = 100;
};

// A voice of one of the game's own sounds that keeps the samples it would
// hand the audio output, at its volume, instead of playing them: read as an
// output reads, a stretch at a time, cut inside a sample now and then.
class RecordingVoice : public Voice {
public:
    // The embedded WAV of `s`; a voice that failed when it is no plain PCM.
    explicit RecordingVoice(Sound s);
    State state() const override { return samples_.isEmpty() ? State::Failed : State::Ready; }
    void start(bool looped) override;
    void stop() override { sounding = false; }
    void setVolume(int percent) override { volume_ = percent; }
    void whenLoaded(std::function<void()>) override {}
    // The samples of the last start, and of what followed while it sounded.
    QByteArray heard;
    bool sounding = false;
    bool looped = false;
    SampleFormat format() const { return format_; }
    // The output reads on: `bytes` more of the sound, from where it stood.
    void read(qsizetype bytes);
    // The root mean square of `samples`, in the format's steps.
    static double rms(const QByteArray& samples, SampleFormat format);

private:
    QByteArray samples_;
    SampleFormat format_ = SampleFormat::Int16;
    int volume_ = 100;
    qsizetype at_ = 0;
};

struct ShownMessage {
    QString text;
    MessageIcon icon;
    QString title;
};

class FakeMessages : public MessageBoxes {
public:
    void show(QWidget*, const QString& text, MessageIcon icon, const QString& title) override
    {
        shown.push_back({text, icon, title});
        if (onShow)
            onShow(shown.back());
    }
    // Records the question as shown and gives the next of `answers`; `no`
    // once they run out.
    bool ask(QWidget* parent, const QString& text, MessageIcon icon, const QString& title, const QString&,
             const QString&) override
    {
        show(parent, text, icon, title);
        if (answers.empty())
            return false;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    std::vector<ShownMessage> shown;
    std::deque<bool> answers;
    // Runs while the "box is open", for tests that act in the middle.
    std::function<void(const ShownMessage&)> onShow;
};

// Plays back the fractions it was given, then falls back to a seeded engine.
class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(std::vector<double> fractions = {}, unsigned seed = 1)
        : queue_(fractions.begin(), fractions.end()), engine_(seed) {}
    double fraction() override;
    void stir() override { ++stirs; }
    // Queues fractions that make upTo(n) return exactly k.
    void queuePick(int k, int n) { queue_.push_back((k - 0.5) / n); }
    int stirs = 0;

private:
    std::deque<double> queue_;
    std::mt19937_64 engine_;
};

// A desktop that states what a test says, once asked.
class FakeDesktop : public DesktopPreferences {
public:
    DesktopLook look() const override { return asked ? said : DesktopLook{}; }
    void ask() override
    {
        if (asked)
            return;
        asked = true;
        if (said != DesktopLook{})
            emit changed();
    }
    // The desktop changes its mind.
    void say(DesktopLook look)
    {
        said = look;
        if (asked)
            emit changed();
    }
    DesktopLook said;
    bool asked = false;
};

class FakeClock : public Clock {
public:
    qint64 nowUs() const override { return now; }
    void advanceMs(qint64 ms) { now += ms * 1000; }
    qint64 now = 0;
};

} // namespace zandore::test
