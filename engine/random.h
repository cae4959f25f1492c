#pragma once
// The source of chance for the draw and AUTO SELECT. The engine never reads a
// clock, so whoever owns the real generator decides how stir() freshens it.

#include <cstdint>
#include <optional>

namespace zandore {

class Random {
public:
    virtual ~Random() = default;
    // A uniform fraction, 0 <= r < 1.
    virtual double fraction() = 0;
    // Called where the rules ask for a fresh seed. Implementations must mix
    // something new (the clock, or a count for a game that must replay) into
    // the running state, never restart it, so two draws of one game can never
    // repeat each other.
    virtual void stir() {}
    // Called once before the draw of each game. A generator whose games can
    // be drawn again seeds itself for that game alone and returns the seed;
    // any other returns nothing and goes on as it is.
    virtual std::optional<uint64_t> seedGame() { return std::nullopt; }
    // A whole number uniform in 1..n, the way the rules take it from a fraction.
    int upTo(int n) { int k = static_cast<int>(fraction() * n) + 1; return k > n ? n : k; }
    // The picks of a draw from a shrinking pool: out[i] = upTo(top - i) for i
    // in 0..count-1, in that order. The draw asks for them all at once, so a
    // generator built for speed can override this and pick them without a
    // virtual call, or a fraction, per number.
    virtual void pickDown(int top, int count, int16_t* out)
    {
        for (int i = 0; i < count; ++i)
            out[i] = static_cast<int16_t>(upTo(top - i));
    }
};

} // namespace zandore
