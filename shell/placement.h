#pragma once
// Where the secondary windows go, and how they stay tied to the main window
// without being its children (a disabled main window would disable them too).

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace zandore {

// Top-left corner that centres a window of `window` pixels in `area`. The
// halving is done on whole twips and truncates toward zero, so a window wider
// than the area hangs out by the same amount on both sides.
QPoint centredTopLeft(const QRect& area, const QSize& window);

// Centres `form` on the screen the main window is on. Does nothing while the
// main window is minimised or maximised, so the form keeps its place.
void centreform(QWidget& form, const QWidget& mainwindow);

// Where a window that should leave `owner` in sight goes inside `area` (all
// frames, in screen pixels): beside or below it, in the room that keeps most
// of `wanted`, shrunk to that room but never below `least`. When no side has
// room for `least`, the window takes `least` (cut to `area`) and goes to the
// corner of `area` where it covers the least of `owner`.
QRect besideOwner(const QRect& area, const QRect& owner, const QSize& wanted, const QSize& least);

// Places and sizes the not yet shown `window` with besideOwner() on the
// screen of `owner`; `least` is the smallest inside it can work at. Where the
// platform places windows itself (Wayland), only the size is fitted to the
// screen.
void placeBeside(QWidget& window, const QWidget& owner, const QSize& least);

// Esc closes `window`, as it does a dialog.
void closeOnEscape(QWidget& window);

// Brings an open window back to the player: restored, on top and active.
void bringForward(QWidget& window);

// Keeps `window` above `owner` and out of the task bar while leaving it a
// top-level window of its own.
void attachToOwner(QWidget& window, QWidget& owner);

} // namespace zandore
