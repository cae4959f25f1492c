// zandore-sim: plays many games headless over the same engine the window
// uses, without the animation script nobody would watch, and prints what
// they paid and how often the rare events came up; with --exact, prints the
// same figures as the rules give them exactly.

#include "engine/fastrandom.h"
#include "engine/game.h"
#include "engine/odds.h"
#include "engine/table.h"
#include "tools/sim/replay.h"
#include "tools/sim/stats.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace zandore;

namespace {

struct Options {
    int spots = 0;
    int flutes = 0;
    int bet = 0;
    long long games = 0;
    uint64_t seed = 1;
    int threads = 0;
    bool exact = false;
};

constexpr int kMaxThreads = 1024;

const char* const kUsage =
    "usage: zandore-sim --spots S --flutes F --bet B --games N [--seed X] [--threads T]\n"
    "       zandore-sim --exact [--spots S]\n"
    "       zandore-sim --replay FILE [--game N]\n"
    "       zandore-sim --stats FILE\n"
    "  S: spots marked, 3 to 10 (--exact without it: every count)\n"
    "  F: flutes played, 1, 3, 5 or 10\n"
    "  B: coins bet per flute, 1, 2, 5 or 10\n"
    "  N: games to play, 1 or more\n"
    "  X: seed of the generator, 0 to 18446744073709551615 (default 1)\n"
    "  T: threads to play in, 1 to 1024 (default: one per core); the same\n"
    "     seed and thread count always give the same figures\n"
    "  --exact: the figures worked out from the rules instead of played\n"
    "  --replay: draws a game of a history file (player1-history.jsonl...)\n"
    "     again from its seed and prints the numbers drawn in each played\n"
    "     flute (rows 1 to 20 | 21 to 23, W the wild ball), its hits, wild\n"
    "     ball, extra balls and coins won; N is the game's line in FILE, 1\n"
    "     the first (oldest), -1 the last (default). Exits 0 when the replay\n"
    "     equals the record, 1 when it differs (the first difference on\n"
    "     standard error), 2 on wrong arguments, 3 when there is no game to\n"
    "     replay: FILE is no regular file or is larger than 4 MB, or the\n"
    "     line is missing, not a game, or has no seed (games kept before\n"
    "     seeds were recorded cannot be replayed)\n"
    "  --stats: the figures of the Statistics window for a history file, one\n"
    "     key=value a line: games, flutes (played flutes counted), skipped\n"
    "     (games without a seed), unmatched (games whose seed does not draw\n"
    "     what they recorded), drawn_1 to drawn_80 (each number among the\n"
    "     first 20 balls of every played flute), expected (a fair draw's\n"
    "     count), chi2, df and p (the fairness test; left out when nothing\n"
    "     was counted), wild and wild_expected, and for each spot count S\n"
    "     played return_S, return_S_expected, return_S_low and return_S_high\n"
    "     (per cent; low to high holds 95 % of players). Exits 0, or 1 when\n"
    "     FILE cannot be read\n";

[[noreturn]] void usage(const std::string& why)
{
    if (why.empty()) {
        std::fputs(kUsage, stdout);
        std::exit(0);
    }
    std::fprintf(stderr, "zandore-sim: %s\n%s", why.c_str(), kUsage);
    std::exit(2);
}

// Digits only: a sign, blanks or anything past 2^64 - 1 is no whole number
// here, so "-1" can never wrap round to a huge seed.
bool whole(std::string_view text, uint64_t& out)
{
    if (text.empty() || text.size() > 20)
        return false;
    uint64_t v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        if (__builtin_mul_overflow(v, uint64_t{10}, &v) || __builtin_add_overflow(v, uint64_t(c - '0'), &v))
            return false;
    }
    out = v;
    return true;
}

