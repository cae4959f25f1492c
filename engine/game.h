#pragma once
// One game of keno: the checks and bookkeeping of a click on PLAY, the draw,
// every ball of every flute, the payment, and the extra balls. The engine
// settles everything at once and hands its caller, the table coordinator, a
// script of what to show; the window plays the script on its own clock, and
// the coordinator calls back at the stage boundaries (endDraw,
// dropExtraBalls, endExtraBalls) as the window reaches them, so the state the
// player can act on always matches what is on the screen.

#include "engine/gamestate.h"
#include "engine/random.h"
#include "engine/sounds.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zandore {

// Pictures of the ball list, by their 1-based place.
enum BallImage : int16_t {
    kBallWhite = 1,     // numbered ball, played flute; the spot column
    kBallRed = 2,       // marked board cell
    kWildPlayed = 3,    // wild ball, played flute
    kBallExtra = 4,     // extra ball; a spot missing from the flute served
    kBallRing = 5,
    kBallGrey = 6,      // numbered ball, unplayed flute
    kWildUnplayed = 7,  // wild ball, unplayed flute
};

// Bursts shown where a ball that missed vanishes.
enum class Burst : uint8_t { White, Black, Extra }; // nohitwhite, nohitblack, nohit

// How long a step lasts is the window's business; the engine only says which
// kind of pause or fall it is.
enum class Pace : uint8_t {
    None,
    MainFall,       // a ball of the main draw
    ExtraWildFall,  // the wild ball among the extra balls
    ExtraFall,      // a numbered extra ball (slow)
    MainNoHit,      // the no-hit mark of the main draw
    ExtraNoHit,     // the burst of an extra ball that missed
    MissingSpot,    // each spot found missing before the extra balls
    ExtraStart,     // the short pause when the extra balls are taken
};

struct Step {
    enum class Kind : uint8_t {
        // dropball(picture) takes `image` and falls in `flute`, from the top
        // of the ball area down to the `restPlace`-th resting place of the
        // flute (1 is the lowest), `speed` twips a frame, showing
        // `ballNumber` (0: no number, the wild ball). picture 0: the ball has
        // no picture box (more than 60 balls rested); nothing is shown.
        // Where the places lie is the window's business.
        Fall,
        // The ball that just fell comes to rest as the `restPlace`-th ball of
        // `flute` (its hit count); it stays where it fell: dropball(picture),
        // picture 0 when it has no picture box.
        Land,
        // dropball(picture) vanishes (if picture > 0) and `burst` shows at
        // the `restPlace`-th place of `flute`, where the ball stopped, for
        // the pace, then hides again.
        NoHit,
        // ball(spotPlace) of the spot column takes `image` and shows
        // `spotNumber`, then the pace's wait (Pace::None: no wait).
        SpotBall,
        // Play `sound` (looped when `loop`); `flute` is the flute the cue
        // belongs to, 0 for none.
        Sound,
        // Wait for the pace.
        Wait,
    };
    Kind kind = Kind::Wait;
    Pace pace = Pace::None;
    Burst burst = Burst::White;
    bool loop = false;
    Sound sound = sound101;
    int16_t picture = 0;
    int16_t image = 0;
    int16_t ballNumber = 0;
    int16_t restPlace = 0;
    int16_t spotPlace = 0;
    int16_t spotNumber = 0;
    int16_t flute = 0;
    int16_t speed = 0;
};

using Script = std::vector<Step>;

// Where a game's steps go, chosen by the caller. The window hands its script
// and animates every step; the simulator, which shows nothing, hands an empty
// sink and the engine builds no steps at all. The game itself is settled the
// same either way.
class ScriptSink {
public:
    ScriptSink() = default;
    ScriptSink(Script& script) : script_(&script) {} // NOLINT: a script is a sink
    Script* script() const { return script_; }

private:
    Script* script_ = nullptr;
};

