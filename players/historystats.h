#pragma once
// The figures of the Statistics window and zandore-sim --stats, worked out
// from a player's kept games: each game with a seed is drawn again by the
// engine's replay, so nothing is stored for them and they cannot drift from
// the history.

#include "engine/drawstats.h"
#include "players/gamerecord.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

namespace zandore {

struct HistoryStatistics {
    int games = 0;     // drawn again and counted
    int skipped = 0;   // kept without a seed: they cannot be drawn again
    // Kept with a seed, but the replay refuses the game or draws other numbers
    // than the record says were drawn: they are not what the player saw.
    int unmatched = 0;
    NumberCounts counts;
    std::optional<FairnessTest> test;
    std::array<SpotReturn, kMaxSpots + 1> returns{}; // by spot count, 3..10

    // The spot counts played, lowest first.
    std::vector<int> spotCounts() const;
    // Counts in, or takes out again, the figures of other games (one game's,
    // from gameStatistics), and tests the draw anew.
    void add(const HistoryStatistics& other);
    void remove(const HistoryStatistics& other);
};

HistoryStatistics historyStatistics(const std::vector<GameRecord>& games);
// One game's share of the figures, its draw not yet tested: a game that is
// added to a history is counted into its figures without drawing the others
// again, and the oldest that leaves is taken out.
HistoryStatistics gameStatistics(const GameRecord& game);

// The games as CSV (RFC 4180): a header row, then a row per game and played
// flute, oldest first; `who` is the player's name.
QByteArray gamesCsv(const QString& who, const std::vector<GameRecord>& games);
// Where the number counts go when the games go to `gamesFile`: beside it,
// "games.csv" giving "games-numbers.csv".
QString numberCountsFile(const QString& gamesFile);
// Each number's count beside what a fair draw gives, and whether it is among
// the hot or cold ones.
QByteArray numberCountsCsv(const HistoryStatistics& s);

// How many numbers are called hot, and how many cold.
inline constexpr int kHotCold = 10;

} // namespace zandore
