#pragma once
// Bringing the program up: the application object's fonts and names, the
// services, the main window and its load handler.

#include <QApplication>

namespace zandore {

// Fonts the layout names, mapped to the free fonts the program ships with.
void installFontSubstitutes();

// Runs the game until the player leaves; returns the exit code.
int runGame(QApplication& app);

} // namespace zandore
