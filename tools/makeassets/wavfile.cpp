/*
 * Encodes channels of samples as a complete WAV image in memory: a 44-byte header, whose sizes are
 * computed up front, then the samples interleaved frame by frame. The put helpers emit the low
 * byte first by shifting, so the output doesn't depend on the host's byte order.
 */
#include "tools/makeassets/wavfile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zandore::makeassets {

namespace {

void put16(QByteArray& out, std::uint16_t v)
{
    out.append(char(v & 0xff));
    out.append(char(v >> 8));
}

void put32(QByteArray& out, std::uint32_t v)
{
    put16(out, std::uint16_t(v & 0xffff));
    put16(out, std::uint16_t(v >> 16));
}

} // namespace

QByteArray encodeWav(const Channels& channels, int sampleRate, int bitsPerSample)
{
    const int count = int(channels.size());
    // The first channel sets the length; a shorter one after it would be read past its end.
    const std::size_t frames = channels.empty() ? 0 : channels.front().size();
    const int bytesPerSample = bitsPerSample / 8;
    const std::uint32_t dataSize = std::uint32_t(frames * std::size_t(count * bytesPerSample));
    // A chunk of odd length is followed by a pad byte that the RIFF size counts.
    const std::uint32_t pad = dataSize & 1u;

    QByteArray out;
    out.reserve(int(44 + dataSize + pad));
    out.append("RIFF", 4);
    // Counts all that follows this field: three mono 8-bit samples give 36 + 3 + 1 = 40, while the
    // data chunk still says 3.
    put32(out, 36 + dataSize + pad);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, std::uint16_t(count));
    put32(out, std::uint32_t(sampleRate));
    put32(out, std::uint32_t(sampleRate * count * bytesPerSample));
    put16(out, std::uint16_t(count * bytesPerSample));
    put16(out, std::uint16_t(bitsPerSample));
    out.append("data", 4);
    put32(out, dataSize);

    for (std::size_t i = 0; i < frames; ++i) {
        for (const auto& channel : channels) {
            const double x = std::clamp(channel[i], -1.0, 1.0);
            if (bitsPerSample == 8) {
                // Silence sits at 128, and -1..1 maps to 1..255.
                out.append(char(std::uint8_t(std::lround(128.0 + x * 127.0))));
            } else {
                // Any depth other than 8 lands here as two bytes, so only 16 agrees with the
                // header.
                put16(out, std::uint16_t(std::int16_t(std::lround(x * 32767.0))));
            }
        }
    }
    if (pad)
        out.append('\0');
    return out;
}

} // namespace zandore::makeassets
