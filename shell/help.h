#pragma once
// The help box: how to play, one numbered step after another.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace zandore {

class MessageBoxes;

// The help lines in order; a line starting with a blank continues the step
// above it.
QStringList helpLines();

// The box's text: every line, the last one too, ended by a carriage return
// alone.
QString helpText();

// Shows the help in an information box with no title of its own; given
// `showCard`, the box has a button that shows the first-run card again.
void showHelp(MessageBoxes& messages, QWidget* parent, const std::function<void()>& showCard = {});

} // namespace zandore
