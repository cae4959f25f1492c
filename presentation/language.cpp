#include "presentation/language.h"

#include "assets/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>
#include <climits>
#include <memory>

namespace zandore {

namespace {

struct Spoken {
    QString asked;
    QString code = QStringLiteral("en");
    std::unique_ptr<QTranslator> game;
    std::unique_ptr<QTranslator> qt;
    bool localeSet = false;
};

Spoken& spoken()
{
    static Spoken s;
    return s;
}

QString translationOf(const QString& code)
{
    return QStringLiteral(":/i18n/zandore_%1.qm").arg(code);
}

// "de_DE.UTF-8", "de_DE@euro" and "de" all name German; "C" and "POSIX" name
// no language.
QString languageOf(const QString& name)
{
    QString code = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0).section(QLatin1Char('_'), 0, 0);
    if (code == QLatin1String("C") || code == QLatin1String("POSIX"))
        return {};
    return code.toLower();
}

void chooseAtStart()
{
    const QString asked = spoken().asked;
    speakLanguage(asked.isEmpty() ? desktopLanguage(shippedLanguages()) : languageOf(asked));
}

} // namespace

// Before the first window, in the game and in every test alike.
Q_COREAPP_STARTUP_FUNCTION(chooseAtStart)

QString gameLanguage()
{
    return spoken().code;
}

void askLanguage(const QString& code)
{
    spoken().asked = code;
}

QStringList shippedLanguages()
{
    QStringList codes{QStringLiteral("en")};
    // Matched by hand: a name filter is a wildcard, which would load the
    // regular expression library into every start for this one look.
    const QStringList files = QDir(QStringLiteral(":/i18n")).entryList(QDir::Files, QDir::Name);
    for (const QString& f : files) {
        if (!f.startsWith(QLatin1String("zandore_")) || !f.endsWith(QLatin1String(".qm")))
            continue;
        const QString code = f.mid(8, f.size() - 8 - 3);
        if (!code.isEmpty() && code != QLatin1String("en"))
            codes << code;
    }
    return codes;
}

QString shippedLanguageFor(const QString& name)
{
    const QString code = languageOf(name);
    return shippedLanguages().contains(code) ? code : QString();
}

QString desktopLanguage(const QStringList& shipped)
{
    for (const QString& name : qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString code = languageOf(name);
        if (shipped.contains(code))
            return code;
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (name.isEmpty())
            continue;
        const QString code = languageOf(name);
        return shipped.contains(code) ? code : QStringLiteral("en");
    }
    return QStringLiteral("en");
}

void speakLanguage(const QString& wanted)
{
    Spoken& s = spoken();
    const QString code = QFile::exists(translationOf(wanted)) ? wanted : QStringLiteral("en");
    for (auto* t : {&s.game, &s.qt})
        if (*t) {
            QCoreApplication::removeTranslator(t->get());
            t->reset();
        }
    s.code = code;
    // The table's words are pictures, drawn for each language.
    assets::setPictureLanguage(code);
    auto game = std::make_unique<QTranslator>();
    if (game->load(translationOf(code)))
        QCoreApplication::installTranslator((s.game = std::move(game)).get());
    if (code != QLatin1String("en")) {
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator((s.qt = std::move(qt)).get());
    }
    // English leaves the default locale alone (it is the desktop's unless a
    // language before set another), which also spares its start the work.
    if (code != QLatin1String("en"))
        QLocale::setDefault(timeLocale());
    else if (s.localeSet)
        QLocale::setDefault(QLocale::system());
    s.localeSet = code != QLatin1String("en");
}

QLocale figureLocale()
{
    return gameLanguage() == QLatin1String("en") ? QLocale::c() : timeLocale();
}

QLocale groupedFigureLocale()
{
    QLocale grouped = figureLocale();
    grouped.setNumberOptions({});
    return grouped;
}

int pluralCount(int64_t n)
{
    return int(std::clamp<int64_t>(n, INT_MIN, INT_MAX));
}

QLocale timeLocale()
{
    const QString code = gameLanguage();
    if (code == QLatin1String("en"))
        return QLocale::system();
    // The desktop's own country when it speaks the chosen language, so its
    // conventions hold (de_AT, es_MX); the language's otherwise. Made from
    // the name: the system locale itself can carry another language's
    // figures (LANGUAGE=fr over LANG=C.UTF-8 names fr_FR but writes C's).
    const QString system = QLocale::system().name();
    if (system.section(QLatin1Char('_'), 0, 0) == code)
        return QLocale(system);
    return QLocale(code);
}

} // namespace zandore
