#pragma once
// Drawing helpers shared by the pictures: the flame lettering, shaded
// balls, bursts of dashes, bevelled frames and plates.

#include "art/palette.h"

#include <QColor>
#include <QGradient>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

namespace zandore::art {

// An image of the given size filled with `ground` (transparent if its
// alpha is 0).
QImage canvas(int width, int height, const QColor& ground);

// A painter with every kind of antialiasing on.
void prepare(QPainter& p);

// `stops` set on `gradient` one after the other.
void setStops(QGradient& gradient, const QGradientStops& stops);

// The font of the lettering at a pixel size.
QFont letteringFont(qreal pixelSize, bool bold = true);

// Lines of text, centred one under the other, shrunk if needed to fit
// `box`, and never drawn larger than `largest` of the font's size.
// Coordinates are those of the painter. `scale`, when given, receives the
// share of the font's size the lines were shrunk to (1 when they fit).
QList<QPainterPath> fitText(const QRectF& box, const QStringList& lines, const QFont& font,
                            qreal lineSpacing = 1.0, qreal* scale = nullptr, qreal largest = 1.0);

// How flame lettering of `lines` lands in `box`: the share of `pixelSize` it
// is drawn at and every pixel its ink reaches, outline and shadow included.
struct LetteringFit {
    qreal scale;
    QRectF ink;
};
LetteringFit fitFlameText(const QRectF& box, const QStringList& lines, qreal pixelSize, qreal lineSpacing = 0.95);

// Flame lettering: each line filled from the top to the bottom with the
// palette's flame (yellow through orange to red), with a dark outline and a
// soft drop shadow.
void flameText(QPainter& p, const Palette::Lettering& colours, const QRectF& box, const QStringList& lines, qreal pixelSize,
               qreal lineSpacing = 0.95, qreal largest = 1.0);

// A ball lit from the upper left: the light colour at the highlight, the base
// over most of it and the dark one at the rim, with a small specular spot.
void shadedBall(QPainter& p, const QPointF& centre, qreal radius, const BallColours& colours);

// A letter filled with `fill`, outlined in `outline`, centred on `centre`
// and `height` pixels tall.
void letter(QPainter& p, const QPointF& centre, qreal height, const QString& text, const QBrush& fill,
            const QColor& outline, qreal outlineWidth);

// A burst: `count` short radial dashes between two radii.
void dashRing(QPainter& p, const QPointF& centre, qreal inner, qreal outer, int count, const QColor& colour,
              qreal width);

// A band of metal-blue around a rounded shape: `outer` filled with a bevel
// gradient and `inner` cut back out to `ground`.
void blueRim(QPainter& p, const Palette::Rim& colours, const QPainterPath& outer, const QPainterPath& inner, const QColor& ground);

// Where the oval push button drawn into `rect` puts its lettering.
QRectF ovalTextBox(const QRectF& rect);

// The oval push button of the main window (100 x 70), drawn into `rect`.
void ovalButton(QPainter& p, const Palette& palette, const QRectF& rect, const QStringList& lines, qreal pixelSize, qreal largest = 1.0);

// A small rounded plate for the word buttons, with a blue rim.
void plate(QPainter& p, const Palette::Plate& colours, const QRectF& rect);

} // namespace zandore::art
