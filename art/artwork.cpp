#include "art/artwork.h"

#include "art/painting.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace zandore::art {

namespace {

// Where the window puts things on these pictures, in pixels.
constexpr int kCell = 40;          // a board cell and a ball
constexpr int kBoardLeft = 24;     // first cell column on the board
constexpr int kUpperTop = 20;      // first row of numbers 1-40
constexpr int kLowerTop = 262;     // first row of numbers 41-80
constexpr int kFluteLeft = 13;     // flute 1's first pixel
constexpr int kFlutePitch = 51;    // one flute to the next
constexpr int kFluteWidth = 42;
constexpr int kFluteTop = 13;
constexpr int kFluteBottom = 455;  // last pixel row of a channel

const QPointF kBallCentre(20, 20);
constexpr qreal kBallRadius = 18.3;

// The gold of the game's mark, which no colour scheme changes.
const BallColours kIconGold{QColor(255, 255, 215), QColor(245, 185, 15), QColor(140, 80, 0)};

using Painter = std::function<void(QPainter&, int width, int height)>;

// A picture as a size in pixels, a ground and the strokes that draw it, so
// the same strokes can be laid down at any scale.
struct Recipe {
    int width;
    int height;
    QColor ground;
    Painter body;
};

QImage render(const Recipe& r, QSize device)
{
    if (device.isEmpty())
        return {};
    QImage image = canvas(device.width(), device.height(), r.ground);
    QPainter p(&image);
    prepare(p);
    p.scale(qreal(image.width()) / r.width, qreal(image.height()) / r.height);
    r.body(p, r.width, r.height);
    p.end();
    // Pictures on a solid ground carry no alpha channel.
    if (r.ground.alpha() == 255)
        return image.convertToFormat(QImage::Format_RGB32);
    return image;
}

// --- balls ---------------------------------------------------------------

Recipe ball(const Palette& palette, const BallColours& colours)
{
    return Recipe{kCell, kCell, palette.ground,
                 [=](QPainter& p, int, int) { shadedBall(p, kBallCentre, kBallRadius, colours); }};
}

Recipe wildBall(const Palette& palette, const WildColours& colours)
{
    return Recipe{kCell, kCell, palette.ground, [=](QPainter& p, int, int) {
        shadedBall(p, kBallCentre, kBallRadius, colours.ball);
        letter(p, kBallCentre + QPointF(0, 0.5), 19, QStringLiteral("W"), colours.letter, colours.letterEdge, 2.0);
    }};
}

Recipe flatDisc(const Palette& palette)
{
    const Palette::Balls& c = palette.balls;
    return Recipe{kCell, kCell, palette.ground, [=](QPainter& p, int, int) {
        p.setPen(QPen(c.markEdge, 1.2));
        p.setBrush(c.markFill);
        p.drawEllipse(kBallCentre, kBallRadius, kBallRadius);
        p.setPen(QPen(c.markRing, 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(kBallCentre, kBallRadius - 1.8, kBallRadius - 1.8);
    }};
}

// The shape that tells a ball apart where the palette marks them.
enum class Mark { Ring, Plus, Cross };

// A small dark disc in the ball's lower right corner, clear of the number
// drawn over its upper middle, with a ring, a plus or a cross in it.
void mark(QPainter& p, const Palette::Balls& c, Mark m)
{
    p.save();
    const QPointF centre(32.5, 32.5);
    constexpr qreal radius = 7;
    p.setPen(QPen(c.markLight, 1.2));
    p.setBrush(c.markInk);
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(c.markLight, 2.2, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    if (m == Mark::Ring) {
        p.drawEllipse(centre, 3.4, 3.4);
    } else if (m == Mark::Plus) {
        constexpr qreal arm = 4.2;
        p.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
        p.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
    } else {
        constexpr qreal arm = 3.2;
        p.drawLine(centre - QPointF(arm, arm), centre + QPointF(arm, arm));
        p.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
    }
    p.restore();
}

Recipe marked(Recipe r, const Palette& palette, Mark m)
{
    if (!palette.balls.marked)
        return r;
    r.body = [body = std::move(r.body), c = palette.balls, m](QPainter& p, int w, int h) {
        body(p, w, h);
        mark(p, c, m);
    };
    return r;
}

Recipe burst(const QColor& ground, const QColor& dashes)
{
    return Recipe{kCell, kCell, ground,
                 [=](QPainter& p, int, int) { dashRing(p, kBallCentre, 9.5, 16.5, 12, dashes, 2.4); }};
}

// --- lettering -----------------------------------------------------------

// Where a picture's lettering goes, in the picture's own pixels, and the size
// it is designed at; longer words are shrunk to the box.
struct Lettering {
    QRectF box;
    qreal pixelSize;
    qreal lineSpacing = 0.95;
};

// A picture that carries words: the words of the English table, one entry a
// line, its English width, where the words go on a picture of a given width,
// and the strokes that draw it that wide with any words, at no more than a
// share of their design size (1, or less to match the smaller lettering of
// its row), in a palette's colours.
struct WordPicture {
    QStringList english;
    int width;
    std::function<Lettering(int width)> lettering;
    std::function<Recipe(const QStringList& lines, int width, qreal share, const Palette& palette)> recipe;
};

WordPicture word(int width, int height, const QStringList& english, qreal pixelSize)
{
    auto lettering = [=](int w) { return Lettering{QRectF(2, 1, w - 4, height - 3), pixelSize}; };
    return {english, width, lettering, [=](const QStringList& lines, int w, qreal share, const Palette& palette) {
        const Lettering l = lettering(w);
        return Recipe{w, height, palette.ground, [=, c = palette.lettering](QPainter& p, int, int) {
            flameText(p, c, l.box, lines, l.pixelSize, l.lineSpacing, share);
        }};
    }};
}

void star(QPainter& p, const Palette& palette, const QPointF& centre, qreal radius)
{
    QPainterPath path;
    for (int k = 0; k < 10; ++k) {
        const qreal a = -M_PI / 2 + k * M_PI / 5;
        const qreal r = k % 2 ? radius * 0.45 : radius;
        const QPointF pt = centre + QPointF(std::cos(a), std::sin(a)) * r;
        k ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    QRadialGradient g(centre - QPointF(radius * 0.2, radius * 0.3), radius);
    setStops(g, palette.star);
    p.save();
    p.setPen(QPen(palette.starEdge, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(path);
    p.restore();
}

// The board's middle strip; the window clips its last pixel column.
WordPicture banner()
{
    constexpr int width = 443, height = 35;
    auto lettering = [=](int w) { return Lettering{QRectF(60, 1, w - 121, height - 3), 30}; };
    return {{QStringLiteral("SELECT 3 TO 10 SPOTS")}, width, lettering,
            [=](const QStringList& lines, int w, qreal share, const Palette& palette) {
        const Lettering l = lettering(w);
        return Recipe{w, height, palette.ground, [=](QPainter& p, int w, int h) {
            flameText(p, palette.lettering, l.box, lines, l.pixelSize, l.lineSpacing, share);
            for (qreal x : {30.0, 48.0, w - 49.0, w - 31.0})
                star(p, palette, QPointF(x, h / 2.0 - 0.5), x == 30.0 || x == w - 31.0 ? 9.0 : 6.0);
        }};
    }};
}

WordPicture wordButton(int width, int height, const QString& english)
{
    auto lettering = [=](int w) { return Lettering{QRectF(7, 4, w - 14, height - 8.5), 22}; };
    return {{english}, width, lettering, [=](const QStringList& lines, int w, qreal share, const Palette& palette) {
        const Lettering l = lettering(w);
        return Recipe{w, height, palette.ground, [=](QPainter& p, int w, int h) {
            plate(p, palette.plate, QRectF(0, 0, w, h));
            flameText(p, palette.lettering, l.box, lines, l.pixelSize, l.lineSpacing, share);
        }};
    }};
}

WordPicture oval(const QStringList& english, qreal pixelSize)
{
    constexpr int width = 100, height = 70;
    auto lettering = [=](int w) { return Lettering{ovalTextBox(QRectF(0, 0, w, height)), pixelSize}; };
    return {english, width, lettering, [=](const QStringList& lines, int w, qreal share, const Palette& palette) {
        return Recipe{w, height, palette.ground, [=](QPainter& p, int, int) {
            ovalButton(p, palette, QRectF(0, 0, w, height), lines, pixelSize, share);
        }};
    }};
}

// Shown 3 px up and left of the button and behind it, so only a thin
// yellow border is seen around the button when it flashes.
WordPicture extraBack()
{
    constexpr qreal inset = 2.5;
    constexpr int width = 105, height = 75;
    // the button it flashes behind is 5 px narrower and lower
    auto button = [](int w) { return QRectF(0, 0, w - 5, height - 5); };
    auto lettering = [=](int w) { return Lettering{ovalTextBox(button(w)).translated(inset, inset), 22}; };
    return {{QStringLiteral("EXTRA"), QStringLiteral("BALLS")}, width, lettering,
            [=](const QStringList& lines, int w, qreal share, const Palette& palette) {
        return Recipe{w, height, palette.ground, [=](QPainter& p, int w, int h) {
            QLinearGradient g(0, 0, 0, h);
            setStops(g, palette.flash);
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawRoundedRect(QRectF(0, 0, w, h), 5, 5);
            p.fillRect(button(w).translated(inset, inset), palette.ground);
            p.translate(inset, inset);
            ovalButton(p, palette, button(w), lines, 22, share);
        }};
    }};
}

// --- the board, the tube and the flutes ----------------------------------

QPainterPath rounded(const QRectF& r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

Recipe board(const Palette& palette)
{
    return Recipe{442, 439, palette.ground, [=](QPainter& p, int, int) {
        const int right = kBoardLeft + 10 * kCell;
        for (int top : {kUpperTop, kLowerTop}) {
            const int bottom = top + 4 * kCell;
            // 7 px of purple between the cells and the rim, then 8 px of rim
            const QRectF inner(kBoardLeft - 7, top - 7, right - kBoardLeft + 14, bottom - top + 14);
            blueRim(p, palette.rim, rounded(inner.adjusted(-8, -8, 8, 8), 14), rounded(inner, 8), palette.ground);
            // gold studs at the corners of the rim
            for (const QPointF& c : {inner.topLeft() + QPointF(-3, -3), inner.topRight() + QPointF(3, -3),
                                     inner.bottomLeft() + QPointF(-3, 3), inner.bottomRight() + QPointF(3, 3)})
                shadedBall(p, c, 2.6, palette.gold);
        }
    }};
}

Recipe tube(const Palette& palette)
{
    return Recipe{72, 470, palette.ground, [=](QPainter& p, int, int) {
        const QRectF outer(5, 3, 62, 464), inner(11, 9, 50, 452);
        blueRim(p, palette.rim, rounded(outer, 31), rounded(inner, 25), palette.ground);
        // glassy streaks down the rim and along the inside wall, clear of
        // the balls that stand at x 16..56
        p.setPen(Qt::NoPen);
        QLinearGradient streak(0, outer.top(), 0, outer.bottom());
        streak.setColorAt(0.0, QColor(255, 255, 255, 0));
        streak.setColorAt(0.15, QColor(255, 255, 255, 150));
        streak.setColorAt(0.85, QColor(255, 255, 255, 110));
        streak.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setBrush(streak);
        p.drawRoundedRect(QRectF(6.8, 40, 2.2, 390), 1.1, 1.1);
        QLinearGradient wall(0, inner.top(), 0, inner.bottom());
        wall.setColorAt(0.0, QColor(255, 255, 255, 0));
        wall.setColorAt(0.2, QColor(255, 200, 255, 70));
        wall.setColorAt(0.8, QColor(255, 200, 255, 50));
        wall.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setBrush(wall);
        p.drawRoundedRect(QRectF(12.3, 36, 2.0, 400), 1.0, 1.0);
    }};
}

Recipe flutes(const Palette& palette, int lit)
{
    return Recipe{526, 467, palette.ground, [=](QPainter& p, int w, int h) {
        const Palette::Frame& colours = palette.frame;
        const QRectF all(0, 0, w, h);
        QLinearGradient frame(all.topLeft(), all.bottomRight());
        setStops(frame, colours.face);
        p.fillRect(all, frame);
        // the outer edge: lit along the top and left, shaded bottom and right
        p.setPen(QPen(colours.lit, 1.0));
        p.drawLine(QPointF(0.5, 0.5), QPointF(w - 1, 0.5));
        p.drawLine(QPointF(0.5, 0.5), QPointF(0.5, h - 1));
        p.setPen(QPen(colours.shade, 1.0));
        p.drawLine(QPointF(0.5, h - 0.5), QPointF(w - 0.5, h - 0.5));
        p.drawLine(QPointF(w - 0.5, 0.5), QPointF(w - 0.5, h - 0.5));

        const qreal top = kFluteTop, height = kFluteBottom - kFluteTop + 1;
        // the bars between the flutes, shaded like round rods
        for (int f = 1; f < 10; ++f) {
            const qreal x = kFluteLeft + kFlutePitch * (f - 1) + kFluteWidth;
            const qreal bar = kFlutePitch - kFluteWidth;
            QLinearGradient rod(x, 0, x + bar, 0);
            setStops(rod, colours.rods);
            p.fillRect(QRectF(x, top - 4, bar, height + 8), rod);
        }
        for (int f = 1; f <= 10; ++f) {
            const QRectF channel(kFluteLeft + kFlutePitch * (f - 1), top, kFluteWidth, height);
            // a dark groove just outside the channel, so it looks sunk in
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(colours.groove, 2.0));
            // small radii, so the channel stays square round the lowest ball
            p.drawRoundedRect(channel.adjusted(-1, -1, 1, 1), 5, 5);
            p.setPen(Qt::NoPen);
            p.setBrush(f <= lit ? palette.ground : palette.darkGround);
            p.drawRoundedRect(channel, 4, 4);
        }
        // gold rivets along the frame, one above and below every bar
        auto rivet = [&](qreal x, qreal y) {
            shadedBall(p, QPointF(x, y), 2.8, palette.gold);
        };
        for (int f = 0; f <= 10; ++f) {
            const qreal x = f == 0    ? 6.5
                            : f == 10 ? w - 10.0
                                      : kFluteLeft + kFlutePitch * (f - 1) + kFluteWidth + 4.5;
            rivet(x, 6.5);
            rivet(x, h - 6);
        }
    }};
}

// --- icons and the options window ----------------------------------------

Recipe icon()
{
    return Recipe{30, 30, Qt::transparent, [](QPainter& p, int, int) {
        shadedBall(p, QPointF(14.6, 14.6), 14.0, kIconGold);
        // a W split down the middle: blue on the left, red on the right
        QLinearGradient split(14.5, 0, 15.5, 0);
        split.setColorAt(0.0, QColor(0, 40, 235));
        split.setColorAt(0.5, QColor(0, 40, 235));
        split.setColorAt(0.501, QColor(225, 0, 0));
        split.setColorAt(1.0, QColor(225, 0, 0));
        letter(p, QPointF(14.8, 15.2), 14, QStringLiteral("W"), split, QColor(255, 255, 255), 1.6);
    }};
}

Recipe aboutIcon(const Palette& palette)
{
    return Recipe{32, 32, palette.dialogGround, [](QPainter& p, int, int) {
        // a keno ticket with a few spots marked, and a ball rolling off it
        const QRectF card(2.5, 3.5, 20, 23);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 140, 90));
        p.drawRoundedRect(card.translated(1, 1.3), 2.5, 2.5);
        p.setPen(QPen(QColor(0, 0, 170), 1.0));
        p.setBrush(QColor(255, 255, 245));
        p.drawRoundedRect(card, 2.5, 2.5);
        p.fillRect(QRectF(3, 4, 19, 4), QColor(200, 0, 0));
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                const bool marked = (r == 0 && c == 2) || (r == 1 && c == 0) || (r == 2 && c == 3) ||
                                    (r == 3 && c == 1);
                p.setPen(QPen(QColor(120, 120, 170), 0.8));
                p.setBrush(marked ? QColor(220, 0, 0) : QColor(255, 255, 255));
                p.drawEllipse(QPointF(6.5 + 4.1 * c, 11.5 + 4.1 * r), 1.6, 1.6);
            }
        shadedBall(p, QPointF(23.5, 22.5), 7.6, kIconGold);
        letter(p, QPointF(23.5, 22.8), 7.5, QStringLiteral("Z"), QColor(128, 0, 128), QColor(255, 255, 255), 1.2);
    }};
}

void note(QPainter& p, const QPointF& centre, qreal angle, const QColor& paper, const QColor& ink)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF r(-21, -11.5, 42, 23);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRect(r.translated(1, 1.4));
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, paper.lighter(125));
    g.setColorAt(1.0, paper.darker(115));
    p.setBrush(g);
    p.setPen(QPen(ink, 0.8));
    p.drawRect(r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 0.6));
    p.drawRect(r.adjusted(2, 2, -2, -2));
    // the portrait medallion and the corner values
    p.setBrush(paper.lighter(140));
    p.setPen(QPen(ink, 0.7));
    p.drawEllipse(QPointF(0, 0), 7, 7.5);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(0, -1.8), 2.2, 2.4);
    p.drawChord(QRectF(-4.2, 0.8, 8.4, 7.5), 0, 180 * 16);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(6);
    f.setBold(true);
    p.setFont(f);
    p.setPen(ink);
    p.drawText(QRectF(-19, -10, 10, 7), Qt::AlignCenter, QStringLiteral("50"));
    p.drawText(QRectF(9, 3, 10, 7), Qt::AlignCenter, QStringLiteral("50"));
    p.restore();
}

