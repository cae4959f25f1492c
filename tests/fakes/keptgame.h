#pragma once
// A game as the window keeps it in the history, made from the replay of its
// order: what the tests and benchmarks of the history's figures feed it.

#include "engine/replay.h"
#include "players/gamerecord.h"

#include <QDateTime>

namespace zandore::test {

inline GameRecord keptGame(const ReplayOrder& order, const GameResult& result, const QDateTime& time, int32_t credit)
{
    GameRecord r;
    r.time = time;
    r.spots = order.spots;
    r.bet = order.bet;
    for (const FluteResult& f : result.flutes)
        r.flutes.push_back(FluteRecord{.hits = f.hits, .wild = f.wild, .extraballs = f.extraballs, .won = f.won});
    r.won = result.won;
    r.credit = credit;
    r.replay = ReplayKey{.seed = order.seed, .wildcount = order.wildcount, .digest = result.digest};
    return r;
}

} // namespace zandore::test