Options parse(int argc, char** argv)
{
    struct Rule {
        std::string_view name;
        uint64_t low, high;
        std::vector<uint64_t> only; // the allowed values when not a range
        std::string_view range;     // how the message names them
    };
    const Rule rules[] = {
        {"--spots", kMinSpots, kMaxSpots, {}, "3 to 10"},
        {"--flutes", 1, kFlutes, {kFlutesChoices.begin(), kFlutesChoices.end()}, "1, 3, 5 or 10"},
        {"--bet", 1, 10, {1, 2, 5, 10}, "1, 2, 5 or 10"},
        {"--games", 1, uint64_t(std::numeric_limits<long long>::max()), {}, "1 to 9223372036854775807"},
        {"--seed", 0, std::numeric_limits<uint64_t>::max(), {}, "0 to 18446744073709551615"},
        {"--threads", 1, kMaxThreads, {}, "1 to 1024"},
    };
    Options o;
    std::array<bool, std::size(rules)> seen{};
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h")
            usage("");
        if (arg == "--exact") {
            if (o.exact)
                usage("--exact is given twice");
            o.exact = true;
            continue;
        }
        std::size_t which = 0;
        while (which < std::size(rules) && rules[which].name != arg)
            ++which;
        if (which == std::size(rules))
            usage("unknown option '" + std::string(arg) + "'");
        const Rule& rule = rules[which];
        if (seen[which])
            usage(std::string(arg) + " is given twice");
        seen[which] = true;
        if (i + 1 >= argc)
            usage(std::string(arg) + " needs a value: " + std::string(rule.range));
        const std::string_view text = argv[++i];
        uint64_t v = 0;
        const bool ok = whole(text, v) && v >= rule.low && v <= rule.high
            && (rule.only.empty() || std::find(rule.only.begin(), rule.only.end(), v) != rule.only.end());
        if (!ok)
            usage(std::string(arg) + " must be " + std::string(rule.range) + ", not '" + std::string(text) + "'");
        switch (which) {
        case 0: o.spots = int(v); break;
        case 1: o.flutes = int(v); break;
        case 2: o.bet = int(v); break;
        case 3: o.games = (long long)v; break;
        case 4: o.seed = v; break;
        default: o.threads = int(v); break;
        }
    }
    if (o.exact) {
        for (std::size_t k = 1; k < std::size(rules); ++k)
            if (seen[k])
                usage("--exact takes no " + std::string(rules[k].name) + ": the exact figures are per coin bet on one flute");
        return o;
    }
    for (std::size_t k = 0; k < 4; ++k)
        if (!seen[k])
            usage(std::string(rules[k].name) + " is required");
    if (o.threads == 0)
        o.threads = int(std::clamp(std::thread::hardware_concurrency(), 1u, unsigned(kMaxThreads)));
    return o;
}

int betButton(int bet)
{
    for (int b = 1; b <= 4; ++b)
        if (kBetSizes[std::size_t(b)] == bet)
            return b;
    return 1;
}

// What one thread's games added up to. Sums are whole numbers, so adding the
// threads' tallies in their order gives the same figures on every run.
struct Tally {
    long long wagered = 0, won = 0, keptWild = 0, mainWild = 0, extraFlutes = 0;
    unsigned __int128 wonSquares = 0; // for the standard error of the return
    std::array<long long, kMaxSpots + 2> histogram{};
    double cpuSeconds = 0;
    bool refused = false;

    void add(const Tally& o)
    {
        wagered += o.wagered;
        won += o.won;
        keptWild += o.keptWild;
        mainWild += o.mainWild;
        extraFlutes += o.extraFlutes;
        wonSquares += o.wonSquares;
        for (std::size_t h = 0; h < histogram.size(); ++h)
            histogram[h] += o.histogram[h];
        cpuSeconds += o.cpuSeconds;
        refused = refused || o.refused;
    }
};

double threadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// What the threads tell the main thread while they play: how far they got,
// and when they are done; and what it tells them: to stop early.
struct Progress {
    std::atomic<long long> played{0};
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable changed;
    int finished = 0;

    void threadDone()
    {
        {
            std::lock_guard lock(mutex);
            ++finished;
        }
        changed.notify_all();
    }
};

// Games between two looks at the shared progress: rare enough to cost
// nothing, often enough for a progress line a second.
constexpr long long kProgressStep = 1 << 14;

