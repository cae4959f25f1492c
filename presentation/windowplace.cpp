/*
 * Checks a window rectangle against a minimum size and the screens' joint area.
 */
#include "presentation/windowplace.h"

#include <QRegion>

namespace zandore {

bool placeFits(const WindowPlace& place, const QList<QRect>& screens, QSize smallest)
{
    const QRect& r = place.normal;
    if (r.width() < smallest.width() || r.height() < smallest.height())
        return false;
    // Each screen takes away its part, so a window across two adjoining screens still fits.
    QRegion outside(r);
    for (const QRect& s : screens)
        outside -= s;
    return outside.isEmpty();
}

} // namespace zandore