Recipe banknote()
{
    return Recipe{50, 50, Qt::transparent, [](QPainter& p, int, int) {
        note(p, QPointF(25, 21), -16, QColor(140, 190, 130), QColor(20, 80, 40));
        note(p, QPointF(25, 29), 8, QColor(150, 205, 140), QColor(15, 75, 35));
    }};
}

WordPicture fastMoney()
{
    constexpr int width = 100, height = 40;
    auto lettering = [=](int w) { return Lettering{QRectF(8, 3.5, w - 16, height - 8), 20, 0.8}; };
    return {{QStringLiteral("FAST"), QStringLiteral("MONEY")}, width, lettering,
            [=](const QStringList& lines, int w, qreal share, const Palette& palette) {
        const Lettering l = lettering(w);
        return Recipe{w, height, Qt::transparent, [=](QPainter& p, int w, int h) {
            plate(p, palette.plate, QRectF(0, 0, w, h));
            flameText(p, palette.lettering, l.box, lines, l.pixelSize, l.lineSpacing, share);
        }};
    }};
}

const std::map<QString, WordPicture>& wordPictures()
{
    static const std::map<QString, WordPicture> m{
        {"fastmoney", fastMoney()},
        {"extraballs", oval({QStringLiteral("EXTRA"), QStringLiteral("BALLS")}, 22)},
        {"extraback", extraBack()},
        {"coins", oval({QStringLiteral("COINS")}, 24)},
        {"erase", oval({QStringLiteral("ERASE")}, 24)},
        {"autoselect", oval({QStringLiteral("AUTO"), QStringLiteral("SELECT")}, 22)},
        {"goodluck", word(200, 30, {QStringLiteral("GOOD LUCK")}, 26)},
        {"bet", word(60, 30, {QStringLiteral("BET")}, 26)},
        {"win", word(80, 30, {QStringLiteral("WIN")}, 26)},
        {"credit", word(110, 30, {QStringLiteral("CREDIT")}, 26)},
        {"luckyballs", word(92, 52, {QStringLiteral("LUCKY"), QStringLiteral("BALLS")}, 24)},
        {"banner", banner()},
        {"play1", wordButton(90, 30, QStringLiteral("PLAY 1"))},
        {"play3", wordButton(80, 30, QStringLiteral("PLAY 3"))},
        {"play5", wordButton(90, 30, QStringLiteral("PLAY 5"))},
        {"play10", wordButton(90, 30, QStringLiteral("PLAY 10"))},
        {"bet1", wordButton(80, 30, QStringLiteral("BET 1"))},
        {"bet2", wordButton(80, 30, QStringLiteral("BET 2"))},
        {"bet5", wordButton(80, 30, QStringLiteral("BET 5"))},
        {"bet10", wordButton(90, 30, QStringLiteral("BET 10"))},
    };
    return m;
}

