#pragma once
// Small building blocks for the sound effects: oscillators, envelopes,
// filters and a seeded noise source, all on plain sample vectors.

#include <cstdint>
#include <vector>

namespace zandore::makeassets {

using Samples = std::vector<double>;

inline constexpr double kPi = 3.14159265358979323846;

// A fixed-seed generator, so every run writes the same bytes on every
// platform (the standard distributions differ between libraries).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    double next(); // uniform in -1..1
    double unit(); // uniform in 0..1

private:
    std::uint32_t state_;
};

struct Coefficients {
    double b0, b1, b2, a0, a1, a2;
};

// Second-order filter (the usual audio-cookbook forms).
class Biquad {
public:
    static Biquad lowPass(double rate, double freq, double q);
    static Biquad highPass(double rate, double freq, double q);
    static Biquad bandPass(double rate, double freq, double q);
    double run(double x);
    // Retune a band-pass on the fly, keeping its state, for sweeps.
    void setBandPass(double rate, double freq, double q);

private:
    void set(const Coefficients& k);
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A sine partial of a struck sound: starts at `start` seconds, rises in
// `attack` seconds and dies away exponentially with time constant `decay`.
void addPartial(Samples& out, double rate, double start, double freq, double amplitude,
                double attack, double decay);

// A note of a band-limited pulse wave (odd harmonics for duty 0.5), with a
// linear attack, a hold and a linear release; optional vibrato in Hz depth.
void addPulseNote(Samples& out, double rate, double start, double length, double freq,
                  double amplitude, double duty, double attack, double release,
                  double vibratoHz = 0, double vibratoDepth = 0);

// Raised-cosine fades at both ends, so a sound starts and stops at rest.
void fadeEdges(Samples& s, double rate, double fadeIn, double fadeOut);

// The largest absolute sample over all the channels.
double peakOf(const std::vector<Samples>& channels);

// Scales every channel by the same factor so the loudest sample is `peak`.
void normalise(std::vector<Samples>& channels, double peak);


} // namespace zandore::makeassets
