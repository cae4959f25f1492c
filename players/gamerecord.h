#pragma once
// What a finished game leaves behind for the player to look back on.

#include <QDateTime>
#include <cstdint>
#include <vector>

namespace zandore {

struct FluteRecord {
    int hits = 0;            // balls at rest at the end, the wild ball included
    bool wild = false;       // the wild ball came to rest in the flute
    bool extraballs = false; // the flute took the three extra balls
    bool operator==(const FluteRecord&) const = default;
};

struct GameRecord {
    QDateTime time;
    std::vector<int> spots; // in the order they were marked
    int bet = 0;            // coins per flute
    std::vector<FluteRecord> flutes; // the played flutes, from the left
    int32_t won = 0;
    int32_t credit = 0;     // after the game was paid

    int64_t wagered() const { return int64_t(bet) * int64_t(flutes.size()); }
    bool operator==(const GameRecord&) const = default;
};

} // namespace zandore
