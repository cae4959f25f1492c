// The catalogue is all constants; this unit gives the library a body.
#include "assets/catalog.h"
