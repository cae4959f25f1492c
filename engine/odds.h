#pragma once
// The chances of a played flute, worked out exactly from the rules of the
// draw and paid by the payout table as the game pays it: what each outcome
// pays, how often each prize line comes up, the return to player and its
// spread. Nothing here is measured; the simulator is what checks it.
//
// Every figure is the long-run average over flutes and games. The wild-ball
// counter of the draw carries over from flute to flute, so the flutes of one
// game are slightly dependent; that changes no average.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zandore {

// An exact non-negative fraction in lowest terms. 128 bits hold every figure
// of the game exactly: the chances' denominators all divide one of about
// 2e27, and the second moment of a prize of 20000 coins stays below 1e36. Arithmetic that
// would not fit throws std::overflow_error rather than wrap.
class Fraction {
public:
    using Whole = unsigned __int128;

    constexpr Fraction() = default;
    Fraction(Whole num, Whole den);

    Whole num() const { return num_; }
    Whole den() const { return den_; }
    long double value() const { return static_cast<long double>(num_) / static_cast<long double>(den_); }
    // "num/den" in decimals.
    std::string text() const;

    friend Fraction operator+(const Fraction& a, const Fraction& b);
    friend Fraction operator*(const Fraction& a, const Fraction& b);
    Fraction& operator+=(const Fraction& b) { return *this = *this + b; }
    friend bool operator==(const Fraction&, const Fraction&) = default;

private:
    Whole num_ = 0;
    Whole den_ = 1;
};

// One way a played flute can end, all the draws that lead to it taken together.
struct FluteOutcome {
    int mainHits = 0;        // resting at the end of the main draw, the wild ball counted
    bool wildMain = false;   // the wild ball rests in it after the main draw
    bool extraBalls = false; // it earned the three extra balls
    int hits = 0;            // resting when it is paid, after any extra balls
    bool wild = false;       // a wild ball rests in it when it is paid
    int32_t pays = 0;        // coins per coin bet
    // The number of hits whose prize it was paid, doubled or not; 0 for none.
    int prizeHits = 0;
    Fraction chance;
};

struct SpotOdds {
    int spots = 0;
    std::vector<FluteOutcome> outcomes; // each distinct ending once; chances add up to 1
    std::array<Fraction, 12> byHits{};  // final hits 0..spots+1
    std::array<Fraction, 11> byPrize{}; // by the hits whose prize is paid, 0 = nothing paid
    Fraction wildKept;   // a flute's draw keeps the wild ball, at any of its 23 places
    Fraction wildMain;   // it keeps it among the 20 balls of the main draw
    Fraction extraBalls; // a played flute earns the extra balls
    Fraction wins;       // a played flute pays something
    Fraction rtp;        // coins paid per coin bet, on average
    Fraction paidSquare; // the average square of what a coin bet pays
    // The variance and standard deviation of what one coin bet on one flute
    // pays. The square of rtp would not fit a Fraction, so the difference is
    // taken in long double from the two exact moments.
    double variance() const;
    double sd() const;
};

// The share of flute draws that keep a wild ball.
Fraction keptWildShare();

// The odds for 3..10 spots; spots = 0 and no outcomes for any other count.
SpotOdds spotOdds(int spots);

} // namespace zandore
