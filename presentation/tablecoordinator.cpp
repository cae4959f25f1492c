/*
 * Carries each game from its request to its payment, and lets auto-play and replays take the same
 * steps. play() fills script_, the caller shows it and calls endDraw(), and extra balls add a
 * second round through dropExtraBalls() and endExtraBalls(). Either end reaches gamePaid(), which
 * reports the game and decides whether a run goes on. A replay takes over those calls through
 * replay_ and borrows table_, but never reaches gamePaid(). One timer serves both pauses, since a
 * run and a replay exclude each other through busy().
 */
#include "presentation/tablecoordinator.h"

#include "engine/replay.h"
#include "engine/seededrandom.h"
#include "presentation/pace.h"
#include "players/recordkeys.h"

#include <QDateTime>
#include <QTimer>
#include <utility>

namespace zandore {

using pace::kAutoPauseUs;

// A replay's own record and generator, and the table as it was before.
struct TableCoordinator::Replay {
    // `saved` copies the table here, so the object must be built before prepareReplay() overwrites
    // the table. The generator's seed source hands out the recorded seed whenever asked.
    Replay(const AppState& record, TableState& table, uint64_t seed)
        : app(record), saved(table), rng([seed] { return seed; }), game(app, table, rng)
    {
    }
    AppState app;
    TableState saved;
    SeededRandom rng;
    // Declared after `app` and `rng`, because members are built in this order and the game is
    // built from both.
    Game game;
    // The extra balls are taken when the pause is over.
    bool extraDue = false;
};

TableCoordinator::TableCoordinator(Random& draws, Random& picks, Clock& clock, QObject* parent)
    : QObject(parent), picks_(picks), clock_(clock), game_(app_, table_, draws)
{
    autoTimer_ = new QTimer(this);
    autoTimer_->setObjectName(QStringLiteral("autoTimer"));
    // The interval is only how often the clock is looked at; the length of a pause is in
    // autoDueUs_.
    autoTimer_->setInterval(20);
    connect(autoTimer_, &QTimer::timeout, this, &TableCoordinator::autoTick);
}

// Defaulted here, where Replay is a complete type, as the unique_ptr needs to delete it.
TableCoordinator::~TableCoordinator() = default;

int TableCoordinator::slot() const { return slotNumber(app_.playerslot); }

// ----------------------------------------------------------------- the record

void TableCoordinator::load(const std::function<void(AppState&)>& readRecord)
{
    app_.playerslot = std::string(1, '1'); // assigning a literal trips a GCC 12 -Wrestrict false positive
    if (readRecord)
        readRecord(app_);
    // Comes after the reader, so that whatever it filled in is normalised too.
    normaliseRecord(app_);
    table_.betsize = 1;
}

void TableCoordinator::setRecord(const AppState& record, RecordChange change)
{
    app_ = record;
    emit recordChanged(change);
}

// ------------------------------------------------------- the table between games

CoinInsert TableCoordinator::insertCoins() { return zandore::insertCoins(app_, game_.inProgress() || replaying()); }

void TableCoordinator::chooseBet(int button) { zandore::chooseBet(table_, button); }

CellClick TableCoordinator::clickCell(int n) { return zandore::clickCell(app_, table_, n); }

void TableCoordinator::autoSelect() { zandore::autoSelect(table_, picks_); }

void TableCoordinator::erase() { eraseSpots(table_); }

// --------------------------------------------------------------------- a game

PlayResult TableCoordinator::play(int flutes)
{
    if (game_.inProgress() || replaying())
        return PlayResult::Busy;
    // Refused as a game under way is: the gate has told the player why.
    if (gate_ && !gate_->mayStart())
        return PlayResult::Busy;
    // Set before the signal, so that a listener asking nextGameCost() gets the price of this game.
    // It stays set when the game is refused.
    lastFlutes_ = flutes;
    emit gameStarting(flutes);
    const PlayResult result = game_.play(flutes, script_);
    if (result == PlayResult::Started)
        emit gameStarted();
    else
        emit playRefused(result);
    return result;
}

Game& TableCoordinator::current() { return replay_ ? replay_->game : game_; }

// Outside a run nothing is timed here: the extra balls wait for dropExtraBalls() to be called. A
// replay's end is returned without being recorded or shown to the gate.
DrawEnd TableCoordinator::endDraw()
{
    if (replay_) {
        const DrawEnd end = replay_->game.endDraw();
        if (end.extraballs) {
            replay_->extraDue = true;
            dueIn(kAutoPauseUs);
        }
        return end;
    }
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
    if (!current().extraBallsWaiting())
        return false;
    // A click may come before the timer; with the flag cleared, the later tick drops nothing.
    if (replay_)
        replay_->extraDue = false;
    current().dropExtraBalls(script_);
    emit extraBallsDropping();
    return true;
}

DrawEnd TableCoordinator::endExtraBalls()
{
    if (replay_)
        return replay_->game.endExtraBalls();
    const DrawEnd end = game_.endExtraBalls();
    if (end.over)
        gamePaid(end);
    return end;
}

// The gate hears of every paid game, by hand or in a run, but its answer steers only a run. The
// order ranks the reasons to stop: the player's wish, then the gate's limit, then the order's own
// conditions. A hold comes last, so a run that is over anyway is never held.
void TableCoordinator::gamePaid(const DrawEnd& end)
{
    emit gameEnded(recordOf(end));
    const PlayGate::After after = gate_ ? gate_->afterGame() : PlayGate::After::Go;
    if (!autoPlaying())
        return;
    ++autoPlayed_;
    if (autoStopAsked_) {
        autoFinish(AutoStop::Player);
        return;
    }
    if (after == PlayGate::After::Stop) {
        autoFinish(AutoStop::Limit);
        return;
    }
    const AutoStop why = judgeAutoPlay(autoOrder_, autoPlayed_, end.gamewin, app_.bank, nextGameCost());
    if (why != AutoStop::None)
        autoFinish(why);
    else if (after == PlayGate::After::Hold)
        autoPhase_ = AutoPhase::Held;
    else
        autoWait(AutoPhase::Pause);
}

GameRecord TableCoordinator::recordOf(const DrawEnd& end) const
{
    GameRecord r;
    r.time = QDateTime::currentDateTime();
    // Spots and flutes are counted from 1, so element 0 is passed over: with three flutes played,
    // elements 1 to 3 are kept.
    for (int k = 1; k <= table_.spotcount && k <= kMaxSpots; ++k)
        r.spots.push_back(table_.spots[std::size_t(k)]);
    r.bet = table_.betsize;
    for (int f = 1; f <= end.flutesplayed && f <= kFlutes; ++f) {
        const FluteEnd& flute = end.flutes[std::size_t(f)];
        r.flutes.push_back(FluteRecord{.hits = flute.hits, .wild = flute.wild, .extraballs = flute.extraballs, .won = flute.won});
    }
    r.won = end.gamewin;
    r.credit = app_.bank;
    // Without a seed the record gets no replay key. The digest is taken while table_ still holds
    // this game, for startReplay() to compare with.
    if (const DrawOrigin& o = game_.origin(); o.seed)
        r.replay = ReplayKey{.seed = *o.seed, .wildcount = o.wildcount, .digest = gameResult(table_, end).digest};
    return r;
}

// ------------------------------------------------------------------- a replay

ReplayStart TableCoordinator::startReplay(const GameRecord& game)
{
    if (busy())
        return ReplayStart::Busy;
    const std::optional<ReplayOrder> kept = replayOrderOf(game);
    if (!kept)
        return ReplayStart::NoSeed;
    const ReplayOrder& order = *kept;
    // Drawn through to its end first: the record's digest covers the extra
    // balls too, and a replay is worth showing only when it is that game.
    const std::optional<GameResult> drawn = replayGame(order);
    if (!drawn)
        return ReplayStart::NotAGame;
    if (drawn->digest != game.replay->digest)
        return ReplayStart::Differs;
    auto replay = std::make_unique<Replay>(app_, table_, order.seed);
    // Plays on the shared table but on the copied record. replay_ is still null here, so a failure
    // has only the table to put back.
    if (!prepareReplay(order, replay->app, table_) || replay->game.play(order.flutes, script_) != PlayResult::Started) {
        table_ = replay->saved;
        return ReplayStart::NotAGame;
    }
    replay_ = std::move(replay);
    emit replayStarted();
    return ReplayStart::Started;
}

void TableCoordinator::endReplay()
{
    if (!replay_)
        return;
    // The saved table lives inside replay_, so it is copied back before the reset. The timer may
    // still be waiting to drop extra balls, hence the stop.
    table_ = replay_->saved;
    replay_.reset();
    autoTimer_->stop();
    emit replayEnded();
}

// ------------------------------------------------------------------ auto-play

void TableCoordinator::startAutoPlay(const AutoPlayOrder& order)
{
    if (busy())
        return;
    autoOrder_ = order;
    // An order for 0 games or fewer plays one.
    autoOrder_.games = qMax(1, order.games);
    autoPlayed_ = 0;
    autoStop_ = AutoStop::None;
    autoStopAsked_ = false;
    // Any phase but Off makes autoPlaying() true for the listeners. The first game follows at
    // once, without a pause.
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
    // Asking again during the same game changes nothing, so autoLastGame is emitted once.
    if (!autoStopAsked_) {
        autoStopAsked_ = true;
        emit autoLastGame();
    }
}

void TableCoordinator::resumeAutoPlay(bool carryOn)
{
    if (!autoHeld())
        return;
    // gamePaid() holds a run only after finding no reason to end it, so only the pause is left.
    if (carryOn)
        autoWait(AutoPhase::Pause);
    else
        autoFinish(AutoStop::Player);
}

void TableCoordinator::autoNext()
{
    // play() asks the gate as well, but would answer Busy, and the run would end as Refused
    // instead of Limit.
    if (gate_ && !gate_->mayStart()) {
        autoFinish(AutoStop::Limit);
        return;
    }
    // Checked here rather than left to the game, whose refusal is a message
    // box a player away from the screen would have to answer.
    if (app_.bank < nextGameCost()) {
        autoFinish(AutoStop::CreditShort);
        return;
    }
    // Set before play(), because endDraw() arranges the extra balls only in this phase.
    autoPhase_ = AutoPhase::Playing;
    emit autoProgress(autoPlayed_ + 1, autoOrder_.games);
    // A listener may have ended the run during play(); the second test keeps it from being
    // finished twice.
    if (play(lastFlutes_) != PlayResult::Started && autoPlaying())
        autoFinish(AutoStop::Refused);
}

void TableCoordinator::autoWait(AutoPhase phase)
{
    autoPhase_ = phase;
    dueIn(kAutoPauseUs);
}

void TableCoordinator::dueIn(qint64 us)
{
    // With the clock at 2,000,000 and a wait of 1,000,000, the tick at 2,999,999 does nothing and
    // the one at 3,000,000 acts.
    autoDueUs_ = clock_.nowUs() + us;
    autoTimer_->start();
}

void TableCoordinator::autoTick()
{
    if (clock_.nowUs() < autoDueUs_)
        return;
    if (replay_) {
        autoTimer_->stop();
        // Reads and clears the flag in one step, so the balls are dropped once.
        if (std::exchange(replay_->extraDue, false))
            dropExtraBalls();
        return;
    }
    switch (autoPhase_) {
    case AutoPhase::ExtraWait:
        autoTimer_->stop();
        autoPhase_ = AutoPhase::Playing;
        dropExtraBalls();
        return;
    case AutoPhase::Pause:
        // Stopped before autoNext(), which may lead to a new wait; stopping afterwards would
        // cancel it.
        autoTimer_->stop();
        autoNext();
        return;
    case AutoPhase::Off:
    case AutoPhase::Playing:
    case AutoPhase::Held:
        autoTimer_->stop();
        return;
    }
}

void TableCoordinator::autoFinish(AutoStop why)
{
    // The state is settled before the signals, so listeners find autoPlaying() false and
    // autoStop() set. autoPlayed_ keeps its count until the next run starts.
    autoPhase_ = AutoPhase::Off;
    autoStop_ = why;
    autoTimer_->stop();
    emit autoFinished(why);
    emit autoPlayChanged(false);
}

} // namespace zandore
