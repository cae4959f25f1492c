#pragma once
// What the player does at the table between games: coins, the bet, and the
// marking of spots. Each operation changes the state and says what happened;
// the window shows it.

#include "engine/gamestate.h"
#include "engine/random.h"

namespace zandore {

enum class CoinInsert {
    Inserted, // five coins more credit
    Busy,     // refused silently: a game is in progress; nothing changed
    Full,     // refused: the credit would pass its 32-bit limit; nothing changed
};

// Five coins into the credit, unless `gamebusy` (a game is in progress); the
// coins put in stop counting at their limit.
CoinInsert insertCoins(AppState& a, bool gamebusy);

// What a game of `flutes` flutes costs at `betsize` coins a flute: the one
// rule for the bet panel, the game's own check and auto-play's.
constexpr int16_t gameCost(int16_t betsize, int flutes) { return int16_t(betsize * flutes); }

// Bet button 1..4 (1, 2, 5 or 10 coins a flute); keeps totalbet in step.
void chooseBet(TableState& t, int button);

// The bet button after the one chosen at `betsize`, round from the last to
// the first; the first when `betsize` is none of theirs.
int nextBetButton(int16_t betsize);

// The quick credit a player may take between games: so many coins at once,
// granted only while the credit stays within its limit. Coins put in this way
// count as invested, as inserted coins do.
inline constexpr int32_t kQuickCredit = 500;
inline constexpr int32_t kQuickCreditLimit = 5000;

enum class QuickCredit {
    Granted, // the credit and the coins put in are 500 higher
    Full,    // refused: the credit would pass 5000; nothing changed
};
QuickCredit quickCredit(AppState& a);

// Delete details: the credit and every statistic back to 0. The name and the
// ball speed stay.
void clearDetails(AppState& a);

// The values of `reelspeed` a player can choose, fastest first.
inline constexpr std::array<int16_t, 5> kReelSpeeds{60, 30, 10, 4, 2};

enum class CellClick {
    NoCredit, // refused: the player has no credit; nothing changed
    Unmarked, // the number was marked and is now free; the gap is closed
    Full,     // refused silently: ten spots are marked already
    Marked,   // the number is now the last spot
};

// A mark or unmark; the line follows the spot count whenever it has one.
CellClick clickCell(const AppState& a, TableState& t, int n);

// Replaces the spots by as many random distinct numbers (ten when fewer than
// three were marked), in the order drawn, and sets the line for them.
void autoSelect(TableState& t, Random& rng);

// Clears the selection.
void eraseSpots(TableState& t);

} // namespace zandore
