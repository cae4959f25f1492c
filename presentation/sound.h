#pragma once
// One sound at a time, never waited for: a new cue cuts off whatever plays.

#include "engine/sounds.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QSoundEffect;

namespace zandore {

class Voice;

// The module that holds the game's voices (zandore-sound.so), loaded only
// when it is the very file this build made: a module cut short by an
// interrupted install, or any other file in its place, would crash the game
// as it is mapped, or run code that is not the game's. A start that dies
// while loading it leaves a mark beside the records, and the next start
// does not load that file again.
class SoundModule {
public:
    enum class State {
        NotLoaded, // not asked for yet
        Loaded,
        Missing, // no module where the game looks for it
        Altered, // not the file this build made
        Failed,  // the system would not load it
        Crashed, // the start before died while loading this very file
    };
    using MakeEffect = Voice* (*)(const QUrl&);

    // `places`: where to look, the first that exists is judged alone.
    // `size`, `sha256`: the figures of the module this build made.
    // `marker`: the file kept while loading; none when empty.
    SoundModule(QStringList places, qint64 size, QByteArray sha256, QString marker);
    // This build's module: ZANDORE_SOUND_MODULE when set (the programs run
    // from the build), else where installing puts it beside the program,
    // else beside the program itself; the mark beside the records.
    static SoundModule& game();
    // The figures this build recorded of its module.
    static qint64 builtSize();
    static QByteArray builtSha256();

    // Judges and loads the module once; null when it cannot be used, and
    // state() says why.
    MakeEffect load();
    State state() const { return state_; }
    // The file judged, or where it was looked for first.
    QString file() const { return file_; }
    bool unavailable() const { return state_ != State::NotLoaded && state_ != State::Loaded; }

    // What the mark says of the file being loaded: the file itself, not its
    // name, so a file installed in its place is tried again.
    static QByteArray identityOf(const QString& file);

private:
    QStringList places_;
    qint64 size_;
    QByteArray sha256_;
    QString marker_;
    QString file_;
    State state_ = State::NotLoaded;
    MakeEffect make_ = nullptr;
};

class SoundService {
public:
    virtual ~SoundService() = default;
    virtual void play(Sound s) = 0;
    virtual void loop(Sound s) = 0;
    virtual void stop() = 0;
    // Every cue at `percent` (0..100) of its recorded loudness from now on,
    // the one sounding included.
    virtual void setVolume(int percent) = 0;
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
    // Its samples at `percent` (0..100) of their loudness, from the next
    // start on and, while it sounds, from now.
    virtual void setVolume(int percent) = 0;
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
    // The embedded sounds, through the game's sound module; nothing is made
    // or loaded before prepare().
    QtSoundService();
    // The same through `module`, which must outlive the service.
    explicit QtSoundService(SoundModule& module);
    // Loads each cue from where `source` says instead of the embedded files,
    // at once.
    explicit QtSoundService(const std::function<QUrl(Sound)>& source);
    // Each cue's voices from `makeVoice`, called twice a cue.
    explicit QtSoundService(MakeVoice makeVoice, Prepare when = Prepare::Now);
    ~QtSoundService() override;
    void play(Sound s) override;
    void loop(Sound s) override;
    void stop() override;
    // Handed to every voice, those made later too.
    void setVolume(int percent) override;
    int volume() const { return volume_; }
    // Makes the voices and starts loading their sounds; once only.
    void prepare();
    bool prepared() const { return prepared_; }
    // A cue is playing, or waits for its sound to load.
    bool busy() const { return playing_ || pending_; }
    // The module the embedded sounds come through; null for voices made
    // otherwise.
    const SoundModule* module() const { return module_; }

    static QString resourcePath(Sound s); // ":/sounds/RESOURCE_ID_1xx.wav"
    // A voice of the sound module for the WAV at `source`; one that stays
    // silent (failed) when the module cannot be loaded.
    static std::unique_ptr<Voice> effectVoice(const QUrl& source, SoundModule& module = SoundModule::game());

private:
    struct Cue {
        std::array<std::unique_ptr<Voice>, 2> voices;
        int next = 0;
    };
    void start(Sound s, bool looped);
    void loaded(Sound s);
    MakeVoice makeVoice_;
    SoundModule* module_ = nullptr;
    bool prepared_ = false;
    int volume_ = 100;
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

// The player's sound switch and volume in front of another service, so every
// cue passes one place. While off no cue starts; turning it off silences
// whatever plays, a looping cue included. Stopping always goes through.
class SoundSwitch : public SoundService {
public:
    explicit SoundSwitch(SoundService& inner) : inner_(inner) {}
    void play(Sound s) override;
    void loop(Sound s) override;
    void stop() override;
    void setVolume(int percent) override;
    int volume() const { return volume_; }

    void setOn(bool on);
    bool isOn() const { return on_; }

private:
    SoundService& inner_;
    bool on_ = true;
    int volume_ = 100;
};

} // namespace zandore
