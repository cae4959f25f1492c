#pragma once
// The names the program goes by, each kept once.

#include <QString>

namespace zandore {

// Organisation and application name of the settings file:
// $XDG_CONFIG_HOME/Zandor/Zandor.ini. Changing it loses every player's record.
inline constexpr char kSettingsName[] = "Zandor";

// The title of message boxes that have none of their own.
inline constexpr char kAppTitle[] = "Zandore";

// The main window's title once a player is chosen: "Current Player       NAME".
inline QString playerTitle(const QString& name) { return QStringLiteral("Current Player       ") + name; }

} // namespace zandore
