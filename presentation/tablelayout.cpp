#include "presentation/tablelayout.h"

#include "engine/gamestate.h"
#include "engine/payout.h"

#include <QCoreApplication>
#include <QtCore/qnamespace.h>
#include <cstring>

namespace zandore {

namespace {

// The BET buttons have no key of their own: B steps through them.
//: The keys that press a BET button, in its tooltip. B is the key and stays B.
constexpr const char* kNextBetTip = QT_TRANSLATE_NOOP("TableLayout", "B for the next bet");

std::vector<ControlSpec> build()
{
    using K = ControlKind;
    std::vector<ControlSpec> rows{
        {.name = "extraballs", .kind = K::Button, .twips = {10430, 5150, 1500, 1050}, .picture = "extraballs",
         .hidden = true,
         //: The button that drops the three extra balls a winning flute earned.
         .spoken = QT_TRANSLATE_NOOP("TableLayout", "EXTRA BALLS"), .keys = {Qt::Key_X, 0}, .keyTip = "X", .tab = 13},
        {.name = "extraback", .twips = {10380, 5100, 1575, 1125}, .picture = "extraback", .hidden = true},
        {.name = "goodluck", .twips = {4440, 7260, 3000, 450}, .picture = "goodluck", .hidden = true},
        {.name = "autostatus", .kind = K::Status, .twips = {4440, 7260, 3000, 450}, .hidden = true,
         //: The table's status panel while auto-play plays games one after another by itself.
         .spoken = QT_TRANSLATE_NOOP("TableLayout", "Auto play")},
        {.name = "coinsin", .kind = K::Button, .twips = {10400, 100, 1500, 1050}, .picture = "coins",
         //: The button that inserts coins into the player's credit.
         .spoken = QT_TRANSLATE_NOOP("TableLayout", "COINS"), .keys = {Qt::Key_C, 0}, .keyTip = "C", .tab = 1,
         .roomIn = {{"es", 10310, 1680}}},
    };
    // The prize ladder, by panel from 9 down; each panel holds the prize of
    // its number of hits, the most hits at the top.
    for (int i = 9; i >= 1; --i) {
        int h = 2;
        while (panelForHits(h) != i)
            ++h;
        rows.push_back({.name = "SSPanel", .index = i, .kind = K::PrizePanel, .twips = {1065, 6840 - 600 * h, 1470, 600},
                        .hits = h});
    }
    rows.push_back({.name = "coinsbet", .twips = {1100, 6360, 900, 450}, .picture = "bet",
                    .roomIn = {{"de", 1050, 1350}, {"es", 1050, 1350}}});
    rows.push_back({.name = "Picture4", .twips = {1200, 0, 1380, 780}, .picture = "luckyballs"});
    // Each PLAY button with the BET button above it, from the right. German
    // and Spanish need wider BET buttons for their word (EINSATZ, APUESTA),
    // each over its PLAY button's left edge, the last reaching into the purple
    // before AUTO SELECT.
    rows.insert(rows.end(), {
        {.name = "PLAY", .index = 10, .kind = K::Button, .twips = {7680, 7500, 1350, 450}, .picture = "play10",
         //: PLAY n plays a game on n flutes, the ten columns the balls fall into.
         .spoken = QT_TRANSLATE_NOOP("TableLayout", "PLAY 10"), .keys = {Qt::Key_0, 0}, .keyTip = "0", .tab = 10},
        {.name = "btnBET", .index = 4, .kind = K::Button, .twips = {7680, 7020, 1350, 450}, .picture = "bet10",
         //: BET n bets n coins on each flute played.
         .spoken = QT_TRANSLATE_NOOP("TableLayout", "BET 10"), .keyTip = kNextBetTip, .tab = 6,
         .roomIn = {{"de", 7680, 1590}, {"es", 7680, 1590}}},
        {.name = "PLAY", .index = 5, .kind = K::Button, .twips = {6120, 7500, 1350, 450}, .picture = "play5",
         .spoken = QT_TRANSLATE_NOOP("TableLayout", "PLAY 5"), .keys = {Qt::Key_5, 0}, .keyTip = "5", .tab = 9},
        {.name = "btnBET", .index = 3, .kind = K::Button, .twips = {6120, 7020, 1200, 450}, .picture = "bet5",
         .spoken = QT_TRANSLATE_NOOP("TableLayout", "BET 5"), .keyTip = kNextBetTip, .tab = 5,
         .roomIn = {{"de", 6120, 1470}, {"es", 6120, 1470}}},
        {.name = "PLAY", .index = 3, .kind = K::Button, .twips = {4560, 7500, 1200, 450}, .picture = "play3",
         .spoken = QT_TRANSLATE_NOOP("TableLayout", "PLAY 3"), .keys = {Qt::Key_3, 0}, .keyTip = "3", .tab = 8},
        {.name = "btnBET", .index = 2, .kind = K::Button, .twips = {4500, 7020, 1200, 450}, .picture = "bet2",
         .spoken = QT_TRANSLATE_NOOP("TableLayout", "BET 2"), .keyTip = kNextBetTip, .tab = 4,
         .roomIn = {{"de", 4560, 1470}, {"es", 4560, 1470}}},
        {.name = "PLAY", .index = 1, .kind = K::Button, .twips = {3000, 7500, 1350, 450}, .picture = "play1",
         .spoken = QT_TRANSLATE_NOOP("TableLayout", "PLAY 1"), .keys = {Qt::Key_1, 0}, .keyTip = "1", .tab = 7},
        {.name = "btnBET", .index = 1, .kind = K::Button, .twips = {3000, 7020, 1200, 450}, .picture = "bet1",
         .spoken = QT_TRANSLATE_NOOP("TableLayout", "BET 1"), .keyTip = kNextBetTip, .tab = 3,
         .roomIn = {{"de", 3000, 1440}, {"es", 3000, 1440}}},
    });
    rows.push_back({.name = "Picture7", .twips = {10600, 3420, 1200, 450}, .picture = "win"});
    rows.push_back({.name = "Picture6", .twips = {10600, 2400, 900, 450}, .picture = "bet",
                    .roomIn = {{"de", 10600, 1350}, {"es", 10600, 1350}}});
    rows.push_back({.name = "Picture5", .twips = {10400, 1140, 1650, 450}, .picture = "credit"});
    rows.push_back({.name = "RUBBER", .kind = K::Button, .twips = {1020, 6840, 1500, 1050}, .picture = "erase",
                    //: The button that clears the player's marked numbers.
                    .spoken = QT_TRANSLATE_NOOP("TableLayout", "ERASE"), .keys = {Qt::Key_E, Qt::Key_Delete},
                    //: The keys that press ERASE, in its tooltip: E stays E; Delete is the key as the keyboard names it.
                    .keyTip = QT_TRANSLATE_NOOP("TableLayout", "E or Delete"), .tab = 12});
    rows.push_back({.name = "AUTOSELECT", .kind = K::Button, .twips = {10400, 6800, 1500, 1050}, .picture = "autoselect",
                    //: The button that marks numbers for the player at random.
                    .spoken = QT_TRANSLATE_NOOP("TableLayout", "AUTO SELECT"), .keys = {Qt::Key_A, 0}, .keyTip = "A", .tab = 11});
    rows.push_back({.name = "ballplay", .kind = K::BallArea, .twips = {2520, 0, 7840, 7005}, .hidden = true,
                    //: The ball area: the ten columns each game's balls fall into.
                    .spoken = QT_TRANSLATE_NOOP("TableLayout", "Flutes")});
    for (int k = kMaxSpots; k >= 1; --k)
        rows.push_back({.name = "ball", .index = k, .kind = K::SpotBall, .twips = {240, 6720 - 600 * k, 600, 600},
                        .hidden = true});
    rows.push_back({.name = "Picture2", .twips = {0, 120, 1080, 7050}, .picture = "tube"});
    rows.push_back({.name = "Picture1", .twips = {3000, 120, 6630, 6585}, .picture = "board"});
    // The board's numbers, on the board: two blocks of four rows, apart
    // around the banner.
    for (int n = 1; n <= kBoardNumbers; ++n) {
        const int r = (n - 1) / 10;
        const int c = (n - 1) % 10;
        const int top = n <= 40 ? 300 + 600 * r : 3930 + 600 * (r - 4);
        rows.push_back({.name = "a", .index = n, .kind = K::Cell, .twips = {360 + 600 * c, top, 600, 600}, .onBoard = true,
                        .tab = 2});
    }
    rows.push_back({.name = "Picture3", .twips = {0, 3100, 6645, 525}, .picture = "banner", .onBoard = true});
    // What a screen reader calls the figures' panels; it reads each figure
    // after its name.
    rows.push_back({.name = "credit", .kind = K::Figure, .twips = {10600, 1680, 1185, 405},
                    //: The panel of the player's credit, in coins.
                    .spoken = QT_TRANSLATE_NOOP("TableLayout", "Credit")});
    rows.push_back({.name = "winnings", .kind = K::Figure, .twips = {10600, 3960, 600, 405},
                    //: The panel of what the last game won, in coins (a noun).
                    .spoken = QT_TRANSLATE_NOOP("TableLayout", "Win")});
    rows.push_back({.name = "betpan", .kind = K::Figure, .twips = {10600, 2880, 660, 405},
                    //: The panel of the game's whole bet, in coins (a noun).
                    .spoken = QT_TRANSLATE_NOOP("TableLayout", "Bet")});
    return rows;
}

} // namespace

QString ControlSpec::spokenName() const
{
    return spoken ? QCoreApplication::translate("TableLayout", spoken) : QString();
}

// A single key stays as it is; the tips in words are translated.
QString ControlSpec::keyTipText() const
{
    return keyTip ? QCoreApplication::translate("TableLayout", keyTip) : QString();
}

QString ControlSpec::objectName() const
{
    if (kind == ControlKind::PrizePanel)
        return QStringLiteral("%1%2").arg(QLatin1String(name)).arg(index);
    if (index == 0)
        return QLatin1String(name);
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QRect ControlSpec::twipsIn(const QString& language) const
{
    for (const Room& r : roomIn)
        if (r.language && language == QLatin1String(r.language))
            return {r.left, twips.y(), r.width, twips.height()};
    return twips;
}

const std::vector<ControlSpec>& tableLayout()
{
    static const std::vector<ControlSpec> rows = build();
    return rows;
}

const ControlSpec* findControl(const char* name, int index)
{
    for (const ControlSpec& c : tableLayout())
        if (c.index == index && std::strcmp(c.name, name) == 0)
            return &c;
    return nullptr;
}

} // namespace zandore
