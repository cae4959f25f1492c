#pragma once
// The eleven sound effects, synthesised to the formats of the catalogue.

#include "assets/catalog.h"
#include "tools/makeassets/wavfile.h"

namespace zandore::makeassets {

// Frames of a sound of the given length: the nearest whole frame.
int frameCount(const assets::Sound& sound);

// The samples of a sound, one vector per channel, exactly frameCount()
// long; empty for an id the generator does not know.
Channels synthesise(const assets::Sound& sound);

} // namespace zandore::makeassets