using Makers = std::map<QString, std::function<Recipe(const Palette&)>>;

// The balls that fall into the flutes are the ball pictures on a see-through
// ground: a flute may be dark where a ball lands, and keying out the purple at
// run time would leave the blended rim of every ball behind.
Makers withDropBalls(Makers m)
{
    for (int i = 1; i <= 7; ++i) {
        const auto ball = m.at(QStringLiteral("ball%1").arg(i));
        m[QStringLiteral("dropball%1").arg(i)] = [ball, i](const Palette& palette) {
            Recipe r = ball(palette);
            r.ground = Qt::transparent;
            // In a flute a white ball that stays is a hit, and the yellow
            // one an extra ball; in the spot column the yellow one is a spot
            // still missing.
            if (i == 1)
                return marked(std::move(r), palette, Mark::Ring);
            if (i == 4)
                return marked(std::move(r), palette, Mark::Plus);
            return r;
        };
    }
    m[QStringLiteral("ball4")] = [ball = m.at(QStringLiteral("ball4"))](const Palette& palette) {
        return marked(ball(palette), palette, Mark::Cross);
    };
    return m;
}

const Makers& makers()
{
    using P = const Palette&;
    static const Makers m = withDropBalls({
        {"icon", [](P) { return icon(); }},
        {"abouticon", aboutIcon},
        {"banknote", [](P) { return banknote(); }},
        {"board", board},
        {"tube", tube},
        {"flutes1", [](P p) { return flutes(p, 10); }},
        {"flutes2", [](P p) { return flutes(p, 1); }},
        {"flutes3", [](P p) { return flutes(p, 3); }},
        {"flutes4", [](P p) { return flutes(p, 5); }},
        {"ball1", [](P p) { return ball(p, p.balls.drawn); }},
        {"ball2", flatDisc},
        {"ball3", [](P p) { return wildBall(p, p.balls.wild); }},
        {"ball4", [](P p) { return ball(p, p.balls.extra); }},
        {"ball5", [](P p) { return burst(p.ground, p.balls.hitDashes); }},
        {"ball6", [](P p) { return ball(p, p.balls.unplayed); }},
        {"ball7", [](P p) { return wildBall(p, p.balls.unplayedWild); }},
        {"nohitwhite", [](P p) { return burst(p.ground, p.balls.missDashes); }},
        {"nohitblack", [](P p) { return burst(p.darkGround, p.balls.missDashes); }},
        {"nohit", [](P p) { return burst(p.ground, p.balls.hitDashes); }},
    });
    return m;
}

