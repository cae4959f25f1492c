#pragma once
// The pictures of the catalogue, drawn to their sizes.

#include "assets/catalog.h"

#include <QImage>

namespace zandore::makeassets {

// The picture for a catalogue entry, `scale` times its listed size; a null
// image for a name the generator does not know.
QImage draw(const assets::Image& entry, int scale = 1);

// The window's icon redrawn at `size` x `size` pixels for the desktop's
// icon theme.
QImage drawAppIcon(int size);

} // namespace zandore::makeassets
