#pragma once
// Sums that stop at the ends of their 32-bit range instead of wrapping: a
// statistic that has reached its limit stays there.

#include <cstdint>
#include <limits>

namespace zandore {

constexpr int32_t addCapped(int32_t value, int32_t add)
{
    constexpr int32_t top = std::numeric_limits<int32_t>::max();
    constexpr int32_t bottom = std::numeric_limits<int32_t>::min();
    if (add > 0 && value > top - add)
        return top;
    if (add < 0 && value < bottom - add)
        return bottom;
    return value + add;
}

} // namespace zandore
