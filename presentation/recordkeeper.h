#pragma once
// Every change to the player's record made outside a game, and every save of
// it: the options window, the menus and start-up ask here, and only here is
// the store written. The rules themselves are the engine's (the quick credit,
// what Delete details clears, the speeds) and the record keys' (the name).
// The record stays the table coordinator's; each change goes through its
// setRecord(), so every view follows recordChanged.

#include "engine/table.h"
#include "players/history.h"
#include "players/recordkeys.h"
#include "players/recordstore.h"
#include "presentation/tablecoordinator.h"

#include <QObject>

class QWidget;

namespace zandore {

class SaveReporter;

class RecordKeeper : public QObject {
    Q_OBJECT
public:
    // The record of `table`, stored in `store`; `history` is the one Delete
    // details clears; a save that fails is told through `saves`. The
    // references must outlive this object.
    RecordKeeper(TableCoordinator& table, RecordStore& store, HistoryStore& history, SaveReporter& saves,
                 QObject* parent = nullptr);

    const TableCoordinator& table() const { return table_; }
    const AppState& record() const { return table_.app(); }
    // For what the store says of itself: names, errors, a file set aside.
    RecordStore& store() { return store_; }
    const HistoryStore& history() const { return history_; }

    // The record start-up begins with: slot 1's, as stored.
    void readFirst(AppState& a) const;

    // Stores the record in play; false when the store refused it, and then
    // store().saveError() says why, and the player hears of it over `parent`
    // (once until a save works again).
    bool save(QWidget* parent = nullptr);

    // Makes slot `n` the active one. Its stored record is read unless
    // `keepInMemory`: then the record in play is kept under that slot. A read
    // that found any value missing or unreadable plays at speed 1.
    void selectSlot(int n, bool keepInMemory);
    // The name as typed, when it passes checkName(); nothing changes
    // otherwise. Not saved: the caller saves when its steps say so.
    NameCheck rename(const QString& typed);
    // Clears the details of the active player, stores the record and forgets
    // the slot's history; false when the store refused the record.
    bool clearDetails(QWidget* parent = nullptr);
    QuickCredit quickCredit();
    // Speed button 0..4 of kReelSpeeds.
    void chooseSpeed(int choice);

    // Keep Credit Between Runs: the record is also saved after every game
    // and when the game closes.
    void setKeepCredit(bool on) { keepCredit_ = on; }
    bool keepsCredit() const { return keepCredit_; }
    // Saves the record when credit is kept.
    void saveIfKept(QWidget* parent = nullptr);

signals:
    // The details of `slot` were cleared, its history with them.
    void detailsCleared(int slot);

private:
    TableCoordinator& table_;
    RecordStore& store_;
    HistoryStore& history_;
    SaveReporter& saves_;
    bool keepCredit_ = false;
};

} // namespace zandore
