#pragma once
// Layouts are written in twips, the unit the artwork was made for: 15 twips a
// pixel at the table's own size. The table may be shown larger or smaller
// than that; converting in one place keeps every position the same rounding
// at every scale.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtMath>

namespace zandore {

inline constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips)
{
    // Round half away from zero so -480 and 480 stay symmetric.
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

// Twips to pixels of the window when the table is shown at `scale` (1: its
// own size). At 1 it is px() itself, so the table's own size stays pixel for
// pixel what it always was; elsewhere the nearest pixel, half away from zero
// as px() rounds.
inline int px(int twips, qreal scale)
{
    return scale == 1.0 ? px(twips) : qRound(twips * scale / kTwipsPerPixel);
}

inline QPoint twipPoint(int left, int top) { return {px(left), px(top)}; }
inline QSize twipSize(int width, int height) { return {px(width), px(height)}; }
inline QRect twipRect(int left, int top, int width, int height)
{
    return {twipPoint(left, top), twipSize(width, height)};
}

// A place in twips at `scale`: the left edge and the width are each rounded
// on their own, as the table has always placed its controls, so that two
// controls of one width stay one width wherever they stand.
inline QRect twipRect(const QRect& twips, qreal scale)
{
    return {px(twips.x(), scale), px(twips.y(), scale), px(twips.width(), scale), px(twips.height(), scale)};
}

// The same inside a parent that stands at `originTwips` in the table: the
// left edge is rounded where it lies in the table rather than in the parent,
// so a number on the board is within a pixel of where the table's twips put
// it, not a pixel more for the board's own rounding. At the table's own size
// the parents stand on whole pixels, and this is the rect above.
inline QRect twipRect(const QRect& twips, QPoint originTwips, qreal scale)
{
    if (scale == 1.0)
        return twipRect(twips, scale);
    const QPoint at = originTwips + twips.topLeft();
    return {px(at.x(), scale) - px(originTwips.x(), scale), px(at.y(), scale) - px(originTwips.y(), scale),
            px(twips.width(), scale), px(twips.height(), scale)};
}

} // namespace zandore
