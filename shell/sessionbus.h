#pragma once
// Whether this session has a bus: an address in the environment, or the bus
// a systemd user session keeps in XDG_RUNTIME_DIR. Without either, libdbus
// would start a bus of its own for the game (X11's autolaunch, a daemon no
// other program of the desktop is on) and the start would wait for it; so
// nothing of the game asks for the session bus then.

namespace zandore {

bool sessionHasBus();

} // namespace zandore
