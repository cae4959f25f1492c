#pragma once
// A sitting: the stretch of play from the program's start, or from the
// moment another player is chosen. What it has cost and lasted, when a
// reality check falls due, when one of the player's own limits is reached,
// and what a change of limit waits for. Times are milliseconds on the
// caller's clock; nothing here reads one.

#include <cstdint>

namespace zandore {

// A minute of a sitting, in the milliseconds its clock counts.
inline constexpr int64_t kMinuteMs = 60'000;

struct SittingFigures {
    int64_t startMs = 0; // when the sitting began
    int games = 0;
    int64_t wagered = 0;
    int64_t won = 0;
    // The last game's cost and prizes; both 0 before the first.
    int64_t lastCost = 0;
    int64_t lastWon = 0;

    int64_t net() const { return won - wagered; }
    int64_t elapsedMs(int64_t nowMs) const { return nowMs > startMs ? nowMs - startMs : 0; }
    void addGame(int64_t cost, int64_t prizes);
    // The last game paid back less than it cost: a loss, however it looked.
    bool lastGameLost() const { return games > 0 && lastWon < lastCost; }
};

// The limits a player sets for a sitting; 0 is none.
struct SittingLimits {
    int64_t loss = 0;  // coins of net loss
    int64_t minutes = 0;
    bool operator==(const SittingLimits&) const = default;
};

enum class LimitReached { None, Loss, Time };

// The loss limit is reached once the net falls below minus the limit, the
// time limit once the sitting has lasted its minutes. The loss is named
// first when both are.
LimitReached limitReached(const SittingLimits& limits, const SittingFigures& figures, int64_t nowMs);

// What a player's change of limits does at once: a limit set where there was
// none, or lowered, holds from now; a raised or removed one keeps the limit
// in force until the program starts again, so a losing streak cannot lift
// its own brake.
SittingLimits limitsNow(const SittingLimits& inForce, const SittingLimits& wanted);
// Whether `wanted` holds anything that waits for the next start.
bool limitsWait(const SittingLimits& inForce, const SittingLimits& wanted);

// When the next reality check falls due: the first whole multiple of
// `minutes` of the sitting after `nowMs`; checks keep to the sitting's own
// rhythm however late a game ended. -1 when checks are off (0 or less).
int64_t nextCheckMs(const SittingFigures& figures, int64_t minutes, int64_t nowMs);

} // namespace zandore
