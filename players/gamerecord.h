#pragma once
// What a finished game leaves behind for the player to look back on.

#include "engine/replay.h"
#include "engine/table.h"

#include <QDateTime>
#include <cstdint>
#include <optional>
#include <vector>

namespace zandore {

struct FluteRecord {
    int hits = 0;            // balls at rest at the end, the wild ball included
    bool wild = false;       // the wild ball came to rest in the flute
    bool extraballs = false; // the flute took the three extra balls
    int32_t won = 0;         // coins, both payments; 0 in games kept before it was
    bool operator==(const FluteRecord&) const = default;
};

// What draws a game again: its seed, and the wild-ball count it began with;
// with the digest of the numbers drawn to check the draw against.
struct ReplayKey {
    uint64_t seed = 0;
    int wildcount = 0;
    uint64_t digest = 0;
    bool operator==(const ReplayKey&) const = default;
};

struct GameRecord {
    QDateTime time;
    std::vector<int> spots; // in the order they were marked
    int bet = 0;            // coins per flute
    std::vector<FluteRecord> flutes; // the played flutes, from the left
    int32_t won = 0;
    int32_t credit = 0;     // after the game was paid
    // None for games kept before seeds were, or drawn by a generator that
    // cannot draw them again.
    std::optional<ReplayKey> replay;

    int64_t wagered() const { return gameCost(int16_t(bet), int(flutes.size())); }
    bool operator==(const GameRecord&) const = default;
};

// What draws a kept game again: its spots in the order marked, its bet, its
// flutes, its seed and wild-ball count. None when it was kept without a seed.
inline std::optional<ReplayOrder> replayOrderOf(const GameRecord& game)
{
    if (!game.replay)
        return std::nullopt;
    return ReplayOrder{.spots = game.spots,
                       .bet = game.bet,
                       .flutes = int(game.flutes.size()),
                       .seed = game.replay->seed,
                       .wildcount = game.replay->wildcount};
}

} // namespace zandore
