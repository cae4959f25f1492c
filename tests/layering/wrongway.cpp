// Built only by the layering check: players/ must not reach up into the
// presentation, so this include has to fail.
#include "players/history.h"
#include "presentation/zandore.h"
