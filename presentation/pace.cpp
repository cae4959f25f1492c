/*
 * Turns script steps into ball positions and times by plain arithmetic: fallFrames() counts a
 * fall's frames, fallY() and durationUs() build on that count, and a script lasts the sum of its
 * steps.
 */
#include "presentation/pace.h"

#include "presentation/ballgeometry.h"

namespace zandore::pace {

int fallFrames(const Step& s)
{
    const int toY = flutestop(s.restPlace);
    if (toY < kFallStartY)
        return 0;
    if (s.speed <= 0)
        return 1;
    // The division drops the remainder and the 1 counts the starting frame: 20 twips at speed 7
    // give 3 frames, at offsets 0, 7 and 14.
    return (toY - kFallStartY) / s.speed + 1;
}

int fallY(const Step& s, int frame)
{
    if (s.speed <= 0)
        return flutestop(s.restPlace);
    const int last = fallFrames(s) - 1;
    // A fall without frames makes last -1, so qMax keeps the upper bound from dropping below the
    // lower one.
    return kFallStartY + s.speed * qBound(0, frame, qMax(0, last));
}

namespace {
qint64 frameUs(Pace p)
{
    switch (p) {
    case Pace::ExtraFall: return kExtraFrameUs;
    case Pace::ExtraWildFall: return kExtraWildFrameUs;
    default: return kMainFrameUs;
    }
}

qint64 waitUs(Pace p)
{
    switch (p) {
    case Pace::MainNoHit: return kMainNoHitUs;
    case Pace::ExtraNoHit: return kExtraNoHitUs;
    case Pace::MissingSpot: return kMissingSpotUs;
    case Pace::ExtraStart: return kExtraStartUs;
    default: return 0;
    }
}
} // namespace

qint64 durationUs(const Step& s)
{
    switch (s.kind) {
    case Step::Kind::Fall: return s.speed <= 0 ? 0 : fallFrames(s) * frameUs(s.pace);
    case Step::Kind::NoHit:
    case Step::Kind::SpotBall:
    case Step::Kind::Wait: return waitUs(s.pace);
    case Step::Kind::Land:
    case Step::Kind::Sound: return 0;
    }
    return 0;
}

qint64 durationUs(const Script& script)
{
    qint64 total = 0;
    for (const Step& s : script)
        total += durationUs(s);
    return total;
}

} // namespace zandore::pace
