// A kept game shown again: the coordinator draws it anew over a copy of the
// record; the window plays it as it plays a game, says REPLAY, and when the
// player ends it gives the table back exactly as it was.

#include "presentation/zandore.h"

namespace zandore {

void Zandore::replayStarted()
{
    beforeReplay_ = TableLook(*client_, *ballplay());
    replayFlash_ = balls_->flashing();
    extraballtimer_->stop();
    showTitle();
    //: The table's status panel while a kept game is shown again.
    control<Panel3D>("autostatus")->setCaption(tr("REPLAY"));

    // The replayed game may mark fewer spots than the table does.
    for (int k = 1; k <= kMaxSpots; ++k)
        spotBall(k)->hide();
    prepareDrop(table_.table().flutesplayed);
    startDrop();
    // Esc reaches the replay from here, whichever window asked for it.
    raise();
    activateWindow();
}

void Zandore::replayEnded()
{
    if (balls_->running()) {
        balls_->animator()->stop();
        s_.sound.stop();
    }
    extraballtimer_->stop();
    balls_->stopFlash();
    beforeReplay_.restore();
    beforeReplay_ = TableLook();
    showTitle();
    if (replayFlash_)
        balls_->startFlash();
}

} // namespace zandore
