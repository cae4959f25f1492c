// A game as the player sees it: the click on PLAY, the animated drop, the
// extra balls and the win flash. The coordinator has settled everything and
// says when each stage begins, whoever asked for the game; this only shows
// it, stage by stage, as the animation reaches each one.

#include "presentation/zandore.h"

#include "presentation/accessible.h"
#include "presentation/language.h"

#include <QTimer>

namespace zandore {

void Zandore::showTableButtons()
{
    const bool on = !table_.busy();
    // Shown in the order a player's eye meets them; hidden all at once.
    for (QWidget* w : std::initializer_list<QWidget*>{control("AUTOSELECT"), control("RUBBER"), betButton(1), betButton(2),
                                                      betButton(3), betButton(4)})
        w->setVisible(on);
    for (auto f = kFlutesChoices.rbegin(); f != kFlutesChoices.rend(); ++f)
        playButton(*f)->setVisible(on);
    // An auto-play run keeps the buttons away between its games and says
    // where it stands in GOOD LUCK's place; so does a replay.
    const bool status = table_.autoPlaying() || table_.replaying();
    control("goodluck")->setVisible(!on && !status);
    control("autostatus")->setVisible(!on && status);
}

void Zandore::playClick(int flutes) { table_.play(flutes); }

void Zandore::gameStarting(int flutes)
{
    // A new game: a run's ending leaves the title and the strip.
    showEnding({}, {});
    prepareDrop(flutes);
}

void Zandore::prepareDrop(int flutes)
{
    balls_->showBackdrop(flutes);
    balls_->stopFlash();
    control<Panel3D>("winnings")->setCaption(QString());
    showSpotColumn();
}

void Zandore::playRefused(PlayResult why)
{
    switch (why) {
    case PlayResult::TooFewSpots:
        //: A spot is a number the player marks on the board.
        s_.messages.show(this, tr("MARK FROM 3 TO 10 SPOTS (Click on the Numbered Balls) !!"), MessageIcon::Critical, QString());
        return;
    case PlayResult::NoCredit:
        //: %1 is the game's whole bet in coins, %2 the player's credit. COINS is the name of the table's coin
        //: button.
        s_.messages.show(this,
                         tr("You Are Trying To Bet  %1\rCoins...But You Only Have  %2\rUse COINS Button To Insert More Credit")
                             .arg(figureLocale().toString(table_.table().totalbet), figureLocale().toString(table_.app().bank)),
                         MessageIcon::Critical, QString());
        return;
    case PlayResult::Busy:
    case PlayResult::Started:
    // The sitting's own box says which limit closed play.
    case PlayResult::LimitReached:
        return;
    }
}

void Zandore::startDrop()
{
    // The last game's results are not this one's.
    access::setItems(ballplay(), {});

    ballplay()->show();
    showTableButtons();
    balls_->hideStopLines();
    refreshPanels();
    showCredit(QString::number(table_.app().bank));
    control<Panel3D>("betpan")->setCaption(QString::number(table_.table().totalbet));
    balls_->clearBalls();
    balls_->play(table_.script(), [this] { drawEnded(); });
}

void Zandore::drawEnded()
{
    const DrawEnd end = table_.endDraw();
    if (end.gamewin > 0) {
        control<Panel3D>("winnings")->setCaption(QString::number(end.gamewin));
        s_.sound.play(sound104);
    }
    if (end.extraballs) {
        control("extraballs")->show();
        frameExtraBalls();
        s_.sound.play(sound110);
        return;
    }
    gamePaid();
}

void Zandore::extraballsClick() { table_.dropExtraBalls(); }

void Zandore::extraBallsDropping()
{
    extraballtimer_->stop();
    control("extraballs")->hide();
    control("extraback")->hide();
    balls_->play(table_.script(), [this] { extraEnded(); });
}

void Zandore::extraEnded()
{
    const DrawEnd end = table_.endExtraBalls();
    control<Panel3D>("winnings")->setCaption(QString::number(end.gamewin));
    gamePaid();
}

void Zandore::gamePaid()
{
    showCredit(QString::number(table_.app().bank));
    balls_->startFlash();
    showTableButtons();
}

void Zandore::frameExtraBalls()
{
    if (reducedMotion()) {
        extraballtimer_->stop();
        control("extraback")->show();
    } else if (!extraballtimer_->isActive()) {
        extraballtimer_->start();
    }
}

void Zandore::setReducedMotion(bool on)
{
    balls_->setReducedMotion(on);
    if (!control("extraballs")->isHidden())
        frameExtraBalls();
}

void Zandore::setHighContrast(bool on)
{
    if (on == style::highContrastTable())
        return;
    style::setHighContrastTable(on);
    setHighContrastPictures(on);
    for (QWidget* w : {static_cast<QWidget*>(stage_), client_}) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, style::tableGround(style::kPurple));
        w->setPalette(pal);
    }
    for (QWidget* w : findChildren<QWidget*>())
        w->update();
}

void Zandore::extraTick()
{
    QWidget* back = control("extraback");
    if (++extratick_ == 2) {
        back->hide();
        extratick_ = 0;
    } else {
        back->show();
    }
}

} // namespace zandore
