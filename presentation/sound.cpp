/*
 * Plays one cue at a time on voices that a loadable module supplies, or on silent ones when it
 * cannot. prepare() makes two voices a cue; play() and loop() both go through start(), which cuts
 * the current cue and then either starts a voice or leaves the cue in pending_. loaded() later
 * starts that waiting cue, unless stop() or a newer cue has replaced it.
 */
#include "presentation/sound.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QUrl>

namespace zandore {

QString QtSoundService::resourcePath(Sound s)
{
    return QStringLiteral(":/sounds/RESOURCE_ID_%1.wav").arg(int(s));
}

namespace {

// What stands in for every voice when the sound module cannot be loaded.
class SilentVoice : public Voice {
public:
    State state() const override { return State::Failed; }
    void start(bool) override {}
    void stop() override {}
    // The callback can be dropped because the state is Failed from the outset, so start() never
    // leaves a cue waiting on this voice.
    void whenLoaded(std::function<void()>) override {}
};

using MakeEffect = Voice* (*)(const QUrl&);

// The module's entry, looked up once. Where it is installed beside the game
// comes first; the build's own copy serves the programs run from the build.
// The module stays loaded to the end: its voices live as long as the game.
MakeEffect effectMaker()
{
    // A failed lookup is kept too: nullptr is remembered and the places are not tried again.
    static const MakeEffect maker = []() -> MakeEffect {
        const QStringList places{
            QCoreApplication::applicationDirPath() + QStringLiteral("/../" ZANDORE_SOUND_MODULE_INSTALLED),
            QStringLiteral(ZANDORE_SOUND_MODULE_BUILT),
        };
        for (const QString& place : places) {
            QLibrary module(place);
            if (!QFileInfo::exists(place) || !module.load())
                continue;
            // The cast checks nothing, so the name and the signature must stay in step with the
            // module's extern "C" function.
            if (auto make = reinterpret_cast<MakeEffect>(module.resolve("zandoreEffectVoice")))
                return make;
        }
        return nullptr;
    }();
    return maker;
}

} // namespace

std::unique_ptr<Voice> QtSoundService::effectVoice(const QUrl& source)
{
    // The module hands over a raw pointer, owned from here by the unique_ptr.
    if (const MakeEffect make = effectMaker())
        if (Voice* v = make(source))
            return std::unique_ptr<Voice>(v);
    return std::make_unique<SilentVoice>();
}

QtSoundService::QtSoundService()
    : QtSoundService([](Sound s) { return effectVoice(QUrl(QStringLiteral("qrc") + resourcePath(s))); }, Prepare::Later)
{
}

QtSoundService::QtSoundService(const std::function<QUrl(Sound)>& source)
    : QtSoundService([source](Sound s) { return effectVoice(source(s)); })
{
}

QtSoundService::QtSoundService(MakeVoice makeVoice, Prepare when) : makeVoice_(std::move(makeVoice))
{
    if (when == Prepare::Now)
        prepare();
}

void QtSoundService::prepare()
{
    if (prepared_)
        return;
    // Set before start() is called below, which would otherwise only put the cue back in pending_.
    prepared_ = true;
    for (int id = kFirstSound; id <= kLastSound; ++id)
        for (auto& v : cues_[id - kFirstSound].voices) {
            v = makeVoice_(Sound(id));
            v->whenLoaded([this, id] { loaded(Sound(id)); });
        }
    // The cue that came before the voices starts on one now, at once or once
    // its sound has loaded.
    if (pending_ && !pending_->voice) {
        const Pending p = *pending_;
        start(p.sound, p.looped);
    }
}

QtSoundService::~QtSoundService() = default;

void QtSoundService::start(Sound s, bool looped)
{
    if (s < kFirstSound || s > kLastSound)
        return;
    // Comes before the voice is chosen, so the old cue is cut even when the new one has to wait or
    // has failed.
    stop();
    if (!prepared_) {
        pending_ = Pending{s, looped, nullptr};
        return;
    }
    Cue& cue = cues_[s - kFirstSound];
    Voice* voice = cue.voices[std::size_t(cue.next)].get();
    if (voice->state() == Voice::State::Failed)
        voice = cue.voices[std::size_t(1 - cue.next)].get();
    switch (voice->state()) {
    case Voice::State::Failed:
        return;
    case Voice::State::Loading:
        pending_ = Pending{s, looped, voice};
        break;
    case Voice::State::Ready:
        voice->start(looped);
        playing_ = voice;
        break;
    }
    // After voice 0 the next start tries voice 1, and the other way round.
    cue.next = voice == cue.voices[0].get() ? 1 : 0;
}

void QtSoundService::loaded(Sound s)
{
    // Both voices of a cue report here, so the one waited for may still be loading when its twin
    // is done.
    if (!pending_ || pending_->sound != s || !pending_->voice || pending_->voice->state() == Voice::State::Loading)
        return;
    // Copied because the reset clears pending_ while the voice and the loop flag are still needed.
    const Pending p = *pending_;
    pending_.reset();
    if (p.voice->state() == Voice::State::Ready) {
        p.voice->start(p.looped);
        playing_ = p.voice;
    }
}

void QtSoundService::play(Sound s) { start(s, false); }
void QtSoundService::loop(Sound s) { start(s, true); }

void QtSoundService::stop()
{
    // Dropping the waiting cue keeps a load that ends later from starting it.
    pending_.reset();
    if (playing_)
        playing_->stop();
    playing_ = nullptr;
}

void SoundSwitch::play(Sound s)
{
    if (on_)
        inner_.play(s);
}

void SoundSwitch::loop(Sound s)
{
    if (on_)
        inner_.loop(s);
}

void SoundSwitch::stop() { inner_.stop(); }

void SoundSwitch::setOn(bool on)
{
    // A cue refused while off is not remembered, so turning the switch on starts nothing.
    if (on_ && !on)
        inner_.stop();
    on_ = on;
}

} // namespace zandore
