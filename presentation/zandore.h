#pragma once
// The main window: a view of the table, its controls at the layout's places,
// the whole shown at one scale that the window's size decides. Its controls
// are built from the layout table (tablelayout.h); its handlers ask the table
// coordinator, which owns every value of the game, and it follows the
// coordinator's signals to show what happened. Controls carry their layout
// names as objectName ("PLAY(10)", "a(37)", "dropball(5)") so tests and tools
// can find them. The menu bar is the shell's.

#include "engine/game.h"
#include "presentation/ballview.h"
#include "presentation/clock.h"
#include "presentation/imagelists.h"
#include "presentation/messages.h"
#include "presentation/sound.h"
#include "presentation/tablecoordinator.h"
#include "presentation/tablelayout.h"
#include "presentation/tablelook.h"
#include "presentation/widgets.h"
#include "presentation/windowplace.h"

#include <QMainWindow>
#include <QPointer>
#include <QWindow>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

class QTimer;

namespace zandore {

// What the window needs from outside; tests pass fakes.
struct Services {
    SoundService& sound;
    MessageBoxes& messages;
    Clock& clock;
};

// "Flute 3: 5 hits, wild ball, won 30": a played flute as a screen reader
// lists it after the game.
QString fluteResultText(int flute, const FluteRecord& f);

// The main window's title: the player's name as shown, then why the last
// auto-play run ended while that still stands, then REPLAY while a kept game
// is shown again.
QString tableTitle(const QString& player, const QString& autoEnding, bool replaying);

class Zandore : public QMainWindow {
    Q_OBJECT
public:
    Zandore(Services services, TableCoordinator& table, QWidget* parent = nullptr);
    ~Zandore() override;

    // What the window shows and acts on.
    TableCoordinator& coordinator() const { return table_; }

    // The load handler. `readRecord` reads the stored record of slot 1 into
    // the state it is given.
    void load(const std::function<void(AppState&)>& readRecord);

    // The strip below the table: the sitting's figures, and the last game's
    // when it paid back less than it cost (else empty). While a run's ending
    // stands, it takes the last game's place.
    void showSitting(const QString& figures, const QString& lastGame);
    Panel3D* sittingPanel() const { return sitting_; }
    Panel3D* lastGamePanel() const { return lastGame_; }
    static constexpr int kStripHeightTwips = 480;
    // The table itself, without the strip and the menu bar: what a card laid
    // over the table centres on.
    QWidget* tableArea() const { return client_; }

    // The table's scale (zandore_scale.cpp): 1 is its own size, 818 x 534
    // pixels and the strip below. The window's room under the menu bar
    // decides it, the smaller of its width's and its height's ratio to the
    // table's; the rest is the table's purple, and the strip spans the
    // window. Within a pixel of a zoom step the scale is that step.
    qreal tableScale() const { return scale_; }
    static constexpr std::array<qreal, 6> kZoomSteps{1.0, 1.25, 1.5, 2.0, 2.5, 3.0};
    static constexpr qreal kSmallestScale = 0.5;
    // The window's size for the table at `scale`, its menu bar included.
    QSize sizeAt(qreal scale) const;
    // The window, in its normal state, sized for the table at `scale`, and
    // kept on its screen.
    void zoomTo(qreal scale);
    // The next zoom step up that the screen has room for, or down; neither
    // does anything past the last step.
    void zoomIn();
    void zoomOut();
    void setFullScreen(bool on);
    // Sized for the table at its scale again once the shell has filled the
    // menu bar, which takes its height from the window.
    void fitToMenuBar();

    // Where the window stands: its normal place and whether it is maximised
    // or full screen.
    WindowPlace place() const;
    // Where load() shows the window; the place is taken only when it fits
    // the screens there are (placeFits), else the window opens at the
    // table's own size in the top-left corner.
    void setOpeningPlace(const WindowPlace& place) { opening_ = place; }
    // Where a first start opens the window: in its normal state at the
    // table's own size, its frame in the top-left corner.
    bool atFirstPlace() const;

    // Stops the sound and ends the program at once, saving nothing.
    void exitNow();
    // What ending the program does; tests replace it.
    void setExitAction(std::function<void()> f) { exitAction_ = std::move(f); }

    // Controls by layout name, for the handlers and for tests; null for a
    // name the layout does not hold.
    template <class T = QWidget> T* control(std::string_view name, int index = 0) const
    {
        const auto it = controls_.find({name, index});
        return it == controls_.end() ? nullptr : static_cast<T*>(it->second);
    }
    PictureBox* cell(int n) const { return control<PictureBox>("a", n); }
    PictureBox* spotBall(int k) const { return control<PictureBox>("ball", k); }
    PictureBox* dropball(int i) const { return balls_->dropball(i); }
    PictureBox* playButton(int flutes) const { return control<PictureBox>("PLAY", flutes); }
    PictureBox* betButton(int i) const { return control<PictureBox>("btnBET", i); }
    Panel3D* payPanel(int i) const { return control<Panel3D>("SSPanel", i); }
    BallArea* ballplay() const { return control<BallArea>("ballplay"); }
    const ImageList& imageList1() const { return imageList1_; }
    const ImageList& imageList2() const { return imageList2_; }

