/*
 * Appends a finished game to a slot's history, then passes on what the store has to say: first a
 * notice of a file set aside, then the outcome of the append.
 */
#include "presentation/historykeeper.h"

#include "players/history.h"
#include "presentation/messages.h"
#include "presentation/savereport.h"

#include <QCoreApplication>
#include <QDir>

namespace zandore {

bool HistoryKeeper::keep(int slot, const GameRecord& record, QWidget* parent)
{
    // Held rather than returned at once, since a set-aside notice is shown whether or not the
    // append succeeded.
    const bool kept = history_.append(slot, record);
    if (const QString aside = history_.takeSetAsideNotice(); !aside.isEmpty())
        messages_.show(parent,
                       //: %1 is the history file's name, %2 the name it was kept under.
                       QCoreApplication::translate("HistoryKeeper",
                                                   "Nothing in the history file\r%1\rcould be read, so it was kept "
                                                   "as\r%2\rand a new history is started.")
                           .arg(QDir::toNativeSeparators(history_.fileName(slot)), QDir::toNativeSeparators(aside)),
                       MessageIcon::Warning, QString::fromLatin1(kAppTitle));
    // Reached on success too, with `kept` telling which; the caller gets the reporter's answer,
    // not `kept`.
    return saves_.report(SaveReporter::Kind::Game, history_.fileName(slot), kept, history_.error(), parent);
}

} // namespace zandore
