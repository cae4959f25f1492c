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

// Brings an open window back to the player: restored, on top and active.
void bringForward(QWidget& window);

// Keeps `window` above `owner` and out of the task bar while leaving it a
// top-level window of its own.
void attachToOwner(QWidget& window, QWidget& owner);

} // namespace zandore
