// Built only by the layering check: the rules must not reach up into the data
// layer, so this include has to fail.
#include "engine/game.h"
#include "players/gamerecord.h"
