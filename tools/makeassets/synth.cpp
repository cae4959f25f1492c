/*
 * Builds and shapes audio in memory: seeded noise, second-order filters, and two oscillators that
 * mix into a buffer the caller has already sized. The oscillators add to what is there and never
 * lengthen it, so layers can overlap, and their sum may exceed 1 until normalise scales it. Times
 * are in seconds and become frame indexes through the rate. Noise and Biquad keep state between
 * calls, so the order of calls shapes the result.
 */
#include "tools/makeassets/synth.h"

#include <algorithm>
#include <cmath>

namespace zandore::makeassets {

double Noise::unit()
{
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // A nonzero state never becomes zero under these shifts, so dividing by 2^32 gives a value
    // above 0 and below 1.
    return double(state_) / 4294967296.0;
}

double Noise::next() { return unit() * 2.0 - 1.0; }

namespace {

Coefficients cookbook(int kind, double rate, double freq, double q)
{
    // Held below half the rate so that w stays under pi and alpha positive; at a rate of 8000, a
    // request for 5000 becomes 3920.
    const double w = 2.0 * kPi * std::min(freq, rate * 0.49) / rate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    switch (kind) {
    case 0: // low-pass
        return {(1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha};
    case 1: // high-pass
        return {(1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha};
    default: // band-pass, 0 dB peak
        return {alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha};
    }
}

} // namespace

Biquad Biquad::lowPass(double rate, double freq, double q)
{
    Biquad f;
    f.set(cookbook(0, rate, freq, q));
    return f;
}

Biquad Biquad::highPass(double rate, double freq, double q)
{
    Biquad f;
    f.set(cookbook(1, rate, freq, q));
    return f;
}

Biquad Biquad::bandPass(double rate, double freq, double q)
{
    Biquad f;
    f.setBandPass(rate, freq, q);
    return f;
}

void Biquad::setBandPass(double rate, double freq, double q) { set(cookbook(2, rate, freq, q)); }

// Dividing by a0 here spares run the division. The sample history is left alone, which is what
// lets a sweep retune between samples.
void Biquad::set(const Coefficients& k)
{
    b0_ = k.b0 / k.a0;
    b1_ = k.b1 / k.a0;
    b2_ = k.b2 / k.a0;
    a1_ = k.a1 / k.a0;
    a2_ = k.a2 / k.a0;
}

double Biquad::run(double x)
{
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value moves first; the other order would lose it.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

void addPartial(Samples& out, double rate, double start, double freq, double amplitude,
                double attack, double decay)
{
    if (freq >= rate * 0.5)
        return; // would fold back as an unrelated tone
    // A negative start begins at frame 0 with t already above zero, so the partial enters partway
    // through its envelope.
    const auto first = std::size_t(std::max(0.0, start * rate));
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = double(i) / rate - start;
        double env = std::exp(-t / decay);
        if (t < attack)
            env *= t / attack;
        // Stops after about 11.5 decay times, 0.069 s for a decay of 0.006. Testing t against
        // attack keeps the zero at the foot of the ramp from ending the loop.
        if (env < 1e-5 && t > attack)
            break;
        out[i] += amplitude * env * std::sin(2.0 * kPi * freq * t);
    }
}

void addPulseNote(Samples& out, double rate, double start, double length, double freq,
                  double amplitude, double duty, double attack, double release,
                  double vibratoHz, double vibratoDepth)
{
    const auto first = std::size_t(std::max(0.0, start * rate));
    const auto last = std::min(out.size(), std::size_t((start + length) * rate));
    double phase = 0; // in cycles, integrated so vibrato stays smooth
    for (std::size_t i = first; i < last; ++i) {
        const double t = double(i) / rate - start;
        const double f = freq + vibratoDepth * std::sin(2.0 * kPi * vibratoHz * t);
        phase += f / rate;
        double env = 1.0;
        if (t < attack)
            env = t / attack;
        const double left = length - t;
        // The release lies inside length, and the smaller ramp wins, so a note shorter than attack
        // plus release never reaches full level.
        if (left < release)
            env = std::min(env, std::max(0.0, left / release));
        double v = 0;
        // Harmonics stop below 0.45 of the rate to avoid aliasing: 1000 Hz at 11025 gets four. f
        // must stay positive, or n * f never reaches the limit.
        for (int n = 1; n * f < rate * 0.45; ++n) {
            const double a = std::sin(kPi * n * duty) / n;
            v += a * std::sin(2.0 * kPi * n * phase);
        }
        out[i] += amplitude * env * v;
    }
}

void fadeEdges(Samples& s, double rate, double fadeIn, double fadeOut)
{
    const auto in = std::min(s.size(), std::size_t(fadeIn * rate));
    for (std::size_t i = 0; i < in; ++i)
        s[i] *= 0.5 - 0.5 * std::cos(kPi * double(i) / double(in));
    const auto out = std::min(s.size(), std::size_t(fadeOut * rate));
    for (std::size_t i = 0; i < out; ++i)
        s[s.size() - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * double(i) / double(out));
}

double peakOf(const std::vector<Samples>& channels)
{
    double peak = 0;
    for (const auto& c : channels)
        for (double x : c)
            peak = std::max(peak, std::abs(x));
    return peak;
}

void normalise(std::vector<Samples>& channels, double peak)
{
    const double now = peakOf(channels);
    // Silent or empty input stays as it is, which also avoids dividing by zero.
    if (now <= 0)
        return;
    const double k = peak / now;
    for (auto& c : channels)
        for (double& x : c)
            x *= k;
}

} // namespace zandore::makeassets
