#pragma once
// zandore-sim --replay FILE [--game N]: see kUsage in main.cpp.

namespace zandore {

// Whether the command line asks for a replay rather than a simulation.
bool wantsReplay(int argc, char** argv);

// Replays the game the command line names and returns the exit code: 0 the
// replay equals the record, 1 it differs (the first difference on standard
// error), 2 wrong arguments, 3 no game to replay there.
int replayMain(int argc, char** argv);

} // namespace zandore
