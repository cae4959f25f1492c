#pragma once
// Whether the draw looks fair, from the balls of played flutes: how often each
// number came among a flute's first 20 balls, a chi-squared test of those
// counts, how often the wild ball came, and what each spot count returned
// against what its odds promise.

#include "engine/gamestate.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zandore {

// The first 20 balls of played flutes, counted.
struct NumberCounts {
    std::array<int64_t, kBoardNumbers + 1> drawn{}; // 1..80; 0 unused
    int64_t flutes = 0;   // F
    int64_t numbered = 0; // M, the numbered balls counted: 20 a flute, 19 beside a wild ball
    int64_t wild = 0;     // flutes whose first 20 balls held the wild ball

    // A played flute's rows 1..23 as drawn (kWildBall for the wild ball); the
    // main draw alone counts, as the extra balls are not dropped in every
    // flute.
    void addFlute(const std::array<int16_t, kRows + 1>& rows);
    // What a fair draw gives each number: M / 80.
    double expected() const;
    // How often a fair draw puts the wild ball among a flute's first 20.
    double wildExpected() const;
    // The numbers by count, `n` most (hot) or least (cold) drawn; ties go to
    // the lower number, and no number is both. Empty before any flute is
    // counted.
    std::vector<int> hot(int n) const;
    std::vector<int> cold(int n) const;
};

struct FairnessTest {
    double chi2 = 0; // scaled for draws without replacement
    int df = kBoardNumbers - 1;
    double p = 1;    // the chance of a chi2 this large from a fair draw
};

// The chance of a chi-squared of `df` degrees of freedom reaching x: the
// regularised upper incomplete gamma Q(df / 2, x / 2).
double chiSquaredUpperTail(double x, int df);

// Below this p the draws look unusual.
inline constexpr double kUnusualP = 0.001;

// A flute draws its numbers without putting them back, so the counts spread
// less than Pearson's sum assumes: about (80 - k) / 79 of it, k the numbered
// balls a flute adds. The sum is scaled back up by 79 / (80 - k) and compared
// with the chi-squared distribution of 79 degrees of freedom. Nothing before
// any flute is counted.
std::optional<FairnessTest> fairnessTest(const NumberCounts& counts);

// What the flutes of one spot count returned.
struct SpotReturn {
    int64_t flutes = 0;
    int64_t wagered = 0;    // coins
    int64_t won = 0;        // coins
    int64_t betSquares = 0; // the sum of each flute's bet squared

    void addFlute(int bet, int64_t coinsWon);
    // Won per coin wagered, in per cent; nothing before a coin is wagered.
    std::optional<double> percent() const;
};

// The return a spot count's odds give, in per cent, and the range that
// holds the return of 95 % of players over the same flutes and bets.
struct ReturnRange {
    double expected = 0;
    double low = 0;
    double high = 0;
};

// From the exact mean and variance of what a coin bet on one flute pays. The
// return over flutes of bets b_i varies by sd * sqrt(sum b_i^2) / sum b_i, and
// over many flutes it is close to normal. A return is never below nothing, so
// neither is the range. Nothing for a spot count outside 3..10 or nothing
// wagered.
std::optional<ReturnRange> returnRange(int spots, const SpotReturn& played);

} // namespace zandore
