// Starts the game as a player does and prints how long it took from launch
// to the first painted frame, and the peak memory, then leaves.
// Usage: zandore-bench-startup LAUNCH_NS   (launch time, ns since the epoch)

#include "players/recordkeys.h"
#include "presentation/style.h"
#include "shell/startup.h"

#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

long long nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

class FirstPaint : public QObject {
public:
    long long at = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && at == 0) {
            at = nowNs();
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    const long long launched = argc > 1 ? std::atoll(argv[1]) : nowNs();
    QApplication::setOrganizationName(QLatin1String(zandore::kSettingsName));
    QApplication::setApplicationName(QLatin1String(zandore::kSettingsName));
    zandore::style::installFontSubstitutes();
    QApplication app(argc, argv);
    zandore::Program program;
    FirstPaint watch;
    program.window.installEventFilter(&watch);
    program.start();
    app.exec();
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    std::printf("first_frame_ms=%.1f\npeak_rss_mb=%.1f\n", (watch.at - launched) / 1e6, use.ru_maxrss / 1024.0);
    return 0;
}
