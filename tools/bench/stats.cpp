// The Statistics window's figures for a full history, 200 kept games of ten
// flutes on ten spots: reading the file, and drawing every game again from
// its seed with the counts, the fairness test and the returns. Prints the
// median, best and worst of several rounds in milliseconds, and the share of
// the time the odds take when first worked out.

#include "engine/fastrandom.h"
#include "engine/replay.h"
#include "players/history.h"
#include "players/historystats.h"
#include "tests/fakes/keptgame.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace zandore;

namespace {

double ms(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

GameRecord game(FastRandom& rng)
{
    ReplayOrder order{.spots = {}, .bet = 1, .flutes = kFlutes, .seed = rng.next(), .wildcount = rng.upTo(kWildsPerKeptWild) - 1};
    while (order.spots.size() < std::size_t(kMaxSpots)) {
        const int n = rng.upTo(kBoardNumbers);
        if (std::find(order.spots.begin(), order.spots.end(), n) == order.spots.end())
            order.spots.push_back(n);
    }
    const GameResult result = *replayGame(order);
    return test::keptGame(order, result, QDateTime::currentDateTime(), 1000);
}

void report(const char* what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%-34s %8.2f %8.2f %8.2f\n", what, times[times.size() / 2], times.front(), times.back());
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    HistoryStore store(dir.path());
    FastRandom rng(2026);
    for (int i = 0; i < HistoryStore::kKept; ++i)
        store.append(1, game(rng));

    constexpr int kRounds = 15;
    double first = 0;
    const double once = ms([&] { first = double(historyStatistics(store.read(1)).counts.flutes); });
    std::vector<double> read, figures, both;
    for (int i = 0; i < kRounds; ++i) {
        std::vector<GameRecord> games;
        read.push_back(ms([&] { games = store.read(1); }));
        figures.push_back(ms([&] { (void)historyStatistics(games); }));
        both.push_back(ms([&] { (void)historyStatistics(store.read(1)); }));
    }
    std::printf("%d games, %.0f flutes\n", HistoryStore::kKept, first);
    std::printf("%-34s %8s %8s %8s\n", "ms", "median", "best", "worst");
    report("read the history", read);
    report("figures from the games read", figures);
    report("both, as the window works them", both);
    std::printf("%-34s %8.2f\n", "the first time, odds included", once);
    return 0;
}
