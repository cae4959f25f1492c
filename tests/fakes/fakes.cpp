/*
 * Leaves Stop entries out of the list of sounds, and uses up queued fractions front first before
 * drawing from the engine, uniformly from 0 to below 1.
 */
#include "tests/fakes/fakes.h"

namespace zandore::test {

std::vector<int> FakeSound::started() const
{
    std::vector<int> v;
    for (const auto& c : calls)
        if (c.kind != SoundCall::Stop)
            v.push_back(c.sound);
    return v;
}

double ScriptedRandom::fraction()
{
    if (!queue_.empty()) {
        const double r = queue_.front();
        queue_.pop_front();
        return r;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

} // namespace zandore::test
