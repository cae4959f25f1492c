#include "presentation/identity.h"
#include "presentation/style.h"
#include "shell/startup.h"

#include <QApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler defaultHandler = nullptr;

// A machine without sound is normal for this game (it stays silent); the
// sound system's complaints about it would only alarm the player.
void quietAboutMissingAudio(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg
        && (message.contains(QLatin1String("No audio device detected")) || message.startsWith(QLatin1String("PulseAudioService:"))))
        return;
    if (defaultHandler)
        defaultHandler(type, context, message);
}

} // namespace

int main(int argc, char* argv[])
{
    defaultHandler = qInstallMessageHandler(quietAboutMissingAudio);
    // Without a display Qt would abort with a long message; say it plainly.
    const bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (!platformChosen && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "zandore: no display found (DISPLAY is not set); start it from a desktop session.\n");
        return 2;
    }
    QApplication::setOrganizationName(QLatin1String(zandore::kSettingsName));
    QApplication::setApplicationName(QLatin1String(zandore::kSettingsName));
    zandore::style::installFontSubstitutes();
    QApplication app(argc, argv);
    return zandore::runGame(app);
}
