#include "engine/game.h"

#include "engine/capped.h"
#include "engine/payout.h"
#include "engine/table.h"

#include <algorithm>
#include <cstring>

namespace zandore {
namespace {

using Kind = Step::Kind;

// The script is written through these small builders into a vector whose
// capacity survives from game to game: no allocation once it has grown.
// Without a script (Record false) they build nothing and keep only the state
// land() keeps, and a loop over them compiles to no calls at all.
template <bool Record>
class Writer {
public:
    Writer(TableState& t, ScriptSink sink) : t_(t), out_{sink.script()}
    {
        if constexpr (Record)
            out_.script->clear();
    }

    int16_t picture() const { return t_.dropindex <= kDropBalls ? t_.dropindex : int16_t(0); }
    // The resting place the next ball of flute f falls to: one above its hits.
    int16_t nextPlace(int f) const { return int16_t(t_.hits[std::size_t(f)] + 1); }

    void fall(int f, int16_t image, int16_t number, int16_t speed, Pace pace)
    {
        if constexpr (!Record)
            return;
        out_.push_back(Step{.kind = Kind::Fall,
                            .pace = pace,
                            .picture = picture(),
                            .image = image,
                            .ballNumber = number,
                            .restPlace = nextPlace(f),
                            .flute = int16_t(f),
                            .speed = speed});
    }

    // The ball that just fell stays in flute f. The tables keep ten balls a
    // flute; an eleventh (every spot and the wild ball) is counted but has no
    // entry to record it in.
    void land(int f, int16_t number)
    {
        const auto fi = std::size_t(f);
        out_.push_back(Step{.kind = Kind::Land,
                            .picture = picture(),
                            .restPlace = nextPlace(f),
                            .flute = int16_t(f)});
        ++t_.hits[fi];
        const int n = t_.hits[fi];
        if (n <= kRestingRecords) {
            t_.dropslot[fi][std::size_t(n)] = t_.dropindex;
            t_.landed[fi][std::size_t(n)] = number;
        }
        ++t_.dropindex;
    }

    void nohit(int f, Burst burst, Pace pace)
    {
        if constexpr (!Record)
            return;
        out_.push_back(Step{.kind = Kind::NoHit,
                            .pace = pace,
                            .burst = burst,
                            .picture = picture(),
                            .restPlace = nextPlace(f),
                            .flute = int16_t(f)});
    }

    // f: the flute the cue belongs to, 0 for none.
    void sound(Sound s, int f = 0, bool loop = false)
    {
        if constexpr (!Record)
            return;
        out_.push_back(Step{.kind = Kind::Sound, .loop = loop, .sound = s, .flute = int16_t(f)});
    }

    void spotball(int k, int16_t image, Pace pace)
    {
        if constexpr (!Record)
            return;
        out_.push_back(Step{.kind = Kind::SpotBall,
                            .pace = pace,
                            .image = image,
                            .spotPlace = int16_t(k),
                            .spotNumber = t_.spots[std::size_t(k)]});
    }

    void spotcolumn()
    {
        for (int k = 1; k <= t_.spotcount && k <= kMaxSpots; ++k)
            spotball(k, kBallWhite, Pace::None);
    }

    void wait(Pace pace) { out_.push_back(Step{.kind = Kind::Wait, .pace = pace}); }

private:
    struct Out {
        Script* script;
        void push_back(const Step& s)
        {
            if constexpr (Record)
                script->push_back(s);
        }
    };

