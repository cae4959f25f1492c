#pragma once
// One sound at a time, never waited for: a new cue cuts off whatever plays.

#include "engine/sounds.h"

#include <QObject>
#include <QUrl>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QSoundEffect;

namespace zandore {

class SoundService {
public:
    virtual ~SoundService() = default;
    virtual void play(Sound s) = 0;
    virtual void loop(Sound s) = 0;
    virtual void stop() = 0;
};

// One loaded sound the service can start and stop: a QSoundEffect in the
// game, a fake in tests.
class Voice {
public:
    enum class State { Loading, Ready, Failed };
    virtual ~Voice() = default;
    virtual State state() const = 0;
    virtual void start(bool looped) = 0;
    virtual void stop() = 0;
    // Called once loading has ended, ready or failed.
    virtual void whenLoaded(std::function<void()> done) = 0;
};

// Plays the embedded WAV resources. A sound that cannot be loaded or played,
// or a machine without an audio device, simply stays silent.
//
// Every cue that is due is heard, or cut off by the next one:
// - Restarting a QSoundEffect that still plays, or was stopped a moment ago,
//   can come to nothing: the audio sink's stop reaches the effect after the
//   new start and stops that too. So each cue has two voices and a cue
//   starts on the one it did not use last time, never on the one just cut.
// - A cue due while its sound is still loading starts once it has loaded,
//   unless another cue or a stop has come first.
class QtSoundService : public SoundService {
public:
    QtSoundService();
    // Loads each cue from where `source` says instead of the embedded files.
    explicit QtSoundService(const std::function<QUrl(Sound)>& source);
    // Each cue's voices from `makeVoice`, called twice a cue.
    explicit QtSoundService(const std::function<std::unique_ptr<Voice>(Sound)>& makeVoice);
    ~QtSoundService() override;
    void play(Sound s) override;
    void loop(Sound s) override;
    void stop() override;
    // A cue is playing, or waits for its sound to load.
    bool busy() const { return playing_ || pending_; }

    static QString resourcePath(Sound s); // ":/sounds/RESOURCE_ID_1xx.wav"

private:
    struct Cue {
        std::array<std::unique_ptr<Voice>, 2> voices;
        int next = 0;
    };
    void start(Sound s, bool looped);
    void loaded(Sound s);
    std::array<Cue, kLastSound - kFirstSound + 1> cues_;
    Voice* playing_ = nullptr;
    // The cue waiting for its sound to load.
    struct Pending {
        Sound sound;
        bool looped;
        Voice* voice;
    };
    std::optional<Pending> pending_;
};

// The player's sound switch in front of another service, so every cue passes
// one place. While off no cue starts; turning it off silences whatever plays,
// a looping cue included. Stopping always goes through.
class SoundSwitch : public SoundService {
public:
    explicit SoundSwitch(SoundService& inner) : inner_(inner) {}
    void play(Sound s) override;
    void loop(Sound s) override;
    void stop() override;

    void setOn(bool on);
    bool isOn() const { return on_; }

private:
    SoundService& inner_;
    bool on_ = true;
};

} // namespace zandore
