#pragma once
// The table's one owner: the player's record, the selection and bet, the game
// under way and auto-play. It sits between the rules and the window: every
// control asks it whether it may act and what happened, and it says what
// changed through its signals. It shows nothing and plays no sound, so it
// runs without a window; the main window animates what it hands out.

#include "engine/game.h"
#include "engine/gamestate.h"
#include "engine/random.h"
#include "engine/table.h"
#include "players/gamerecord.h"
#include "presentation/autoplay.h"
#include "presentation/clock.h"
#include "presentation/playgate.h"

#include <QObject>
#include <functional>
#include <memory>

class QTimer;

namespace zandore {

enum class ReplayStart {
    Started,
    Busy,     // a game, an auto-play run or a replay is under way
    NoSeed,   // the game was kept without what draws it again
    NotAGame, // its record holds no game the table could have played
    Differs,  // drawn again from its seed, it is not the game its record says
};

// What a change of the record outside a game was, so each view shows what
// that change shows.
enum class RecordChange {
    Replaced, // the whole record, by a caller of its own
    Slot,     // another player made the active one
    Name,     // the player renamed
    Details,  // the credit and statistics cleared
    Credit,   // a quick credit
    Speed,    // another ball speed
};

class TableCoordinator : public QObject {
    Q_OBJECT
public:
    // `draws` draws the games, seeded for each game alone where it can draw
    // it again. `picks` is AUTO SELECT's, kept apart from the draw: the spots
    // are recorded, so a replay never needs them, and picks that followed
    // from the last game's recorded seed would be foreseeable.
    TableCoordinator(Random& draws, Random& picks, Clock& clock, QObject* parent = nullptr);
    ~TableCoordinator() override;

    // ------------------------------------------------------------ the state
    const AppState& app() const { return app_; }
    const TableState& table() const { return table_; }
    // The active player's slot, 1..6.
    int slot() const;
    // From the accepted PLAY click until the game is paid.
    bool gameInProgress() const { return game_.inProgress(); }
    // A game, an auto-play run or a replay: the other windows wait for each.
    bool busy() const { return gameInProgress() || autoPlaying() || replaying(); }
    // The flutes of the last PLAY button pressed; 10 before any.
    int lastFlutes() const { return lastFlutes_; }
    // What the next game on lastFlutes() costs at the chosen bet.
    int32_t nextGameCost() const { return gameCost(table_.betsize, lastFlutes_); }

    // ----------------------------------------------------------- the record
    // Slot 1's record as `readRecord` reads it, with the first bet chosen.
    void load(const std::function<void(AppState&)>& readRecord);
    // The record as changed between games; the record keeper makes every
    // such change.
    void setRecord(const AppState& record, RecordChange change = RecordChange::Replaced);

    // ------------------------------------------------ the table between games
    CoinInsert insertCoins();
    void chooseBet(int button);
    CellClick clickCell(int n);
    void autoSelect();
    void erase();

    // ---------------------------------------------------------------- a game
    // A click on PLAY(flutes), or auto-play's next game. Unless Busy, it says
    // gameStarting and then either gameStarted, when script() holds the spot
    // column and the main drop for the window to play before endDraw(), or
    // playRefused.
    PlayResult play(int flutes);
    const Script& script() const { return script_; }
    // The main drop has been shown. When the game is over it is paid, kept
    // (gameEnded) and auto-play goes on.
    DrawEnd endDraw();
    // The click on EXTRA BALLS, or auto-play's and a replay's own: false when
    // none are due. Otherwise it says extraBallsDropping, with their drop in
    // script(), then endExtraBalls().
    bool dropExtraBalls();
    DrawEnd endExtraBalls();

    // ------------------------------------------------------------- auto-play
    // The marked spots at the chosen bet on lastFlutes(), one game after
    // another, each started through play() as a click on PLAY would be, with
    // a second of game time to see each result and before taking extra balls
    // through dropExtraBalls(). Ignored while a game or a run is under way.
    void startAutoPlay(const AutoPlayOrder& order);
    // Ends the run: no further game starts. Between games it ends at once; a
    // game of the run under way is played out first, its extra balls taken
    // as in any game of the run, and the run ends when it is paid, counting
    // it.
    void stopAutoPlay();
    bool autoPlaying() const { return autoPhase_ != AutoPhase::Off; }
    int autoPlayed() const { return autoPlayed_; }
    const AutoPlayOrder& autoOrder() const { return autoOrder_; }
    // A run held by the gate after a game goes on (the next game after the
    // usual pause), or ends. Nothing happens unless a run is held.
    void resumeAutoPlay(bool carryOn);
    bool autoHeld() const { return autoPhase_ == AutoPhase::Held; }
    // Asked before every game and after every paid one; may be null. It
    // must outlive this object or be unset first.
    void setGate(PlayGate* gate) { gate_ = gate; }
    // Why the last run ended; None while one runs or before any.
    AutoStop autoStop() const { return autoStop_; }
    // Takes the extra balls or starts the next game once its second has come.
    // Its timer calls it; tests call it after moving a fake clock.
    void autoTick();

    // -------------------------------------------------------------- a replay
    // A kept game drawn again from its seed and shown as it was played. On
    // Started, table() holds that game's spots, bet and draw, and script() its
    // main drop; the window plays it as a game's, through endDraw() and, when
    // earned, the extra balls, which come by themselves after a pause as in
    // auto-play. The record is not touched and nothing is kept: the game is
    // drawn over a copy of the record, and endReplay() puts the table back.
    ReplayStart startReplay(const GameRecord& game);
    void endReplay();
    bool replaying() const { return replay_ != nullptr; }

signals:
    // A replay's main drop is in script(); the table will come back on
    // replayEnded.
    void replayStarted();
    void replayEnded();
    // The record was changed by setRecord().
    void recordChanged(RecordChange change);
    // A game has been paid, with or without extra balls.
    void gameEnded(const GameRecord& record);
    void autoPlayChanged(bool running);
    // A run's next game, the `game`-th of `games`, is about to be asked for.
    void autoProgress(int game, int games);
    // The run will end when the game under way is paid.
    void autoLastGame();
    // A run ended, for `why`.
    void autoFinished(AutoStop why);
    // A game on `flutes` flutes is asked for: the table clears for its drop.
    void gameStarting(int flutes);
    // The game took its coins; its drop is in script().
    void gameStarted();
    // The game asked for was refused, for `why`; nothing changed.
    void playRefused(PlayResult why);
    // The extra balls are falling; their drop is in script().
    void extraBallsDropping();

private:
    struct Replay;
    // The game the window's calls go to: the replay's while one is shown.
    Game& current();
    void dueIn(qint64 us);
    enum class AutoPhase { Off, Playing, ExtraWait, Pause, Held };
    void gamePaid(const DrawEnd& end);
    GameRecord recordOf(const DrawEnd& end) const;
    void autoNext();
    void autoWait(AutoPhase phase);
    void autoFinish(AutoStop why);

    Random& picks_;
    Clock& clock_;
    AppState app_;
    TableState table_;
    Game game_;
    Script script_;
    int lastFlutes_ = 10;

    AutoPlayOrder autoOrder_;
    AutoPhase autoPhase_ = AutoPhase::Off;
    AutoStop autoStop_ = AutoStop::None;
    int autoPlayed_ = 0;
    // The player asked the run to end after the game under way.
    bool autoStopAsked_ = false;
    qint64 autoDueUs_ = 0;
    QTimer* autoTimer_ = nullptr;

    std::unique_ptr<Replay> replay_;
    PlayGate* gate_ = nullptr;
};

} // namespace zandore