// Tallies in a local of the thread's own, handed over at the end: threads
// writing side by side into one vector would share its cache lines.
void play(const Options& o, long long games, FastRandom rng, Tally& out, Progress& progress)
{
    const double cpuStart = threadCpuSeconds();
    Tally tally;
    AppState a;
    a.reelspeed = 60;
    TableState t;
    Game game(a, t, rng);
    chooseBet(t, betButton(o.bet));
    t.spotcount = int16_t(o.spots); // AUTO SELECT keeps a count of 3 or more

    for (long long g = 0; g < games; ++g) {
        if (g % kProgressStep == kProgressStep - 1) {
            progress.played.fetch_add(kProgressStep, std::memory_order_relaxed);
            if (progress.stop.load(std::memory_order_relaxed))
                break;
        }
        autoSelect(t, rng);
        // Credit is topped up so no game is refused; the record's running
        // totals are kept here in 64 bits instead, where they cannot overflow.
        a.bank = 1000;
        a.wager = a.total = a.games = 0;
        if (game.play(o.flutes, ScriptSink{}) != PlayResult::Started) {
            tally.refused = true;
            break;
        }
        tally.wagered += t.totalbet;
        for (std::size_t f = 1; f <= kFlutes; ++f) {
            // A wild ball of the main draw has left its cell as 0 and set
            // wildin; one among the extra balls is still 81.
            tally.keptWild += t.wildin[f];
            for (std::size_t r = kMainRows + 1; r <= kRows; ++r)
                tally.keptWild += t.drawn[f][r] == kWildBall;
            if (int(f) <= o.flutes)
                tally.mainWild += t.wildin[f];
        }
        if (game.endDraw().extraballs) {
            for (int f = 1; f <= o.flutes; ++f)
                tally.extraFlutes += t.extraflag[std::size_t(f)];
            game.dropExtraBalls(ScriptSink{});
            game.endExtraBalls();
        }
        tally.won += a.gamewin;
        tally.wonSquares += (unsigned __int128)(uint64_t(a.gamewin) * uint64_t(a.gamewin));
        for (int f = 1; f <= o.flutes; ++f)
            ++tally.histogram[std::size_t(std::min<int>(t.hits[std::size_t(f)], kMaxSpots + 1))];
    }
    tally.cpuSeconds = threadCpuSeconds() - cpuStart;
    out = tally;
    progress.threadDone();
}

// Waits for the threads; on a terminal, a run that takes more than a few
// seconds shows how far it got, so a long run is seen to be alive.
void waitFor(Progress& progress, int threads, long long games, std::chrono::steady_clock::time_point start)
{
    using namespace std::chrono_literals;
    const bool terminal = ::isatty(STDERR_FILENO) == 1;
    bool shown = false;
    std::unique_lock lock(progress.mutex);
    while (!progress.changed.wait_for(lock, 1s, [&] { return progress.finished == threads; })) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!terminal || seconds < 3)
            continue;
        const long long played = progress.played.load(std::memory_order_relaxed);
        std::fprintf(stderr, "\rzandore-sim: %lld of %lld games (%.1f %%), %.0f s", played, games,
                     100.0 * double(played) / double(games), seconds);
        shown = true;
    }
    if (shown)
        std::fputs("\n", stderr);
}

