// What each finished game costs the game beside its play, with 200 games
// kept: saving it in the history file, and counting it into an open
// Statistics window, which repaints. CPU time of the whole process (the
// window's worker thread included) per game, the median of several rounds.
// Run on the platform in QT_QPA_PLATFORM (offscreen by scripts/bench-pergame,
// or an X display).

#include "engine/fastrandom.h"
#include "engine/replay.h"
#include "players/history.h"
#include "shell/statisticswindow.h"
#include "tests/fakes/keptgame.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

using namespace zandore;

namespace {

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

GameRecord game(FastRandom& rng)
{
    ReplayOrder order{.spots = {}, .bet = 1, .flutes = kFlutes, .seed = rng.next(), .wildcount = rng.upTo(kWildsPerKeptWild) - 1};
    while (order.spots.size() < std::size_t(kMaxSpots)) {
        const int n = rng.upTo(kBoardNumbers);
        if (std::find(order.spots.begin(), order.spots.end(), n) == order.spots.end())
            order.spots.push_back(n);
    }
    return test::keptGame(order, *replayGame(order), QDateTime::currentDateTime(), 1000);
}

// The median over rounds of `games` calls of `each` with a new game, in CPU
// ms a call; the games are made beforehand.
double perGame(FastRandom& rng, int games, const std::function<void(const GameRecord&)>& each)
{
    std::vector<double> rounds;
    for (int r = 0; r < 7; ++r) {
        std::vector<GameRecord> made;
        for (int i = 0; i < games; ++i)
            made.push_back(game(rng));
        const double start = cpuMs();
        for (const GameRecord& g : made)
            each(g);
        rounds.push_back((cpuMs() - start) / games);
    }
    std::sort(rounds.begin(), rounds.end());
    return rounds[rounds.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    FastRandom rng(2026);
    QTemporaryDir dir;
    HistoryStore store(dir.path());
    for (int i = 0; i < HistoryStore::kKept; ++i)
        store.append(1, game(rng));
    std::printf("CPU ms per game, %d games kept:\n", HistoryStore::kKept);

    std::printf("  history save                      %6.2f\n", perGame(rng, 20, [&](const GameRecord& g) { store.append(1, g); }));
    // A store that has not written the file itself parses what is kept, as
    // every save did before.
    std::printf("  history save, parsing the kept    %6.2f\n",
                perGame(rng, 20, [&](const GameRecord& g) { HistoryStore(dir.path()).append(1, g); }));

    QWidget owner;
    StatisticsWindow w(owner);
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.showGames(QStringLiteral("BENCH"), [games = store.read(1)] { return games; });
    w.show();
    (void)QTest::qWaitForWindowExposed(&w);
    (void)QTest::qWaitFor([&] { return w.settled(); }, 20'000);
    QCoreApplication::processEvents();
    std::printf("  Statistics open, counting it      %6.2f\n", perGame(rng, 20, [&](const GameRecord& g) {
                    if (!w.addGame(g, HistoryStore::kKept))
                        std::printf("not settled\n");
                    // Each game is followed by frames: the window paints what changed.
                    QCoreApplication::processEvents();
                }));
    // As it was: every game saved and all of them drawn again on the worker
    // (the cells as they are now).
    std::printf("  Statistics open, all drawn again  %6.2f\n", perGame(rng, 5, [&](const GameRecord& g) {
                    store.append(1, g);
                    w.showGames(QStringLiteral("BENCH"), [&store] { return store.read(1); });
                    (void)QTest::qWaitFor([&] { return w.settled(); }, 20'000);
                    QCoreApplication::processEvents();
                }));
    return 0;
}
