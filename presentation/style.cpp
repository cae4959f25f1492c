/*
 * Builds fonts from three family names held once, so the names requested and the names given
 * substitutes cannot drift apart.
 */
#include "presentation/style.h"

namespace zandore::style {

namespace {

const QString kComic = QStringLiteral("Comic Sans MS");
const QString kSans = QStringLiteral("MS Sans Serif");
const QString kTimes = QStringLiteral("Times New Roman");

} // namespace

QFont comic(double points, bool bold)
{
    QFont f(kComic);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QFont comicPixels(int pixels, bool bold)
{
    QFont f(kComic);
    // A pixel size ignores the screen's resolution, so the lettering keeps its proportion to the
    // picture.
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QFont sansSerif(double points)
{
    QFont f(kSans);
    f.setPointSizeF(points);
    return f;
}

QFont timesNewRoman(int points, bool bold)
{
    QFont f(kTimes);
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

void installFontSubstitutes()
{
    // Qt turns to a substitute only when the named family is not installed.
    QFont::insertSubstitution(kComic, QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(kTimes, QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(kSans, QStringLiteral("Liberation Sans"));
}

} // namespace zandore::style