int simulate(const Options& o)
{
    // Each thread's generator is the seeded one jumped on by 2^128 numbers
    // per thread before it: streams that cannot overlap, fixed by the seed
    // and the thread's index alone.
    std::vector<Tally> tallies(std::size_t(o.threads));
    std::vector<std::thread> threads;
    Progress progress;
    FastRandom rng(o.seed);
    const auto start = std::chrono::steady_clock::now();
    try {
        for (int i = 0; i < o.threads; ++i) {
            const long long games = o.games / o.threads + (i < o.games % o.threads ? 1 : 0);
            threads.emplace_back(play, std::cref(o), games, rng, std::ref(tallies[std::size_t(i)]), std::ref(progress));
            rng.jump();
        }
    } catch (const std::system_error& e) {
        // Too little memory or too many processes: the figures would not be
        // those of the seed and thread count asked for, so none are printed.
        progress.stop = true;
        for (std::thread& th : threads)
            th.join();
        std::fprintf(stderr, "zandore-sim: could not start thread %zu of %d: %s\n", threads.size() + 1, o.threads,
                     e.what());
        return 1;
    }
    waitFor(progress, o.threads, o.games, start);
    for (std::thread& th : threads)
        th.join();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Tally sum;
    for (const Tally& t : tallies)
        sum.add(t);
    if (sum.refused) {
        std::fprintf(stderr, "zandore-sim: a game was refused\n");
        return 1;
    }

    const double played = double(o.games) * o.flutes;
    std::printf("games=%lld\n", o.games);
    std::printf("spots=%d\nflutes=%d\nbet=%d\nseed=%llu\nthreads=%d\n", o.spots, o.flutes, o.bet,
                static_cast<unsigned long long>(o.seed), o.threads);
    std::printf("wagered=%lld\n", sum.wagered);
    std::printf("won=%lld\n", sum.won);
    // Every game costs the same, so the return's error is that of the mean win.
    const long double n = o.games;
    const long double mean = (long double)sum.won / n;
    const long double variance = std::max(0.0L, (long double)sum.wonSquares / n - mean * mean);
    std::printf("rtp=%.6f\n", double(sum.won) / double(sum.wagered));
    std::printf("rtp_stderr=%.6f\n", double(std::sqrt(variance / n) / ((long double)sum.wagered / n)));
    std::printf("wild_kept_per_flute_draw=%.6f\n", double(sum.keptWild) / (double(o.games) * kFlutes));
    std::printf("wild_in_main_per_played_flute=%.6f\n", double(sum.mainWild) / played);
    std::printf("extra_ball_flutes_per_played_flute=%.6f\n", double(sum.extraFlutes) / played);
    for (int h = 0; h <= o.spots + 1; ++h)
        std::printf("hits_%d=%.8f\n", h, double(sum.histogram[std::size_t(h)]) / played);
    std::printf("cpu_seconds=%.3f\nwall_seconds=%.3f\n", sum.cpuSeconds, wall);
    std::printf("games_per_second=%.0f\n", wall > 0 ? double(o.games) / wall : 0.0);
    std::printf("games_per_second_per_thread=%.0f\n", sum.cpuSeconds > 0 ? double(o.games) / sum.cpuSeconds : 0.0);
    return 0;
}

// The exact figures, under the simulator's keys where it has the same figure.
void printExact(int spots)
{
    const SpotOdds odds = spotOdds(spots);
    std::printf("spots=%d\n", spots);
    std::printf("rtp=%.6f\n", double(odds.rtp.value()));
    std::printf("rtp_exact=%s\n", odds.rtp.text().c_str());
    std::printf("rtp_sd_per_flute=%.6f\n", odds.sd());
    std::printf("wild_kept_per_flute_draw=%.6f\n", double(odds.wildKept.value()));
    std::printf("wild_in_main_per_played_flute=%.6f\n", double(odds.wildMain.value()));
    std::printf("extra_ball_flutes_per_played_flute=%.6f\n", double(odds.extraBalls.value()));
    std::printf("win_per_played_flute=%.8f\n", double(odds.wins.value()));
    for (int h = 1; h <= spots; ++h)
        if (odds.byPrize[std::size_t(h)].num() != 0)
            std::printf("prize_%d=%.8f\n", h, double(odds.byPrize[std::size_t(h)].value()));
    for (int h = 0; h <= spots + 1; ++h)
        std::printf("hits_%d=%.8f\n", h, double(odds.byHits[std::size_t(h)].value()));
}

// Figures that did not all reach their reader (a full disk, a closed pipe)
// must not pass for a run that worked.
int checkWritten(int code)
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return code;
    std::fprintf(stderr, "zandore-sim: could not write the results: %s\n", std::strerror(errno));
    return 1;
}

int run(const Options& o)
{
    if (!o.exact)
        return simulate(o);
    for (int s = kMinSpots; s <= kMaxSpots; ++s) {
        if (o.spots != 0 && s != o.spots)
            continue;
        if (o.spots == 0 && s != kMinSpots)
            std::printf("\n");
        printExact(s);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (wantsReplay(argc, argv))
        return replayMain(argc, argv);
    if (wantsStats(argc, argv))
        return statsMain(argc, argv);
    const Options o = parse(argc, argv);
    try {
        return checkWritten(run(o));
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "zandore-sim: out of memory\n");
        return 1;
    }
}
