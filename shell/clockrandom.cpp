#include "shell/clockrandom.h"

#include <chrono>

namespace zandore {

namespace {
std::uint64_t clockTicks()
{
    return std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count())
        ^ std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}
} // namespace

ClockRandom::ClockRandom()
{
    std::random_device dev;
    std::seed_seq seq{dev(), dev(), dev(), dev(), unsigned(clockTicks()), unsigned(clockTicks() >> 32)};
    engine_.seed(seq);
}

double ClockRandom::fraction()
{
    // generate_canonical may round up to exactly 1 on some libraries.
    const double r = std::generate_canonical<double, 53>(engine_);
    return r < 1.0 ? r : 0x1.fffffffffffffp-1;
}

void ClockRandom::stir()
{
    // The next output of the running state goes into the new seed, so two
    // stirs in the same clock tick still lead to different streams.
    const std::uint64_t state = engine_();
    std::seed_seq seq{unsigned(state), unsigned(state >> 32), unsigned(clockTicks()), unsigned(clockTicks() >> 32)};
    engine_.seed(seq);
}

uint64_t deviceSeed()
{
    static std::random_device dev;
    static_assert(sizeof(std::random_device::result_type) >= 4);
    return (uint64_t(dev()) << 32) ^ uint64_t(dev());
}

} // namespace zandore
