// A game as the player sees it: the click on PLAY, the animated drop, the
// extra balls and the win flash. The coordinator has settled everything; this
// only shows it, stage by stage, as the animation reaches each one.

#include "presentation/zandore.h"

#include "presentation/accessible.h"

#include <QTimer>

namespace zandore {

void Zandore::showTableButtons(bool on)
{
    // Shown in the order a player's eye meets them; hidden all at once.
    for (QWidget* w : std::initializer_list<QWidget*>{AUTOSELECT_, RUBBER_, btnBET_[1], btnBET_[2], btnBET_[3], btnBET_[4],
                                                      PLAY_[10], PLAY_[5], PLAY_[3], PLAY_[1]})
        w->setVisible(on);
    // An auto-play run keeps the buttons away between its games and says
    // where it stands in GOOD LUCK's place.
    const bool status = table_.autoPlaying() || table_.replaying();
    goodluck_->setVisible(!on && !status);
    autostatus_->setVisible(!on && status);
}

void Zandore::prepareDrop(int flutes)
{
    balls_->showBackdrop(flutes);
    balls_->stopFlash();
    winnings_->setCaption(QString());
    showSpotColumn();
}

void Zandore::startDrop()
{
    // The last game's results are not this one's.
    access::setItems(ballplay_, {});

    ballplay_->show();
    showTableButtons(false);
    balls_->hideStopLines();
    refreshPanels();
    showCredit(QString::number(table_.app().bank));
    betpan_->setCaption(QString::number(table_.table().totalbet));
    balls_->clearBalls();
    balls_->play(table_.script(), [this] { drawEnded(); });
}

void Zandore::playClick(int flutes)
{
    // A click that slips in while a game is under way changes nothing.
    if (table_.gameInProgress() || balls_->running())
        return;
    clearAutoTitle();

    prepareDrop(flutes);

    switch (table_.play(flutes)) {
    case PlayResult::Busy:
        return;
    case PlayResult::TooFewSpots:
        s_.messages.show(this, QStringLiteral("MARK FROM 3 TO 10 SPOTS (Click on the Numbered Balls) !!"), MessageIcon::Critical,
                         QString());
        return;
    case PlayResult::NoCredit:
        s_.messages.show(this,
                         QStringLiteral("You Are Trying To Bet  %1\rCoins...But You Only Have  %2\rUse COINS Button To Insert More Credit")
                             .arg(table_.table().totalbet)
                             .arg(table_.app().bank),
                         MessageIcon::Critical, QString());
        return;
    case PlayResult::Started:
        break;
    }
    startDrop();
}

void Zandore::drawEnded()
{
    const DrawEnd end = table_.endDraw();
    if (end.gamewin > 0) {
        winnings_->setCaption(QString::number(end.gamewin));
        s_.sound.play(sound104);
    }
    if (end.extraballs) {
        extraballs_->show();
        extraballtimer_->start();
        s_.sound.play(sound110);
        return;
    }
    gamePaid();
}

void Zandore::extraballsClick()
{
    if (balls_->running() || !(table_.gameInProgress() || table_.replaying()))
        return;
    extraballtimer_->stop();
    extraballs_->hide();
    extraback_->hide();
    if (table_.dropExtraBalls())
        balls_->play(table_.script(), [this] { extraEnded(); });
}

void Zandore::extraEnded()
{
    const DrawEnd end = table_.endExtraBalls();
    winnings_->setCaption(QString::number(end.gamewin));
    gamePaid();
}

void Zandore::gamePaid()
{
    showCredit(QString::number(table_.app().bank));
    balls_->startFlash();
    showTableButtons(!table_.autoPlaying() && !table_.replaying());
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

} // namespace zandore