    BallView& balls() const { return *balls_; }
    // One tick of the EXTRA BALLS button's flash; its timer calls it.
    void extraTick();
    // Reduced motion: the balls appear in their places instead of falling,
    // the EXTRA BALLS button's frame stays lit instead of blinking, and the
    // win flash slows to two changes a second. At once, a game under way too.
    void setReducedMotion(bool on);
    bool reducedMotion() const { return balls_->reducedMotion(); }
    // The high-contrast table (style::tableInk, art::highContrastPalette),
    // or the table as it has always looked: at once, a game under way too.
    // Its pictures are drawn for it when first painted, so a start in high
    // contrast shows them in its first frame.
    void setHighContrast(bool on);
    bool highContrast() const { return style::highContrastTable(); }

signals:
    void fullScreenChanged(bool on);
    // The window's place has stood still for a while after a change.
    void placeSettled();

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // Esc, or a click on the table, ends an auto-play run or a replay.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildControls();
    void follow();
    // The table, and the sitting's strip below it (zandore_sitting.cpp).
    void buildStrip();
    // The strip at `where` in the window's room, its panels at `scale`.
    void layoutStrip(const QRect& where, qreal scale);

    // The table and the strip placed for the room there is now; once per
    // burst of resizes, whatever its length (zandore_scale.cpp).
    void roomChanged();
    void relayout();
    qreal scaleFor(QSize room) const;
    void showAtOpeningPlace();
    void placeChanged();

    // Handlers.
    void coinsinClick();
    void betClick(int i);
    void cellClick(int n);
    void autoselectClick();
    void rubberClick();
    void playClick(int flutes);
    void extraballsClick();

    // What the coordinator says happened.
    void recordChanged(RecordChange change);
    void gameStarting(int flutes);
    void playRefused(PlayResult why);
    void prepareDrop(int flutes);
    void startDrop();
    void drawEnded();
    void extraBallsDropping();
    void extraEnded();
    // The EXTRA BALLS button's frame, blinking or lit, while the button waits.
    void frameExtraBalls();
    void gamePaid();
    // The buttons show only while the table is the player's: no game, run or
    // replay under way.
    void showTableButtons();
    void autoFinished(AutoStop why);
    void showTitle();
    // A run's ending in the title and the strip; empty texts take it away.
    void showEnding(const QString& title, const QString& note);
    void showNote();

    // A replay borrows the table and gives it back as it was.
    void replayStarted();
    void replayEnded();
    // The keys and what a screen reader is told (zandore_keys.cpp).
    void buildKeys();
    // A repeat of a key first pressed in another window (the Enter that
    // closed a dialog, held a moment too long): true when it must not reach
    // the table.
    bool keyHeldFromElsewhere(QObject* watched, QEvent* e);
    void focusCell(int n);
    void syncMarks();
    void announceGame(const GameRecord& record);
    // Says `text` to a screen reader; what is said within one turn of the
    // event loop (a game's end and the run's that it ended) is said as one.
    void tell(const QString& text);

    // Shared steps.
    void showCredit(const QString& caption);
    void refreshPanels();
    void drawOnBall(PictureBox* box, int n, int image, const QColor& text);
    void showSpotColumn();

    Services s_;
    TableCoordinator& table_;
    ImageList imageList1_;
    ImageList imageList2_;
    std::function<void()> exitAction_;
    // The window's room under the menu bar: the table, the purple around it
    // and the strip.
    QWidget* stage_ = nullptr;
    QWidget* client_ = nullptr;
    qreal scale_ = 1.0;
    QSize laidOutFor_;
    bool relayoutQueued_ = false;
    bool watchingSharper_ = false;
    std::optional<WindowPlace> opening_;
    QTimer* placeTimer_ = nullptr;
    // The sitting's strip below the table.
    QWidget* strip_ = nullptr;
    Panel3D* sitting_ = nullptr;
    Panel3D* lastGame_ = nullptr;
    // Every control of the layout table, by name and index.
    std::map<std::pair<std::string_view, int>, QWidget*, std::less<>> controls_;
    BallView* balls_ = nullptr;
    QTimer* extraballtimer_ = nullptr;
    int16_t extratick_ = 0;
    bool swallowRelease_ = false;
    // The board's number that Tab reaches.
    int boardFocus_ = 1;
    // The key last pressed, not repeated, and the window that press went to.
    int pressedKey_ = 0;
    QPointer<QWindow> pressedIn_;
    // The name the title shows: as stored at the start, upper-cased once the
    // options have chosen or renamed the player.
    QString titleName_;
    // Why the last run ended, in the title and, said short, in the strip,
    // until the next game or run, or another player.
    QString autoEnding_;
    QString autoNote_;
    // The strip's note on the last game, shown when no run's ending stands.
    QString lastGameNote_;
    // What was said to a screen reader in this turn of the event loop.
    QString toldThisTurn_;
    // The table and its win flash as a replay found them.
    TableLook beforeReplay_;
    bool replayFlash_ = false;
};

} // namespace zandore
