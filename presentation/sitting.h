#pragma once
// The player's sitting as the table lives it: its figures kept from every
// paid game, the reality check at the end of the game under way once it falls
// due, and the player's own limits, which close play for the rest of the
// sitting once one is reached. It is the coordinator's gate, so auto-play
// waits on a check and ends on a limit; the boxes themselves are the view's,
// told through the signals. Another player chosen starts a new sitting.

#include "engine/game.h"
#include "engine/sitting.h"
#include "players/settings.h"
#include "presentation/clock.h"
#include "presentation/playgate.h"

#include <QObject>
#include <QString>
#include <map>

class QTimer;

namespace zandore {

class TableCoordinator;
struct GameRecord;

// "1,180"; a loss as "−150", with a true minus sign.
QString sittingNumber(int64_t n);
// "Sitting 0:42   118 games   wagered 1,180   won 1,030   net −150"
QString sittingText(const SittingFigures& f, int64_t nowMs);
// "last game: won 30 for 100, net −70" when the last game paid back less than
// it cost; empty otherwise.
QString lastGameText(const SittingFigures& f);
// "You have played for 30 minutes: 64 games, wagered 640, won 585, net −55."
QString playedText(const SittingFigures& f, int64_t nowMs);

class Sitting : public QObject, public PlayGate {
    Q_OBJECT
public:
    // The limits are read from and written to `settings`; the sitting begins
    // with start().
    Sitting(TableCoordinator& table, Clock& clock, Settings& settings, QObject* parent = nullptr);
    ~Sitting() override;

    // A new sitting for the coordinator's active player, from now.
    void start();
    const SittingFigures& figures() const { return figures_; }
    int64_t nowMs() const;
    QString text() const { return sittingText(figures_, nowMs()); }
    QString lastGame() const { return lastGameText(figures_); }
    // Brings the strip's time up to date; its timer (named "sittingtick")
    // calls it as each minute of the sitting turns, and at no other time.
    void tick();

    // ------------------------------------------------------ reality check
    // Minutes between checks, 0 for none. The next check falls due at the
    // next whole multiple of them in the sitting, counted again from the
    // answer to a check.
    void setRealityCheck(int minutes);
    int realityCheck() const { return checkMinutes_; }
    bool checkShowing() const { return checkShowing_; }
    // The check box's two answers: carry on (auto-play resumes), or end
    // auto-play and leave the table as it is.
    void keepPlaying();
    void stopPlaying();

    // ------------------------------------------------------------- limits
    // The active player's limits that hold now, and as the player last set
    // them (a raise among them waits for the next start).
    SittingLimits limits() const;
    SittingLimits storedLimits() const;
    // The player's new limits: kept in the file, and in force at once where
    // they are lower. False when the file could not take them; the lower
    // ones hold all the same.
    bool setLimits(const SittingLimits& wanted);
    // The limit that has closed play in this sitting, if any.
    LimitReached reached() const { return reached_; }
    // The limit reached by now, whether or not play has been refused yet.
    LimitReached reachedNow() const;
    // What the box says when a limit closes play.
    QString limitText() const;

    // PlayGate
    bool mayStart() const override;
    After afterGame() override;

signals:
    // The figures, or the time shown, have changed.
    void changed();
    // A check fell due at the end of a game: the view shows a box titled
    // "Reality Check" with `text` and answers keepPlaying() or stopPlaying().
    void realityCheckDue(const QString& text);
    // Play is refused, or has just been closed, by a limit.
    void limitBox(const QString& text);

private:
    void gameEnded(const GameRecord& record);
    void recordChanged();
    void playRefused(PlayResult why);
    void armTick();
    bool closedNow();

    TableCoordinator& table_;
    Clock& clock_;
    Settings& settings_;
    int slot_ = 0;
    SittingFigures figures_;
    int checkMinutes_ = 0;
    int64_t nextCheckMs_ = -1;
    bool checkShowing_ = false;
    LimitReached reached_ = LimitReached::None;
    // The limits in force for each slot this run, read when first needed.
    mutable std::map<int, SittingLimits> inForce_;
    QString shown_;
    QTimer* tick_ = nullptr;
};

} // namespace zandore
