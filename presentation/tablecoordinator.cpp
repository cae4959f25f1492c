#include "presentation/tablecoordinator.h"

#include "engine/replay.h"
#include "players/recordkeys.h"

#include <QDateTime>
#include <QTimer>

namespace zandore {

namespace {

// Time to see a result, and to see the EXTRA BALLS button, before going on.
constexpr qint64 kAutoPauseUs = 1'000'000;

} // namespace

TableCoordinator::TableCoordinator(Random& draws, Random& picks, Clock& clock, QObject* parent)
    : QObject(parent), picks_(picks), clock_(clock), game_(app_, table_, draws)
{
    autoTimer_ = new QTimer(this);
    autoTimer_->setObjectName(QStringLiteral("autoTimer"));
    autoTimer_->setInterval(20);
    connect(autoTimer_, &QTimer::timeout, this, &TableCoordinator::autoTick);
}

TableCoordinator::~TableCoordinator() = default;

int TableCoordinator::slot() const { return slotNumber(app_.playerslot); }

// ----------------------------------------------------------------- the record

void TableCoordinator::load(const std::function<void(AppState&)>& readRecord)
{
    app_.playerslot = std::string(1, '1'); // assigning a literal trips a GCC 12 -Wrestrict false positive
    if (readRecord)
        readRecord(app_);
    normaliseRecord(app_);
    table_.betsize = 1;
}

void TableCoordinator::setRecord(const AppState& record)
{
    app_ = record;
    emit recordChanged();
}

// ------------------------------------------------------- the table between games

CoinInsert TableCoordinator::insertCoins() { return zandore::insertCoins(app_, game_.inProgress()); }

void TableCoordinator::chooseBet(int button) { zandore::chooseBet(table_, button); }

CellClick TableCoordinator::clickCell(int n) { return zandore::clickCell(app_, table_, n); }

void TableCoordinator::autoSelect() { zandore::autoSelect(table_, picks_); }

void TableCoordinator::erase() { eraseSpots(table_); }

// --------------------------------------------------------------------- a game

PlayResult TableCoordinator::play(int flutes)
{
    if (game_.inProgress())
        return PlayResult::Busy;
    lastFlutes_ = flutes;
    const PlayResult result = game_.play(flutes, script_);
    if (result == PlayResult::Started)
        ++gamesStarted_;
    return result;
}

DrawEnd TableCoordinator::endDraw()
{
    const DrawEnd end = game_.endDraw();
    if (end.extraballs) {
        if (autoPhase_ == AutoPhase::Playing)
            autoWait(AutoPhase::ExtraWait);
    } else if (end.over) {
        gamePaid(end);
    }
    return end;
}

bool TableCoordinator::dropExtraBalls()
{
    if (!game_.extraBallsWaiting())
        return false;
    game_.dropExtraBalls(script_);
    return true;
}

DrawEnd TableCoordinator::endExtraBalls()
{
    const DrawEnd end = game_.endExtraBalls();
    if (end.over)
        gamePaid(end);
    return end;
}

void TableCoordinator::gamePaid(const DrawEnd& end)
{
    emit gameEnded(recordOf(end));
    if (!autoPlaying())
        return;
    ++autoPlayed_;
    if (autoStopAsked_) {
        autoFinish(AutoStop::Player);
        return;
    }
    const AutoStop why = judgeAutoPlay(autoOrder_, autoPlayed_, end.gamewin, app_.bank, nextGameCost());
    if (why != AutoStop::None)
        autoFinish(why);
    else
        autoWait(AutoPhase::Pause);
}

GameRecord TableCoordinator::recordOf(const DrawEnd& end) const
{
    GameRecord r;
    r.time = QDateTime::currentDateTime();
    for (int k = 1; k <= table_.spotcount && k <= kMaxSpots; ++k)
        r.spots.push_back(table_.spots[std::size_t(k)]);
    r.bet = table_.betsize;
    for (int f = 1; f <= end.flutesplayed && f <= kFlutes; ++f) {
        const FluteEnd& flute = end.flutes[std::size_t(f)];
        r.flutes.push_back(FluteRecord{.hits = flute.hits, .wild = flute.wild, .extraballs = flute.extraballs, .won = flute.won});
    }
    r.won = end.gamewin;
    r.credit = app_.bank;
    if (const DrawOrigin& o = game_.origin(); o.seed)
        r.replay = ReplayKey{.seed = *o.seed, .wildcount = o.wildcount, .digest = gameResult(table_, end).digest};
    return r;
}

// ------------------------------------------------------------------ auto-play

void TableCoordinator::startAutoPlay(const AutoPlayOrder& order)
{
    if (busy())
        return;
    autoOrder_ = order;
    autoOrder_.games = qMax(1, order.games);
    autoPlayed_ = 0;
    autoStop_ = AutoStop::None;
    autoStopAsked_ = false;
    autoPhase_ = AutoPhase::Pause;
    emit autoPlayChanged(true);
    autoNext();
}

void TableCoordinator::stopAutoPlay()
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
        emit autoLastGame();
    }
}

void TableCoordinator::autoNext()
{
    // Checked here rather than left to the game, whose refusal is a message
    // box a player away from the screen would have to answer.
    if (app_.bank < nextGameCost()) {
        autoFinish(AutoStop::CreditShort);
        return;
    }
    autoPhase_ = AutoPhase::Playing;
    emit autoProgress(autoPlayed_ + 1, autoOrder_.games);
    const int before = gamesStarted_;
    emit playDue(lastFlutes_);
    if (gamesStarted_ == before && autoPlaying())
        autoFinish(AutoStop::Refused);
}

void TableCoordinator::autoWait(AutoPhase phase)
{
    autoPhase_ = phase;
    autoDueUs_ = clock_.nowUs() + kAutoPauseUs;
    autoTimer_->start();
}

void TableCoordinator::autoTick()
{
    if (clock_.nowUs() < autoDueUs_)
        return;
    switch (autoPhase_) {
    case AutoPhase::ExtraWait:
        autoTimer_->stop();
        autoPhase_ = AutoPhase::Playing;
        emit extraBallsDue();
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

void TableCoordinator::autoFinish(AutoStop why)
{
    autoPhase_ = AutoPhase::Off;
    autoStop_ = why;
    autoTimer_->stop();
    emit autoFinished(why);
    emit autoPlayChanged(false);
}

} // namespace zandore
