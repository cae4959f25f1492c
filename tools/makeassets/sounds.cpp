#include "tools/makeassets/sounds.h"

#include "tools/makeassets/synth.h"

#include <cmath>

namespace zandore::makeassets {

namespace {

// Peak levels: -3 dBFS, and -6 dBFS for the tick of marking a spot, which
// is heard many times in a row and is all attack.
constexpr double kPeak = 0.708;
constexpr double kSoftPeak = 0.5;

double semitone(double base, int steps) { return base * std::pow(2.0, steps / 12.0); }

// Bright hit: a glassy tone with a slight downward chirp at the strike.
Channels plink(double rate, int frames)
{
    Samples s(std::size_t(frames), 0.0);
    const double f = 1318.5; // E6
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / rate;
        const double chirp = 1.0 + 0.03 * std::exp(-t / 0.006);
        const double a = std::min(1.0, t / 0.002);
        s[i] += a * std::exp(-t / 0.11) * std::sin(2 * kPi * f * chirp * t);
        s[i] += 0.35 * a * std::exp(-t / 0.05) * std::sin(2 * kPi * 2 * f * chirp * t);
        s[i] += 0.18 * a * std::exp(-t / 0.025) * std::sin(2 * kPi * 4.16 * f * t);
    }
    fadeEdges(s, rate, 0.0, 0.08);
    return {s};
}

// Erase / auto select: band-passed noise sweeping upwards with a soft tick.
Channels swoosh(double rate, int frames)
{
    Samples s(std::size_t(frames), 0.0);
    Noise noise(102);
    Biquad band = Biquad::bandPass(rate, 500, 1.4);
    const double length = double(frames) / rate;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / rate;
        const double x = t / length;
        band.setBandPass(rate, 500.0 * std::pow(7.0, x), 1.4);
        const double env = std::pow(std::sin(kPi * std::min(1.0, x / 0.95)), 2.0) * (0.4 + 0.6 * x);
        s[i] = env * band.run(noise.next());
    }
    addPartial(s, rate, length * 0.72, 1800, 0.12, 0.0015, 0.008);
    fadeEdges(s, rate, 0.002, 0.01);
    return {s};
}

// Coin: two strikes of inharmonic metallic partials, the second a bounce.
Channels clink(double rate, int frames)
{
    Samples left(std::size_t(frames), 0.0), right(std::size_t(frames), 0.0);
    struct Strike {
        double at, pitch, level, pan; // pan 0 = left, 1 = right
    };
    const Strike strikes[] = {{0.005, 1.0, 1.0, 0.35}, {0.095, 1.06, 0.6, 0.65}, {0.16, 0.97, 0.25, 0.5}};
    const double partials[][3] = {{2400, 1.0, 0.09}, {5350, 0.6, 0.05}, {7900, 0.35, 0.03}, {3300, 0.3, 0.04}};
    Noise noise(103);
    for (const Strike& k : strikes) {
        Samples one(std::size_t(frames), 0.0);
        for (const auto& p : partials)
            addPartial(one, rate, k.at, p[0] * k.pitch, p[1] * k.level, 0.0008, p[2] * (0.6 + 0.4 * k.level));
        // the contact itself: a couple of milliseconds of bright noise
        const auto from = std::size_t(k.at * rate);
        for (std::size_t i = from; i < std::min(one.size(), from + std::size_t(0.004 * rate)); ++i) {
            const double t = double(i - from) / rate;
            one[i] += 0.4 * k.level * std::exp(-t / 0.001) * noise.next();
        }
        for (std::size_t i = 0; i < one.size(); ++i) {
            left[i] += one[i] * std::sqrt(1.0 - k.pan);
            right[i] += one[i] * std::sqrt(k.pan);
        }
    }
    fadeEdges(left, rate, 0.0, 0.05);
    fadeEdges(right, rate, 0.0, 0.05);
    return {left, right};
}

// Glockenspiel-like tone: fundamental plus the bar's inharmonic overtones.
void addBell(Samples& s, double rate, double at, double f, double level, double decay)
{
    addPartial(s, rate, at, f, level, 0.001, decay);
    addPartial(s, rate, at, f * 2.76, level * 0.25, 0.001, decay * 0.35);
    addPartial(s, rate, at, f * 5.40, level * 0.08, 0.001, decay * 0.15);
}

// Win: a quick rising major arpeggio, notes alternating left and right.
Channels jingle(double rate, int frames)
{
    Samples left(std::size_t(frames), 0.0), right(std::size_t(frames), 0.0);
    const double c6 = 1046.5;
    const int steps[] = {0, 4, 7, 12};
    for (int n = 0; n < 4; ++n) {
        const double at = 0.055 * n;
        const double f = semitone(c6, steps[n]);
        const double level = n == 3 ? 1.0 : 0.8;
        addBell(n % 2 ? right : left, rate, at, f, level, 0.14);
        addBell(n % 2 ? left : right, rate, at, f, level * 0.45, 0.14);
    }
    fadeEdges(left, rate, 0.0, 0.06);
    fadeEdges(right, rate, 0.0, 0.06);
    return {left, right};
}