// The strokes of `picture`, or nothing for a name the art does not know.
std::optional<Recipe> recipeOf(const Picture& picture, const Palette& palette)
{
    const auto& words = wordPictures();
    if (const auto w = words.find(picture.name); w != words.end()) {
        const WordPicture& word = w->second;
        return word.recipe(picture.lines.isEmpty() ? word.english : picture.lines,
                           picture.width ? picture.width : word.width, picture.share, palette);
    }
    const auto& m = makers();
    if (const auto it = m.find(picture.name); it != m.end())
        return it->second(palette);
    return std::nullopt;
}

// Whether flame lettering of `lines` as `l` places it, drawn alone on a
// `layout`-sized picture at `scale`, leaves ink outside the picture's
// device pixels: drawn on a larger see-through canvas, every pixel beyond
// the picture's own must stay clear.
bool inkOutside(const Lettering& l, const QStringList& lines, QSize layout, qreal scale)
{
    const QSize device(qRound(layout.width() * scale), qRound(layout.height() * scale));
    const int margin = qCeil(4 * scale) + 2;
    QImage image(device + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QRect inside(QPoint(margin, margin), device);
    QPainter p(&image);
    prepare(p);
    // only the pixels around the picture are of interest
    p.setClipRegion(QRegion(image.rect()).subtracted(inside));
    p.translate(margin, margin);
    p.scale(qreal(device.width()) / layout.width(), qreal(device.height()) / layout.height());
    flameText(p, Palette().lettering, l.box, lines, l.pixelSize, l.lineSpacing);
    p.end();
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const bool across = y >= inside.top() && y <= inside.bottom();
        for (int x = 0; x < width; x = across && x == inside.left() ? inside.right() + 1 : x + 1)
            if (qAlpha(row[x]))
                return true;
    }
    return false;
}

} // namespace

