#pragma once
// A finished game as its record keeps it, and the same game drawn again from
// its seed: what lets a player check that a recorded game is the one its
// seed gives.

#include "engine/game.h"
#include "engine/gamestate.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zandore {

struct FluteResult {
    std::array<int16_t, kRows + 1> rows{}; // rows 1..23 as drawn; kWildBall for the wild ball
    int hits = 0;            // balls at rest at the end, the wild ball included
    bool wild = false;       // the wild ball came to rest in the flute
    bool extraballs = false; // the flute took the three extra balls
    int32_t won = 0;         // coins, both payments
    bool operator==(const FluteResult&) const = default;
};

struct GameResult {
    std::vector<FluteResult> flutes; // the played flutes, from the left
    int32_t won = 0;
    uint64_t digest = 0; // of the played flutes' rows: drawDigest
    bool operator==(const GameResult&) const = default;
};

// The game just paid in `t`, as its end says it: each played flute's facts
// from `end`, its rows as drawn from the table.
GameResult gameResult(const TableState& t, const DrawEnd& end);

// A fingerprint of the numbers drawn in the played flutes, rows 1 to 23:
// two draws that differ in any number differ here but for a chance of 2^-64.
uint64_t drawDigest(const std::vector<FluteResult>& flutes);

// A recorded game to draw again.
struct ReplayOrder {
    std::vector<int> spots; // in the order they were marked
    int bet = 0;            // coins a flute: 1, 2, 5 or 10
    int flutes = 0;         // 1..10
    uint64_t seed = 0;
    int wildcount = 0;      // as the game began, 0..7
};

// Sets a fresh table `t` as the player had it when the game began: the spots
// marked in their order, the bet and the wild-ball count; `a` keeps its ball
// speed and gets credit enough for the game. False when it is no game the
// window could have played (too few spots, a number twice, a bet or flute
// count out of range).
bool prepareReplay(const ReplayOrder& order, AppState& a, TableState& t);

// Plays the order through the engine, as the window played it; nothing when
// prepareReplay refuses it.
std::optional<GameResult> replayGame(const ReplayOrder& order);

} // namespace zandore
