#pragma once
// How fast the game shows what the engine decided: every duration of the ball
// animations, in one place. Times are game time in microseconds; the window
// renders whatever frame that time has reached, so the pace does not depend
// on how fast the machine draws.

#include "engine/game.h"

#include <QtGlobal>

namespace zandore::pace {

// One frame of a main-draw fall; a frame moves the ball `reelspeed` twips, so
// at speed 1 the 6000-twip fall takes 0.6 s and at the fastest (60) 10 ms.
inline constexpr qint64 kMainFrameUs = 100;
// A numbered extra ball falls one twip per frame, slowly, for suspense.
inline constexpr qint64 kExtraFrameUs = 500;
// The wild extra ball moves `reelspeed` twips per frame.
inline constexpr qint64 kExtraWildFrameUs = 2000;
inline constexpr qint64 kMainNoHitUs = 100'000;
inline constexpr qint64 kExtraNoHitUs = 2'000;
inline constexpr qint64 kMissingSpotUs = 400'000;
inline constexpr qint64 kExtraStartUs = 2'000;

// Auto-play's and a replay's pause to see a result, and to see the EXTRA
// BALLS button, before going on.
inline constexpr qint64 kAutoPauseUs = 1'000'000;
// One step of the EXTRA BALLS button's blinking: it shows or hides at each.
inline constexpr int kFlashIntervalMs = 100;
// One phase of the winning balls' flash: they vanish for one and come back
// for the next, so its timer ticks only when the picture changes.
inline constexpr int kWinFlashPhaseMs = 3 * kFlashIntervalMs;
// With reduced motion nothing changes more than twice a second: the winning
// balls vanish and come back at half-second phases, and the EXTRA BALLS
// button's frame stays lit.
inline constexpr int kReducedWinFlashPhaseMs = 500;

// Positions of a fall, in twips from the top of the ball area: kFallStartY,
// kFallStartY + speed, ... up to the last that does not pass the resting
// place it falls to. A ball whose place lies above the start has no frames; a
// speed of 0 or less lands the ball at once.
int fallFrames(const Step& s);
int fallY(const Step& s, int frame);

qint64 durationUs(const Step& s);
qint64 durationUs(const Script& script);

} // namespace zandore::pace
