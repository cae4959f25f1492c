// Built only by the layering check: the drawing of the pictures lies below
// the presentation, which hands it the room a picture gets, so this include
// has to fail.
#include "art/artwork.h"
#include "presentation/tablelayout.h"
