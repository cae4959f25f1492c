#include "shell/desktoppreferences.h"

#include "shell/sessionbus.h"

#include "players/recordtext.h"
#include "players/safefile.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDir>
#include <QStandardPaths>

namespace zandore {

namespace {

constexpr char kPortalService[] = "org.freedesktop.portal.Desktop";
constexpr char kPortalPath[] = "/org/freedesktop/portal/desktop";
constexpr char kPortalSettings[] = "org.freedesktop.portal.Settings";
// A portal that is not running yet is started by the bus on the first
// question; its answer may take that long, and is not waited for.
constexpr int kPortalTimeoutMs = 10'000;

struct PortalKey {
    const char* space;
    const char* key;
};
constexpr PortalKey kPortalKeys[] = {
    {"org.gnome.desktop.interface", "enable-animations"},
    {"org.kde.kdeglobals.KDE", "AnimationDurationFactor"},
    {"org.gnome.desktop.a11y.interface", "high-contrast"},
    {"org.freedesktop.appearance", "contrast"},
};

// KDE's animation speed: 0 stops them. Any other factor, or none, says
// nothing about wanting them gone.
std::optional<bool> reducedByFactor(const QVariant& v)
{
    bool ok = false;
    const double factor = v.toDouble(&ok);
    if (!ok || !(factor >= 0))
        return std::nullopt;
    return factor == 0;
}

// Where sources differ, the one that asks for the gentler look wins: a
// desktop's default never overrides what its user turned on elsewhere.
std::optional<bool> either(std::optional<bool> a, std::optional<bool> b)
{
    if (a.value_or(false) || b.value_or(false))
        return true;
    if (a || b)
        return false;
    return std::nullopt;
}

// The portal's older Read wraps its value in a variant of its own.
QVariant unwrapped(QVariant v)
{
    while (v.metaType() == QMetaType::fromType<QDBusVariant>())
        v = qvariant_cast<QDBusVariant>(v).variant();
    return v;
}

} // namespace

// Where KDE keeps them is looked up when asked, not as the game starts.
SystemDesktopPreferences::SystemDesktopPreferences() = default;

SystemDesktopPreferences::SystemDesktopPreferences(QString busAddress, QStringList kdeGlobals)
    : busAddress_(std::move(busAddress)), kdeGlobals_(std::move(kdeGlobals))
{
}

SystemDesktopPreferences::~SystemDesktopPreferences()
{
    if (!connection_.isEmpty())
        QDBusConnection::disconnectFromBus(connection_);
}

DesktopLook SystemDesktopPreferences::look() const
{
    DesktopLook all{.reducedMotion = kdeReduced_, .highContrast = std::nullopt};
    for (const auto& [key, said] : portal_) {
        all.reducedMotion = either(all.reducedMotion, said.reducedMotion);
        all.highContrast = either(all.highContrast, said.highContrast);
    }
    return all;
}

DesktopLook SystemDesktopPreferences::fromPortal(const QString& space, const QString& key, const QVariant& value)
{
    const QVariant v = unwrapped(value);
    DesktopLook said;
    if (space == QLatin1String("org.gnome.desktop.interface") && key == QLatin1String("enable-animations")) {
        if (v.metaType() == QMetaType::fromType<bool>())
            said.reducedMotion = !v.toBool();
    } else if (space == QLatin1String("org.kde.kdeglobals.KDE") && key == QLatin1String("AnimationDurationFactor")) {
        said.reducedMotion = reducedByFactor(v);
    } else if (space == QLatin1String("org.gnome.desktop.a11y.interface") && key == QLatin1String("high-contrast")) {
        if (v.metaType() == QMetaType::fromType<bool>())
            said.highContrast = v.toBool();
    } else if (space == QLatin1String("org.freedesktop.appearance") && key == QLatin1String("contrast")) {
        // 0 states no preference, 1 higher contrast.
        bool ok = false;
        const uint contrast = v.toUInt(&ok);
        if (ok && contrast <= 1)
            said.highContrast = contrast == 1;
    }
    return said;
}

std::optional<bool> SystemDesktopPreferences::reducedInKdeGlobals(const QByteArray& text)
{
    std::optional<bool> reduced;
    bool inKde = false;
    forEachIniLine(text, [&](const IniLine& l) {
        if (l.kind == IniLine::Kind::Group) {
            inKde = l.name == "KDE";
        } else if (inKde && l.kind == IniLine::Kind::Entry && l.name == "AnimationDurationFactor") {
            // KDE reads the last of a key in its group, as the records do.
            reduced = reducedByFactor(QString::fromUtf8(QByteArrayView(text).sliced(l.valueStart, l.end - l.valueStart)).trimmed());
        }
    });
    return reduced;
}

void SystemDesktopPreferences::ask()
{
    if (asked_)
        return;
    asked_ = true;
    const DesktopLook before = look();
    if (!kdeGlobals_)
        kdeGlobals_ = QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation, QStringLiteral("kdeglobals"));
    // The user's file speaks first; the system's only where it says nothing.
    for (const QString& file : *kdeGlobals_) {
        QByteArray text;
        if (readFileSafely(file, text, 1 << 20).ok())
            if (const std::optional<bool> reduced = reducedInKdeGlobals(text)) {
                kdeReduced_ = reduced;
                break;
            }
    }
    askPortal();
    if (look() != before)
        emit changed();
}

void SystemDesktopPreferences::askPortal()
{
    QDBusConnection bus(QString{});
    if (busAddress_.isEmpty()) {
        if (!sessionHasBus())
            return;
        bus = QDBusConnection::sessionBus();
    } else {
        connection_ = QStringLiteral("zandore-desktop-%1").arg(quintptr(this), 0, 16);
        bus = QDBusConnection::connectToBus(busAddress_, connection_);
    }
    if (!bus.isConnected())
        return;
    bus.connect(QString(), QLatin1String(kPortalPath), QLatin1String(kPortalSettings), QStringLiteral("SettingChanged"),
                this, SLOT(settingChanged(QString, QString, QDBusVariant)));
    for (const PortalKey& k : kPortalKeys) {
        QDBusMessage read = QDBusMessage::createMethodCall(QLatin1String(kPortalService), QLatin1String(kPortalPath),
                                                           QLatin1String(kPortalSettings), QStringLiteral("Read"));
        read << QLatin1String(k.space) << QLatin1String(k.key);
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(read, kPortalTimeoutMs), this);
        ++waiting_;
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this, space = QString::fromLatin1(k.space), key = QString::fromLatin1(k.key)](QDBusPendingCallWatcher* w) {
                    --waiting_;
                    // A key the portal does not know (NotFound), or no portal at all, says nothing.
                    const QDBusPendingReply<QDBusVariant> reply = *w;
                    if (!reply.isError())
                        heard(space, key, QVariant::fromValue(reply.value()));
                    w->deleteLater();
                });
    }
}

void SystemDesktopPreferences::settingChanged(const QString& space, const QString& key, const QDBusVariant& value)
{
    heard(space, key, QVariant::fromValue(value));
}

void SystemDesktopPreferences::heard(const QString& space, const QString& key, const QVariant& value)
{
    const DesktopLook before = look();
    const DesktopLook said = fromPortal(space, key, value);
    if (said.reducedMotion || said.highContrast)
        portal_[{space, key}] = said;
    else
        portal_.erase({space, key});
    if (look() != before)
        emit changed();
}

} // namespace zandore
