/*
 * Stores a finished game in a player's history and tells the player when that goes wrong. Each
 * call tries the append first, then reports a history set aside, then a game that was not kept.
 * Only the last of these is held back by the flag shared between calls.
 */
#include "shell/historykeeper.h"

#include "players/history.h"
#include "presentation/messages.h"

#include <QCoreApplication>
#include <QDir>

namespace zandore {

bool HistoryKeeper::keep(int slot, const GameRecord& record, QWidget* parent)
{
    const QString title = QString::fromLatin1(kAppTitle);
    const bool kept = history_.append(slot, record);
    // Asked whether or not the append succeeded, since a game can be kept in the new history that
    // replaces the unreadable one.
    if (const QString aside = history_.takeSetAsideNotice(); !aside.isEmpty())
        messages_.show(parent,
                       //: %1 is the history file's name, %2 the name it was kept under.
                       QCoreApplication::translate("HistoryKeeper",
                                                   "Nothing in the history file\r%1\rcould be read, so it was kept "
                                                   "as\r%2\rand a new history is started.")
                           .arg(QDir::toNativeSeparators(history_.fileName(slot)), QDir::toNativeSeparators(aside)),
                       MessageIcon::Warning, title);
    if (kept) {
        // Success arms the warning again: after fail, fail, kept, fail the player is warned at the
        // first and the fourth game.
        warned_ = false;
        return true;
    }
    if (!warned_) {
        // Set before the box opens, so a game that fails while it is still showing brings no
        // second one.
        warned_ = true;
        const QString file = history_.fileName(slot);
        // With no folder for it the reason says what is missing.
        //: %1 is the history file's name, %2 the reason.
        const QString text = !file.isEmpty()
            ? QCoreApplication::translate("HistoryKeeper",
                                          "The game just played could not be kept in the history file\r%1\r%2\r"
                                          "The game goes on, and each next game is tried again.")
                  .arg(QDir::toNativeSeparators(file), history_.error())
            //: %1 is the reason.
            : QCoreApplication::translate("HistoryKeeper",
                                          "The game just played could not be kept in the history\r%1\r"
                                          "The game goes on, and each next game is tried again.")
                  .arg(history_.error());
        messages_.show(parent, text, MessageIcon::Warning, title);
    }
    return false;
}

} // namespace zandore
