#include "shell/startup.h"

#include <QFont>

namespace zandore {

void installFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

Program::Program() = default;

void Program::start()
{
    window.load([this](AppState& a) { store.readrecord(a, 1); });
}

int runGame(QApplication& app)
{
    Program program;
    program.start();
    return app.exec();
}

} // namespace zandore
