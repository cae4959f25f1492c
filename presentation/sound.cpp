#include "presentation/sound.h"

#include <QSoundEffect>
#include <QUrl>

namespace zandore {

QString QtSoundService::resourcePath(Sound s)
{
    return QStringLiteral(":/sounds/RESOURCE_ID_%1.wav").arg(int(s));
}

namespace {

class EffectVoice : public Voice {
public:
    explicit EffectVoice(const QUrl& source) { effect_.setSource(source); }
    State state() const override
    {
        switch (effect_.status()) {
        case QSoundEffect::Ready: return State::Ready;
        case QSoundEffect::Error: return State::Failed;
        case QSoundEffect::Null:
        case QSoundEffect::Loading: break;
        }
        // An empty source never loads.
        return effect_.source().isEmpty() ? State::Failed : State::Loading;
    }
    void start(bool looped) override
    {
        effect_.setLoopCount(looped ? QSoundEffect::Infinite : 1);
        effect_.play();
    }
    void stop() override { effect_.stop(); }
    void whenLoaded(std::function<void()> done) override
    {
        QObject::connect(&effect_, &QSoundEffect::statusChanged, &effect_, [this, done = std::move(done)] {
            if (state() != State::Loading)
                done();
        });
    }

private:
    QSoundEffect effect_;
};

} // namespace

QtSoundService::QtSoundService()
    : QtSoundService([](Sound s) { return QUrl(QStringLiteral("qrc") + resourcePath(s)); })
{
}

QtSoundService::QtSoundService(const std::function<QUrl(Sound)>& source)
    : QtSoundService([&source](Sound s) -> std::unique_ptr<Voice> { return std::make_unique<EffectVoice>(source(s)); })
{
}

QtSoundService::QtSoundService(const std::function<std::unique_ptr<Voice>(Sound)>& makeVoice)
{
    for (int id = kFirstSound; id <= kLastSound; ++id)
        for (auto& v : cues_[id - kFirstSound].voices) {
            v = makeVoice(Sound(id));
            v->whenLoaded([this, id] { loaded(Sound(id)); });
        }
}

QtSoundService::~QtSoundService() = default;

void QtSoundService::start(Sound s, bool looped)
{
    if (s < kFirstSound || s > kLastSound)
        return;
    stop();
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
    cue.next = voice == cue.voices[0].get() ? 1 : 0;
}

void QtSoundService::loaded(Sound s)
{
    if (!pending_ || pending_->sound != s || pending_->voice->state() == Voice::State::Loading)
        return;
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
    if (on_ && !on)
        inner_.stop();
    on_ = on;
}

} // namespace zandore
