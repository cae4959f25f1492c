#pragma once
// The last games of each player slot, kept between runs in a file of their
// own beside the settings file: one JSON object a line, oldest first. Losing
// a line, or the whole file, never stops a game.

#include "players/gamerecord.h"
#include "players/recordkeys.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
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

// Nothing larger is a history the game wrote: the game reads no more than
// this of a history's end, and tools read no history larger.
inline constexpr qint64 kLargestHistory = 4 * 1024 * 1024;

// Removes what crashed saves left beside the records file `recordsFile` and
// the histories beside it (see removeLeftovers).
void removeSaveLeftovers(const QString& recordsFile);

class HistoryStore {
public:
    static constexpr int kKept = 200;

    // Beside the player records' settings file.
    HistoryStore();
    explicit HistoryStore(QString folder);

    QString fileName(int slot) const;
    // Adds a game and forgets all but the last kKept. False when the file
    // could not be written; error() says why, and the game itself is not
    // affected. A file of which nothing reads as games is moved aside first.
    bool append(int slot, const GameRecord& r);
    // Why the last append failed, in words for the player.
    QString error() const { return error_; }
    // Where a history that could not be read was moved to, the first time it
    // is asked after the move; empty otherwise.
    QString takeSetAsideNotice();
    // The kept games, oldest first; damaged lines are left out.
    std::vector<GameRecord> read(int slot) const;
    // Forgets every game of the slot. False when the file stays.
    bool clear(int slot);

private:
    // What this store last wrote to a slot's file, as text and as lines:
    // while the file still holds that text, the next game is added to these
    // lines without parsing them again.
    struct Written {
        QString file;
        QByteArray text;
        QList<QByteArray> lines;
    };

    QString folder_;
    QString error_;
    QString setAside_;
    std::array<std::optional<Written>, kPlayerSlots + 1> written_; // by slot
};

} // namespace zandore
