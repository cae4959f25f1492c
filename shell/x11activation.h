#pragma once
// X11's side of a second start. A launcher gives each program it starts a
// startup notification id, holding the time of the click that started it,
// and shows a busy pointer until the program says the start is complete.
// The second start ends without a window, so the running game completes its
// start for it, and asks for the focus at the time of that click: a window
// manager that keeps programs from stealing the focus knows from that time
// that the player asked for the game.

#include <QByteArray>
#include <QList>
#include <QString>

class QWidget;

namespace zandore {

// The time of the click in a startup notification id ("..._TIME1234"); 0
// (the X server's "now") when the id carries none.
quint32 startupTime(const QString& startupId);

// The startup notification "remove" message for `startupId`, in the pieces of
// 20 bytes that X client messages carry, the last one padded with zeros.
QList<QByteArray> startupRemovePieces(const QString& startupId);

// Completes the start named `startupId` and asks the window manager to
// activate `window` (shown, of the X11 platform) at its time. Does nothing
// on another platform.
void activateForStartup(QWidget& window, const QString& startupId);

} // namespace zandore
