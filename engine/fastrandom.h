#pragma once
// A generator for playing millions of games: xoshiro256** seeded through
// splitmix64. The draw's picks come three from each 64-bit number and are
// bounded by multiplication: no floating point, and a division only for a
// vanishing share of picks. It never reads a clock, so a seed always gives
// the same games; the window draws each game from one (seededrandom.h).

#include "engine/random.h"

#include <cstdint>

namespace zandore {

class FastRandom final : public Random {
public:
    explicit FastRandom(uint64_t seed)
    {
        // splitmix64 spreads any seed, 0 included, over the whole state.
        for (uint64_t& word : s_.w) {
            seed += 0x9e3779b97f4a7c15u;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
            word = z ^ (z >> 31);
        }
    }

    uint64_t next() { return next(s_); }

    // Moves the state on by 2^128 numbers: generators seeded alike and jumped
    // 0, 1, 2... times give streams that can never overlap.
    void jump()
    {
        static constexpr uint64_t kJump[] = {0x180ec6d33cfd0aba, 0xd5a61266f0c9392c, 0xa9582618e03fc9aa,
                                             0x39abdc4529b1661c};
        State t{};
        for (uint64_t word : kJump)
            for (int b = 0; b < 64; ++b) {
                if (word & (uint64_t{1} << b))
                    for (int i = 0; i < 4; ++i)
                        t.w[i] ^= s_.w[i];
                next();
            }
        s_ = t;
    }

    double fraction() override { return double(next() >> 11) * 0x1.0p-53; }

    // Three picks from each 64-bit number, on a copy of the state the
    // compiler can keep in registers.
    void pickDown(int top, int count, int16_t* out) override
    {
        if (top > kMaxBound) {
            Random::pickDown(top, count, out);
            return;
        }
        State s = s_;
        const auto bits = [](uint64_t r, int j) { return uint32_t(r >> (kBits * j)) & kMask; };
        int i = 0;
        for (; i + 3 <= count; i += 3) {
            const uint64_t r = next(s);
            out[i] = int16_t(upto(s, bits(r, 0), uint32_t(top - i)));
            out[i + 1] = int16_t(upto(s, bits(r, 1), uint32_t(top - i - 1)));
            out[i + 2] = int16_t(upto(s, bits(r, 2), uint32_t(top - i - 2)));
        }
        if (i < count) {
            const uint64_t r = next(s);
            for (int j = 0; i + j < count; ++j)
                out[i + j] = int16_t(upto(s, bits(r, j), uint32_t(top - i - j)));
        }
        s_ = s;
    }

private:
    struct State {
        uint64_t w[4];
    };

    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    // xoshiro256**.
    static uint64_t next(State& s)
    {
        const uint64_t result = rotl(s.w[1] * 5, 7) * 9;
        const uint64_t t = s.w[1] << 17;
        s.w[2] ^= s.w[0];
        s.w[3] ^= s.w[1];
        s.w[1] ^= s.w[2];
        s.w[0] ^= s.w[3];
        s.w[2] ^= t;
        s.w[3] = rotl(s.w[3], 45);
        return result;
    }

    static constexpr int kBits = 21;
    static constexpr uint32_t kMask = (1u << kBits) - 1;
    static constexpr int kMaxBound = 1 << (32 - kBits); // x * n stays within 32 bits

    // Uniform in 1..n for 1 <= n <= kMaxBound, from the 21 random bits x: the
    // high bits of x * n, with the few products whose low 21 bits would favour
    // some results drawn again (Lemire's method), so every pick is exactly
    // uniform; for the draw's n <= 81 that is fewer than 1 product in 25,000.
    static int upto(State& s, uint32_t x, uint32_t n)
    {
        uint32_t m = x * n;
        if ((m & kMask) < n) {
            const uint32_t floor = (kMask + 1) % n;
            while ((m & kMask) < floor)
                m = uint32_t(next(s) >> (64 - kBits)) * n;
        }
        return int(m >> kBits) + 1;
    }

    State s_;
};

} // namespace zandore
