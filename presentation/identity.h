#pragma once
// The names the program goes by, each kept once.

#include <QCoreApplication>
#include <QString>

namespace zandore {

// The title of message boxes that have none of their own.
inline constexpr char kAppTitle[] = "Zandore";

// A name read from the store is kept whatever its length, but no caption or
// title shows more than this much of it: a hand-edited file could hold a
// name long enough to freeze every text measurement.
inline constexpr qsizetype kShownNameLength = 40;

inline QString shownName(const QString& name)
{
    if (name.size() <= kShownNameLength)
        return name;
    qsizetype n = kShownNameLength;
    if (name.at(n - 1).isHighSurrogate())
        --n;
    return name.first(n);
}

// A player as every title and text but the table's own names them: the
// name cut as above, in capitals as the table writes it, or "PLAYER 3" for a
// slot without a name.
inline QString playerLabel(const QString& name, int slot)
{
    if (!name.trimmed().isEmpty())
        return shownName(name).toUpper();
    //: Who a window is about when the player has no name; %1 is the player's slot, 1 to 6.
    return QCoreApplication::translate("zandore::Menus", "PLAYER %1").arg(slot);
}

// The main window's title once a player is chosen: "Current Player       NAME".
inline QString playerTitle(const QString& name)
{
    //: The main window's title; %1 is the player's name.
    return QCoreApplication::translate("zandore::Zandore", "Current Player       %1").arg(shownName(name));
}

} // namespace zandore
