/*
 * Paints lettering, balls, rims and buttons with QPainter. Flame text goes through fitText, which
 * turns lines into glyph outlines placed in a box; flameText paints those outlines, and
 * fitFlameText measures them with the same font and outline width. ovalButton paints its layers
 * first and then hands its inner box to flameText. The painting functions restore the painter's
 * state when they end, whereas prepare changes it for good and so comes before them.
 */
#include "art/painting.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>

namespace zandore::art {

QImage canvas(int width, int height, const QColor& ground)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(ground.alpha() == 0 ? QColor(Qt::transparent) : ground);
    return image;
}

void prepare(QPainter& p)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

void setStops(QGradient& gradient, const QGradientStops& stops)
{
    // setColorAt replaces a stop at the same position and adds one elsewhere, so stops already on
    // the gradient at other positions stay.
    for (const auto& [at, colour] : stops)
        gradient.setColorAt(at, colour);
}

QFont letteringFont(qreal pixelSize, bool bold)
{
    QFont f(QStringLiteral("Comic Neue"));
    // QFont takes whole pixel sizes above 0, so 12.6 becomes 13 and 0.3 becomes 1.
    f.setPixelSize(std::max(1, qRound(pixelSize)));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QList<QPainterPath> fitText(const QRectF& box, const QStringList& lines, const QFont& font, qreal lineSpacing,
                            qreal* scaleOut, qreal largest)
{
    const QFontMetricsF fm(font);
    const qreal step = fm.height() * lineSpacing;
    QList<QPainterPath> paths;
    QRectF all;
    for (int i = 0; i < lines.size(); ++i) {
        QPainterPath path;
        path.addText(0, 0, font, lines[i]);
        const QRectF r = path.boundingRect();
        // centre each line horizontally on 0, stack them by the line step
        path.translate(-r.center().x(), i * step);
        paths.append(path);
        all = all.isNull() ? path.boundingRect() : all.united(path.boundingRect());
    }
    // One factor for both directions keeps the letters' proportions, and the tightest limit wins:
    // ink of 160 x 20 in a box of 80 x 30 gives min(1, 0.5, 1.5) = 0.5.
    const qreal scale = std::min({largest, box.width() / all.width(), box.height() / all.height()});
    if (scaleOut)
        *scaleOut = scale;
    // The steps act on a point in reverse order: the ink's centre moves to the origin, is scaled
    // there, then moves to the centre of the box.
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-all.center().x(), -all.center().y());
    for (QPainterPath& path : paths)
        path = t.map(path);
    return paths;
}

namespace {

// The width of the flame lettering's outline for lines as fitted.
qreal outlineWidth(const QList<QPainterPath>& paths)
{
    qreal height = 0;
    for (const QPainterPath& path : paths)
        height = std::max(height, path.boundingRect().height());
    // The tallest line decides for all of them, measured after scaling: 20 pixels give 2.2, while
    // 10 would give 1.1 and is raised to 1.3.
    return std::clamp(height * 0.11, 1.3, 3.0);
}

} // namespace

LetteringFit fitFlameText(const QRectF& box, const QStringList& lines, qreal pixelSize, qreal lineSpacing)
{
    qreal scale = 1;
    // Fitted with the default largest of 1, so the result matches flameText only when that is
    // called with the same largest and line spacing.
    const QList<QPainterPath> paths = fitText(box, lines, letteringFont(pixelSize), lineSpacing, &scale);
    const qreal outline = outlineWidth(paths);
    QRectF ink;
    for (const QPainterPath& path : paths) {
        // the stroke reaches half its width beyond the letters; the shadow
        // is the letters' fill moved down and right
        const QRectF letters = path.boundingRect();
        // The stroke sets the left and top limits, the shadow the right and bottom: an outline of
        // 2 reaches 1 to the left and up, but the shadow 1.2 to the right and 1.6 down.
        ink = ink.united(letters.adjusted(-outline / 2, -outline / 2, outline / 2, outline / 2))
                  .united(letters.translated(outline * 0.6, outline * 0.8));
    }
    return {scale, ink};
}

