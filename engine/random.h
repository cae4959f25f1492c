#pragma once
// The source of chance for the draw and AUTO SELECT. The engine never reads a
// clock, so whoever owns the real generator decides how stir() freshens it.

namespace zandore {

class Random {
public:
    virtual ~Random() = default;
    // A uniform fraction, 0 <= r < 1.
    virtual double fraction() = 0;
    // Called where the rules ask for a fresh seed. Implementations must mix new
    // entropy into the running state, never restart it, so two draws of one
    // game can never repeat each other.
    virtual void stir() {}
    // A whole number uniform in 1..n, the way the rules take it from a fraction.
    int upTo(int n) { int k = static_cast<int>(fraction() * n) + 1; return k > n ? n : k; }
};

} // namespace zandore
