#pragma once
// The chance of the window's games: each game's draw comes from a generator
// seeded for that game alone, so the game can be drawn again from its seed.
// Where the rules want a fresh seed in the middle of a draw, a count of the
// game's stirs is mixed in instead of the clock: the flutes and redraws stay
// independent and the whole game still follows from the one seed.

#include "engine/fastrandom.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace zandore {

class SeededRandom final : public Random {
public:
    // `seeds` gives the seed of each game; whoever owns the real source of
    // entropy passes it in, a replay passes the recorded seed.
    explicit SeededRandom(std::function<uint64_t()> seeds) : seeds_(std::move(seeds)) {}

    std::optional<uint64_t> seedGame() override
    {
        seed_ = seeds_();
        core_ = FastRandom(seed_);
        stirs_ = 0;
        return seed_;
    }

    // The next number of the running state and the count of stirs make the
    // new state: it follows from the seed alone, differs at every stir, and
    // is never the all-zero state the generator could not leave.
    void stir() override { core_ = FastRandom(core_.next() ^ (++stirs_ * 0x9e3779b97f4a7c15u)); }
    double fraction() override { return core_.fraction(); }
    void pickDown(int top, int count, int16_t* out) override { core_.pickDown(top, count, out); }

private:
    std::function<uint64_t()> seeds_;
    uint64_t seed_ = 0;
    uint64_t stirs_ = 0;
    FastRandom core_{0};
};

} // namespace zandore