enum class PlayResult {
    TooFewSpots, // refused: fewer than 3 spots; games and wager unchanged
    NoCredit,    // refused: bank < totalbet; games and wager unchanged
    Started,     // accepted: the script holds the whole main draw
    Busy,        // refused: a game is still in progress; nothing changed
    LimitReached, // refused by the player's own limit for the sitting; nothing changed
};

// What one played flute holds when a stage ends.
struct FluteEnd {
    int16_t hits = 0;        // balls at rest, the wild ball included
    bool wild = false;       // the wild ball rests in it, from the main draw or the extra balls
    bool extraballs = false; // it took, or waits for, the three extra balls
    int32_t won = 0;         // coins so far, both payments
    bool operator==(const FluteEnd&) const = default;
};

// Where a game stands after a stage, as the window must show it.
struct DrawEnd {
    int32_t gamewin = 0;     // won so far
    bool extraballs = false; // some flute earned extra balls; the game waits
    bool over = false;       // the game is paid
    int flutesplayed = 0;
    std::array<FluteEnd, kFlutes + 1> flutes{}; // 1..flutesplayed
};

// What a game's draw followed from: with its seed, the same spots, bet and
// flutes draw the same game again.
struct DrawOrigin {
    std::optional<uint64_t> seed; // none when the generator cannot draw it again
    int16_t wildcount = 0;        // as the game began
};

// The one owner of a game's progress (`gamebusy` is inProgress()).
class Game {
public:
    Game(AppState& app, TableState& table, Random& rng) : a_(app), t_(table), rng_(rng) {}

    // A click on PLAY(flutes): preparation, checks, start, the draw and the
    // main drop. On Started, `out` receives (cleared first) the spot column
    // as SpotBall steps, then the steps of the drop, and the game is in progress. A
    // refused click leaves `out`, games and wager untouched and the window
    // draws the spot column itself. `flutes` outside 1..10 is taken as the
    // nearest of them.
    PlayResult play(int flutes, ScriptSink out);

    // The end of the main draw: clears the unplayed flutes' hits and pays the
    // flutes. When no flute earned extra balls, the game is paid and over.
    DrawEnd endDraw();

    // The click on EXTRA BALLS: `out` receives the steps (cleared first); the
    // flutes are evaluated and their prizes added to gamewin.
    void dropExtraBalls(ScriptSink out);

    // Pays gamewin into bank and total and ends the game.
    DrawEnd endExtraBalls();

    // From the accepted PLAY click until the game is paid.
    bool inProgress() const { return stage_ != Stage::Idle; }
    // The extra balls were won and wait for their click.
    bool extraBallsWaiting() const { return stage_ == Stage::Waiting; }

    // Where the last accepted game's draw came from.
    const DrawOrigin& origin() const { return origin_; }

private:
    // Where the game stands between its caller's calls, so a call out of turn
    // (a second endDraw, extra balls never won) can neither pay twice nor
    // take a bet in the middle of a game.
    enum class Stage : uint8_t {
        Idle,    // no game, or the last one is paid
        Drawn,   // the main drop is scripted; endDraw is next
        Waiting, // extra balls awarded; extraballs is next
        Extra,   // the extra balls are scripted; endExtraBalls is next
    };

    void setStage(Stage s);
    void settle();
    DrawEnd progress() const;

    // play and dropExtraBalls, compiled once with a script to write and once
    // without, so the simulator's games run the same code minus the steps.
    template <bool Record>
    PlayResult play(int flutes, ScriptSink out);
    template <bool Record>
    void dropExtraBalls(ScriptSink out);

    AppState& a_;
    TableState& t_;
    Random& rng_;
    Stage stage_ = Stage::Idle;
    // Whether each flute held the wild ball when the main draw ended: paying
    // the extra balls clears `wildin`, but the flute still had it.
    std::array<bool, kFlutes + 1> mainWild_{};
    // The extra balls of this game have been dropped, so what they hold counts.
    bool extraDropped_ = false;
    DrawOrigin origin_;
};

// The number draw: 23 distinct numbers (81 = wild ball) for each of the ten
// flutes, with the rule that keeps the wild ball rare.
void picknums(TableState& t, Random& rng);

} // namespace zandore
