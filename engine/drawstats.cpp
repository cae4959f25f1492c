#include "engine/drawstats.h"

#include "engine/odds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zandore {
namespace {

// Two-sided 95 % of the normal distribution.
constexpr double kZ95 = 1.959963984540054;

// The numbers 1..80 in the order `before` puts them, ties to the lower number.
// `n` of them at most, leaving out those in `besides`.
template <typename Before>
std::vector<int> ranked(const NumberCounts& c, int n, Before before, const std::vector<int>& besides = {})
{
    if (c.flutes == 0 || n <= 0)
        return {};
    std::vector<int> numbers;
    for (int k = 1; k <= kBoardNumbers; ++k)
        if (std::find(besides.begin(), besides.end(), k) == besides.end())
            numbers.push_back(k);
    // The list is built in ascending order and the sort is stable, so equal counts leave the lower
    // number first.
    std::stable_sort(numbers.begin(), numbers.end(),
                     [&](int a, int b) { return before(c.drawn[std::size_t(a)], c.drawn[std::size_t(b)]); });
    numbers.resize(std::min(std::size_t(n), numbers.size()));
    return numbers;
}

struct Moments {
    double mean = 0;
    double variance = 0;
};

// The odds take a while to work out and never change.
const Moments& moments(int spots)
{
    // Filled for every spot count on the first call. The index below is unchecked, so callers must
    // test the range of `spots` first, as returnRange does.
    static const auto all = [] {
        std::array<Moments, kMaxSpots + 1> m{};
        for (int s = kMinSpots; s <= kMaxSpots; ++s) {
            const SpotOdds odds = spotOdds(s);
            m[std::size_t(s)] = Moments{double(odds.rtp.value()), odds.variance()};
        }
        return m;
    }();
    return all[std::size_t(spots)];
}

} // namespace

void NumberCounts::addFlute(const std::array<int16_t, kRows + 1>& rows)
{
    ++flutes;
    for (int r = 1; r <= kMainRows; ++r) {
        const int b = rows[std::size_t(r)];
        if (b >= 1 && b <= kBoardNumbers) {
            ++drawn[std::size_t(b)];
            // A cell of 0, which Game::play leaves where a wild ball fell, counts as neither
            // numbered nor wild; the rows must be taken before that.
            ++numbered;
        } else if (b == kWildBall) {
            ++wild;
        }
    }
}

double NumberCounts::expected() const { return double(numbered) / kBoardNumbers; }

double NumberCounts::wildExpected() const
{
    // A kept wild ball lies at any of a flute's 23 places alike.
    return double(flutes) * double((keptWildShare() * Fraction(kMainRows, kRows)).value());
}

std::vector<int> NumberCounts::hot(int n) const
{
    return ranked(*this, n, [](int64_t a, int64_t b) { return a > b; });
}

std::vector<int> NumberCounts::cold(int n) const
{
    // Where few numbers differ in count, a number could rank among both.
    return ranked(*this, n, [](int64_t a, int64_t b) { return a < b; }, hot(n));
}

namespace {

// ln Γ(df / 2) by the recurrence Γ(a + 1) = a Γ(a) from Γ(1) = 1 or
// Γ(1/2) = √π: exact to rounding for the half-integers a chi-squared test
// needs, and free of std::lgamma's shared sign, which a worker thread would
// race on.
double logGammaHalf(int df)
{
    double a = df % 2 ? 0.5 : 1.0;
    double log = df % 2 ? 0.5 * std::log(std::numbers::pi) : 0.0;
    for (; a < 0.5 * df; a += 1)
        log += std::log(a);
    return log;
}

} // namespace

// From its power series below a + 1 and its continued fraction (evaluated by
// Lentz's method) above, where each converges fast.
double chiSquaredUpperTail(double x, int df)
{
    if (x <= 0)
        return 1;
    const double a = 0.5 * df;
    const double z = 0.5 * x;
    const double front = std::exp(a * std::log(z) - z - logGammaHalf(df));
    constexpr double kEps = 1e-16;
    constexpr int kMaxTerms = 1000;
    if (z < a + 1) {
        double term = 1 / a;
        double sum = term;
        for (int n = 1; n < kMaxTerms && std::abs(term) > std::abs(sum) * kEps; ++n) {
            term *= z / (a + n);
            sum += term;
        }
        return std::max(0.0, 1 - front * sum);
    }
    constexpr double kTiny = 1e-300;
    double b = z + 1 - a;
    double c = 1 / kTiny;
    double d = 1 / b;
    double h = d;
    for (int i = 1; i < kMaxTerms; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        d = std::abs(d) < kTiny ? kTiny : d;
        c = b + an / c;
        c = std::abs(c) < kTiny ? kTiny : c;
        d = 1 / d;
        const double step = d * c;
        h *= step;
        if (std::abs(step - 1) < kEps)
            break;
    }
    return front * h;
}

std::optional<FairnessTest> fairnessTest(const NumberCounts& c)
{
    if (c.flutes <= 0 || c.numbered <= 0)
        return std::nullopt;
    const double e = c.expected();
    double sum = 0;
    for (int n = 1; n <= kBoardNumbers; ++n) {
        const double d = double(c.drawn[std::size_t(n)]) - e;
        sum += d * d / e;
    }
    const double k = double(c.numbered) / double(c.flutes);
    FairnessTest t;
    t.chi2 = double(t.df) / (kBoardNumbers - k) * sum;
    t.p = chiSquaredUpperTail(t.chi2, t.df);
    return t;
}

void SpotReturn::addFlute(int bet, int64_t coinsWon)
{
    ++flutes;
    wagered += bet;
    won += coinsWon;
    // Widened before multiplying, so a large bet's square does not overflow int.
    betSquares += int64_t(bet) * bet;
}

std::optional<double> SpotReturn::percent() const
{
    if (wagered <= 0)
        return std::nullopt;
    return 100.0 * double(won) / double(wagered);
}

std::optional<ReturnRange> returnRange(int spots, const SpotReturn& played)
{
    if (spots < kMinSpots || spots > kMaxSpots || played.wagered <= 0)
        return std::nullopt;
    const Moments& m = moments(spots);
    // 100 flutes at 10 coins give sqrt(10000) / 1000, a tenth of the standard deviation; one flute
    // at 1000 coins gives all of it.
    const double spread = std::sqrt(m.variance * double(played.betSquares)) / double(played.wagered);
    return ReturnRange{.expected = 100.0 * m.mean,
                       .low = 100.0 * std::max(0.0, m.mean - kZ95 * spread),
                       .high = 100.0 * (m.mean + kZ95 * spread)};
}

} // namespace zandore
