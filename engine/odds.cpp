#include "engine/odds.h"

#include "engine/gamestate.h"
#include "engine/payout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

namespace zandore {
namespace {

using Whole = Fraction::Whole;

Whole gcd(Whole a, Whole b)
{
    while (b != 0) {
        const Whole r = a % b;
        a = b;
        b = r;
    }
    return a;
}

Whole mul(Whole a, Whole b)
{
    Whole r = 0;
    if (__builtin_mul_overflow(a, b, &r))
        throw std::overflow_error("fraction too large");
    return r;
}

Whole add(Whole a, Whole b)
{
    Whole r = 0;
    if (__builtin_add_overflow(a, b, &r))
        throw std::overflow_error("fraction too large");
    return r;
}

// n choose k; 0 when k is out of 0..n.
Whole choose(int n, int k)
{
    if (k < 0 || n < 0 || k > n)
        return 0;
    Whole c = 1;
    for (int i = 0; i < k; ++i)
        c = c * Whole(n - i) / Whole(i + 1); // exact: c * (n - i) is (i + 1) * C(n, i + 1)
    return c;
}

// The chance that `drawn` numbers taken from `pool`, of which `marked` are
// spots, hold exactly `hit` spots.
Fraction hypergeometric(int pool, int marked, int drawn, int hit)
{
    return Fraction(mul(choose(marked, hit), choose(pool - marked, drawn - hit)), choose(pool, drawn));
}

// The chance that one attempt of a flute's draw, 23 of the 81 numbers,
// holds the wild ball.
Fraction wildPerAttempt() { return Fraction(kRows, kBoardNumbers + 1); }

// Where the flute's wild ball lies, if it keeps one, with its chance.
struct WildPlace {
    Fraction chance;
    bool main = false;  // among places 1..20
    bool extra = false; // among places 21..23
};

} // namespace

Fraction::Fraction(Whole num, Whole den)
{
    if (den == 0)
        throw std::domain_error("fraction with a zero denominator");
    const Whole g = gcd(num, den);
    num_ = num / g;
    den_ = den / g;
}

Fraction operator+(const Fraction& a, const Fraction& b)
{
    const Whole g = gcd(a.den_, b.den_);
    const Whole da = a.den_ / g;
    const Whole db = b.den_ / g;
    return Fraction(add(mul(a.num_, db), mul(b.num_, da)), mul(a.den_, db));
}

Fraction operator*(const Fraction& a, const Fraction& b)
{
    // Cancelling across first keeps the products as small as the result.
    const Whole g1 = gcd(a.num_, b.den_);
    const Whole g2 = gcd(b.num_, a.den_);
    return Fraction(mul(a.num_ / g1, b.num_ / g2), mul(a.den_ / g2, b.den_ / g1));
}

std::string Fraction::text() const
{
    const auto digits = [](Whole v) {
        std::string s;
        do {
            s.push_back(char('0' + int(v % 10)));
            v /= 10;
        } while (v != 0);
        std::reverse(s.begin(), s.end());
        return s;
    };
    return digits(num_) + "/" + digits(den_);
}

double SpotOdds::variance() const
{
    const long double mean = rtp.value();
    return double(std::max(0.0L, paidSquare.value() - mean * mean));
}

double SpotOdds::sd() const { return std::sqrt(variance()); }

// A flute's draw is made in attempts of 23 numbers, each a uniform choice
// from 1 to 81, and an attempt holding the wild ball (81) stands only when it
// is the eighth such attempt since the last one that stood. Follow the stream
// of attempts across flutes and games: each holds the wild ball with chance
// p = 23/81, whatever came before. An attempt without it ends a flute that
// keeps no wild ball; of those with it, one in eight ends a flute keeping it
// and the other seven are drawn again. Per attempt, flutes therefore end at
// the long-run rate (1 - p) + p/8 and keep a wild ball at the rate p/8, so the
// share of flute draws that keep one is
//     (p/8) / ((1 - p) + p/8) = p / (8 - 7p) = 23 / (8 * 81 - 7 * 23) = 23/487,
// about 1 in 21.17. Each flute is the same step of the same chain, so every
// flute of a game, played or not, has this share in the long run.
Fraction keptWildShare()
{
    const Fraction p = wildPerAttempt();
    const Whole k = kWildsPerKeptWild;
    // p / (k - (k - 1) p) with p = a/b is a / (k b - (k - 1) a).
    return Fraction(p.num(), k * p.den() - (k - 1) * p.num());
}

// A flute's draw that keeps no wild ball is a uniform choice of 23 numbers
// from 1 to 80 in a uniform order; one that keeps it has the wild ball at any
// of the 23 places alike and the other 22 a uniform choice from 1 to 80. The
// main draw is places 1 to 20, the extra balls places 21 to 23.
SpotOdds spotOdds(int spots)
{
    SpotOdds odds;
    const PayRow* table = payRow(spots);
    if (!table)
        return odds;
    const PayRow& row = *table;
    odds.spots = spots;

    const Fraction kept = keptWildShare();
    const Fraction none(kept.den() - kept.num(), kept.den());
    odds.wildKept = kept;
    odds.wildMain = kept * Fraction(kMainRows, kRows);
    const WildPlace places[] = {
        {none, false, false},
        {odds.wildMain, true, false},
        {kept * Fraction(kRows - kMainRows, kRows), false, true},
    };

    using Key = std::tuple<int, bool, bool, int, bool>;
    std::map<Key, FluteOutcome> found;
    const auto note = [&](FluteOutcome o) {
        const Key key{o.mainHits, o.wildMain, o.extraBalls, o.hits, o.wild};
        const auto [it, fresh] = found.try_emplace(key, o);
        if (!fresh)
            it->second.chance += o.chance;
    };

    // Each outcome is paid as the game pays a flute: at the end of the main
    // draw, and after the extra balls when it earned them.
    for (const WildPlace& place : places) {
        const int mainNumbers = kMainRows - (place.main ? 1 : 0);
        const int extraNumbers = kRows - kMainRows - (place.extra ? 1 : 0);
        for (int m = 0; m <= std::min(spots, mainNumbers); ++m) {
            const Fraction main = place.chance * hypergeometric(kBoardNumbers, spots, mainNumbers, m);
            if (main.num() == 0)
                continue;
            FluteOutcome o;
            o.mainHits = m + (place.main ? 1 : 0);
            o.wildMain = place.main;
            o.extraBalls = earnsExtraBalls(row, o.mainHits, o.wildMain);
            const int32_t first = flutePrize(row, o.mainHits, o.wildMain, 1, PayStage::MainDraw);
            if (!o.extraBalls) {
                // The extra balls stay in the tube: nothing they hold matters.
                o.hits = o.mainHits;
                o.wild = o.wildMain;
                o.pays = first;
                o.chance = main;
                note(o);
                continue;
            }
            const int left = spots - m;
            for (int e = 0; e <= std::min(left, extraNumbers); ++e) {
                FluteOutcome x = o;
                x.hits = o.mainHits + e + (place.extra ? 1 : 0);
                x.wild = place.main || place.extra;
                x.pays = first + flutePrize(row, x.hits, x.wild, 1, PayStage::ExtraBalls);
                x.chance = main * hypergeometric(kBoardNumbers - mainNumbers, left, extraNumbers, e);
                note(x);
            }
        }
    }

    for (auto& [key, o] : found) {
        // A flute is paid at most one prize, that of its final hits.
        o.prizeHits = o.pays > 0 ? paidHits(o.hits, o.wild, spots) : 0;
        odds.outcomes.push_back(o);
        odds.byHits[std::size_t(o.hits)] += o.chance;
        odds.byPrize[std::size_t(o.prizeHits)] += o.chance;
        if (o.extraBalls)
            odds.extraBalls += o.chance;
        if (o.pays > 0)
            odds.wins += o.chance;
        odds.rtp += o.chance * Fraction(Whole(o.pays), 1);
        odds.paidSquare += o.chance * Fraction(Whole(o.pays) * Whole(o.pays), 1);
    }
    return odds;
}

} // namespace zandore
