#include "shell/startup.h"

#include "players/recordstore.h"
#include "presentation/sound.h"
#include "presentation/zandore.h"
#include "shell/clockrandom.h"

#include <QFont>

namespace zandore {

void installFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

int runGame(QApplication& app)
{
    QtSoundService sound;
    QtMessageBoxes messages;
    ClockRandom random;
    SteadyClock clock;
    RecordStore store;

    Zandore window(Services{sound, messages, random, clock});
    window.load([&store](AppState& a) { store.readrecord(a, 1); });
    return app.exec();
}

} // namespace zandore
