#pragma once
// Forcing the number draw: the picks that make picknums produce chosen
// numbers, worked out against its pool method, so the tests drive the real
// draw instead of writing `drawn` behind its back.

#include "engine/game.h"
#include "tests/fakes/fakes.h"

#include <array>
#include <utility>
#include <vector>

namespace zandore::test {

// Rows 1..23 of one flute (index 0 unused).
using Rows = std::array<int16_t, 24>;
using Draw = std::array<Rows, 11>; // flutes 1..10

// A flute whose rows `at` (row, number) are set and whose other rows hold
// fillers from 80 downwards that are none of `avoid`.
inline Rows flute(const std::vector<std::pair<int, int>>& at, const std::vector<int>& avoid)
{
    Rows r{};
    std::array<bool, 82> used{};
    for (int n : avoid)
        used[std::size_t(n)] = true;
    for (auto [row, n] : at) {
        r[std::size_t(row)] = int16_t(n);
        used[std::size_t(n)] = true;
    }
    int next = 80;
    for (int row = 1; row <= kRows; ++row) {
        if (r[std::size_t(row)] != 0)
            continue;
        while (used[std::size_t(next)])
            --next;
        used[std::size_t(next)] = true;
        r[std::size_t(row)] = int16_t(next);
    }
    return r;
}

// Every flute without a single spot or wild ball.
inline Draw blanks(const std::vector<int>& spots)
{
    Draw d{};
    for (int f = 1; f <= kFlutes; ++f)
        d[std::size_t(f)] = flute({}, spots);
    return d;
}

inline void queueRows(ScriptedRandom& rng, const Rows& rows)
{
    std::array<int16_t, 82> pool{};
    for (int i = 1; i <= kWildBall; ++i)
        pool[std::size_t(i)] = int16_t(i);
    for (int i = 1; i <= kRows; ++i) {
        const int n = kWildBall + 1 - i;
        int k = 1;
        while (pool[std::size_t(k)] != rows[std::size_t(i)])
            ++k;
        rng.queuePick(k, n);
        pool[std::size_t(k)] = pool[std::size_t(n)];
    }
}

inline bool hasWild(const Rows& r)
{
    for (int i = 1; i <= kRows; ++i)
        if (r[std::size_t(i)] == kWildBall)
            return true;
    return false;
}

// Queues what makes picknums draw `d`, starting from `wildcount`: a flute
// with the wild ball is preceded by as many thrown-away wild draws as the
// rule needs before one stands. Returns the wildcount picknums ends with.
inline int queueDraw(ScriptedRandom& rng, int wildcount, const Draw& d)
{
    Rows thrown{};
    thrown[1] = kWildBall;
    for (int i = 2; i <= kRows; ++i)
        thrown[std::size_t(i)] = int16_t(i - 1);
    for (int f = 1; f <= kFlutes; ++f) {
        if (hasWild(d[std::size_t(f)])) {
            while (wildcount + 1 < kWildsPerKeptWild) {
                queueRows(rng, thrown);
                ++wildcount;
            }
            wildcount = 0;
        }
        queueRows(rng, d[std::size_t(f)]);
    }
    return wildcount;
}

} // namespace zandore::test
