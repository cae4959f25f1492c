#pragma once
// The table's controls, declared once: each with its layout name, its place
// in twips, its picture, its keys and what a screen reader calls it. The main
// window builds its controls from this table, its keys and its screen-reader
// names read it, and so do the layout tests.

#include "presentation/accessible.h"

#include <QRect>
#include <QString>
#include <vector>

namespace zandore {

enum class ControlKind {
    Picture,    // a picture that does nothing
    Button,     // a picture a click presses (COINS, PLAY, BET, ERASE, ...)
    Status,     // GOOD LUCK's stand-in during a run or a replay
    PrizePanel, // SSPanel: what a number of hits pays
    Figure,     // credit, bet and win
    BallArea,   // where the flutes' balls fall
    SpotBall,   // the column of marked spots
    Cell,       // a number of the board, on the board's picture
};

struct ControlSpec {
    const char* name;   // the layout name
    int index = 0;      // of an indexed control, "PLAY(10)"; 0 for one of a kind
    ControlKind kind = ControlKind::Picture;
    QRect twips;        // in the table, a cell's in the board
    const char* picture = nullptr; // its artwork; none when null
    bool hidden = false; // until the game shows it
    bool onBoard = false; // placed on the board's picture, Picture1
    // What a screen reader calls it, in English; not described when null. A
    // cell is read by its number.
    const char* spoken = nullptr;
    // The keys that click it, wherever the focus is, and the tip naming them.
    int keys[2] = {0, 0};
    const char* keyTip = nullptr;
    // Its place in the Tab order, 1 first; 0 when Tab never reaches it. The
    // board is one stop, the cells' place.
    int tab = 0;
    // Its hits, for a prize panel.
    int hits = 0;
    // Where a language's words need more room than the English picture
    // gives them: that language's picture is drawn this wide, and the control
    // stands at this left, in that language alone. Both in twips.
    struct Room {
        const char* language = nullptr;
        int left = 0;
        int width = 0;
    };
    Room roomIn[2] = {};

    // What a screen reader calls it and the tip naming its keys, in the
    // player's language; empty when the row has none.
    QString spokenName() const;
    QString keyTipText() const;
    // The object name: "coinsin", "PLAY(10)", "a(37)", "SSPanel4".
    QString objectName() const;
    // Its place in the table when the pictures speak `language`.
    QRect twipsIn(const QString& language) const;
};

// Every control of the table, from the top of the stacking order down.
const std::vector<ControlSpec>& tableLayout();
// The row of `name` (with `index` for an indexed control), or null.
const ControlSpec* findControl(const char* name, int index = 0);

// The size of the client area below the menu bar, in twips.
inline constexpr int kClientWidthTwips = 12270;
inline constexpr int kClientHeightTwips = 8010;

} // namespace zandore
