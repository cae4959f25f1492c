#include "players/recordkeys.h"
#include "presentation/language.h"
#include "shell/startup.h"
#include "shell/version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

QtMessageHandler defaultHandler = nullptr;

// While the toolkit looks for a way onto the display, what it says is held
// back: when no way works, the player gets one plain sentence instead; when
// one does, what was held is said after all.
bool startingPlatform = false;
struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};
std::vector<HeldMessage>* heldMessages = nullptr;

void sayDisplayUnusable()
{
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    std::fprintf(stderr,
                 "zandore: cannot open a window (DISPLAY=%s WAYLAND_DISPLAY=%s%s%s): no display answered, or the "
                 "toolkit's support for it is missing (on Wayland, install qt6-wayland).\n",
                 display.isEmpty() ? "unset" : display.constData(), wayland.isEmpty() ? "unset" : wayland.constData(),
                 chosen.isEmpty() ? "" : " QT_QPA_PLATFORM=", chosen.constData());
    std::fflush(stderr);
}

// A machine without sound is normal for this game (it stays silent); the
// sound system's complaints about it would only alarm the player.
void quietAboutMissingAudio(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg
        && (message.contains(QLatin1String("No audio device detected")) || message.startsWith(QLatin1String("PulseAudioService:"))))
        return;
    if (startingPlatform) {
        if (type == QtFatalMsg) {
            // Qt's own message would end in an abort and a core dump.
            sayDisplayUnusable();
            std::_Exit(1);
        }
        // Not every platform plugin gives its complaints a category of its own.
        if (heldMessages) {
            heldMessages->push_back({type, QString::fromLatin1(context.category ? context.category : "default"), message});
            return;
        }
    }
    if (defaultHandler)
        defaultHandler(type, context, message);
}

QString usageText()
{
    return QStringLiteral("Usage: zandore [options]\n"
                          "A keno game: mark 3 to 10 spots, bet on up to ten flutes of 20 falling\n"
                          "balls each, and watch for wild balls and extra balls.\n"
                          "\n"
                          "Options:\n"
                          "  -h, --help           Show this help and exit.\n"
                          "  -v, --version        Show the version and exit.\n"
                          "  --language CODE      Play in this language for this run: de, en, es or fr\n"
                          "                       (otherwise the desktop's, from LANGUAGE, LC_ALL,\n"
                          "                       LC_MESSAGES or LANG, when the game speaks it).\n"
                          "\n"
                          "The six players' records are kept in $XDG_CONFIG_HOME/%1/%1.ini\n"
                          "(~/.config/%1/%1.ini when XDG_CONFIG_HOME is not set, or not a full path).\n")
        .arg(QLatin1String(zandore::kSettingsName));
}

// An answer that did not reach its reader (a full disk, a closed pipe) is a
// failure, not a run that worked.
int answered()
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    std::fprintf(stderr, "zandore: could not write the answer: %s\n", std::strerror(errno));
    return 1;
}

// The parser names an unknown option without its dashes ("Unknown option
// 'bogus'."); the player typed "--bogus", so that is what is named.
QString optionAsTyped(const QCommandLineParser& parser, const QStringList& args)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty())
        return parser.errorText();
    const QString name = unknown.constFirst();
    for (const QString& a : args.mid(1)) {
        const QString bare = a.section(QLatin1Char('='), 0, 0);
        if (bare.startsWith(QLatin1Char('-')) && QStringView(bare).mid(bare.startsWith(QLatin1String("--")) ? 2 : 1) == name)
            return QStringLiteral("Unknown option '%1'.").arg(bare);
    }
    return parser.errorText();
}

// The command line is answered before the toolkit starts, so --help and
// --version work without a display and a mistyped option is not taken for
// one of the toolkit's own. Returns the exit code when the answer ends the
// run.
std::optional<int> answerCommandLine(int argc, char* argv[])
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    // "-style" names one unknown option, not five unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    const QCommandLineOption language(QStringLiteral("language"), QString(), QStringLiteral("CODE"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(language);
    if (!parser.parse(args)) {
        std::fprintf(stderr, "zandore: %s Try 'zandore --help'.\n", qPrintable(optionAsTyped(parser, args)));
        return 2;
    }
    if (parser.isSet(language)) {
        // A language the game has no words for plays in English, as an
        // unknown desktop language does, but the player who asked is told.
        const QString code = parser.value(language);
        if (!QRegularExpression(QStringLiteral("^[A-Za-z]{2,3}([_-][A-Za-z0-9]+)?$")).match(code).hasMatch()) {
            std::fprintf(stderr, "zandore: '%s' is not a language code (such as de or fr). Try 'zandore --help'.\n",
                         qPrintable(code));
            return 2;
        }
        if (zandore::shippedLanguageFor(code).isEmpty())
            std::fprintf(stderr, "zandore: there is no translation for '%s'; the game plays in English.\n", qPrintable(code));
        zandore::askLanguage(code);
    }
    if (parser.isSet(help)) {
        std::fputs(qPrintable(usageText()), stdout);
        return answered();
    }
    if (parser.isSet(version)) {
        std::printf("zandore %s\n", zandore::kVersion);
        return answered();
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "zandore: unexpected argument '%s'. Try 'zandore --help'.\n",
                     qPrintable(parser.positionalArguments().constFirst()));
        return 2;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[])
{
    // The records ignore an XDG_CONFIG_HOME that is empty or not a full
    // path, as the XDG rules say; so must the libraries the game loads (the
    // sound server's would make a folder under the working folder).
    if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME") && !QDir::isAbsolutePath(qEnvironmentVariable("XDG_CONFIG_HOME")))
        qunsetenv("XDG_CONFIG_HOME");
    if (const std::optional<int> answered = answerCommandLine(argc, argv))
        return *answered;
    defaultHandler = qInstallMessageHandler(quietAboutMissingAudio);
    // Without a display Qt would abort with a long message; say it plainly.
    const bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (!platformChosen && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "zandore: no display found (DISPLAY is not set); start it from a desktop session.\n");
        return 2;
    }
    zandore::nameApplication();
    const zandore::Activation launched = zandore::Activation::fromEnvironment();
    std::vector<HeldMessage> held;
    heldMessages = &held;
    startingPlatform = true;
    QApplication app(argc, argv);
    startingPlatform = false;
    heldMessages = nullptr;
    for (const HeldMessage& m : held) {
        const QByteArray category = m.category.toLatin1();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        quietAboutMissingAudio(m.type, context, m.text);
    }
    return zandore::runGame(app, launched);
}
