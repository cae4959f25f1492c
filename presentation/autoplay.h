#pragma once
// A run of games without a click each: what the player asks for, and why a
// run ended.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace zandore {

inline constexpr std::array<int, 5> kAutoPlayCounts{5, 10, 25, 50, 100};

struct AutoPlayOrder {
    int games = 10;
    std::optional<int32_t> winAtLeast;  // stop once one game wins this much
    std::optional<int32_t> creditBelow; // stop once the credit falls below
};

enum class AutoStop {
    None,        // still running, or never ran
    Done,        // every game asked for was played
    Won,         // a game won at least the amount asked for
    CreditBelow, // the credit fell below the amount asked for
    CreditShort, // the credit does not cover the next game
    Refused,     // the game was refused (too few spots)
    Player,      // Esc, a click in the window, or the menu
    Limit,       // one of the player's own limits for the sitting was reached
};

// Why the next game is not played, judged when a game of the run has been
// paid: `played` games so far, `won` by the last one, `credit` now, `nextBet`
// what the next game would take.
AutoStop judgeAutoPlay(const AutoPlayOrder& order, int played, int32_t won, int32_t credit, int32_t nextBet);

// What the window's title says once a run has ended.
QString autoStopText(AutoStop why, const AutoPlayOrder& order, int played);
// The same ending said short enough for the strip below the table, where it
// stands until the next game: the reason first, the count where it is the
// news.
QString autoStopNote(AutoStop why, const AutoPlayOrder& order, int played);

// What the table shows while a run goes on: "AUTO 3/10".
QString autoProgressText(int game, int games);

} // namespace zandore
