#include "presentation/language.h"

namespace zandore {

namespace {
QString& chosen()
{
    static QString code = QStringLiteral("en");
    return code;
}
} // namespace

QString gameLanguage()
{
    return chosen();
}

void setGameLanguage(const QString& code)
{
    chosen() = code.isEmpty() ? QStringLiteral("en") : code;
}

QLocale figureLocale()
{
    return chosen() == QLatin1String("en") ? QLocale::c() : timeLocale();
}

QLocale timeLocale()
{
    if (chosen() == QLatin1String("en"))
        return QLocale();
    // The desktop's own locale when it speaks the chosen language, so its
    // country's conventions hold (de_AT, es_MX); the language's otherwise.
    const QLocale system = QLocale::system();
    if (system.name().section(QLatin1Char('_'), 0, 0) == chosen())
        return system;
    return QLocale(chosen());
}

} // namespace zandore