Palette highContrastPalette()
{
    Palette p;
    // A deep purple that keeps the table's colour; unplayed flutes black.
    p.ground = QColor(40, 0, 48);
    p.darkGround = QColor(0, 0, 0);
    p.lettering.fill = {{0.0, QColor(255, 255, 120)}, {1.0, QColor(255, 236, 0)}};
    p.lettering.outline = QColor(0, 0, 0);
    p.lettering.shadow = QColor(0, 0, 0, 160);
    p.balls.marked = true;
    // the board's marked numbers are yellow on this red
    p.balls.markEdge = QColor(255, 255, 255);
    p.balls.markFill = QColor(150, 0, 0);
    p.balls.markRing = QColor(255, 255, 255, 200);
    // a W that stands out from its ball as a text does
    p.balls.wild = {{QColor(240, 90, 90), QColor(190, 0, 0), QColor(90, 0, 0)}, QColor(255, 255, 255), QColor(0, 0, 0)};
    p.balls.unplayedWild = {{QColor(110, 140, 255), QColor(0, 30, 170), QColor(0, 0, 80)}, QColor(255, 255, 255),
                            QColor(0, 0, 0)};
    p.balls.extra = {QColor(255, 255, 200), QColor(255, 200, 0), QColor(200, 90, 0)};
    p.oval.dome = {{0.0, QColor(70, 0, 80)}, {0.6, QColor(40, 0, 48)}, {1.0, QColor(15, 0, 20)}};
    p.oval.domeEdge = QColor(0, 0, 0);
    p.oval.gloss = QColor(255, 255, 255, 0);
    p.plate.face = {{0.0, QColor(60, 0, 70)}, {0.5, QColor(30, 0, 38)}, {1.0, QColor(10, 0, 15)}};
    // Longer words reach over the rings and rims: dark ones, outlined in
    // white so the buttons keep their shape.
    p.oval.ring = {{0.0, QColor(120, 80, 10)}, {0.45, QColor(95, 55, 0)}, {1.0, QColor(60, 30, 0)}};
    p.oval.ringEdge = QColor(255, 255, 255);
    p.plate.rim = {{0.0, QColor(40, 60, 220)}, {0.5, QColor(0, 0, 170)}, {1.0, QColor(0, 0, 100)}};
    p.plate.edge = QColor(255, 255, 255);
    return p;
}

