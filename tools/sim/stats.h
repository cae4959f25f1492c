#pragma once
// zandore-sim --stats FILE: see kUsage in main.cpp.

namespace zandore {

// Whether the command line asks for a history's figures.
bool wantsStats(int argc, char** argv);

// Prints the figures of the history file the command line names and returns
// the exit code: 0 done, 1 the file cannot be read (or the figures not
// written), 2 wrong arguments.
int statsMain(int argc, char** argv);

} // namespace zandore
