/*
 * Keeps a slot's limits as two counts in the settings and reads them back, both ways through the
 * same key helpers.
 */
#include "players/limits.h"

#include "players/recordkeys.h"

#include <algorithm>

namespace zandore {

namespace {

QString limitsGroup() { return QLatin1String(kLimitsGroup); }
QByteArray lossKey(int slot) { return "loss" + QByteArray::number(slot); }
QByteArray timeKey(int slot) { return "time" + QByteArray::number(slot); }

} // namespace

SittingLimits readLimits(const Settings& settings, int slot)
{
    return {.loss = settings.count(limitsGroup(), lossKey(slot)).value_or(0),
            .minutes = settings.count(limitsGroup(), timeKey(slot)).value_or(0)};
}

bool writeLimits(Settings& settings, int slot, const SittingLimits& limits)
{
    // Limits are 64 bits wide, the stored count an int: 3000000000 is kept as 2147483647 instead
    // of wrapping, and a negative limit becomes 0, none.
    const auto clamp = [](int64_t v) { return int(std::clamp<int64_t>(v, 0, std::numeric_limits<int>::max())); };
    return settings.setCounts(limitsGroup(),
                              {{lossKey(slot), clamp(limits.loss)}, {timeKey(slot), clamp(limits.minutes)}});
}

} // namespace zandore
