#pragma once
// Every paid game goes into the active player's history; when it cannot, the
// player hears of it, so that no game is missing from History unannounced.

#include <QString>

class QWidget;

namespace zandore {

class HistoryStore;
class MessageBoxes;
struct GameRecord;

class HistoryKeeper {
public:
    HistoryKeeper(HistoryStore& history, MessageBoxes& messages) : history_(history), messages_(messages) {}

    // Adds the game to the slot's history, and tells the player when a
    // history that could not be read was set aside, or when the game could
    // not be kept: once until a game is kept again, as a warning after every
    // game would stop play. Every game is tried anew.
    bool keep(int slot, const GameRecord& record, QWidget* parent);

private:
    HistoryStore& history_;
    MessageBoxes& messages_;
    bool warned_ = false;
};

} // namespace zandore
