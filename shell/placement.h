#pragma once
// Where the secondary windows go, and how they stay tied to the main window
// without being its children (a disabled main window would disable them too).

#include <QPoint>
#include <QRect>
#include <QSize>
#include <span>
#include <vector>

class QWidget;

namespace zandore {

class Zandore;

// Top-left corner that centres a window of `window` pixels in `area`. The
// halving is done on whole twips and truncates toward zero, so a window wider
// than the area hangs out by the same amount on both sides.
QPoint centredTopLeft(const QRect& area, const QSize& window);

// Where a window whose frame is `frame` goes so that it lies inside `area`:
// where it is when it does, else moved in the least, its top-left corner
// kept inside when it is the larger.
QPoint keptInside(const QRect& area, const QRect& frame);

// Centres `form` on the screen the main window is on, inside the room the
// desktop's panels leave. Does nothing while the
// main window is minimised or maximised, so the form keeps its place.
void centreform(QWidget& form, const QWidget& mainwindow);

// Where a window that should leave `owner` in sight goes inside `area` (all
// frames, in screen pixels): beside or below it, in the room that keeps most
// of `wanted`, shrunk to that room but never below `least`. When no side has
// room for `least`, it goes over the owner where it covers none of `keep`
// (the places of the owner the player must still reach), in the free room
// that keeps most of `wanted`, at the corner of that room that hides the
// least of the owner; with no such room, it takes `least` (cut to `area`) at
// the corner of `area` where it covers the least of `owner`.
QRect besideOwner(const QRect& area, const QRect& owner, const QSize& wanted, const QSize& least,
                  std::span<const QRect> keep = {});

// What of the table a window beside it must leave uncovered: COINS, the
// credit, the menu bar, the bet buttons and the play buttons, where they are now on the
// screen (the table may be scaled), with a little room around each.
std::vector<QRect> tableKeeps(const Zandore& table);

// Places and sizes the not yet shown `window` with besideOwner() on the
// screen of `owner`, keeping the table's controls of tableKeeps() uncovered
// when the owner is the table; `least` is the smallest inside it can work
// at. Where the platform places windows itself (Wayland), only the size is
// fitted to the screen.
void placeBeside(QWidget& window, const QWidget& owner, const QSize& least);

// Esc closes `window`, as it does a dialog.
void closeOnEscape(QWidget& window);

// Brings an open window back to the player: restored, on top and active.
void bringForward(QWidget& window);

// Keeps `window` above `owner` and out of the task bar while leaving it a
// top-level window of its own.
void attachToOwner(QWidget& window, QWidget& owner);

} // namespace zandore
