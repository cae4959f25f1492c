#include "shell/startup.h"

#include <QApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    // Without a display Qt would abort with a long message; say it plainly.
    const bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (!platformChosen && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "zandore: no display found (DISPLAY is not set); start it from a desktop session.\n");
        return 2;
    }
    QApplication::setOrganizationName(QStringLiteral("Zandor"));
    QApplication::setApplicationName(QStringLiteral("Zandor"));
    zandore::installFontSubstitutes();
    QApplication app(argc, argv);
    return zandore::runGame(app);
}
