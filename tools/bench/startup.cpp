// Starts the game as a player does, or an empty window of the same size with
// the same menu bar, and prints how long it took from launch until the whole
// first frame was on the screen, with the peak memory then and once the
// start-up's late work (the sound service) is done.
//
// Usage: zandore-bench-startup LAUNCH_NS game|empty [SETTLE_MS]
//   LAUNCH_NS  the launch time, in ns since the epoch
//   SETTLE_MS  how long to go on after the first frame before the second
//              memory figure (default 1000); 0 leaves at the first frame,
//              for counting the instructions up to it.

#include "players/recordkeys.h"
#include "presentation/style.h"
#include "presentation/twips.h"
#include "presentation/zandore.h"
#include "shell/startup.h"

#include <QEvent>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

long long nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The process's peak resident memory so far, in MB, from the kernel.
double peakMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// The moment the window's first whole frame is on the screen: the window
// paints first and every child after it, all within one pass that ends by
// handing the frame to the display; once the pass is over, a round trip to
// the display server makes sure it has taken the frame.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(std::function<void()> done) : done_(std::move(done)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                QGuiApplication::sync();
                done_();
            });
        }
        return false;
    }

private:
    std::function<void()> done_;
    bool seen_ = false;
};

// What a bare Qt program shows in the game's place: a window of the same
// size and kind, at the same place, with the same menu bar.
void showEmptyWindow(QMainWindow& w)
{
    w.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    for (const char* text : {"&About", "&Exit", "&Payout Schedule", "Options"})
        w.menuBar()->addAction(QString::fromLatin1(text));
    QMenu* game = w.menuBar()->addMenu(QStringLiteral("&Game"));
    for (const char* text : {"&Sound", "&Keep Credit Between Runs", "&Auto Play...", "&History"})
        game->addAction(QString::fromLatin1(text));
    w.menuBar()->addAction(QStringLiteral("&Help"));
    auto* client = new QWidget(&w);
    client->setFixedSize(zandore::twipSize(zandore::kClientWidthTwips, zandore::kClientHeightTwips));
    w.setCentralWidget(client);
    w.setFixedSize(w.sizeHint());
    w.setWindowTitle(QStringLiteral("Current Player       "));
    w.move(0, 0);
    w.show();
}

} // namespace

int main(int argc, char* argv[])
{
    const long long launched = argc > 1 ? std::atoll(argv[1]) : nowNs();
    const bool empty = argc > 2 && std::strcmp(argv[2], "empty") == 0;
    const int settleMs = argc > 3 ? std::atoi(argv[3]) : 1000;
    QApplication::setOrganizationName(QLatin1String(zandore::kSettingsName));
    QApplication::setApplicationName(QLatin1String(zandore::kSettingsName));
    if (!empty)
        zandore::style::installFontSubstitutes();
    QApplication app(argc, argv);

    long long shownAt = 0;
    double peakAtFrame = 0;
    FirstFrame watch([&] {
        shownAt = nowNs();
        peakAtFrame = peakMb();
        // Left at once, before any other handler queued for this moment (the
        // sound service's set-up) runs, so an instruction count ends here.
        if (settleMs <= 0) {
            std::printf("first_frame_ms=%.1f\npeak_rss_at_first_frame_mb=%.1f\n", (shownAt - launched) / 1e6, peakAtFrame);
            std::fflush(stdout);
            std::_Exit(0);
        }
        QTimer::singleShot(settleMs, qApp, &QCoreApplication::quit);
    });
    std::unique_ptr<zandore::Program> program;
    QMainWindow bare;
    if (empty) {
        bare.installEventFilter(&watch);
        showEmptyWindow(bare);
    } else {
        program = std::make_unique<zandore::Program>();
        program->start();
        // Watched after the start-up's own watcher, so this one hears the
        // first frame first and counts none of the work that follows it.
        program->window.installEventFilter(&watch);
    }
    app.exec();
    std::printf("first_frame_ms=%.1f\npeak_rss_at_first_frame_mb=%.1f\npeak_rss_settled_mb=%.1f\n",
                (shownAt - launched) / 1e6, peakAtFrame, peakMb());
    return 0;
}
