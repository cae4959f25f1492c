#pragma once
// The players' own limits for a sitting, one set per slot, kept in the
// settings file's [limits] group as "lossN=" and "timeN=" (N the slot,
// minutes for the time), apart from the records; 0 or missing is none. Both
// are written at once.

#include "engine/sitting.h"
#include "players/settings.h"

namespace zandore {

SittingLimits readLimits(const Settings& settings, int slot);
// False when they did not reach the file; settings.error() says why.
bool writeLimits(Settings& settings, int slot, const SittingLimits& limits);

} // namespace zandore
