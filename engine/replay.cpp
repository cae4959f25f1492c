/*
 * Turns a finished game into a result that can be compared, and plays a recorded game again to get
 * one. replayGame has prepareReplay check the order and set up fresh state, then runs the game
 * through the engine with a generator that yields the recorded seed. The table and the end of the
 * game go to gameResult, which copies the flutes' facts and rows and has drawDigest hash the rows.
 */
#include "engine/replay.h"

#include "engine/game.h"
#include "engine/seededrandom.h"
#include "engine/table.h"

#include <algorithm>

namespace zandore {

GameResult gameResult(const TableState& t, const DrawEnd& end)
{
    GameResult g;
    for (int f = 1; f <= end.flutesplayed && f <= kFlutes; ++f) {
        const auto fi = std::size_t(f);
        const FluteEnd& e = end.flutes[fi];
        FluteResult r{.hits = e.hits, .wild = e.wild, .extraballs = e.extraballs, .won = e.won};
        for (int row = 1; row <= kRows; ++row) {
            int16_t b = t.drawn[fi][std::size_t(row)];
            // The drop leaves a main-draw wild ball's cell as 0.
            if (row <= kMainRows && b == 0)
                b = kWildBall;
            r.rows[std::size_t(row)] = b;
        }
        g.flutes.push_back(r);
    }
    g.won = end.gamewin;
    // The digest covers the rows alone, so every flute must be in the list first; hits and
    // winnings do not enter it.
    g.digest = drawDigest(g.flutes);
    return g;
}

uint64_t drawDigest(const std::vector<FluteResult>& flutes)
{
    // FNV-1a over the numbers, one byte each.
    uint64_t h = 0xcbf29ce484222325u;
    for (const FluteResult& f : flutes)
        for (int row = 1; row <= kRows; ++row) {
            h ^= uint8_t(f.rows[std::size_t(row)]);
            h *= 0x100000001b3u;
        }
    return h;
}

bool prepareReplay(const ReplayOrder& order, AppState& a, TableState& t)
{
    // The search starts past entry 0, so the index found is also the button chooseBet takes: a bet
    // of 5 gives 3.
    const auto bet = std::find(kBetSizes.begin() + 1, kBetSizes.end(), order.bet);
    if (bet == kBetSizes.end() || order.flutes < 1 || order.flutes > kFlutes || order.wildcount < 0
        || order.wildcount >= kWildsPerKeptWild || order.spots.size() < std::size_t(kMinSpots)
        || order.spots.size() > std::size_t(kMaxSpots))
        return false;

    // clickCell refuses to mark without credit, so this comes before the spots; it covers the
    // dearest bet on all flutes.
    a.bank = kBetSizes.back() * kFlutes;
    t = TableState{};
    // Marked one by one as the player marked them: the spots' order decides
    // which place of the spot column each hit takes.
    for (int n : order.spots)
        if (clickCell(a, t, n) != CellClick::Marked)
            return false;
    chooseBet(t, int(bet - kBetSizes.begin()));
    t.wildcount = int16_t(order.wildcount);
    return true;
}

std::optional<GameResult> replayGame(const ReplayOrder& order)
{
    AppState a;
    TableState t;
    if (!prepareReplay(order, a, t))
        return std::nullopt;

    SeededRandom rng([seed = order.seed] { return seed; });
    Game game(a, t, rng);
    if (game.play(order.flutes, ScriptSink{}) != PlayResult::Started)
        return std::nullopt;
    DrawEnd end = game.endDraw();
    if (end.extraballs) {
        game.dropExtraBalls(ScriptSink{});
        // The later end replaces the first, so the result holds the flutes as they stand after
        // their extra balls.
        end = game.endExtraBalls();
    }
    return gameResult(t, end);
}

} // namespace zandore
