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
const PayRow* payrow(int spots);

// SSPanel number (1..9) that shows the prize for `hits` (2..10); 0 otherwise.
int panelforhits(int hits);

struct PanelView {
    std::array<std::string, 10> text{}; // by SSPanel number 1..9, "" = empty
    std::array<bool, 10> black{};       // text colour black instead of yellow
    int stopline = 0;                   // 2..5 to show, 0 = leave all as they are
};

// Refreshes `line` from the table and says what the nine panels and the stop
// line must show for the current spot count and bet.
PanelView payoutpanels(TableState& t);

// Pays the flutes at the end of the main draw into prize/gamewin and marks the
// ones that earned extra balls. Returns true when the extra-ball button must
// be shown.
bool payflutes(TableState& t, AppState& a);

} // namespace zandore
