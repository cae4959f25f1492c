#pragma once
// What a screen reader is told about the table: the board's numbers as check
// boxes, the picture buttons as push buttons, the panels as labels holding a
// figure, and after a game the played flutes as a list. Qt hands it on to
// AT-SPI on Linux.

#include <QStringList>

class QWidget;

namespace zandore::access {

enum class Kind { Button, Cell, Figure, Results };

// Lets the interfaces below answer for the game's own widgets; once is
// enough, more is harmless.
void install();

// Marks `w` as a `kind` read by `name`.
void describe(QWidget* w, Kind kind, const QString& name);

// A cell's mark, its checked state; a change is told to the screen reader.
void setChecked(QWidget* cell, bool checked);
bool isChecked(const QWidget* cell);

// The items a Results widget lists; none before a game has ended.
void setItems(QWidget* list, const QStringList& items);

// Says `text` through the window's accessible description, with the event a
// screen reader speaks it on.
void announce(QWidget* window, const QString& text);

} // namespace zandore::access
