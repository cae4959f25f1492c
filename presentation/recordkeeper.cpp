/*
 * Changes the player's record by copying the table's state, altering the copy and handing it back
 * with the kind of change. Until that hand-over the record in play is untouched, so a refused
 * change just drops its copy. Saving is a separate step that writes whatever the table then holds;
 * only clearDetails() does both.
 */
#include "presentation/recordkeeper.h"

#include "presentation/savereport.h"

#include <string>

namespace zandore {

RecordKeeper::RecordKeeper(TableCoordinator& table, RecordStore& store, HistoryStore& history, SaveReporter& saves,
                           QObject* parent)
    : QObject(parent), table_(table), store_(store), history_(history), saves_(saves)
{
}

void RecordKeeper::readFirst(AppState& a) const { store_.readRecord(a, 1); }

bool RecordKeeper::save(QWidget* parent)
{
    // Stored first, so that saveError() below speaks of this attempt.
    const bool saved = store_.saverecord(table_.app());
    return saves_.report(SaveReporter::Kind::Records, store_.fileName(), saved, store_.saveError(), parent);
}

void RecordKeeper::selectSlot(int n, bool keepInMemory)
{
    // With `keepInMemory` the slot number is all that changes in this copy.
    AppState a = table_.app();
    a.playerslot = std::to_string(n);
    // Every read that fails is a failing step, and each sets the speed to 1;
    // the speed is read first, so one failure anywhere leaves it at 1.
    if (!keepInMemory && store_.loadrecord(a, n) > 0)
        a.reelspeed = 1;
    table_.setRecord(a, RecordChange::Slot);
}

NameCheck RecordKeeper::rename(const QString& typed)
{
    const NameCheck check = checkName(typed);
    if (check != NameCheck::Ok)
        return check;
    AppState a = table_.app();
    a.currentplayer = typed.toStdString();
    table_.setRecord(a, RecordChange::Name);
    return check;
}

bool RecordKeeper::clearDetails(QWidget* parent)
{
    AppState a = table_.app();
    // Qualified because the member of the same name hides the engine's function.
    zandore::clearDetails(a);
    // Must come before save(), which reads the table's record and would otherwise store the old
    // details.
    table_.setRecord(a, RecordChange::Details);
    const bool saved = save(parent);
    // A history that cannot be cleared is only a history the longer.
    history_.clear(table_.slot());
    // Told after the history is cleared, and even when the save failed.
    emit detailsCleared(table_.slot());
    return saved;
}

QuickCredit RecordKeeper::quickCredit()
{
    AppState a = table_.app();
    const QuickCredit result = zandore::quickCredit(a);
    if (result == QuickCredit::Granted)
        table_.setRecord(a, RecordChange::Credit);
    return result;
}

void RecordKeeper::chooseSpeed(int choice)
{
    // A choice outside the table is ignored, leaving the speed as it was.
    if (choice < 0 || choice >= int(kReelSpeeds.size()))
        return;
    AppState a = table_.app();
    a.reelspeed = kReelSpeeds[std::size_t(choice)];
    table_.setRecord(a, RecordChange::Speed);
}

void RecordKeeper::saveIfKept(QWidget* parent)
{
    if (keepCredit_)
        save(parent);
}

} // namespace zandore
