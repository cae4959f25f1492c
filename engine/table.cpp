/*
 * Changes the player's credit, bet and spots between games, refusing what would break their
 * limits. spotcount, spots and marked describe one selection and must change together: clickCell
 * edits it by one number, autoSelect replaces it and eraseSpots empties it. Places in spots count
 * from 1, in the order of marking or drawing.
 */
#include "engine/table.h"

#include "engine/capped.h"
#include "engine/payout.h"

#include <algorithm>
#include <limits>

namespace zandore {

namespace {

// Fewer than three spots have no line: the last one stands until they do.
void keepLine(TableState& t)
{
    if (const int16_t line = lineOf(t.spotcount))
        t.line = line;
}

} // namespace

CoinInsert insertCoins(AppState& a, bool gamebusy)
{
    if (gamebusy)
        return CoinInsert::Busy;
    // The limit is moved down rather than the credit up, as the sum itself could overflow.
    if (a.bank > std::numeric_limits<int32_t>::max() - kCoinsPerInsert)
        return CoinInsert::Full;
    a.bank += kCoinsPerInsert;
    a.amountinvested = addCapped(a.amountinvested, kCoinsPerInsert);
    return CoinInsert::Inserted;
}

void chooseBet(TableState& t, int button)
{
    if (button < 1 || button > 4)
        return;
    t.betsize = kBetSizes[std::size_t(button)];
    t.totalbet = gameCost(t.betsize, t.flutesplayed);
}

int nextBetButton(int16_t betsize)
{
    constexpr int buttons = int(kBetSizes.size()) - 1;
    int i = 1;
    while (i < buttons && kBetSizes[std::size_t(i)] != betsize)
        ++i;
    // The search stops at the last button without testing it, so an unknown bet ends there too: 4
    // % 4 + 1 is 1, while a bet of 2 gives 2 % 4 + 1, or 3.
    return i % buttons + 1;
}

QuickCredit quickCredit(AppState& a)
{
    // Worked out wide, so a credit near the top of its range is refused
    // rather than wrapped.
    const int64_t raised = int64_t(a.bank) + kQuickCredit;
    if (raised > kQuickCreditLimit)
        return QuickCredit::Full;
    a.bank = int32_t(raised);
    a.amountinvested = addCapped(a.amountinvested, kQuickCredit);
    return QuickCredit::Granted;
}

void clearDetails(AppState& a) { a.amountinvested = a.wager = a.total = a.bank = a.games = 0; }

CellClick clickCell(const AppState& a, TableState& t, int n)
{
    if (a.bank <= 0)
        return CellClick::NoCredit;
    // The number is an index into marked, so one off the board is turned away before the lookup.
    if (n < 1 || n > kBoardNumbers)
        return CellClick::Full;
    if (t.marked[std::size_t(n)] == 1) {
        for (int i = 1; i <= t.spotcount; ++i)
            if (t.spots[std::size_t(i)] == n)
                t.spots[std::size_t(i)] = 0;
        // Close the gap, keeping the order of marking; the old last place
        // keeps its stale value, as nothing reads beyond spotcount.
        int next = 1;
        for (int i = 1; i <= t.spotcount; ++i)
            if (t.spots[std::size_t(i)] >= 1)
                t.spots[std::size_t(next++)] = t.spots[std::size_t(i)];
        // Lowered only now, because both loops must reach the old last place: 7, 12, 30 without 12
        // becomes 7, 30.
        --t.spotcount;
        t.marked[std::size_t(n)] = 0;
        keepLine(t);
        return CellClick::Unmarked;
    }
    if (t.spotcount >= kMaxSpots)
        return CellClick::Full;
    t.marked[std::size_t(n)] = 1;
    ++t.spotcount;
    t.spots[std::size_t(t.spotcount)] = int16_t(n);
    keepLine(t);
    return CellClick::Marked;
}

void autoSelect(TableState& t, Random& rng)
{
    if (t.spotcount < kMinSpots)
        t.spotcount = kMaxSpots;
    t.marked.fill(0);
    rng.stir();
    std::array<int16_t, kBoardNumbers + 1> pool{};
    for (int i = 1; i <= kBoardNumbers; ++i)
        pool[std::size_t(i)] = int16_t(i);
    std::array<int16_t, kMaxSpots> picks{};
    const int count = std::min<int>(t.spotcount, kMaxSpots);
    rng.pickDown(kBoardNumbers, count, picks.data());
    for (int i = 1; i <= count; ++i) {
        const int m = kBoardNumbers + 1 - i;
        const int k = picks[std::size_t(i - 1)];
        t.spots[std::size_t(i)] = pool[std::size_t(k)];
        // The last number still in the pool fills the hole, so none is drawn twice: from a pool of
        // 1 to 5, picks 2 and 2 give 2, then 5.
        pool[std::size_t(k)] = pool[std::size_t(m)];
    }
    for (int i = 1; i <= t.spotcount; ++i)
        t.marked[std::size_t(t.spots[std::size_t(i)])] = 1;
    keepLine(t);
}

void eraseSpots(TableState& t)
{
    // The line is not touched here, as an empty selection has none of its own.
    t.spotcount = 0;
    t.spots.fill(0);
    t.marked.fill(0);
}

} // namespace zandore
