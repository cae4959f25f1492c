#include "players/limits.h"

#include <algorithm>
#include <limits>

namespace zandore {

SittingLimits readLimits(const Settings& settings, int slot)
{
    return {.loss = settings.value(SettingId::LossLimit, slot), .minutes = settings.value(SettingId::TimeLimit, slot)};
}

bool writeLimits(Settings& settings, int slot, const SittingLimits& limits)
{
    const auto clamp = [](int64_t v) { return int(std::clamp<int64_t>(v, 0, std::numeric_limits<int>::max())); };
    return settings.set({{SettingId::LossLimit, clamp(limits.loss), slot},
                         {SettingId::TimeLimit, clamp(limits.minutes), slot}});
}

} // namespace zandore
