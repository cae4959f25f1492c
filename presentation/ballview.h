#pragma once
// The ball area as the player watches it: the backdrop with its stop lines,
// the falling balls and the bursts of the balls that missed, the engine's
// steps played on a time base, and the win flash that follows a game. The
// main window decides when; this decides how it looks.

#include "engine/game.h"
#include "engine/gamestate.h"
#include "presentation/animator.h"
#include "presentation/clock.h"
#include "presentation/imagelists.h"
#include "presentation/messages.h"
#include "presentation/sound.h"
#include "presentation/widgets.h"

#include <QObject>
#include <array>
#include <functional>
#include <vector>

class QTimer;

namespace zandore {

// The ball area's widget: its backdrop with the four stop lines painted on it,
// under every ball.
class BallArea : public PictureBox {
    Q_OBJECT
public:
    explicit BallArea(QWidget* parent = nullptr);
    void setStopVisible(int n, bool on); // n = 2..5
    bool stopVisible(int n) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::array<bool, 6> stops_{};
};

// The ball area's share of the main window's controls and services.
struct BallViewParts {
    BallArea& area;
    // The spot column ball(1..10) beside the area; the scripts redraw it.
    std::array<PictureBox*, 11> spotColumn;
    const ImageList& balls;     // the seven ball pictures
    const ImageList& backdrops; // the four ball-area backdrops
    SoundService& sound;
    MessageBoxes& messages;
    Clock& clock;
};

class BallView : public QObject, private StepSink {
    Q_OBJECT
public:
    // `table` is the game's, read for the win flash. Makes the bursts and
    // dropball(1) inside the area.
    BallView(BallViewParts parts, const TableState& table, QObject* parent = nullptr);

    // dropball(2..60), made at load beneath dropball(1).
    void makeDropBalls();

    // The backdrop for a game of `flutes`: the played flutes lit.
    void showBackdrop(int flutes);
    // Every ball picture hidden, ready for the next drop.
    void clearBalls();
    void hideStopLines();

    // Plays the engine's steps; `done` runs after the last.
    void play(const Script& script, std::function<void()> done);
    bool running() const { return animator_->running(); }
    Animator* animator() const { return animator_; }

    PictureBox* dropball(int i) const; // 1..60; null outside

    // Reduced motion: each ball appears at its resting place for as long as
    // its fall would take, instead of falling, and the win flash changes
    // at most twice a second. The script and its timing stay as they are.
    void setReducedMotion(bool on);
    bool reducedMotion() const { return reducedMotion_; }

    // The win flash: the winning balls blink until the next game. Its timer
    // runs only while some flute's balls blink (blinks()).
    void startFlash();
    void stopFlash();
    bool flashing() const;
    bool blinks() const;
    // One tick of the flash, which hides the winners and shows them again at
    // the next; its timer calls it.
    void flashTick();

private:
    void beginStep(const Step& s) override;
    void fallFrame(const Step& s, int y) override;
    void endStep(const Step& s) override;
    PictureBox* burst(Burst b) const;
    // Where a falling ball is shown when its fall has reached `y`.
    int shownY(const Step& s, int y) const;
    PictureBox* restingBall(int f, int n) const;
    void flashError();

    BallViewParts parts_;
    const TableState& table_;
    ImageList fallingBalls_; // the ball list on a see-through ground
    Animator* animator_ = nullptr;
    QTimer* ballflash_ = nullptr;
    int16_t flashtick_ = 0;
    bool flashErrorOpen_ = false;
    bool reducedMotion_ = false;
    PictureBox* nohitblack_ = nullptr;
    PictureBox* nohitwhite_ = nullptr;
    PictureBox* nohit_ = nullptr;
    std::vector<PictureBox*> dropball_; // [0] unused
};

} // namespace zandore