QSize layoutSize(const Picture& picture)
{
    const std::optional<Recipe> r = recipeOf(picture, Palette());
    return r ? QSize(r->width, r->height) : QSize();
}

QSize deviceSize(const Picture& picture, qreal scale)
{
    const QSize size = layoutSize(picture);
    return QSize(qRound(size.width() * scale), qRound(size.height() * scale));
}

QImage draw(const Picture& picture, QSize device, const Palette& palette)
{
    const std::optional<Recipe> r = recipeOf(picture, palette);
    return r ? render(*r, device) : QImage();
}

QImage draw(const Picture& picture, qreal scale, const Palette& palette)
{
    const std::optional<Recipe> r = recipeOf(picture, palette);
    return r ? render(*r, QSize(qRound(r->width * scale), qRound(r->height * scale))) : QImage();
}

std::map<QString, QStringList> englishWords()
{
    std::map<QString, QStringList> out;
    for (const auto& [name, picture] : wordPictures())
        out[name] = picture.english;
    return out;
}

int englishWidth(const QString& name)
{
    const auto& words = wordPictures();
    const auto it = words.find(name);
    return it == words.end() ? 0 : it->second.width;
}

QStringList pictureRow(const QString& name)
{
    static const QList<QStringList> rows{
        {QStringLiteral("play1"), QStringLiteral("play3"), QStringLiteral("play5"), QStringLiteral("play10")},
        {QStringLiteral("bet1"), QStringLiteral("bet2"), QStringLiteral("bet5"), QStringLiteral("bet10")},
    };
    for (const QStringList& row : rows)
        if (row.contains(name))
            return row;
    return {name};
}

