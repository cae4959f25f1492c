#pragma once
// The pictures of the catalogue, drawn to their sizes.

#include "assets/catalog.h"

#include <QImage>

namespace zandore::makeassets {

// The picture for a catalogue entry; a null image for a name the
// generator does not know.
QImage draw(const assets::Image& entry);

} // namespace zandore::makeassets
