#pragma once
// The colours the table's pictures are drawn in. The drawing code takes every
// colour of the table from here, so that another scheme (a high-contrast
// table) is a second palette handed to the same code; a default-made palette
// is the table as it has always looked. The icons keep their own colours:
// they are the game's mark, not part of the table.

#include <QColor>
#include <QGradientStops>

namespace zandore::art {

// A shaded ball: the highlight, most of its face and its rim.
struct BallColours {
    QColor light;
    QColor base;
    QColor dark;
};

// A wild ball: the ball and the W on it.
struct WildColours {
    BallColours ball;
    QColor letter;
    QColor letterEdge;
};

struct Palette {
    // The grounds of the game's windows; a picture's margins use them so that
    // it melts into the window around it.
    QColor ground{128, 0, 128};
    QColor darkGround{64, 0, 64}; // an unplayed flute
    QColor dialogGround{128, 128, 255};

    // The flame lettering: its fill from the top of a line to the bottom, its
    // outline and its drop shadow.
    struct Lettering {
        QGradientStops fill{{0.0, QColor(255, 255, 150)}, {0.25, QColor(255, 235, 0)},
                            {0.6, QColor(255, 130, 0)}, {1.0, QColor(215, 20, 0)}};
        QColor outline{50, 0, 10};
        QColor shadow{20, 0, 20, 120};
    } lettering;

    struct Balls {
        BallColours drawn{QColor(255, 255, 255), QColor(242, 242, 246), QColor(140, 140, 160)};
        BallColours extra{QColor(255, 255, 210), QColor(255, 205, 0), QColor(215, 85, 0)};
        BallColours unplayed{QColor(250, 250, 250), QColor(190, 190, 196), QColor(85, 85, 100)};
        WildColours wild{{QColor(255, 160, 150), QColor(225, 20, 20), QColor(110, 0, 0)},
                         QColor(0, 40, 235), QColor(255, 255, 255)};
        WildColours unplayedWild{{QColor(160, 190, 255), QColor(20, 60, 230), QColor(0, 0, 100)},
                                 QColor(255, 140, 0), QColor(60, 20, 0)};
        // the flat disc of a marked number: its edge, face and inner ring
        QColor markEdge{120, 0, 0};
        QColor markFill{215, 0, 0};
        QColor markRing{255, 90, 70, 150};
        // the bursts of dashes where a ball hit or missed
        QColor hitDashes{255, 255, 0};
        QColor missDashes{255, 255, 255};
        // Marks that tell the balls apart by shape as well as by colour: a
        // ring round a ball in a played flute (a ball that stays is a hit), a
        // plus on an extra ball, a cross on a spot still missing. The table
        // as it has always looked tells them apart by colour alone.
        bool marked = false;
        QColor markInk{0, 0, 0};
        QColor markLight{255, 255, 255};
    } balls;

    // The studs and rivets.
    BallColours gold{QColor(255, 255, 210), QColor(240, 190, 0), QColor(140, 80, 0)};

    // The metal-blue rims of the board and the tube.
    struct Rim {
        QGradientStops bevel{{0.0, QColor(120, 160, 255)}, {0.25, QColor(30, 60, 255)},
                             {0.6, QColor(0, 0, 220)}, {1.0, QColor(0, 0, 120)}};
        QColor edge{0, 0, 70};
        QColor lipLight{170, 200, 255, 200};
        QColor lipDark{0, 0, 80};
    } rim;

    // The frame of the flutes and the rods between them.
    struct Frame {
        QGradientStops face{{0.0, QColor(90, 130, 255)}, {0.15, QColor(20, 40, 245)},
                            {0.7, QColor(0, 0, 215)}, {1.0, QColor(0, 0, 140)}};
        QGradientStops rods{{0.0, QColor(0, 0, 150)}, {0.35, QColor(110, 150, 255)},
                            {0.6, QColor(20, 40, 235)}, {1.0, QColor(0, 0, 130)}};
        QColor lit{160, 190, 255};
        QColor shade{0, 0, 90};
        QColor groove{0, 0, 70};
    } frame;

    // The oval push buttons: the shadow, the gold ring, the purple dome.
    struct Oval {
        QColor shadow{40, 0, 40, 150};
        QGradientStops ring{{0.0, QColor(255, 250, 170)}, {0.45, QColor(240, 180, 0)}, {1.0, QColor(150, 70, 0)}};
        QColor ringEdge{60, 20, 0};
        QGradientStops dome{{0.0, QColor(200, 70, 200)}, {0.6, QColor(130, 10, 130)}, {1.0, QColor(75, 0, 80)}};
        QColor domeEdge{70, 20, 0};
        // the gloss over the dome's upper half, where the words stand
        QColor gloss{255, 255, 255, 110};
    } oval;

    // The rounded plates of the word buttons.
    struct Plate {
        QColor shadow{40, 0, 40, 140};
        QGradientStops rim{{0.0, QColor(130, 170, 255)}, {0.5, QColor(0, 0, 235)}, {1.0, QColor(0, 0, 120)}};
        QColor edge{0, 0, 60};
        QGradientStops face{{0.0, QColor(175, 45, 175)}, {0.5, QColor(120, 0, 120)}, {1.0, QColor(80, 0, 85)}};
    } plate;

    // The stars of the banner.
    QGradientStops star{{0.0, QColor(255, 255, 220)}, {0.5, QColor(255, 210, 0)}, {1.0, QColor(230, 110, 0)}};
    QColor starEdge{50, 0, 10};
    // The frame that flashes behind EXTRA BALLS.
    QGradientStops flash{{0.0, QColor(255, 255, 150)}, {0.5, QColor(255, 240, 0)}, {1.0, QColor(255, 190, 0)}};
};

// The high-contrast table: every word drawn in one bright yellow with a black
// outline on a ground dark enough for 4.5:1 or more wherever it stands, no
// gloss over the words, and the balls marked by shape.
Palette highContrastPalette();

} // namespace zandore::art
