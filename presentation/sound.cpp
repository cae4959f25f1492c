#include "presentation/sound.h"

#include <QSoundEffect>
#include <QUrl>

namespace zandore {

QString QtSoundService::resourcePath(Sound s)
{
    return QStringLiteral(":/sounds/RESOURCE_ID_%1.wav").arg(int(s));
}

QtSoundService::QtSoundService()
    : QtSoundService([](Sound s) { return QUrl(QStringLiteral("qrc") + resourcePath(s)); })
{
}

QtSoundService::QtSoundService(const std::function<QUrl(Sound)>& source)
{
    for (int id = kFirstSound; id <= kLastSound; ++id) {
        auto e = std::make_unique<QSoundEffect>();
        e->setSource(source(Sound(id)));
        effects_[id - kFirstSound] = std::move(e);
    }
}

QtSoundService::~QtSoundService() = default;

void QtSoundService::start(Sound s, bool looped)
{
    if (s < kFirstSound || s > kLastSound)
        return;
    stop();
    QSoundEffect* e = effects_[s - kFirstSound].get();
    if (e->status() == QSoundEffect::Error)
        return;
    e->setLoopCount(looped ? QSoundEffect::Infinite : 1);
    e->play();
    playing_ = e;
}

void QtSoundService::play(Sound s) { start(s, false); }
void QtSoundService::loop(Sound s) { start(s, true); }

void QtSoundService::stop()
{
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
