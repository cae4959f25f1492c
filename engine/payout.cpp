/*
 * Holds the pay table and turns a flute's ball count into coins, in two stages. A spot count picks
 * a row, and the kind of the cell reached decides when its prize is paid. The main-draw payment
 * runs first and flags the flutes that earned extra balls; the second payment looks only at those
 * flags, after the hits have been brought up to date. Both gather prizes into the game's winnings.
 * The panel texts read the same table, while the win flash uses bit masks of its own.
 */
#include "engine/payout.h"

namespace zandore {
namespace {

using K = PayKind;

PayRow row(int16_t spots, int16_t line, int16_t stop, std::initializer_list<std::pair<int, PayCell>> cells)
{
    PayRow r;
    r.spots = spots;
    r.line = line;
    r.stopline = stop;
    for (const auto& [hits, cell] : cells)
        r.byhits[hits] = cell;
    return r;
}

// In each row `line` is one less than the lowest paying hit count and `stopline` equals that
// count: 5 spots pay from 3 hits, so 2 and 3. Slots 0 to 2 are never handed out by payRow.
const std::array<PayRow, 11> kTable = [] {
    std::array<PayRow, 11> t{};
    t[3] = row(3, 1, 2, {{2, {3, K::W}}, {3, {15, K::W}}});
    t[4] = row(4, 2, 3, {{3, {8, K::W}}, {4, {68, K::W}}});
    t[5] = row(5, 2, 3, {{3, {3, K::W}}, {4, {18, K::E}}, {5, {100, K::T}}});
    t[6] = row(6, 3, 4, {{4, {12, K::W}}, {5, {50, K::E}}, {6, {300, K::T}}});
    t[7] = row(7, 3, 4, {{4, {5, K::W}}, {5, {20, K::E}}, {6, {75, K::E}}, {7, {750, K::T}}});
    t[8] = row(8, 4, 5, {{5, {15, K::W}}, {6, {60, K::E}}, {7, {300, K::E}}, {8, {3000, K::T}}});
    t[9] = row(9, 4, 5, {{5, {8, K::W}}, {6, {30, K::E}}, {7, {100, K::E}}, {8, {500, K::E}}, {9, {5000, K::T}}});
    t[10] = row(10, 4, 5, {{5, {5, K::W}}, {6, {12, K::E}}, {7, {48, K::E}}, {8, {150, K::E}}, {9, {1200, K::E}}, {10, {10000, K::T}}});
    return t;
}();

} // namespace

const PayRow* payRow(int spots)
{
    if (spots < kMinSpots || spots > kMaxSpots)
        return nullptr;
    return &kTable[spots];
}

// Returns 0 for counts without a panel, which are 0, 1 and anything outside 0..10.
int panelForHits(int hits)
{
    static constexpr std::array<int, 11> panel{0, 0, 9, 8, 7, 1, 6, 5, 4, 3, 2};
    return hits >= 0 && hits <= 10 ? panel[hits] : 0;
}

int16_t lineOf(int spots)
{
    const PayRow* r = payRow(spots);
    return r ? r->line : int16_t(0);
}

PanelView payoutpanels(const TableState& t)
{
    PanelView v;
    const PayRow* r = payRow(t.spotcount);
    if (!r)
        return v;
    v.stopline = r->stopline;
    for (int h = 2; h <= 10; ++h) {
        const PayCell& c = r->byhits[h];
        if (c.kind != PayKind::None)
            v.text[panelForHits(h)] = std::to_string(c.value * int32_t{t.betsize});
    }
    // From 5 spots up, the lowest paying count is the row's only W cell, the one prize below the
    // top that earns no extra balls.
    if (t.spotcount >= 5)
        v.black[panelForHits(r->line + 1)] = true;
    return v;
}

// With every spot hit plus the wild ball, a flute holds one ball more than the row has prizes for:
// 6 balls on 5 spots count as 5.
int paidHits(int hits, bool wild, int spots)
{
    return hits == spots + 1 && wild ? spots : hits;
}

int32_t flutePrize(const PayRow& r, int hits, bool wild, int32_t bet, PayStage stage)
{
    const int h = paidHits(hits, wild, r.spots);
    if (h < 0 || h > kMaxSpots)
        return 0;
    const PayCell& c = r.byhits[std::size_t(h)];
    const int32_t plain = c.value * bet;
    const int32_t doubled = wild ? 2 * plain : plain;
    switch (c.kind) {
    case PayKind::W: return stage == PayStage::MainDraw ? doubled : 0;
    case PayKind::E: return stage == PayStage::ExtraBalls ? doubled : 0;
    // A top prize reached in the main draw is not doubled by the wild ball; reached through the
    // extra balls it is. With 5 spots and a bet of 2 that is 200 against 400 coins.
    case PayKind::T: return stage == PayStage::MainDraw ? plain : doubled;
    case PayKind::None: return 0;
    }
    return 0;
}

bool earnsExtraBalls(const PayRow& r, int hits, bool wild)
{
    const int h = paidHits(hits, wild, r.spots);
    return h >= 0 && h <= kMaxSpots && r.byhits[std::size_t(h)].kind == PayKind::E;
}

namespace {

// Moves every flute's prize into the game's winnings.
void collect(TableState& t, AppState& a)
{
    for (int f = 1; f <= kFlutes; ++f) {
        a.gamewin += t.prize[std::size_t(f)];
        t.fluteWon[std::size_t(f)] += t.prize[std::size_t(f)];
        // Emptied so that the game's second collection cannot add the main-draw prize again.
        t.prize[std::size_t(f)] = 0;
    }
}

} // namespace

// Goes through all ten flutes, so hits of unplayed ones must be cleared beforehand. An E cell pays
// nothing here and only sets the flag.
bool payflutes(TableState& t, AppState& a)
{
    const PayRow* r = payRow(t.spotcount);
    if (!r)
        return false;
    const int32_t bet = t.betsize;
    bool extra = false;
    for (std::size_t f = 1; f <= kFlutes; ++f) {
        const bool wild = t.wildin[f] == 1;
        t.prize[f] += flutePrize(*r, t.hits[f], wild, bet, PayStage::MainDraw);
        if (earnsExtraBalls(*r, t.hits[f], wild)) {
            extra = true;
            t.extraflag[f] = 1;
        }
    }
    collect(t, a);
    return extra;
}

void payExtraBalls(TableState& t, AppState& a)
{
    if (const PayRow* r = payRow(t.spotcount)) {
        const int32_t bet = t.betsize;
        for (std::size_t f = 1; f <= kFlutes; ++f) {
            if (t.extraflag[f] <= 0)
                continue;
            t.prize[f] += flutePrize(*r, t.hits[f], t.wildin[f] == 1, bet, PayStage::ExtraBalls);
            t.wildin[f] = 0;
        }
    }
    collect(t, a);
}

// ------------------------------------------------------------ win flash

namespace {

// hides[hits] lists, as a bit per spot count, the games in which a flute with
// that many balls blinks off; shows[spotcount] the hit counts that come back.
constexpr uint32_t bits(std::initializer_list<int> v)
{
    uint32_t m = 0;
    for (int i : v)
        m |= 1u << i;
    return m;
}

constexpr std::array<uint32_t, 11> kHides{
    0,                           // 0 hits
    0,                           // 1
    bits({3}),                   // 2
    bits({3, 4, 5}),             // 3
    bits({4, 5, 6, 7}),          // 4
    bits({5, 6, 7, 8, 9, 10}),   // 5
    bits({6, 7, 8, 9, 10}),      // 6
    bits({7, 8, 9, 10}),         // 7
    bits({8, 9, 10}),            // 8
    bits({9, 10}),               // 9
    bits({10}),                  // 10
};

constexpr uint32_t kShowOther = bits({5, 6, 7, 8, 9, 10});
constexpr std::array<uint32_t, 11> kShows{
    kShowOther, kShowOther, kShowOther, // 0, 1, 2 spots
    bits({2, 3}),                       // 3
    bits({3, 4, 5}),                    // 4
    bits({3, 4, 5}),                    // 5
    bits({4, 5, 6, 7}),                 // 6
    bits({4, 5, 6, 7}),                 // 7
    kShowOther, kShowOther, kShowOther, // 8, 9, 10
};

} // namespace

// Bit `spotcount` of the mask for `hits` gives the answer: 4 hits blink off with 4 to 7 spots, not
// with 3.
bool flashHides(int spotcount, int hits)
{
    if (hits < 0 || hits > 10 || spotcount < 0 || spotcount > 31)
        return false;
    return (kHides[std::size_t(hits)] >> spotcount) & 1u;
}

bool flashShows(int spotcount, int hits)
{
    if (hits < 0 || hits > 31)
        return false;
    // Limiting `hits` to 31 keeps the shift within the 32-bit mask.
    const uint32_t row = spotcount >= 0 && spotcount <= 10 ? kShows[std::size_t(spotcount)] : kShowOther;
    return (row >> hits) & 1u;
}

} // namespace zandore
