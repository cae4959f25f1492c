// zandore-sim: plays many games headless over the same engine the window
// uses, without the animation script nobody would watch, and prints what they paid and how often the rare
// events came up.

#include "engine/game.h"
#include "engine/table.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <ctime>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string_view>

using namespace zandore;

namespace {

// Reproducible chance: a seeded Mersenne Twister. stir() leaves the stream as
// it is, which keeps a run repeatable from its seed and never repeats a draw.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(uint64_t seed) : engine_(seed) {}
    double fraction() override { return double(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

struct Options {
    int spots = 0;
    int flutes = 0;
    int bet = 0;
    long long games = 0;
    uint64_t seed = 1;
};

[[noreturn]] void usage(const char* why)
{
    std::FILE* to = why ? stderr : stdout;
    if (why)
        std::fprintf(to, "zandore-sim: %s\n", why);
    std::fprintf(to,
                 "usage: zandore-sim --spots S --flutes F --bet B --games N [--seed X]\n"
                 "  S: spots marked, 3 to 10\n"
                 "  F: flutes played, 1, 3, 5 or 10\n"
                 "  B: coins bet per flute, 1, 2, 5 or 10\n"
                 "  N: games to play, 1 or more\n"
                 "  X: seed of the generator (default 1)\n");
    std::exit(why ? 2 : 0);
}

bool number(const char* text, long long& out)
{
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    if (errno || end == text || *end)
        return false;
    out = v;
    return true;
}

Options parse(int argc, char** argv)
{
    Options o;
    bool seen[4] = {};
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h")
            usage(nullptr);
        if (arg != "--spots" && arg != "--flutes" && arg != "--bet" && arg != "--games" && arg != "--seed")
            usage("unknown option");
        if (i + 1 >= argc)
            usage("every option needs a value");
        long long v = 0;
        if (!number(argv[++i], v))
            usage("values must be whole numbers");
        if (arg == "--spots") {
            if (v < kMinSpots || v > kMaxSpots)
                usage("--spots must be 3 to 10");
            o.spots = int(v);
            seen[0] = true;
        } else if (arg == "--flutes") {
            if (v != 1 && v != 3 && v != 5 && v != 10)
                usage("--flutes must be 1, 3, 5 or 10");
            o.flutes = int(v);
            seen[1] = true;
        } else if (arg == "--bet") {
            if (v != 1 && v != 2 && v != 5 && v != 10)
                usage("--bet must be 1, 2, 5 or 10");
            o.bet = int(v);
            seen[2] = true;
        } else if (arg == "--games") {
            if (v < 1)
                usage("--games must be 1 or more");
            o.games = v;
            seen[3] = true;
        } else {
            o.seed = uint64_t(v);
        }
    }
    if (!(seen[0] && seen[1] && seen[2] && seen[3]))
        usage("--spots, --flutes, --bet and --games are required");
    return o;
}

int betbutton(int bet)
{
    for (int b = 1; b <= 4; ++b)
        if (kBetSizes[std::size_t(b)] == bet)
            return b;
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const Options o = parse(argc, argv);

    AppState a;
    a.reelspeed = 60;
    TableState t;
    SeededRandom rng(o.seed);
    Game game(a, t, rng);

    chooseBet(t, betbutton(o.bet));
    t.spotcount = int16_t(o.spots); // AUTO SELECT keeps a count of 3 or more

    long long wagered = 0, won = 0, keptwild = 0, mainwild = 0, extraflutes = 0;
    double wonsquares = 0; // for the standard error of the return
    long long histogram[kMaxSpots + 2] = {};
    // The speed is taken on the process's own CPU time, so a busy machine
    // does not make the engine look slower than it is on one core.
    const std::clock_t cpustart = std::clock();
    const auto start = std::chrono::steady_clock::now();
    for (long long g = 0; g < o.games; ++g) {
        autoSelect(t, rng);
        // Credit is topped up so no game is refused; the record's running
        // totals are kept here in 64 bits instead, where they cannot overflow.
        a.bank = 1000;
        a.wager = a.total = a.games = 0;
        if (game.play(o.flutes, ScriptSink{}) != PlayResult::Started) {
            std::fprintf(stderr, "zandore-sim: game %lld refused\n", g + 1);
            return 1;
        }
        wagered += t.totalbet;
        for (std::size_t f = 1; f <= kFlutes; ++f) {
            // A wild ball of the main draw has left its cell as 0 and set
            // wildin; one among the extra balls is still 81.
            keptwild += t.wildin[f];
            for (std::size_t r = kMainRows + 1; r <= kRows; ++r)
                keptwild += t.drawn[f][r] == kWildBall;
            if (int(f) <= o.flutes)
                mainwild += t.wildin[f];
        }
        if (game.endDraw().extraballs) {
            for (int f = 1; f <= o.flutes; ++f)
                extraflutes += t.extraflag[std::size_t(f)];
            game.dropExtraBalls(ScriptSink{});
            game.endExtraBalls();
        }
        won += a.gamewin;
        wonsquares += double(a.gamewin) * double(a.gamewin);
        for (int f = 1; f <= o.flutes; ++f)
            ++histogram[std::min<int>(t.hits[std::size_t(f)], kMaxSpots + 1)];
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double seconds = double(std::clock() - cpustart) / CLOCKS_PER_SEC;

    const double played = double(o.games) * o.flutes;
    std::printf("games=%lld\n", o.games);
    std::printf("spots=%d\nflutes=%d\nbet=%d\nseed=%llu\n", o.spots, o.flutes, o.bet,
                static_cast<unsigned long long>(o.seed));
    std::printf("wagered=%lld\n", wagered);
    std::printf("won=%lld\n", won);
    // Every game costs the same, so the return's error is that of the mean win.
    const double n = double(o.games);
    const double mean = double(won) / n;
    const double variance = std::max(0.0, wonsquares / n - mean * mean);
    std::printf("rtp=%.6f\n", double(won) / double(wagered));
    std::printf("rtp_stderr=%.6f\n", std::sqrt(variance / n) / (double(wagered) / n));
    std::printf("wild_kept_per_flute_draw=%.6f\n", double(keptwild) / (double(o.games) * kFlutes));
    std::printf("wild_in_main_per_played_flute=%.6f\n", double(mainwild) / played);
    std::printf("extra_ball_flutes_per_played_flute=%.6f\n", double(extraflutes) / played);
    for (int h = 0; h <= o.spots + 1; ++h)
        std::printf("hits_%d=%.8f\n", h, double(histogram[h]) / played);
    std::printf("cpu_seconds=%.3f\nwall_seconds=%.3f\n", seconds, wall);
    std::printf("games_per_second=%.0f\n", seconds > 0 ? double(o.games) / seconds : 0.0);
    return 0;
}
