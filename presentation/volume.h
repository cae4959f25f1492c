#pragma once
// A cue at the player's volume: each sample scaled by percent / 100, about
// its format's silence, rounded to the nearest step. 50 % halves every
// sample, 6 dB below the recording; 100 % is the recording itself. The sound
// module scales the samples as it hands them to the audio output, so no copy
// of a sound is kept at another volume.

#include <QByteArrayView>
#include <QtGlobal>
#include <cstring>

namespace zandore {

// The sample formats of the game's WAVs, little-endian as a WAV keeps them.
enum class SampleFormat { UInt8, Int16 };

// Halves go to the even step: rounding them all away from silence would
// leave a quiet 8-bit sound louder than its share.
inline int atVolume(int sample, int percent)
{
    const int scaled = sample * percent;
    int steps = scaled / 100;
    int rest = scaled % 100;
    if (rest < 0) {
        rest += 100;
        --steps;
    }
    return rest > 50 || (rest == 50 && (steps & 1)) ? steps + 1 : steps;
}

// Bytes [from, from + n) of `samples` (whole samples of `format`) at
// `percent` (0..100), into `out`. The output may stop and start again inside
// a 16-bit sample: each byte is the one the whole sample scaled would give.
inline void copyAtVolume(SampleFormat format, QByteArrayView samples, qsizetype from, qsizetype n, char* out, int percent)
{
    const auto* in = reinterpret_cast<const uchar*>(samples.data());
    if (percent >= 100) {
        std::memcpy(out, in + from, std::size_t(n));
        return;
    }
    percent = qMax(0, percent);
    switch (format) {
    case SampleFormat::UInt8:
        for (qsizetype i = 0; i < n; ++i)
            out[i] = char(128 + atVolume(in[from + i] - 128, percent));
        return;
    case SampleFormat::Int16:
        for (qsizetype i = from; i < from + n; ++i) {
            const qsizetype low = i & ~qsizetype(1);
            const int sample = qint16(quint16(in[low] | in[low + 1] << 8));
            const auto scaled = quint16(qint16(atVolume(sample, percent)));
            out[i - from] = char((i & 1) ? scaled >> 8 : scaled & 0xff);
        }
        return;
    }
}

} // namespace zandore
