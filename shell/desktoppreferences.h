#pragma once
// The desktop's preferences for motion and contrast, from where desktops
// state them: the settings portal over D-Bus (GNOME's enable-animations and
// high-contrast, the portal's own contrast, KDE's animation speed as the KDE
// portal passes it on), and KDE's kdeglobals file. Nothing else is asked, and
// nothing is started to ask it: no gsettings process, and no D-Bus session
// where the desktop has none.
//
// Asking costs the game's first frame nothing: ask() is called once the frame
// is shown, reads the small kdeglobals file, and sends the portal its
// questions without waiting; the answers come through the event loop, as do
// the portal's later changes.

#include "presentation/desktoplook.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <optional>
#include <utility>

class QDBusVariant;

namespace zandore {

class SystemDesktopPreferences : public DesktopPreferences {
    Q_OBJECT
public:
    // The session's portal and the user's kdeglobals, then the system's.
    SystemDesktopPreferences();
    // `busAddress`: the D-Bus bus the portal is asked on, empty for the
    // session's; `kdeGlobals`: the kdeglobals files, the one that wins first.
    SystemDesktopPreferences(QString busAddress, QStringList kdeGlobals);
    ~SystemDesktopPreferences() override;

    DesktopLook look() const override;
    void ask() override;
    // Every question sent has had its answer, or none will come.
    bool answered() const { return waiting_ == 0; }

    // What one of the portal's values says, under its namespace and key;
    // nothing for a key the game does not follow or a value it cannot read.
    static DesktopLook fromPortal(const QString& space, const QString& key, const QVariant& value);
    // Whether a kdeglobals file turns the animations off ([KDE]
    // AnimationDurationFactor=0); none when it does not say.
    static std::optional<bool> reducedInKdeGlobals(const QByteArray& text);

private Q_SLOTS:
    void settingChanged(const QString& space, const QString& key, const QDBusVariant& value);

private:
    void askPortal();
    void heard(const QString& space, const QString& key, const QVariant& value);

    QString busAddress_;
    std::optional<QStringList> kdeGlobals_;
    bool asked_ = false;
    int waiting_ = 0;
    QString connection_;
    // The latest answer for each key the portal gave one for.
    std::map<std::pair<QString, QString>, DesktopLook> portal_;
    std::optional<bool> kdeReduced_;
};

} // namespace zandore
