#pragma once
// The main window: the whole game table at fixed positions, and the handlers
// of its controls. Controls carry their layout names as objectName
// ("PLAY(10)", "a(37)", "dropball(5)") so tests and tools can find them.

#include "engine/game.h"
#include "engine/gamestate.h"
#include "engine/random.h"
#include "presentation/ballview.h"
#include "presentation/clock.h"
#include "presentation/imagelists.h"
#include "presentation/messages.h"
#include "presentation/sound.h"
#include "presentation/widgets.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <map>

class QAction;
class QTimer;

namespace zandore {

// What the window needs from outside; tests pass fakes.
struct Services {
    SoundService& sound;
    MessageBoxes& messages;
    Random& random;
    Clock& clock;
};

class Zandore : public QMainWindow {
    Q_OBJECT
public:
    explicit Zandore(Services services, QWidget* parent = nullptr);
    ~Zandore() override;

    // The state, to read. Only the game changes its progress (gamebusy).
    const AppState& app() const { return app_; }
    const TableState& table() const { return table_; }
    // The player's record, for the options window that owns it: the name,
    // the credit, the statistics and the speed.
    AppState& playerRecord() { return app_; }
    // From the accepted PLAY click until the game is paid.
    bool gameInProgress() const { return game_.inProgress(); }

    // The load handler. `readRecord` reads the stored record of slot 1 into
    // the state it is given.
    void load(const std::function<void(AppState&)>& readRecord);

    // The credit panel's caption, set by the options window too.
    void showCredit(const QString& caption);

    // Menu entries; the shell connects the ones it owns.
    QAction* mnuabout() const { return mnuabout_; }
    QAction* mnuexit() const { return mnuexit_; }
    QAction* mnupay() const { return mnupay_; }
    QAction* mnudetails() const { return mnudetails_; }
    QAction* mnuhelp() const { return mnuhelp_; }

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

private:
    void buildLayout();
    void buildMenus();
    PictureBox* pictureBox(QWidget* parent, const char* name, QRect twips, const QString& art);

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
    void gamePaid(const DrawEnd& end);
    void showTableButtons(bool on);

    // Shared steps.
    void refreshPanels();
    void drawOnBall(PictureBox* box, int n, int image, const QColor& text);
    void showSpotColumn();

    Services s_;
    AppState app_;
    TableState table_;
    ImageList imageList1_;
    ImageList imageList2_;
    std::function<void()> exitAction_;
    Game game_;
    Script script_;
    BallView* balls_ = nullptr;
    int16_t extratick_ = 0;

    QWidget* client_ = nullptr;
    PictureBox* extraballs_ = nullptr;
    PictureBox* extraback_ = nullptr;
    PictureBox* goodluck_ = nullptr;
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
    QTimer* extraballtimer_ = nullptr;

    QAction* mnuabout_ = nullptr;
    QAction* mnuexit_ = nullptr;
    QAction* mnupay_ = nullptr;
    QAction* mnudetails_ = nullptr;
    QAction* mnuhelp_ = nullptr;
};

} // namespace zandore
