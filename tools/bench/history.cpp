// The History window's cost per finished game while it is open, in CPU time
// of the process, with 20 and with 200 games listed: adding the game's row
// (what the game does) against reading the history file again and filling
// the whole list with its columns sized to their contents (what it did).
// Run on the platform in QT_QPA_PLATFORM (offscreen by scripts/bench-history,
// or an X display).

#include "players/history.h"
#include "shell/historywindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <ctime>

using namespace zandore;

namespace {

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

GameRecord game(int i)
{
    GameRecord r;
    r.time = QDateTime::currentDateTime();
    r.spots = {3, 14, 25, 36, 47, 58, 69, 70, 71, 80};
    r.bet = 10;
    for (int f = 0; f < 10; ++f)
        r.flutes.push_back(FluteRecord{.hits = (i + f) % 7, .wild = f == 3, .extraballs = f == 5});
    r.won = i * 7 % 300;
    r.credit = 100000 + i;
    return r;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget owner;
    constexpr int kGames = 40;
    std::printf("listed  way                      CPU ms per game\n");
    for (int listed : {20, HistoryStore::kKept}) {
        for (bool rebuild : {true, false}) {
            QTemporaryDir dir;
            HistoryStore store(dir.path());
            for (int i = 0; i < listed; ++i)
                store.append(1, game(i));
            HistoryWindow w(owner);
            w.setAttribute(Qt::WA_DeleteOnClose, false);
            if (rebuild)
                w.table()->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
            w.showGames(QStringLiteral("BENCH"), store.read(1));
            w.show();
            (void)QTest::qWaitForWindowExposed(&w);
            QCoreApplication::processEvents();
            const double start = cpuSeconds();
            for (int i = 0; i < kGames; ++i) {
                const GameRecord g = game(listed + i);
                store.append(1, g);
                if (rebuild)
                    w.showGames(QStringLiteral("BENCH"), store.read(1));
                else
                    w.addGame(g, HistoryStore::kKept);
                // Each game is followed by frames; let the window paint.
                w.repaint();
                QCoreApplication::processEvents();
            }
            const double perGame = (cpuSeconds() - start) / kGames * 1000.0;
            std::printf("%6d  %-24s %8.2f\n", listed, rebuild ? "re-read and rebuild" : "add one row", perGame);
        }
    }
    return 0;
}
