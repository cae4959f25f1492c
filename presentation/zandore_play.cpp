// A game as the player sees it: the click on PLAY, the animated drop, the
// extra balls and the win flash. The engine has decided everything; this
// only shows it, stage by stage, as the animation reaches each one.

#include "presentation/pace.h"
#include "presentation/twips.h"
#include "presentation/zandore.h"

#include <QTimer>

namespace zandore {

namespace {

// Backdrop of the ball area for each choice of flutes: the played flutes lit.
int backdropFor(int flutes)
{
    switch (flutes) {
    case 1: return 2;
    case 3: return 3;
    case 5: return 4;
    default: return 1;
    }
}

} // namespace

void Zandore::showTableButtons(bool on)
{
    // Shown in the order a player's eye meets them; hidden all at once.
    for (QWidget* w : std::initializer_list<QWidget*>{AUTOSELECT_, RUBBER_, btnBET_[1], btnBET_[2], btnBET_[3], btnBET_[4],
                                                      PLAY_[10], PLAY_[5], PLAY_[3], PLAY_[1]})
        w->setVisible(on);
    goodluck_->setVisible(!on);
}

void Zandore::playClick(int flutes)
{
    // A click that slips in while a game is under way changes nothing.
    if (app_.gamebusy == 1 || animator_->running())
        return;

    ballplay_->setPicture(imageList2_.image(backdropFor(flutes)));
    ballflash_->stop();
    winnings_->setCaption(QString());
    showSpotColumn();

    switch (game_.play(flutes, script_)) {
    case PlayResult::Busy:
        return;
    case PlayResult::TooFewSpots:
        s_.messages.show(this, QStringLiteral("MARK FROM 3 TO 10 SPOTS (Click on the Numbered Balls) !!"), MessageIcon::Critical,
                         QString());
        return;
    case PlayResult::NoCredit:
        s_.messages.show(this,
                         QStringLiteral("You Are Trying To Bet  %1\rCoins...But You Only Have  %2\rUse COINS Button To Insert More Credit")
                             .arg(table_.totalbet)
                             .arg(app_.bank),
                         MessageIcon::Critical, QString());
        return;
    case PlayResult::Started:
        break;
    }

    ballplay_->show();
    showTableButtons(false);
    for (int n = 2; n <= 5; ++n)
        ballplay_->setStopVisible(n, false);
    refreshPanels();
    showCredit(QString::number(app_.bank));
    betpan_->setCaption(QString::number(table_.totalbet));
    for (int i = 1; i <= kDropBalls; ++i) {
        dropball_[std::size_t(i)]->hide();
        dropball_[std::size_t(i)]->setPicture(fallingBalls_.image(kBallWhite));
    }
    animator_->start(script_, [this] { drawEnded(); });
}

void Zandore::drawEnded()
{
    const DrawEnd end = game_.enddraw();
    if (app_.gamewin > 0) {
        winnings_->setCaption(QString::number(app_.gamewin));
        s_.sound.play(sound104);
    }
    if (end.extraballs) {
        extraballs_->show();
        extraballtimer_->start();
        s_.sound.play(sound110);
        return;
    }
    ballflash_->start();
    showTableButtons(true);
    showCredit(QString::number(app_.bank));
}

void Zandore::extraballsClick()
{
    if (animator_->running() || app_.gamebusy != 1)
        return;
    extraballtimer_->stop();
    extraballs_->hide();
    extraback_->hide();
    game_.extraballs(script_);
    animator_->start(script_, [this] { extraEnded(); });
}

void Zandore::extraEnded()
{
    game_.endextra();
    showCredit(QString::number(app_.bank));
    winnings_->setCaption(QString::number(app_.gamewin));
    ballflash_->start();
    showTableButtons(true);
}

void Zandore::extraTick()
{
    if (++extratick_ == 2) {
        extraback_->hide();
        extratick_ = 0;
    } else {
        extraback_->show();
    }
}

// ------------------------------------------------------------- win flash

PictureBox* Zandore::restingBall(int f, int n) const
{
    if (f < 1 || f > kFlutes || n < 1 || n > kRestingRecords)
        return nullptr;
    return dropball(table_.dropslot[std::size_t(f)][std::size_t(n)]);
}

void Zandore::flashError()
{
    // Further ticks go on while the message is open; they do not pile up
    // more messages on top of it.
    if (flashErrorOpen_)
        return;
    flashErrorOpen_ = true;
    s_.sound.play(sound109);
    s_.messages.show(this,
                     QStringLiteral("Sorry but an Unexpected Error has Occured,results may not be as expected !!"
                                    "Keep clicking and hopefully this message will eventually go."),
                     MessageIcon::Critical, QString());
    flashErrorOpen_ = false;
}

void Zandore::flashTick()
{
    ++flashtick_;
    if (flashtick_ == 3) {
        for (int f = 1; f <= kFlutes; ++f) {
            const int hits = table_.hits[std::size_t(f)];
            if (!flashhides(hits, table_.spotcount))
                continue;
            for (int n = 1; n <= hits; ++n) {
                if (PictureBox* b = restingBall(f, n))
                    b->hide();
                else
                    flashError();
            }
        }
    }
    if (flashtick_ != 6)
        return;
    for (int f = 1; f <= kFlutes; ++f) {
        const int hits = table_.hits[std::size_t(f)];
        if (!flashshows(table_.spotcount, hits))
            continue;
        for (int n = 1; n <= hits; ++n) {
            PictureBox* b = restingBall(f, n);
            if (!b) {
                flashError();
                continue;
            }
            b->show();
            const int number = table_.landed[std::size_t(f)][std::size_t(n)];
            if (number != kWildBall)
                ballnumber(*b, number);
        }
    }
    flashtick_ = 0;
}

// ------------------------------------------------------- showing the steps

PictureBox* Zandore::burst(Burst b) const
{
    switch (b) {
    case Burst::White: return nohitwhite_;
    case Burst::Black: return nohitblack_;
    case Burst::Extra: return nohit_;
    }
    return nohit_;
}

void Zandore::beginStep(const Step& s)
{
    switch (s.kind) {
    case Step::Kind::Fall: {
        PictureBox* b = dropball(s.picture);
        if (!b)
            return;
        b->setPicture(fallingBalls_.image(s.image));
        if (pace::fallFrames(s) == 0)
            return; // no room left above the resting balls: it is not seen
        b->move(twipPoint(s.x, pace::fallY(s, 0)));
        b->show();
        if (s.number > 0)
            ballnumber(*b, s.number);
        return;
    }
    case Step::Kind::NoHit: {
        if (PictureBox* b = dropball(s.picture))
            b->hide();
        PictureBox* mark = burst(s.burst);
        mark->move(twipPoint(s.x, s.fromY));
        mark->show();
        mark->raise();
        return;
    }
    case Step::Kind::SpotBall: {
        if (s.number < 1 || s.number > kMaxSpots)
            return;
        PictureBox* b = ball_[std::size_t(s.number)];
        b->setPicture(imageList1_.image(s.image));
        b->show();
        ballnumber(*b, s.x);
        return;
    }
    case Step::Kind::Sound:
        if (s.loop)
            s_.sound.loop(s.sound);
        else
            s_.sound.play(s.sound);
        return;
    case Step::Kind::Land:
    case Step::Kind::Wait:
        return;
    }
}

void Zandore::fallFrame(const Step& s, int y)
{
    if (PictureBox* b = dropball(s.picture))
        b->move(twipPoint(s.x, y));
}

void Zandore::endStep(const Step& s)
{
    switch (s.kind) {
    case Step::Kind::Fall:
        if (const int frames = pace::fallFrames(s); frames > 0)
            fallFrame(s, pace::fallY(s, frames - 1));
        return;
    case Step::Kind::NoHit:
        burst(s.burst)->hide();
        return;
    default:
        return;
    }
}

} // namespace zandore
