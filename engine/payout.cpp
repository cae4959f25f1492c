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

const PayRow* payrow(int spots)
{
    if (spots < kMinSpots || spots > kMaxSpots)
        return nullptr;
    return &kTable[spots];
}

int panelforhits(int hits)
{
    static constexpr std::array<int, 11> panel{0, 0, 9, 8, 7, 1, 6, 5, 4, 3, 2};
    return hits >= 0 && hits <= 10 ? panel[hits] : 0;
}

PanelView payoutpanels(TableState& t)
{
    PanelView v;
    const PayRow* r = payrow(t.spotcount);
    if (!r)
        return v;
    t.line = r->line;
    v.stopline = r->stopline;
    for (int h = 2; h <= 10; ++h) {
        const PayCell& c = r->byhits[h];
        if (c.kind != PayKind::None)
            v.text[panelforhits(h)] = std::to_string(c.value * int32_t{t.betsize});
    }
    if (t.spotcount >= 5)
        v.black[panelforhits(r->line + 1)] = true;
    return v;
}

bool payflutes(TableState& t, AppState& a)
{
    const PayRow* r = payrow(t.spotcount);
    if (!r)
        return false;
    const int S = t.spotcount;
    // The line comes with the row: a stale `line` must not move the prizes.
    const int L = r->line;
    const int32_t bet = t.betsize;
    bool extra = false;
    for (int f = 1; f <= kFlutes; ++f) {
        int h = t.hits[f];
        // Every spot and the wild ball as well: pay it as the full catch the
        // main draw would pay, rather than nothing.
        if (h == S + 1 && t.wildin[f] == 1)
            h = S;
        if (h == L + 1) {
            t.prize[f] += r->byhits[L + 1].value * bet;
            if (t.wildin[f] == 1)
                t.prize[f] *= 2;
        }
        if (S <= 4 && h == S) {
            t.prize[f] += r->byhits[S].value * bet;
            if (t.wildin[f] == 1)
                t.prize[f] *= 2;
        }
        if (S >= 5 && h >= L + 2 && h <= S - 1) {
            extra = true;
            t.extraflag[f] = 1;
        }
        if (S >= 5 && h == S)
            t.prize[f] += r->byhits[S].value * bet;
    }
    for (int f = 1; f <= kFlutes; ++f) {
        a.gamewin += t.prize[f];
        t.prize[f] = 0;
    }
    return extra;
}

} // namespace zandore
