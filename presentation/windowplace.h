#pragma once
// Where the main window stands, as it is kept between runs, and whether a
// kept place may be used on the screens there are now.

#include <QList>
#include <QRect>
#include <QSize>

namespace zandore {

struct WindowPlace {
    // The window's own area (its frame left out) in its normal state, in
    // the desktop's coordinates; also while maximised or full screen, so
    // that leaving either gives that place back.
    QRect normal;
    bool maximized = false;
    bool fullScreen = false;
    bool operator==(const WindowPlace&) const = default;
};

// A kept place is used when its normal area lies whole on the screens
// (their geometries, together) and is no smaller than `smallest`: a screen
// unplugged since, or a resolution lowered, would otherwise open the window
// out of reach.
bool placeFits(const WindowPlace& place, const QList<QRect>& screens, QSize smallest);

} // namespace zandore
