#include "engine/game.h"

#include "engine/payout.h"

#include <algorithm>

namespace zandore {
namespace {

using Kind = Step::Kind;

// The drop runs a few hundred times per game in the simulator, so the script
// is written through these small builders into a vector whose capacity
// survives from game to game: no allocation once it has grown.
class Writer {
public:
    Writer(TableState& t, Script& out) : t_(t), out_(out) { out_.clear(); }

    int16_t picture() const { return t_.dropindex <= kDropBalls ? t_.dropindex : int16_t(0); }

    void fall(int f, int16_t image, int16_t number, int16_t speed, Pace pace)
    {
        out_.push_back(Step{.kind = Kind::Fall,
                            .pace = pace,
                            .picture = picture(),
                            .image = image,
                            .number = number,
                            .flute = int16_t(f),
                            .x = t_.flutex[std::size_t(f)],
                            .fromY = kFallStartY,
                            .toY = t_.flutestop[std::size_t(f)],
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
                            .number = int16_t(t_.hits[fi] + 1),
                            .flute = int16_t(f),
                            .x = t_.flutex[fi],
                            .fromY = t_.flutestop[fi]});
        t_.flutestop[fi] = int16_t(t_.flutestop[fi] - kRestRise);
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
        out_.push_back(Step{.kind = Kind::NoHit,
                            .pace = pace,
                            .burst = burst,
                            .picture = picture(),
                            .flute = int16_t(f),
                            .x = t_.flutex[std::size_t(f)],
                            .fromY = t_.flutestop[std::size_t(f)]});
    }

    // f: the flute the cue belongs to, 0 for none.
    void sound(Sound s, int f = 0, bool loop = false)
    {
        out_.push_back(Step{.kind = Kind::Sound, .loop = loop, .sound = s, .flute = int16_t(f)});
    }

    void spotball(int k, int16_t image, Pace pace)
    {
        out_.push_back(Step{.kind = Kind::SpotBall,
                            .pace = pace,
                            .image = image,
                            .number = int16_t(k),
                            .x = t_.spots[std::size_t(k)]});
    }

    void spotcolumn()
    {
        for (int k = 1; k <= t_.spotcount && k <= kMaxSpots; ++k)
            spotball(k, kBallWhite, Pace::None);
    }

    void wait(Pace pace) { out_.push_back(Step{.kind = Kind::Wait, .pace = pace}); }

private:
    TableState& t_;
    Script& out_;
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

} // namespace

PlayResult Game::play(int flutes, Script& out)
{
    if (a_.gamebusy == 1 || stage_ != Stage::Idle)
        return PlayResult::Busy;

    // Bookkeeping done for refused games too.
    a_.gamewin = 0;
    t_.dropindex = 1;
    t_.flutesplayed = int16_t(std::clamp(flutes, 1, kFlutes));
    ++a_.games;
    t_.totalbet = int16_t(t_.betsize * t_.flutesplayed);
    a_.wager += t_.totalbet;

    // A game needs three spots and the credit to cover it.
    const bool fewspots = t_.spotcount < kMinSpots;
    if (fewspots || a_.bank < t_.totalbet) {
        --a_.games;
        a_.wager -= t_.totalbet;
        return fewspots ? PlayResult::TooFewSpots : PlayResult::NoCredit;
    }

    // The game is on.
    a_.gamebusy = 1;
    payoutpanels(t_);
    a_.bank -= t_.totalbet;
    t_.flutex = kFluteX;
    t_.flutestop.fill(0);
    for (std::size_t f = 1; f <= kFlutes; ++f) {
        t_.prize[f] = 0;
        t_.extraflag[f] = 0;
        t_.flutestop[f] = kFirstRestY;
        t_.hits[f] = 0;
        t_.wildin[f] = 0;
        for (std::size_t n = 1; n <= kRestingRecords; ++n)
            t_.dropslot[f][n] = 0;
    }
    picknums(t_, rng_);

    // The drop, row by row across the ten flutes.
    Writer w(t_, out);
    w.spotcolumn();
    const SpotIndex at = spotindex(t_);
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
    stage_ = Stage::Drawn;
    return PlayResult::Started;
}

DrawEnd Game::enddraw()
{
    DrawEnd d;
    if (stage_ != Stage::Drawn) {
        d.gamewin = a_.gamewin;
        d.extraballs = stage_ == Stage::Waiting;
        d.over = a_.gamebusy == 0;
        return d;
    }
    for (int f = t_.flutesplayed + 1; f <= kFlutes; ++f)
        t_.hits[std::size_t(f)] = 0;
    d.extraballs = payflutes(t_, a_);
    d.gamewin = a_.gamewin;
    if (d.extraballs) {
        stage_ = Stage::Waiting;
        return d;
    }
    a_.bank += a_.gamewin;
    a_.gamebusy = 0;
    a_.total += a_.gamewin;
    stage_ = Stage::Idle;
    d.over = true;
    return d;
}

void Game::extraballs(Script& out)
{
    Writer w(t_, out);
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

    // Only the flutes that took extra balls are paid here: any other flute
    // that matches a row is a full catch the main draw has already paid.
    if (const PayRow* row = payrow(t_.spotcount)) {
        const int S = t_.spotcount;
        const int32_t bet = t_.betsize;
        for (std::size_t f = 1; f <= kFlutes; ++f) {
            if (t_.extraflag[f] <= 0)
                continue;
            int h = t_.hits[f];
            // Every spot and the wild ball too: the full catch, doubled.
            if (h == S + 1 && t_.wildin[f] == 1)
                h = S;
            if (h < 0 || h > kMaxSpots)
                continue;
            const PayCell& cell = row->byhits[std::size_t(h)];
            if (cell.kind != PayKind::E && cell.kind != PayKind::T)
                continue;
            t_.prize[f] += cell.value * bet;
            if (t_.wildin[f] == 1)
                t_.prize[f] *= 2;
            t_.wildin[f] = 0;
        }
    }
    for (std::size_t f = 1; f <= kFlutes; ++f) {
        a_.gamewin += t_.prize[f];
        t_.prize[f] = 0;
    }
    w.sound(sound105);
    stage_ = Stage::Extra;
}

void Game::endextra()
{
    if (stage_ != Stage::Extra)
        return;
    a_.bank += a_.gamewin;
    a_.total += a_.gamewin;
    a_.gamebusy = 0;
    stage_ = Stage::Idle;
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
            t.pool = kFreshPool;
            bool wild = false;
            for (int i = 1; i <= kRows; ++i) {
                const int n = kWildBall + 1 - i;
                const auto k = std::size_t(rng.upTo(n));
                row[std::size_t(i)] = t.pool[k];
                wild = wild || t.pool[k] == kWildBall;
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

bool flashhides(int hits, int spotcount)
{
    if (hits < 0 || hits > 10 || spotcount < 0 || spotcount > 31)
        return false;
    return (kHides[std::size_t(hits)] >> spotcount) & 1u;
}

bool flashshows(int spotcount, int hits)
{
    if (hits < 0 || hits > 31)
        return false;
    const uint32_t row = spotcount >= 0 && spotcount <= 10 ? kShows[std::size_t(spotcount)] : kShowOther;
    return (row >> hits) & 1u;
}

} // namespace zandore
