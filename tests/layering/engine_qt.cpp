// Built only by the layering check: the rules are plain C++, so Qt must be
// out of their reach and this include has to fail.
#include "engine/game.h"
#include <QObject>
