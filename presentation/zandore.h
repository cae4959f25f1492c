#pragma once
// The main window: a view of the table at fixed positions. Its handlers ask
// the table coordinator, which owns every value of the game, and show what it
// answers. Controls carry their layout names as objectName ("PLAY(10)",
// "a(37)", "dropball(5)") so tests and tools can find them.

#include "engine/game.h"
#include "presentation/ballview.h"
#include "presentation/clock.h"
#include "presentation/imagelists.h"
#include "presentation/messages.h"
#include "presentation/sound.h"
#include "presentation/tablecoordinator.h"
#include "presentation/tablelook.h"
#include "presentation/widgets.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <map>

class QAction;
class QMenu;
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
    // when it paid back less than it cost (else empty).
    void showSitting(const QString& figures, const QString& lastGame);
    Panel3D* sittingPanel() const { return sitting_; }
    Panel3D* lastGamePanel() const { return lastGame_; }
    static constexpr int kStripHeightTwips = 480;

    // The credit panel's caption, set by the options window too.
    void showCredit(const QString& caption);

    // Menu entries; the shell connects the ones it owns.
    QAction* mnuabout() const { return mnuabout_; }
    QAction* mnuexit() const { return mnuexit_; }
    QAction* mnupay() const { return mnupay_; }
    QAction* mnudetails() const { return mnudetails_; }
    QAction* mnuhelp() const { return mnuhelp_; }
    // The "&Game" drop-down after "Options": "&Sound", "&Keep Credit Between
    // Runs", "&Auto Play...", "&History".
    QMenu* mnuGame() const { return mnuGame_; }
    QAction* mnuSound() const { return mnuSound_; }
    QAction* mnuKeepCredit() const { return mnuKeepCredit_; }
    QAction* mnuAutoPlay() const { return mnuAutoPlay_; }
    QAction* mnuHistory() const { return mnuHistory_; }

    // Stops the sound and ends the program at once, saving nothing.
    void exitNow();
    // What ending the program does; tests replace it.
    void setExitAction(std::function<void()> f) { exitAction_ = std::move(f); }

    // Controls by layout name, for the handlers and for tests.
    PictureBox* cell(int n) const { return a_[std::size_t(n)]; }
    PictureBox* spotBall(int k) const { return ball_[std::size_t(k)]; }
    PictureBox* dropball(int i) const { return balls_->dropball(i); }
    PictureBox* playButton(int flutes) const;
    PictureBox* betButton(int i) const { return btnBET_[std::size_t(i)]; }
    Panel3D* payPanel(int i) const { return SSPanel_[std::size_t(i)]; }
    BallArea* ballplay() const { return ballplay_; }
    const ImageList& imageList1() const { return imageList1_; }
    const ImageList& imageList2() const { return imageList2_; }

    BallView& balls() const { return *balls_; }
    // One tick of the EXTRA BALLS button's flash; its timer calls it.
    void extraTick();

    // The size of the client area below the menu bar, in twips.
    static constexpr int kClientWidthTwips = 12270;
    static constexpr int kClientHeightTwips = 8010;

protected:
    void closeEvent(QCloseEvent* e) override;
    // Esc, or a click on the table, ends an auto-play run or a replay.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildLayout();
    void buildMenus();
    // The table, and the sitting's strip below it (zandore_sitting.cpp).
    void buildStrip();

    // Handlers.
    void coinsinClick();
    void betClick(int i);
    void cellClick(int n);
    void autoselectClick();
    void rubberClick();
    void playClick(int flutes);
    void extraballsClick();

    // The stages of a game, as the animation reaches them.
    void drawEnded();
    void extraEnded();
    void gamePaid();
    void showTableButtons(bool on);
    void prepareDrop(int flutes);
    void startDrop();

    // How an auto-play run shows.
    void autoPlayChanged(bool running);
    void autoFinished(AutoStop why);
    void clearAutoTitle();

    // A replay borrows the table and gives it back as it was.
    void replayStarted();
    void replayEnded();
    // The keys and what a screen reader is told (zandore_keys.cpp).
    void buildKeys();
    void focusCell(int n);
    void syncMarks();
    void announceGame(const GameRecord& record);
    void announce(const QString& text);

    // Shared steps.
    void refreshPanels();
    void drawOnBall(PictureBox* box, int n, int image, const QColor& text);
    void showSpotColumn();

    Services s_;
    TableCoordinator& table_;
    ImageList imageList1_;
    ImageList imageList2_;
    std::function<void()> exitAction_;
    BallView* balls_ = nullptr;
    int16_t extratick_ = 0;
    bool swallowRelease_ = false;
    // The board's number that Tab reaches.
    int boardFocus_ = 1;
    // The title as it was before a run's ending was added to it, and with it.
    QString plainTitle_;
    QString statusTitle_;
    // The table, its title and its win flash as a replay found them.
    TableLook beforeReplay_;
    QString replayTitle_;
    bool replayFlash_ = false;

    QWidget* client_ = nullptr;
    PictureBox* extraballs_ = nullptr;
    PictureBox* extraback_ = nullptr;
    PictureBox* goodluck_ = nullptr;
    Panel3D* autostatus_ = nullptr;
    PictureBox* coinsin_ = nullptr;
    std::array<Panel3D*, 10> SSPanel_{};
    PictureBox* coinsbet_ = nullptr;
    std::map<int, PictureBox*> PLAY_;
    std::array<PictureBox*, 5> btnBET_{};
    PictureBox* RUBBER_ = nullptr;
    PictureBox* AUTOSELECT_ = nullptr;
    BallArea* ballplay_ = nullptr;
    std::array<PictureBox*, 11> ball_{};
    PictureBox* Picture1_ = nullptr;
    std::array<PictureBox*, 81> a_{};
    Panel3D* credit_ = nullptr;
    Panel3D* winnings_ = nullptr;
    Panel3D* betpan_ = nullptr;
    Panel3D* sitting_ = nullptr;
    Panel3D* lastGame_ = nullptr;
    QTimer* extraballtimer_ = nullptr;

    QAction* mnuabout_ = nullptr;
    QAction* mnuexit_ = nullptr;
    QAction* mnupay_ = nullptr;
    QAction* mnudetails_ = nullptr;
    QAction* mnuhelp_ = nullptr;
    QMenu* mnuGame_ = nullptr;
    QAction* mnuSound_ = nullptr;
    QAction* mnuKeepCredit_ = nullptr;
    QAction* mnuAutoPlay_ = nullptr;
    QAction* mnuHistory_ = nullptr;
};

} // namespace zandore
