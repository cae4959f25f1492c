#pragma once
// The payout table, kept once: the game pays from it, the prize ladder shows it
// and the payout schedule window draws it.

#include "engine/gamestate.h"

#include <array>
#include <cstdint>
#include <string>

namespace zandore {

// W: paid at the end of the main draw, doubled by a resting wild ball.
// E: wins the three extra balls; paid (doubled by a wild) after them.
// T: the top prize; undoubled when the main draw reaches it, doubled by a wild
//    ball when the extra balls reach it.
enum class PayKind : uint8_t { None, W, E, T };

struct PayCell {
    int32_t value = 0; // coins per coin bet
    PayKind kind = PayKind::None;
};

struct PayRow {
    int16_t spots = 0;
    int16_t line = 0;     // hits a flute must exceed to win
    int16_t stopline = 0; // 2..5: which stopN line marks it
    std::array<PayCell, 11> byhits{}; // indexed by hits 0..10
};

// Row for 3..10 spots; nullptr for any other count.
const PayRow* payRow(int spots);

// SSPanel number (1..9) that shows the prize for `hits` (2..10); 0 otherwise.
int panelForHits(int hits);

struct PanelView {
    std::array<std::string, 10> text{}; // by SSPanel number 1..9, "" = empty
    std::array<bool, 10> black{};       // text colour black instead of yellow
    int stopline = 0;                   // 2..5 to show, 0 = leave all as they are
};

// The line of a spot count: the hits a flute must exceed to win; 0 when the
// count has no row.
int16_t lineOf(int spots);

// What the nine panels and the stop line show for the spot count and bet.
PanelView payoutpanels(const TableState& t);

// A flute is paid twice at most: when the main draw ends, and after its
// extra balls when it earned them.
enum class PayStage : uint8_t { MainDraw, ExtraBalls };

// The hits a flute is paid for. Every spot and the wild ball as well counts
// as the full catch: the table has no row beyond it, and paying nothing for
// the best possible flute would be absurd.
int paidHits(int hits, bool wild, int spots);

// The coins one flute wins at `stage` with its final `hits`, `wild` when a
// wild ball rests in it, at `bet` coins a flute. The main draw pays W cells
// (doubled by a wild ball) and T cells (plain); the extra balls pay E and T
// cells, doubled by a wild ball.
int32_t flutePrize(const PayRow& r, int hits, bool wild, int32_t bet, PayStage stage);

// Whether a flute with these hits at the end of the main draw wins the three
// extra balls.
bool earnsExtraBalls(const PayRow& r, int hits, bool wild);

// Pays the flutes at the end of the main draw into gamewin and marks the ones
// that earned extra balls. Returns true when the extra-ball button must be
// shown.
bool payflutes(TableState& t, AppState& a);

// Pays the flutes that took extra balls into gamewin. Any other flute that
// matches a row now is a full catch the main draw has paid already.
void payExtraBalls(TableState& t, AppState& a);

// The win flash: whether the resting balls of a flute with `hits` are hidden
// (tick 3) and shown again (tick 6) in a game of `spotcount` spots.
bool flashHides(int spotcount, int hits);
bool flashShows(int spotcount, int hits);

} // namespace zandore
