#pragma once
// The figures the options window shows from a player's statistics.

#include "engine/gamestate.h"

#include <cstdint>
#include <optional>

namespace zandore {

// Winning/losing figure: bank - amountinvested. Worked out wider than the
// fields so an extreme record shows its true figure instead of wrapping.
int64_t winningLosing(const AppState& a);

// Returned-to-player figure: total / wager * 100 in double precision, rounded
// down. Nothing when it cannot be worked out (nothing wagered).
std::optional<int64_t> returnedToPlayer(const AppState& a);

} // namespace zandore
