#include "players/settings.h"

#include "presentation/identity.h"

#include <QSettings>

namespace zandore {
namespace {

QString soundKey() { return Settings::group() + QStringLiteral("/sound"); }

QSettings openFile()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QLatin1String(kSettingsName), QLatin1String(kSettingsName));
}

} // namespace

Settings::Settings(std::function<bool()> mayWrite) : mayWrite_(std::move(mayWrite)) {}

bool Settings::sound() const
{
    return openFile().value(soundKey()).toString().trimmed().compare(QLatin1String("off"), Qt::CaseInsensitive) != 0;
}

bool Settings::setSound(bool on)
{
    if (mayWrite_ && !mayWrite_())
        return false;
    // Written through the settings reader, which keeps every other group of
    // the file as it found it.
    QSettings s = openFile();
    s.setValue(soundKey(), on ? QStringLiteral("on") : QStringLiteral("off"));
    s.sync();
    return s.status() == QSettings::NoError;
}

} // namespace zandore
