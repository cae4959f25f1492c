/*
 * Tallies a sitting's games, tells when its loss or time limit is reached, and lets a wanted limit
 * replace the one in force only when tighter.
 */
#include "engine/sitting.h"

namespace zandore {

namespace {

// A limit of 0 is none, so it is looser than any other.
bool tighter(int64_t wanted, int64_t inForce) { return wanted > 0 && (inForce <= 0 || wanted < inForce); }

} // namespace

void SittingFigures::addGame(int64_t cost, int64_t prizes)
{
    ++games;
    wagered += cost;
    won += prizes;
    lastCost = cost;
    lastWon = prizes;
}

LimitReached limitReached(const SittingLimits& limits, const SittingFigures& figures, int64_t nowMs)
{
    // Only a loss beyond the limit counts: at 100, a net of -100 passes and -101 does not.
    if (limits.loss > 0 && figures.net() < -limits.loss)
        return LimitReached::Loss;
    if (limits.minutes > 0 && figures.elapsedMs(nowMs) >= limits.minutes * kMinuteMs)
        return LimitReached::Time;
    return LimitReached::None;
}

SittingLimits limitsNow(const SittingLimits& inForce, const SittingLimits& wanted)
{
    // Each limit is chosen alone: 50 in force yields to 20, but not to 80 or 0.
    return {.loss = tighter(wanted.loss, inForce.loss) ? wanted.loss : inForce.loss,
            .minutes = tighter(wanted.minutes, inForce.minutes) ? wanted.minutes : inForce.minutes};
}

bool limitsWait(const SittingLimits& inForce, const SittingLimits& wanted) { return limitsNow(inForce, wanted) != wanted; }

int64_t nextCheckMs(const SittingFigures& figures, int64_t minutes, int64_t nowMs)
{
    if (minutes <= 0)
        return -1;
    const int64_t period = minutes * kMinuteMs;
    // With 30-minute periods, 65 minutes elapsed gives 2 + 1 = 3, so start plus 90; exactly 60
    // gives 90 too.
    return figures.startMs + (figures.elapsedMs(nowMs) / period + 1) * period;
}

} // namespace zandore