// Brass-like note: a sawtooth whose upper harmonics open with the attack.
void addBrass(Samples& s, double rate, double at, double length, double f, double level)
{
    const auto first = std::size_t(at * rate);
    const auto last = std::min(s.size(), std::size_t((at + length) * rate));
    double phase = 0;
    for (std::size_t i = first; i < last; ++i) {
        const double t = double(i) / rate - at;
        const double vibrato = t > 0.15 ? 0.006 * std::sin(2 * kPi * 5.5 * (t - 0.15)) : 0.0;
        phase += f * (1.0 + vibrato) / rate;
        double env = std::min(1.0, t / 0.025);
        env *= 0.8 + 0.2 * std::exp(-t / 0.08); // a little bite at the start
        const double left = length - t;
        if (left < 0.05)
            env *= left / 0.05;
        const double bright = 0.35 + 0.65 * std::min(1.0, t / 0.04);
        double v = 0;
        for (int n = 1; n <= 14 && n * f < rate * 0.45; ++n)
            v += std::pow(bright, n - 1) * std::sin(2 * kPi * n * phase) / n;
        s[i] += level * env * v;
    }
}

// Extra balls paid: ta-ta-ta-taaa on a triad, the held chord spread wide.
Channels fanfare(double rate, int frames)
{
    Samples left(std::size_t(frames), 0.0), right(std::size_t(frames), 0.0);
    const double g4 = 392.0, c5 = 523.25, e5 = 659.26, g5 = 783.99;
    const double pick[][3] = {{0.00, 0.11, g4}, {0.12, 0.11, c5}, {0.24, 0.11, e5}};
    for (const auto& n : pick) {
        addBrass(left, rate, n[0], n[1], n[2], 0.8);
        addBrass(right, rate, n[0], n[1], n[2], 0.8);
    }
    const double hold = 0.36, length = double(frames) / rate - hold;
    addBrass(left, rate, hold, length, g5, 0.75);
    addBrass(right, rate, hold, length, g5, 0.55);
    addBrass(left, rate, hold, length, e5, 0.35);
    addBrass(right, rate, hold, length, c5 * 1.001, 0.5);
    addBrass(left, rate, hold, length, c5 / 2, 0.3);
    addBrass(right, rate, hold, length, c5 / 2 * 0.999, 0.3);
    // a cymbal splash under the held chord
    Noise noise(105);
    Biquad hiL = Biquad::highPass(rate, 5000, 0.7), hiR = Biquad::highPass(rate, 5000, 0.7);
    for (auto i = std::size_t(hold * rate); i < left.size(); ++i) {
        const double t = double(i) / rate - hold;
        const double env = 0.25 * std::exp(-t / 0.25);
        left[i] += env * hiL.run(noise.next());
        right[i] += env * hiR.run(noise.next());
    }
    fadeEdges(left, rate, 0.0, 0.12);
    fadeEdges(right, rate, 0.0, 0.12);
    return {left, right};
}

// Extra ball lands: the partials of a church bell, each with its own decay.
Channels ding(double rate, int frames)
{
    Samples s(std::size_t(frames), 0.0);
    const double f = 880.0;
    const double ratios[] = {0.5, 1.0, 1.183, 1.506, 2.0, 2.514, 2.662, 3.011, 4.166};
    const double levels[] = {0.35, 1.0, 0.55, 0.35, 0.6, 0.25, 0.2, 0.15, 0.08};
    const double decays[] = {0.35, 0.28, 0.22, 0.2, 0.16, 0.1, 0.09, 0.07, 0.05};
    for (int k = 0; k < 9; ++k)
        addPartial(s, rate, 0.0, f * ratios[k], levels[k], 0.0015, decays[k]);
    fadeEdges(s, rate, 0.0, 0.3);
    return {s};
}

