#pragma once
// The real sources of chance. AUTO SELECT's: a Mersenne Twister seeded once
// from the system's entropy and the clock, whose stir() folds the clock into
// the running state. The draw's: a fresh seed from the system's entropy for
// every game.

#include "engine/random.h"

#include <cstdint>
#include <random>

namespace zandore {

class ClockRandom : public Random {
public:
    ClockRandom();
    double fraction() override;
    void stir() override;

private:
    std::mt19937_64 engine_;
};

// 64 bits from std::random_device, the seed of one game's draw. Never the
// clock: seeds must not repeat between runs, nor be guessed from a game's time.
uint64_t deviceSeed();

} // namespace zandore
