// The table's pictures drawn at the exact device pixels of scales the
// embedded ones miss. For each scale: every picture of the catalogue asked
// for at once, as a table's first frame at that scale asks for them, and the
// wall time until the last one is there, drawn (the first start at the scale)
// and read back from the cache (every later start); the longest and the total
// time the asking thread spent in the requests, and the memory the pictures
// hold. Then a window resized over 60 frames, a new size every 16 ms, and
// the pictures drawn for it.

#include "assets/catalog.h"
#include "assets/pictures.h"
#include "presentation/sharppictures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace zandore;

namespace {

struct Run {
    double wallMs = 0;   // first request to the last picture there
    double askMaxMs = 0; // the longest request
    double askSumMs = 0; // all requests of one frame
    double megabytes = 0;
    int drawn = 0;
    int loaded = 0;
};

SharpPictures::Setup setupIn(const QString& folder, int settleMs)
{
    SharpPictures::Setup setup;
    setup.cacheFolder = folder;
    setup.settleMs = settleMs;
    return setup;
}

// The embedded pictures a table shows until the sharp ones are there, as
// artwork() hands them out.
const std::vector<QPixmap>& packed()
{
    static const std::vector<QPixmap> pictures = [] {
        std::vector<QPixmap> p;
        for (const assets::Image& entry : assets::kImages)
            p.push_back(QPixmap::fromImage(assets::picture(QLatin1String(entry.name), 2)));
        return p;
    }();
    return pictures;
}

bool waitIdle(const SharpPictures& renderer)
{
    if (QTest::qWaitFor([&] { return renderer.idle(); }, 60000))
        return true;
    std::fprintf(stderr, "the pictures did not come within a minute\n");
    return false;
}

// Asks for every picture at `scale` until each is there.
Run showAll(SharpPictures& renderer, qreal scale)
{
    Run run;
    QElapsedTimer wall;
    wall.start();
    for (std::size_t i = 0; i < assets::kImages.size(); ++i) {
        QElapsedTimer t;
        t.start();
        renderer.picture(QLatin1String(assets::kImages[i].name), scale, packed()[i]);
        const double ms = t.nsecsElapsed() / 1e6;
        run.askMaxMs = std::max(run.askMaxMs, ms);
        run.askSumMs += ms;
    }
    if (!waitIdle(renderer))
        std::exit(1);
    run.wallMs = wall.nsecsElapsed() / 1e6;
    for (const assets::Image& entry : assets::kImages) {
        const QPixmap p = renderer.picture(QLatin1String(entry.name), scale);
        run.megabytes += p.width() * p.height() * 4 / 1e6;
    }
    run.drawn = renderer.drawnCount();
    run.loaded = renderer.loadedCount();
    return run;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    packed();
    std::printf("%d pictures; the first frame's requests wait 150 ms for the size to settle\n",
                int(assets::kImages.size()));
    std::printf("%-6s %-6s %9s %7s %7s %10s %10s %8s\n", "scale", "cache", "wall ms", "drawn", "read", "ask max ms",
                "ask all ms", "MB");
    for (qreal scale : {1.25, 1.37, 1.5, 1.87, 3.0, 3.74}) {
        QTemporaryDir cache;
        for (const char* state : {"cold", "warm"}) {
            SharpPictures renderer(setupIn(cache.path(), 150));
            const Run r = showAll(renderer, scale);
            std::printf("%-6.2f %-6s %9.0f %7d %7d %10.2f %10.2f %8.1f\n", scale, state, r.wallMs, r.drawn, r.loaded,
                        r.askMaxMs, r.askSumMs, r.megabytes);
        }
    }

    // A window dragged from 100 % to 160 %: a new size each frame, every
    // picture asked for in each, then left alone.
    QTemporaryDir cache;
    SharpPictures renderer(setupIn(cache.path(), 150));
    double frameMax = 0;
    QElapsedTimer wall;
    wall.start();
    for (int frame = 1; frame <= 60; ++frame) {
        QElapsedTimer t;
        t.start();
        for (std::size_t i = 0; i < assets::kImages.size(); ++i)
            renderer.picture(QLatin1String(assets::kImages[i].name), 1.0 + frame * 0.01, packed()[i]);
        frameMax = std::max(frameMax, t.nsecsElapsed() / 1e6);
        QTest::qWait(16);
    }
    if (!waitIdle(renderer))
        return 1;
    std::printf("resize over 60 frames: the requests of a frame took %.2f ms at most; %d pictures drawn "
                "(%d a size), all there %.0f ms after the last frame\n",
                frameMax, renderer.drawnCount(), int(assets::kImages.size()), wall.nsecsElapsed() / 1e6 - 60 * 16.0);
    return 0;
}
