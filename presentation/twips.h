#pragma once
// Layouts are written in twips, the unit the artwork was made for: 15 twips a
// pixel. Converting in one place keeps every position the same rounding.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zandore {

inline constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips)
{
    // Round half away from zero so -480 and 480 stay symmetric.
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

inline QPoint twipPoint(int left, int top) { return {px(left), px(top)}; }
inline QSize twipSize(int width, int height) { return {px(width), px(height)}; }
inline QRect twipRect(int left, int top, int width, int height)
{
    return {twipPoint(left, top), twipSize(width, height)};
}

} // namespace zandore
