#pragma once
// A minimal RIFF/WAVE PCM encoder: 8-bit unsigned or 16-bit signed samples.

#include <QByteArray>
#include <vector>

namespace zandore::makeassets {

// One vector of samples in -1..1 per channel, all of the same length.
using Channels = std::vector<std::vector<double>>;

// The whole file image. Samples outside -1..1 are clipped; bits is 8 or 16.
QByteArray encodeWav(const Channels& channels, int sampleRate, int bitsPerSample);

} // namespace zandore::makeassets
