#pragma once
// Every paid game goes into the active player's history; when it cannot, the
// player hears of it, so that no game is missing from History unannounced.

class QWidget;

namespace zandore {

class HistoryStore;
class MessageBoxes;
class SaveReporter;
struct GameRecord;

class HistoryKeeper {
public:
    HistoryKeeper(HistoryStore& history, MessageBoxes& messages, SaveReporter& saves)
        : history_(history), messages_(messages), saves_(saves)
    {
    }

    // Adds the game to the slot's history, and tells the player when a
    // history that could not be read was set aside, or, through the save
    // reporter, when the game could not be kept. Every game is tried anew.
    bool keep(int slot, const GameRecord& record, QWidget* parent);

private:
    HistoryStore& history_;
    MessageBoxes& messages_;
    SaveReporter& saves_;
};

} // namespace zandore
