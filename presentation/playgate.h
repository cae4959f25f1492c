#pragma once
// What the table coordinator asks before a game starts and after one is
// paid, so rules about the player's sitting can hold play without the
// coordinator knowing them. Without a gate every game may start.

namespace zandore {

class PlayGate {
public:
    virtual ~PlayGate() = default;
    // Whether a game may start now, from a click on PLAY or from auto-play:
    // a question only. A refusal comes back as PlayResult::LimitReached
    // through TableCoordinator::playRefused, where the gate tells the player
    // why.
    virtual bool mayStart() const = 0;
    // A game has been paid and gameEnded told: whether an auto-play run goes
    // on, waits for TableCoordinator::resumeAutoPlay(), or ends.
    enum class After { Go, Hold, Stop };
    virtual After afterGame() = 0;
};

} // namespace zandore