qreal letteringShare(const QString& name, const QStringList& lines, int width)
{
    const auto& words = wordPictures();
    const auto it = words.find(name);
    if (it == words.end() || lines.isEmpty())
        return 0;
    const Lettering l = it->second.lettering(width ? width : it->second.width);
    return fitFlameText(l.box, lines, l.pixelSize, l.lineSpacing).scale;
}

QString letteringProblem(const QString& language, const QString& name, const QStringList& lines, int width)
{
    const auto& words = wordPictures();
    const auto it = words.find(name);
    const QString where = QStringLiteral("%1/%2").arg(language, name);
    if (it == words.end())
        return QStringLiteral("%1: no such picture carries words").arg(where);
    const QString text = lines.join(QLatin1Char('|'));
    if (lines.isEmpty() || std::any_of(lines.begin(), lines.end(), [](const QString& l) { return l.trimmed().isEmpty(); }))
        return QStringLiteral("%1: an empty line in \"%2\"").arg(where, text);
    const WordPicture& picture = it->second;
    const int w = width ? width : picture.width;
    const Lettering l = picture.lettering(w);
    const LetteringFit fit = fitFlameText(l.box, lines, l.pixelSize, l.lineSpacing);
    if (fit.scale < kReadableShare)
        return QStringLiteral("%1: \"%2\" would be drawn at %3 % of its design size, below the readable floor of %4 %; "
                              "choose shorter words or give the picture more room in the table's layout")
            .arg(where, text)
            .arg(qFloor(fit.scale * 100))
            .arg(qRound(kReadableShare * 100));
    const Recipe r = picture.recipe(lines, w, 1, Palette());
    if (!QRectF(0, 0, r.width, r.height).contains(fit.ink))
        return QStringLiteral("%1: \"%2\" reaches past the picture's edge and would be cut off").arg(where, text);
    // The strokes scale with the picture, but the pixels they land on are
    // rounded anew at every size: the words are drawn at each scale the game
    // offers and must leave no ink beyond the picture's own pixels.
    for (qreal scale : kCheckedScales)
        if (inkOutside(l, lines, QSize(r.width, r.height), scale))
            return QStringLiteral("%1: \"%2\" reaches past the picture's edge at %3 % and would be cut off")
                .arg(where, text)
                .arg(qRound(scale * 100));
    return {};
}

QImage drawAppIcon(int size)
{
    const Recipe r = icon();
    return render(r, QSize(size, size));
}

} // namespace zandore::art
