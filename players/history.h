#pragma once
// The last games of each player slot, kept between runs in a file of their
// own beside the settings file: one JSON object a line, oldest first. Losing
// a line, or the whole file, never stops a game.

#include "players/gamerecord.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace zandore {

// One line of a history file, without its line break, and back. A line that
// is not a whole, sensible game reads as nothing.
QByteArray historyLine(const GameRecord& r);
std::optional<GameRecord> readHistoryLine(const QByteArray& line);

struct HistoryTotals {
    int games = 0;
    int64_t wagered = 0;
    int64_t won = 0;
    // Won per coin wagered, in per cent; nothing when nothing was wagered.
    std::optional<double> returnPercent() const;
};
HistoryTotals historyTotals(const std::vector<GameRecord>& games);

class HistoryStore {
public:
    static constexpr int kKept = 200;

    // Beside the player records' settings file.
    HistoryStore();
    explicit HistoryStore(QString folder);

    QString fileName(int slot) const;
    // Adds a game and forgets all but the last kKept. False when the file
    // could not be written; the game itself is not affected.
    bool append(int slot, const GameRecord& r);
    // The kept games, oldest first; damaged lines are left out.
    std::vector<GameRecord> read(int slot) const;
    // Forgets every game of the slot. False when the file stays.
    bool clear(int slot);

private:
    QString folder_;
};

} // namespace zandore