void flameText(QPainter& p, const Palette::Lettering& colours, const QRectF& box, const QStringList& lines,
               qreal pixelSize, qreal lineSpacing, qreal largest)
{
    const QList<QPainterPath> paths = fitText(box, lines, letteringFont(pixelSize), lineSpacing, nullptr, largest);
    const qreal outline = outlineWidth(paths);

    // Each layer is finished for all lines before the next begins, so the shadow or outline of one
    // line cannot cover the fill of its neighbour. The fill also hides the inner half of the
    // stroke.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colours.shadow);
    for (const QPainterPath& path : paths)
        p.drawPath(path.translated(outline * 0.6, outline * 0.8));
    const QPen pen(colours.outline, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setBrush(Qt::NoBrush);
    for (const QPainterPath& path : paths)
        p.strokePath(path, pen);
    p.setPen(Qt::NoPen);
    for (const QPainterPath& path : paths) {
        const QRectF r = path.boundingRect();
        // The gradient spans this line's own ink, so every line runs through the whole flame.
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        setStops(g, colours.fill);
        p.setBrush(g);
        p.drawPath(path);
    }
    p.restore();
}

void shadedBall(QPainter& p, const QPointF& centre, qreal radius, const BallColours& colours)
{
    p.save();
    p.setPen(Qt::NoPen);
    // shadow falls to the lower right, inside the ball's own square
    QRadialGradient shadow(centre + QPointF(radius * 0.06, radius * 0.08), radius * 1.02);
    // Even darkness up to 0.9 of the shadow's radius, then a fade to nothing at its edge. The
    // lowest point lies 0.08 + 1.02 = 1.1 radii below the ball's centre.
    shadow.setColorAt(0.9, QColor(0, 0, 0, 90));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(shadow);
    p.drawEllipse(centre + QPointF(radius * 0.06, radius * 0.08), radius * 1.02, radius * 1.02);

    // About 0.53 radii from the centre, so inside the ball. The body gradient and the white spot
    // share this point, and the spot, 0.32 radii wide from its middle, ends at about 0.85 and
    // stays on the ball.
    const QPointF focal = centre + QPointF(-radius * 0.35, -radius * 0.4);
    QRadialGradient body(centre, radius, focal);
    body.setColorAt(0.0, colours.light);
    body.setColorAt(0.55, colours.base);
    body.setColorAt(1.0, colours.dark);
    p.setBrush(body);
    p.drawEllipse(centre, radius, radius);

    QRadialGradient spot(focal, radius * 0.32);
    spot.setColorAt(0.0, QColor(255, 255, 255, 230));
    spot.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(spot);
    p.drawEllipse(focal, radius * 0.32, radius * 0.32);

    // a faint bounce light along the lower rim gives the ball its roundness
    p.setBrush(Qt::NoBrush);
    QPen rim(QColor(255, 255, 255, 50), radius * 0.08);
    p.setPen(rim);
    // Angles are in sixteenths of a degree, counterclockwise from three o'clock, so this runs from
    // 200 to 340 degrees, centred on the bottom.
    p.drawArc(QRectF(centre.x() - radius * 0.86, centre.y() - radius * 0.86, radius * 1.72, radius * 1.72),
              200 * 16, 140 * 16);
    p.restore();
}

void letter(QPainter& p, const QPointF& centre, qreal height, const QString& text, const QBrush& fill,
            const QColor& outline, qreal outlineWidth)
{
    QFont f(QStringLiteral("Liberation Sans"));
    // Any size would do, as the path is scaled by its ink height: ink 72 tall asked to be 18 gives
    // s = 0.25.
    f.setPixelSize(100);
    f.setBold(true);
    QPainterPath path;
    path.addText(0, 0, f, text);
    const QRectF r = path.boundingRect();
    const qreal s = height / r.height();
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(s, s);
    t.translate(-r.center().x(), -r.center().y());
    path = t.map(path);
    p.save();
    // Stroked after scaling, so outlineWidth is in the painter's units. The fill then covers the
    // inner half, and the outline adds to the height asked for.
    p.strokePath(path, QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(path, fill);
    p.restore();
}

void dashRing(QPainter& p, const QPointF& centre, qreal inner, qreal outer, int count, const QColor& colour,
              qreal width)
{
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < count; ++k) {
        // The half step turns the ring off the axis: four dashes lie at 45, 135, 225 and 315
        // degrees. A count of 0 draws nothing.
        const qreal a = 2 * M_PI * k / count + M_PI / count;
        const QPointF d(qCos(a), qSin(a));
        p.drawLine(centre + d * inner, centre + d * outer);
    }
    p.restore();
}

void blueRim(QPainter& p, const Palette::Rim& colours, const QPainterPath& outer, const QPainterPath& inner, const QColor& ground)
{
    const QRectF r = outer.boundingRect();
    p.save();
    p.setPen(Qt::NoPen);
    QLinearGradient bevel(r.topLeft(), r.bottomRight());
    setStops(bevel, colours.bevel);
    p.setBrush(bevel);
    p.drawPath(outer);
    // a thin dark edge outside and a lit lip inside make the rim stand up
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colours.edge, 1.0));
    p.drawPath(outer);
    p.setPen(QPen(colours.lipLight, 1.2));
    p.drawPath(inner.translated(0.6, 0.6));
    p.setPen(QPen(colours.lipDark, 1.2));
    p.drawPath(inner.translated(-0.4, -0.4));
    p.setPen(Qt::NoPen);
    // The ground goes on last because it covers the bevel's middle and the inward part of both
    // lips. What remains of the light lip lies mainly at the lower right, of the dark one at the
    // upper left.
    p.setBrush(ground);
    p.drawPath(inner);
    p.restore();
}

