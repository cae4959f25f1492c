// A game as the player sees it: the click on PLAY, the animated drop, the
// extra balls and the win flash. The engine has decided everything; this
// only shows it, stage by stage, as the animation reaches each one.

#include "presentation/zandore.h"

#include "engine/replay.h"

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
    goodluck_->setVisible(!on && !autoPlaying());
    autostatus_->setVisible(!on && autoPlaying());
}

void Zandore::playClick(int flutes)
{
    // A click that slips in while a game is under way changes nothing.
    if (game_.inProgress() || balls_->running())
        return;
    lastFlutes_ = flutes;
    clearAutoTitle();

    balls_->showBackdrop(flutes);
    balls_->stopFlash();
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
    balls_->hideStopLines();
    refreshPanels();
    showCredit(QString::number(app_.bank));
    betpan_->setCaption(QString::number(table_.totalbet));
    balls_->clearBalls();
    balls_->play(script_, [this] { drawEnded(); });
}

void Zandore::drawEnded()
{
    const DrawEnd end = game_.endDraw();
    if (end.gamewin > 0) {
        winnings_->setCaption(QString::number(end.gamewin));
        s_.sound.play(sound104);
    }
    if (end.extraballs) {
        extraballs_->show();
        extraballtimer_->start();
        s_.sound.play(sound110);
        if (autoPhase_ == AutoPhase::Playing)
            autoWait(AutoPhase::ExtraWait);
        return;
    }
    gamePaid(end);
}

void Zandore::extraballsClick()
{
    if (balls_->running() || !game_.inProgress())
        return;
    extraballtimer_->stop();
    extraballs_->hide();
    extraback_->hide();
    game_.dropExtraBalls(script_);
    balls_->play(script_, [this] { extraEnded(); });
}

void Zandore::extraEnded()
{
    const DrawEnd end = game_.endExtraBalls();
    winnings_->setCaption(QString::number(end.gamewin));
    gamePaid(end);
}

void Zandore::gamePaid(const DrawEnd& end)
{
    showCredit(QString::number(app_.bank));
    balls_->startFlash();
    emit gameEnded(recordOf(end));
    if (autoPlaying())
        autoGameEnded(end);
    showTableButtons(!autoPlaying());
}

GameRecord Zandore::recordOf(const DrawEnd& end) const
{
    GameRecord r;
    r.time = QDateTime::currentDateTime();
    for (int k = 1; k <= table_.spotcount && k <= kMaxSpots; ++k)
        r.spots.push_back(table_.spots[std::size_t(k)]);
    r.bet = table_.betsize;
    const GameResult result = gameResult(table_, end.gamewin);
    for (const FluteResult& f : result.flutes)
        r.flutes.push_back(FluteRecord{.hits = f.hits, .wild = f.wild, .extraballs = f.extraballs, .won = f.won});
    r.won = end.gamewin;
    r.credit = app_.bank;
    if (const DrawOrigin& o = game_.origin(); o.seed)
        r.replay = ReplayKey{.seed = *o.seed, .wildcount = o.wildcount, .digest = result.digest};
    return r;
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