    TableState& t_;
    Out out_;
};

// spotat[n]: the place k of number n among the spots, 0 when n is no spot.
using SpotIndex = std::array<int8_t, kWildBall + 1>;

SpotIndex spotindex(const TableState& t)
{
    SpotIndex at{};
    for (int k = 1; k <= t.spotcount && k <= kMaxSpots; ++k) {
        const int n = t.spots[std::size_t(k)];
        if (n >= 1 && n <= kBoardNumbers)
            at[std::size_t(n)] = int8_t(k);
    }
    return at;
}

int spotof(const SpotIndex& at, int b)
{
    return b >= 1 && b <= kBoardNumbers ? at[std::size_t(b)] : 0;
}

// What the drop leaves when nobody watches it: each flute's hits (a ball
// stays when it is a spot or the wild ball, under the line or over it
// alike), whether the wild ball rests in it, and the wild ball's cell
// emptied, as the drop above leaves them, and the count of balls at rest
// that the extra balls go on from. The resting places and picture numbers
// are the window's alone, so they are not kept: a flute is counted in a
// register, ball after ball, with no store in between and no branch on
// whether a ball hits, which no predictor can guess.
void dropUnseen(TableState& t, const SpotIndex& at)
{
    std::array<uint8_t, kWildBall + 1> stays{};
    for (int n = 1; n <= kWildBall; ++n)
        stays[std::size_t(n)] = at[std::size_t(n)] != 0 || n == kWildBall;
    int rested = 0;
    for (std::size_t f = 1; f <= kFlutes; ++f) {
        auto& row = t.drawn[f];
        int hits = 0;
        int wild = 0;
        for (std::size_t r = 1; r <= kMainRows; ++r) {
            const int16_t b = row[r];
            hits += stays[std::size_t(b)];
            wild |= b == kWildBall;
        }
        if (wild)
            for (std::size_t r = 1; r <= kMainRows; ++r)
                row[r] = row[r] == kWildBall ? int16_t(0) : row[r];
        t.hits[f] = int16_t(t.hits[f] + hits);
        t.wildin[f] = int16_t(t.wildin[f] | wild);
        rested += hits;
    }
    t.dropindex = int16_t(t.dropindex + rested);
}

} // namespace

PlayResult Game::play(int flutes, ScriptSink out)
{
    return out.script() ? play<true>(flutes, out) : play<false>(flutes, out);
}

template <bool Record>
PlayResult Game::play(int flutes, ScriptSink out)
{
    if (inProgress())
        return PlayResult::Busy;

    a_.gamewin = 0;
    t_.dropindex = 1;
    t_.flutesplayed = int16_t(std::clamp(flutes, 1, kFlutes));
    t_.totalbet = gameCost(t_.betsize, t_.flutesplayed);

    // A game needs three spots and the credit to cover it; a refused click
    // counts for nothing in the statistics.
    if (t_.spotcount < kMinSpots)
        return PlayResult::TooFewSpots;
    if (a_.bank < t_.totalbet)
        return PlayResult::NoCredit;
    // The statistics stop at their limit.
    a_.games = addCapped(a_.games, 1);
    a_.wager = addCapped(a_.wager, t_.totalbet);

    // The game is on.
    setStage(Stage::Drawn);
    t_.line = lineOf(t_.spotcount);
    a_.bank -= t_.totalbet;
    for (std::size_t f = 1; f <= kFlutes; ++f) {
        t_.prize[f] = 0;
        t_.fluteWon[f] = 0;
        t_.extraflag[f] = 0;
        t_.hits[f] = 0;
        t_.wildin[f] = 0;
        for (std::size_t n = 1; n <= kRestingRecords; ++n)
            t_.dropslot[f][n] = 0;
    }
    mainWild_.fill(false);
    extraDropped_ = false;
    origin_ = DrawOrigin{.seed = rng_.seedGame(), .wildcount = t_.wildcount};
    picknums(t_, rng_);

    // The drop, row by row across the ten flutes.
    Writer<Record> w(t_, out);
    w.spotcolumn();
    const SpotIndex at = spotindex(t_);
    if constexpr (!Record) {
        dropUnseen(t_, at);
        return PlayResult::Started;
    }
    const int16_t speed = a_.reelspeed;
    for (std::size_t r = 1; r <= kMainRows; ++r) {
        for (int f = 1; f <= kFlutes; ++f) {
            const auto fi = std::size_t(f);
            const bool played = f <= t_.flutesplayed;
            const int16_t b = t_.drawn[fi][r];
            if (b == kWildBall) {
                // Shown in every flute, under its line or not, and always kept.
                t_.drawn[fi][r] = 0;
                w.fall(f, played ? kWildPlayed : kWildUnplayed, 0, speed, Pace::MainFall);
                w.land(f, kWildBall);
                t_.wildin[fi] = 1;
                continue;
            }
            const int k = spotof(at, b);
            const int16_t image = played ? kBallWhite : kBallGrey;
            if (t_.hits[fi] < t_.line) {
                // Under the line only what stays is shown, and silently.
                if (k) {
                    w.fall(f, image, t_.spots[std::size_t(k)], speed, Pace::MainFall);
                    w.land(f, t_.spots[std::size_t(k)]);
                }
                continue;
            }
            w.fall(f, image, b, speed, Pace::MainFall);
            if (k) {
                w.sound(sound101, f);
                w.land(f, t_.spots[std::size_t(k)]);
            } else {
                w.nohit(f, played ? Burst::White : Burst::Black, Pace::MainNoHit);
            }
        }
    }
    return PlayResult::Started;
}

DrawEnd Game::endDraw()
{
    if (stage_ != Stage::Drawn)
        return progress();
    for (int f = t_.flutesplayed + 1; f <= kFlutes; ++f)
        t_.hits[std::size_t(f)] = 0;
    for (int f = 1; f <= kFlutes; ++f)
        mainWild_[std::size_t(f)] = t_.wildin[std::size_t(f)] == 1;
    if (payflutes(t_, a_))
        setStage(Stage::Waiting);
    else
        settle();
    return progress();
}

DrawEnd Game::progress() const
{
    DrawEnd end{.gamewin = a_.gamewin,
                .extraballs = stage_ == Stage::Waiting,
                .over = stage_ == Stage::Idle,
                .flutesplayed = t_.flutesplayed};
    for (int f = 1; f <= t_.flutesplayed && f <= kFlutes; ++f) {
        const auto fi = std::size_t(f);
        bool wild = mainWild_[fi];
        if (extraDropped_ && t_.extraflag[fi] > 0)
            for (int row = kMainRows + 1; row <= kRows; ++row)
                wild = wild || t_.drawn[fi][std::size_t(row)] == kWildBall;
        end.flutes[fi] = FluteEnd{.hits = t_.hits[fi], .wild = wild, .extraballs = t_.extraflag[fi] > 0, .won = t_.fluteWon[fi]};
    }
    return end;
}

void Game::settle()
{
    // A win past the credit's limit leaves it at the limit rather than wrap.
    a_.bank = addCapped(a_.bank, a_.gamewin);
    a_.total = addCapped(a_.total, a_.gamewin);
    setStage(Stage::Idle);
}

void Game::setStage(Stage s) { stage_ = s; }

void Game::dropExtraBalls(ScriptSink out)
{
    if (out.script())
        dropExtraBalls<true>(out);
    else
        dropExtraBalls<false>(out);
}

template <bool Record>
void Game::dropExtraBalls(ScriptSink out)
{
    Writer<Record> w(t_, out);
    if (stage_ != Stage::Waiting)
        return;

    w.wait(Pace::ExtraStart);
    const SpotIndex at = spotindex(t_);
    const int16_t speed = a_.reelspeed;
    // Each flute's turn starts from a clean spot column; a turn without extra
    // balls only matters when the turn before left missing spots showing.
    bool missingshown = false;
    for (int f = 1; f <= kFlutes; ++f) {
        const auto fi = std::size_t(f);
        const bool served = t_.extraflag[fi] > 0;
        if (served || missingshown) {
            w.spotcolumn();
            missingshown = false;
        }
        if (!served)
            continue;

        for (int k = 1; k <= t_.spotcount && k <= kMaxSpots; ++k) {
            const int16_t s = t_.spots[std::size_t(k)];
            const auto begin = t_.drawn[fi].begin() + 1;
            if (std::find(begin, begin + kMainRows, s) == begin + kMainRows) {
                w.sound(sound111, f);
                w.spotball(k, kBallExtra, Pace::MissingSpot);
                missingshown = true;
            }
        }
        w.sound(sound107, f, true);
        for (std::size_t r = kMainRows + 1; r <= kRows; ++r) {
            const int16_t b = t_.drawn[fi][r];
            if (b == kWildBall) {
                w.fall(f, kWildPlayed, 0, speed, Pace::ExtraWildFall);
                w.sound(sound106, f);
                w.land(f, kWildBall);
                t_.wildin[fi] = 1;
                continue;
            }
            w.fall(f, kBallExtra, b, 1, Pace::ExtraFall);
            if (const int k = spotof(at, b)) {
                w.sound(sound106, f);
                w.land(f, t_.spots[std::size_t(k)]);
            } else {
                w.nohit(f, Burst::Extra, Pace::ExtraNoHit);
            }
        }
    }

    payExtraBalls(t_, a_);
    extraDropped_ = true;
    w.sound(sound105);
    setStage(Stage::Extra);
}

DrawEnd Game::endExtraBalls()
{
    if (stage_ == Stage::Extra)
        settle();
    return progress();
}

// pool(i) = i: copied whole, as a block, on every attempt of every flute.
constexpr auto kFreshPool = [] {
    std::array<int16_t, kWildBall + 1> p{};
    for (int16_t i = 1; i <= kWildBall; ++i)
        p[std::size_t(i)] = i;
    return p;
}();

void picknums(TableState& t, Random& rng)
{
    for (std::size_t f = 1; f <= kFlutes; ++f) {
        auto& row = t.drawn[f];
        for (;;) {
            rng.stir();
            // Copied as bytes: otherwise the compiler rebuilds the constant
            // piece by piece, at several times the cost.
            std::memcpy(t.pool.data(), kFreshPool.data(), sizeof t.pool);
            std::array<int16_t, kRows> picks;
            rng.pickDown(kWildBall, kRows, picks.data());
            bool wild = false;
            for (int i = 1; i <= kRows; ++i) {
                const int n = kWildBall + 1 - i;
                const auto k = std::size_t(picks[std::size_t(i - 1)]);
                const int16_t number = t.pool[k];
                row[std::size_t(i)] = number;
                wild = wild || number == kWildBall;
                t.pool[k] = t.pool[std::size_t(n)];
            }
            // A wild ball stands only as the eighth drawn since the last one
            // that stood; any earlier one sends the whole flute back.
            if (wild && ++t.wildcount < kWildsPerKeptWild)
                continue;
            if (t.wildcount >= kWildsPerKeptWild)
                t.wildcount = 0;
            break;
        }
    }
}

} // namespace zandore
