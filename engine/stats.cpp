#include "engine/stats.h"

#include <cmath>

namespace zandore {

int64_t winningLosing(const AppState& a)
{
    return int64_t(a.bank) - int64_t(a.amountinvested);
}

std::optional<int64_t> returnedToPlayer(const AppState& a)
{
    if (a.wager == 0)
        return std::nullopt;
    // Quotient first, then the product, each rounded to a double: 29 of 100
    // comes out just under 29 and shows as 28, as players have always seen it.
    const double quotient = double(a.total) / double(a.wager);
    const double percent = quotient * 100.0;
    return int64_t(std::floor(percent));
}

} // namespace zandore
