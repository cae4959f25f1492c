#pragma once
// One sound at a time, never waited for: a new cue cuts off whatever plays.

#include "engine/sounds.h"

#include <QObject>
#include <QUrl>
#include <array>
#include <functional>
#include <memory>

class QSoundEffect;

namespace zandore {

class SoundService {
public:
    virtual ~SoundService() = default;
    virtual void play(Sound s) = 0;
    virtual void loop(Sound s) = 0;
    virtual void stop() = 0;
};

// Plays the embedded WAV resources. A sound that cannot be loaded or played,
// or a machine without an audio device, simply stays silent.
class QtSoundService : public SoundService {
public:
    QtSoundService();
    // Loads each cue from where `source` says instead of the embedded files.
    explicit QtSoundService(const std::function<QUrl(Sound)>& source);
    ~QtSoundService() override;
    void play(Sound s) override;
    void loop(Sound s) override;
    void stop() override;

    static QString resourcePath(Sound s); // ":/sounds/RESOURCE_ID_1xx.wav"

private:
    void start(Sound s, bool looped);
    std::array<std::unique_ptr<QSoundEffect>, kLastSound - kFirstSound + 1> effects_;
    QSoundEffect* playing_ = nullptr;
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