namespace {

// The wider right and bottom margins leave room for the shadow, which ovalButton moves by 1.2 and
// 2. A rect of 100 x 70 gives an outer oval of 96 x 65, a face of 88 x 57 and a text box of 74 x
// 47.
QRectF ovalOuter(const QRectF& rect) { return rect.adjusted(2, 2, -2, -3); }
QRectF ovalFace(const QRectF& rect) { return ovalOuter(rect).adjusted(4, 4, -4, -4); }

} // namespace

QRectF ovalTextBox(const QRectF& rect) { return ovalFace(rect).adjusted(7, 5, -7, -5); }

void ovalButton(QPainter& p, const Palette& palette, const QRectF& rect, const QStringList& lines, qreal pixelSize, qreal largest)
{
    const Palette::Oval& colours = palette.oval;
    const QRectF outer = ovalOuter(rect);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colours.shadow);
    p.drawEllipse(outer.translated(1.2, 2.0));

    QLinearGradient ring(outer.topLeft(), outer.bottomLeft());
    setStops(ring, colours.ring);
    p.setBrush(ring);
    p.setPen(QPen(colours.ringEdge, 1.0));
    p.drawEllipse(outer);

    const QRectF face = ovalFace(rect);
    QRadialGradient dome(QPointF(face.center().x(), face.top() + face.height() * 0.3), face.width() * 0.6);
    setStops(dome, colours.dome);
    p.setBrush(dome);
    p.setPen(QPen(colours.domeEdge, 1.0));
    p.drawEllipse(face);

    // the gloss on the upper half of the dome
    const QRectF gloss(face.left() + face.width() * 0.14, face.top() + 1.5, face.width() * 0.72,
                       face.height() * 0.42);
    QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
    shine.setColorAt(0.0, colours.gloss);
    // The same colour at alpha 0, so only the opacity changes down the gloss. A palette whose
    // gloss is fully transparent gets no shine at all.
    QColor clear = colours.gloss;
    clear.setAlpha(0);
    shine.setColorAt(1.0, clear);
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(gloss);
    p.restore();

    // Drawn after the gloss so that the shine never lies over the words. The spacing equals
    // fitFlameText's default, which lets that function measure this lettering in ovalTextBox.
    flameText(p, palette.lettering, ovalTextBox(rect), lines, pixelSize, 0.95, largest);
}

void plate(QPainter& p, const Palette::Plate& colours, const QRectF& rect)
{
    // The shadow's shift of 0.8 and 1.2 stays inside the 1.5 margin. A rect of 90 x 30 leaves 87.5
    // x 27.5 and a corner radius of 11.
    const QRectF r = rect.adjusted(1, 1, -1.5, -1.5);
    const qreal radius = r.height() * 0.4;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colours.shadow);
    p.drawRoundedRect(r.translated(0.8, 1.2), radius, radius);
    QLinearGradient rim(r.topLeft(), r.bottomLeft());
    setStops(rim, colours.rim);
    p.setBrush(rim);
    p.setPen(QPen(colours.edge, 0.8));
    p.drawRoundedRect(r, radius, radius);
    const QRectF face = r.adjusted(2.2, 2.2, -2.2, -2.2);
    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    setStops(fill, colours.face);
    p.setBrush(fill);
    p.setPen(Qt::NoPen);
    // The face sits 2.2 inside the rim, so its corners need a smaller radius to keep the band
    // about even around them.
    p.drawRoundedRect(face, radius - 2, radius - 2);
    p.restore();
}

} // namespace zandore::art
