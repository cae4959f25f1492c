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

// One loaded sound the service can start and stop: a voice of the sound
// module in the game, a fake in tests.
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
// - Restarting a voice that still plays, or was stopped a moment ago, can
//   come to nothing where the audio sink's stop reaches it after the new
//   start and stops that too (Qt's sound effects do this). So each cue has
//   two voices and a cue starts on the one it did not use last time, never
//   on the one just cut.
// - A cue due while its sound is still loading starts once it has loaded,
//   unless another cue or a stop has come first. So does a cue due before
//   the voices are made at all.
//
// Qt Multimedia, and the sound server's libraries that come with it, live in
// a module of the game's own (zandore-sound.so) that only the voices of the
// embedded sounds load, when they are made: the game shows its first frame
// without them, and a player with the sound off never loads them.
class QtSoundService : public SoundService {
public:
    using MakeVoice = std::function<std::unique_ptr<Voice>(Sound)>;
    enum class Prepare {
        Now,   // the voices are made with the service
        Later, // by prepare()
    };
    // The embedded sounds, through the sound module; nothing is made or
    // loaded before prepare().
    QtSoundService();
    // Loads each cue from where `source` says instead of the embedded files,
    // at once.
    explicit QtSoundService(const std::function<QUrl(Sound)>& source);
    // Each cue's voices from `makeVoice`, called twice a cue.
    explicit QtSoundService(MakeVoice makeVoice, Prepare when = Prepare::Now);
    ~QtSoundService() override;
    void play(Sound s) override;
    void loop(Sound s) override;
    void stop() override;
    // Makes the voices and starts loading their sounds; once only.
    void prepare();
    bool prepared() const { return prepared_; }
    // A cue is playing, or waits for its sound to load.
    bool busy() const { return playing_ || pending_; }

    static QString resourcePath(Sound s); // ":/sounds/RESOURCE_ID_1xx.wav"
    // A voice of the sound module for the WAV at `source`; one that stays
    // silent (failed) when the module cannot be loaded.
    static std::unique_ptr<Voice> effectVoice(const QUrl& source);

private:
    struct Cue {
        std::array<std::unique_ptr<Voice>, 2> voices;
        int next = 0;
    };
    void start(Sound s, bool looped);
    void loaded(Sound s);
    MakeVoice makeVoice_;
    bool prepared_ = false;
    std::array<Cue, kLastSound - kFirstSound + 1> cues_;
    Voice* playing_ = nullptr;
    // The cue waiting for its sound to load, or for its voice to be made
    // (no voice yet).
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
