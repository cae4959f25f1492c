// The sound module (zandore-sound.so): the game's voices on Qt Multimedia.
// Built apart from the game and loaded by QtSoundService when it makes its
// voices, so that Qt Multimedia and the sound server's libraries are not
// loaded with the program.

#include "presentation/sound.h"

#include <QSoundEffect>
#include <QUrl>

namespace {

using zandore::Voice;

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

// The module's one entry; the caller owns the voice.
extern "C" Q_DECL_EXPORT Voice* zandoreEffectVoice(const QUrl& source)
{
    return new EffectVoice(source);
}
