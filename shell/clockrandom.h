#pragma once
// The real source of chance: a Mersenne Twister seeded once from the system's
// entropy and the clock; stir() folds the clock into the running state.

#include "engine/random.h"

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

} // namespace zandore