// Snare roll made to loop: 50 strokes that each die to silence before the
// next begins, so the end of the buffer meets its start at rest.
Channels drumRoll(double rate, int frames)
{
    Samples s(std::size_t(frames), 0.0);
    const int strokes = 50;
    Noise noise(107);
    Noise accent(1070);
    Biquad snare = Biquad::bandPass(rate, 2200, 0.8);
    Biquad body = Biquad::lowPass(rate, 700, 0.9);
    for (int k = 0; k < strokes; ++k) {
        const std::size_t from = std::size_t(k) * std::size_t(frames) / strokes;
        const std::size_t to = std::size_t(k + 1) * std::size_t(frames) / strokes;
        const double span = double(to - from) / rate;
        const double level = (k % 2 ? 0.8 : 1.0) * (0.9 + 0.1 * accent.unit());
        for (std::size_t i = from; i < to; ++i) {
            const double t = double(i - from) / rate;
            // taper to exactly zero at the next stroke
            const double taper = 1.0 - t / span;
            const double env = std::min(1.0, t / 0.0008) * std::exp(-t / 0.02) * taper;
            const double n = noise.next();
            const double tone = std::sin(2 * kPi * 190.0 * t) * std::exp(-t / 0.008);
            s[i] = level * env * (0.8 * snare.run(n) + 0.5 * body.run(n) + 0.35 * tone);
        }
    }
    // Noise bursts are all peaks; rounding them off lets the roll sit at
    // the loudness of the other cues without clipping.
    std::vector<Samples> c{s};
    normalise(c, 1.0);
    for (double& x : c.front())
        x = std::tanh(2.5 * x);
    return c;
}

// Marking a spot: a tiny woody tick, the same on both sides.
Channels tick(double rate, int frames)
{
    Samples s(std::size_t(frames), 0.0);
    addPartial(s, rate, 0.002, 2600, 1.0, 0.0005, 0.006);
    addPartial(s, rate, 0.002, 1200, 0.7, 0.0005, 0.01);
    fadeEdges(s, rate, 0.0, 0.02);
    return {s, s};
}

// Error: two detuned rough pulse waves beating against each other.
Channels buzz(double rate, int frames)
{
    Samples s(std::size_t(frames), 0.0);
    const double length = double(frames) / rate;
    addPulseNote(s, rate, 0.0, length, 110.0, 0.6, 0.3, 0.005, 0.025);
    addPulseNote(s, rate, 0.0, length, 116.5, 0.6, 0.3, 0.005, 0.025);
    fadeEdges(s, rate, 0.002, 0.003);
    return {s};
}

// Extra balls awarded: three rising runs, each a key higher, then a
// sparkling chord that dies away.
Channels arpeggio(double rate, int frames)
{
    Samples s(std::size_t(frames), 0.0);
    const double c5 = 523.25;
    const int runs[][4] = {{0, 4, 7, 12}, {2, 6, 9, 14}, {4, 8, 11, 16}};
    const double note = 0.075;
    for (int r = 0; r < 3; ++r)
        for (int n = 0; n < 4; ++n)
            addPulseNote(s, rate, r * 0.33 + n * note, note * 0.95, semitone(c5, runs[r][n]), 0.5, 0.25,
                         0.004, 0.02);
    const double at = 1.0, length = double(frames) / rate - at;
    const int chord[] = {7, 12, 16, 19};
    for (int k = 0; k < 4; ++k)
        addPulseNote(s, rate, at + 0.03 * k, length - 0.03 * k, semitone(c5, chord[k]), 0.3, 0.25, 0.006,
                     length * 0.85, 6.0, 4.0);
    fadeEdges(s, rate, 0.0, 0.05);
    return {s};
}

// A spot that was not drawn: a low, soft tone falling in pitch.
Channels boop(double rate, int frames)
{
    Samples s(std::size_t(frames), 0.0);
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / rate;
        const double f = 150.0 + 110.0 * std::exp(-t / 0.07);
        phase += f / rate;
        const double env = std::min(1.0, t / 0.008) * std::exp(-t / 0.16);
        s[i] = env * (std::sin(2 * kPi * phase) + 0.25 * std::sin(4 * kPi * phase)
                      + 0.08 * std::sin(6 * kPi * phase));
    }
    fadeEdges(s, rate, 0.0, 0.2);
    return {s};
}

} // namespace

int frameCount(const assets::Sound& sound)
{
    return int(std::lround(double(sound.centiseconds) * sound.sampleRate / 100.0));
}

Channels synthesise(const assets::Sound& sound)
{
    const double rate = sound.sampleRate;
    const int frames = frameCount(sound);
    Channels c;
    double peak = kPeak;
    switch (sound.id) {
    case 101: c = plink(rate, frames); break;
    case 102: c = swoosh(rate, frames); break;
    case 103: c = clink(rate, frames); break;
    case 104: c = jingle(rate, frames); break;
    case 105: c = fanfare(rate, frames); break;
    case 106: c = ding(rate, frames); break;
    case 107: c = drumRoll(rate, frames); break;
    case 108: c = tick(rate, frames); peak = kSoftPeak; break;
    case 109: c = buzz(rate, frames); break;
    case 110: c = arpeggio(rate, frames); break;
    case 111: c = boop(rate, frames); break;
    default: return {};
    }
    // Mono effects written to a stereo slot play the same on both sides.
    while (int(c.size()) < sound.channels)
        c.push_back(c.front());
    c.resize(std::size_t(sound.channels));
    normalise(c, peak);
    return c;
}

} // namespace zandore::makeassets
