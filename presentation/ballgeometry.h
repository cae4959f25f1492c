#pragma once
// Where the balls of each flute fall and rest inside the ball area, in twips
// relative to it. The engine counts resting places; this says where they lie.

#include <array>
#include <cstdint>

namespace zandore {

// The left edge of each flute's balls, flutes 1..10.
inline constexpr std::array<int16_t, 11> flutex{0, 220, 960, 1750, 2520, 3270, 4040, 4800, 5560, 6330, 7110};
// Every ball starts its fall here.
inline constexpr int kFallStartY = 240;
// The top of the lowest resting ball, and how much higher each next one lies.
inline constexpr int kFirstRestY = 6240;
inline constexpr int kRestRise = 600;

// The top of a flute's `place`-th resting ball (1: the lowest). From the
// eleventh on it lies at or above the start of the fall.
constexpr int flutestop(int place) { return kFirstRestY - kRestRise * (place - 1); }

} // namespace zandore
