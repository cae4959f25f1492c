// Plays scripted games in the real window, offscreen, at every speed a player
// can choose, and prints how the animation kept to its plan: the game's
// duration against the planned timeline, the frames shown, the longest gap
// between frames and the process's CPU time against wall time. Then, with
// the last game's balls on the table, what showing the table at another
// scale costs: the window resized, laid out and painted as a player waits
// for it (resized_ms), and a whole painting of the window at it alone.
// Usage: zandore-bench-window [GAMES_PER_SPEED]

#include "presentation/zandore.h"
#include "presentation/style.h"
#include "shell/startup.h"
#include "tests/fakes/fakes.h"

#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>
#include <cstdlib>
#include <sys/resource.h>

namespace {

using namespace zandore;

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2)); }

// Runs the window's own event loop until the animation has finished.
void waitForAnimation(Zandore& w, qint64& longestGapUs, int& frames, qint64& plannedUs)
{
    plannedUs += w.balls().animator()->plannedUs();
    while (w.balls().running())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    longestGapUs = qMax(longestGapUs, w.balls().animator()->longestGapUs());
    frames += w.balls().animator()->framesShown();
}

} // namespace

int main(int argc, char* argv[])
{
    const int gamesPerSpeed = argc > 1 ? qMax(1, std::atoi(argv[1])) : 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    style::installFontSubstitutes();
    QApplication app(argc, argv);
    test::SilentSound sound;
    test::FakeMessages messages;
    messages.onShow = [](const test::ShownMessage& m) { std::fprintf(stderr, "unexpected message: %s\n", qPrintable(m.text)); };
    test::ScriptedRandom random({}, 20261216);
    SteadyClock clock;
    TableCoordinator table(random, random, clock);
    Zandore w(Services{sound, messages, clock}, table);
    w.setExitAction({});
    w.load({});
    AppState record = table.app();
    record.bank = 1'000'000;
    table.setRecord(record);
    click(w.findChild<QWidget*>(QStringLiteral("AUTOSELECT")));
    QWidget* extra = w.findChild<QWidget*>(QStringLiteral("extraballs"));

    std::printf("%-6s %5s %10s %10s %8s %8s %12s %8s\n", "speed", "games", "planned_s", "actual_s", "dev_%", "frames",
                "max_gap_ms", "cpu_%");
    for (int speed : {60, 30, 10, 4, 2, 1}) {
        record = table.app();
        record.reelspeed = int16_t(speed);
        table.setRecord(record);
        qint64 planned = 0;
        qint64 gap = 0;
        int frames = 0;
        QElapsedTimer wall;
        wall.start();
        const double cpu0 = cpuSeconds();
        for (int g = 0; g < gamesPerSpeed; ++g) {
            click(w.playButton(10));
            waitForAnimation(w, gap, frames, planned);
            if (extra->isVisible()) {
                click(extra);
                waitForAnimation(w, gap, frames, planned);
            }
        }
        const double actual = wall.nsecsElapsed() / 1e9;
        const double cpu = cpuSeconds() - cpu0;
        const double plannedS = planned / 1e6;
        std::printf("%-6d %5d %10.2f %10.2f %8.2f %8d %12.1f %8.1f\n", speed, gamesPerSpeed, plannedS, actual,
                    100.0 * (actual - plannedS) / plannedS, frames, gap / 1000.0, 100.0 * cpu / actual);
        std::fflush(stdout);
    }

    // Each size in turn from the table's own, as a maximise or a zoom step
    // asks for it; the median of several.
    std::printf("\n%-22s %8s %12s %10s\n", "window", "scale", "resized_ms", "paint_ms");
    const QSize own = w.sizeAt(1.0);
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    for (const QSize size : {w.sizeAt(1.5), w.sizeAt(2.0), QSize(1366, 768), QSize(1920, 1080), QSize(3840, 2160)}) {
        std::vector<double> shown, paint;
        for (int i = 0; i < 9; ++i) {
            w.resize(own);
            QCoreApplication::processEvents();
            QElapsedTimer t;
            t.start();
            w.resize(size);
            QCoreApplication::processEvents();
            shown.push_back(t.nsecsElapsed() / 1e6);
            t.restart();
            (void)w.grab();
            paint.push_back(t.nsecsElapsed() / 1e6);
        }
        std::printf("%-22s %8.3f %12.2f %10.2f\n", qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())),
                    w.tableScale(), median(shown), median(paint));
    }
    return 0;
}
