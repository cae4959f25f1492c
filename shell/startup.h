#pragma once
// Bringing the program up: the fonts, the services, the main window with its
// menus, and the load handler.

#include "engine/seededrandom.h"
#include "players/history.h"
#include "shell/optionswindow.h"
#include "players/recordstore.h"
#include "players/settings.h"
#include "presentation/sound.h"
#include "presentation/zandore.h"
#include "shell/clockrandom.h"
#include "shell/historykeeper.h"
#include "shell/aboutwindow.h"
#include "shell/menus.h"
#include "shell/paysheet.h"
#include "shell/singleinstance.h"
#include "shell/url.h"

#include <QApplication>

namespace zandore {

// The options window's way into the main window.
class MainWindowHost : public OptionsHost {
public:
    explicit MainWindowHost(Zandore& w) : w_(w) {}
    void setTitle(const QString& title) override;
    void showCredit(const QString& caption) override;
    void enable() override;
    void enableAndShow() override;

private:
    Zandore& w_;
};

// Everything the running game is made of, wired together.
struct Program {
    QtSoundService sound;
    // Every cue goes through the player's sound switch.
    SoundSwitch soundSwitch{sound};
    QtMessageBoxes messages;
    ClockRandom autoselect;
    SeededRandom draws{deviceSeed};
    SteadyClock clock;
    QtLinkOpener links;
    RecordStore store;
    Settings settings;
    HistoryStore history;
    HistoryKeeper historyKeeper{history, messages};
    TableCoordinator table{draws, autoselect, clock};
    Zandore window{Services{soundSwitch, messages, clock}, table};
    Menus menus{window, table, messages, links};
    MainWindowHost host{window};

    Program();
    // The load handler: shows the window and reads player 1's record.
    void start();
    // The "Options" entry: the main window waits while the options are open.
    void openOptions();
    // "&Sound": switched for every cue at once and remembered at once.
    void switchSound(bool on);
    // The switch and its menu tick, without saving the choice.
    void applySound(bool on);
    // "&Keep Credit Between Runs": remembered at once; turned on, it saves the
    // active player's record at once too.
    void switchKeepCredit(bool on);
    // Every paid game goes into the active player's history, and with Keep
    // Credit Between Runs on, its record into the store.
    void keepGame(const GameRecord& record);
    // The game is closing: with Keep Credit Between Runs on, the active
    // player's record is saved.
    void finish();
    // The first frame is on screen: from now on the sound service may be
    // made, and is, while the sound is on.
    void firstFrameShown();

private:
    void saveWhenKept();
    void prepareSoundWhenDue();
    bool warnedSaveFailed_ = false;
    bool firstFrameShown_ = false;
};

// The names the desktop and the settings know the program by, and the fonts
// the layout asks for: before the application object is made.
void nameApplication();

// A later start asked for the window: it comes forward with the activation
// that start was given.
void comeForward(QWidget& window, const Activation& activation);

// Runs the game until the player leaves; returns the exit code. `launched`:
// what the desktop gave this start to take the focus with, read before `app`
// was made.
int runGame(QApplication& app, const Activation& launched);

} // namespace zandore
