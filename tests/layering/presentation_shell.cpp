// Built only by the layering check: the presentation must not reach up into
// the shell, so this include has to fail.
#include "presentation/tablecoordinator.h"
#include "shell/menus.h"
