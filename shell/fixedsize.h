#pragma once
// A dialog laid out at fixed positions has one size. Qt leaves the maximise
// button out of the title bars it asks the desktop for, but on Wayland it
// draws its own title bar, with a maximise button that works (a double click
// on the bar too): the window then sits at its own size in a maximised frame.
// The guard below gives the window its normal state back at once.

class QWidget;

namespace zandore {

// Keeps `window` (a top-level of fixed size) from being maximised or shown
// full screen, whoever asks for it. The guard lives as long as the window.
void keepFixedSize(QWidget& window);

} // namespace zandore
