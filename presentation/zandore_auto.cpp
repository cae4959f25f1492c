// Auto-play: a run of ordinary games, each started through the PLAY click
// handler, paced by the game's clock so nothing here waits or spins an event
// loop. The player takes the table back with Esc or a click on it.

#include "presentation/zandore.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace zandore {

namespace {

// Time to see a result, and to see the EXTRA BALLS button, before going on.
constexpr qint64 kAutoPauseUs = 1'000'000;

} // namespace

AutoStop judgeAutoPlay(const AutoPlayOrder& order, int played, int32_t won, int32_t credit, int32_t nextBet)
{
    if (played >= order.games)
        return AutoStop::Done;
    if (order.winAtLeast && won >= *order.winAtLeast)
        return AutoStop::Won;
    if (order.creditBelow && credit < *order.creditBelow)
        return AutoStop::CreditBelow;
    if (credit < nextBet)
        return AutoStop::CreditShort;
    return AutoStop::None;
}

QString autoStopText(AutoStop why, const AutoPlayOrder& order, int played)
{
    const QString games = played == 1 ? QStringLiteral("1 GAME") : QStringLiteral("%1 GAMES").arg(played);
    switch (why) {
    case AutoStop::None: return {};
    case AutoStop::Done: return QStringLiteral("AUTO PLAY: %1 PLAYED").arg(games);
    case AutoStop::Won:
        return QStringLiteral("AUTO PLAY STOPPED AFTER %1: A WIN OF %2 OR MORE").arg(games).arg(order.winAtLeast.value_or(0));
    case AutoStop::CreditBelow:
        return QStringLiteral("AUTO PLAY STOPPED AFTER %1: CREDIT BELOW %2").arg(games).arg(order.creditBelow.value_or(0));
    case AutoStop::CreditShort:
        return QStringLiteral("AUTO PLAY STOPPED AFTER %1: NOT ENOUGH CREDIT FOR THE NEXT GAME").arg(games);
    case AutoStop::Refused: return QStringLiteral("AUTO PLAY STOPPED: MARK FROM 3 TO 10 SPOTS");
    case AutoStop::Player: return QStringLiteral("AUTO PLAY STOPPED AFTER %1").arg(games);
    }
    return {};
}

QString autoProgressText(int game, int games) { return QStringLiteral("AUTO %1/%2").arg(game).arg(games); }

void Zandore::startAutoPlay(const AutoPlayOrder& order)
{
    if (autoPlaying() || game_.inProgress() || balls_->running())
        return;
    autoOrder_ = order;
    autoOrder_.games = qMax(1, order.games);
    autoPlayed_ = 0;
    autoStop_ = AutoStop::None;
    autoStopAsked_ = false;
    clearAutoTitle();
    autoPhase_ = AutoPhase::Pause;
    mnuAutoPlay_->setText(QStringLiteral("Stop &Auto Play"));
    emit autoPlayChanged(true);
    autoNext();
}

void Zandore::stopAutoPlay()
{
    if (!autoPlaying())
        return;
    // Between games the run ends at once. A game of the run that has taken
    // its coins is the run's to finish, extra balls and all, and counts in it.
    if (!game_.inProgress()) {
        autoFinish(AutoStop::Player);
        return;
    }
    if (!autoStopAsked_) {
        autoStopAsked_ = true;
        autostatus_->setCaption(QStringLiteral("LAST GAME"));
    }
}

void Zandore::autoNext()
{
    // Checked here rather than left to the game, whose refusal is a message
    // box a player away from the screen would have to answer.
    if (app_.bank < autoNextBet()) {
        autoFinish(AutoStop::CreditShort);
        return;
    }
    autoPhase_ = AutoPhase::Playing;
    autostatus_->setCaption(autoProgressText(autoPlayed_ + 1, autoOrder_.games));
    playClick(lastFlutes_);
    if (!game_.inProgress() && autoPlaying())
        autoFinish(AutoStop::Refused);
}

int32_t Zandore::autoNextBet() const { return int32_t(table_.betsize) * lastFlutes_; }

void Zandore::autoWait(AutoPhase phase)
{
    autoPhase_ = phase;
    autoDueUs_ = s_.clock.nowUs() + kAutoPauseUs;
    autoTimer_->start();
}

void Zandore::autoTick()
{
    if (s_.clock.nowUs() < autoDueUs_)
        return;
    switch (autoPhase_) {
    case AutoPhase::ExtraWait:
        autoTimer_->stop();
        autoPhase_ = AutoPhase::Playing;
        extraballsClick();
        return;
    case AutoPhase::Pause:
        autoTimer_->stop();
        autoNext();
        return;
    case AutoPhase::Off:
    case AutoPhase::Playing:
        autoTimer_->stop();
        return;
    }
}

void Zandore::autoGameEnded(const DrawEnd& end)
{
    ++autoPlayed_;
    if (autoStopAsked_) {
        autoFinish(AutoStop::Player);
        return;
    }
    const AutoStop why = judgeAutoPlay(autoOrder_, autoPlayed_, end.gamewin, app_.bank, autoNextBet());
    if (why != AutoStop::None)
        autoFinish(why);
    else
        autoWait(AutoPhase::Pause);
}

void Zandore::autoFinish(AutoStop why)
{
    autoPhase_ = AutoPhase::Off;
    autoStop_ = why;
    autoTimer_->stop();
    mnuAutoPlay_->setText(QStringLiteral("&Auto Play..."));
    // A game still under way shows GOOD LUCK again and gives the buttons back
    // when it is paid.
    showTableButtons(!game_.inProgress());
    plainTitle_ = windowTitle();
    statusTitle_ = plainTitle_ + QStringLiteral("     ") + autoStopText(why, autoOrder_, autoPlayed_);
    setWindowTitle(statusTitle_);
    emit autoPlayChanged(false);
}

void Zandore::clearAutoTitle()
{
    if (!statusTitle_.isEmpty() && windowTitle() == statusTitle_)
        setWindowTitle(plainTitle_);
    statusTitle_.clear();
}

bool Zandore::eventFilter(QObject* watched, QEvent* e)
{
    const auto type = e->type();
    if (type == QEvent::MouseButtonRelease && swallowRelease_) {
        swallowRelease_ = false;
        return true;
    }
    if (!autoPlaying() || !watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        // The table only: the menu bar stays usable, so Sound and History
        // can be used without ending the run.
        if (w != client_ && !client_->isAncestorOf(w))
            return false;
        stopAutoPlay();
        swallowRelease_ = true;
        return true;
    }
    if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape && w->window() == this) {
        stopAutoPlay();
        return true;
    }
    return false;
}

} // namespace zandore
