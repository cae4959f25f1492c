#pragma once
// Bringing the program up: the fonts, the services, the main window with its
// menus, and the load handler.

#include "engine/seededrandom.h"
#include "players/history.h"
#include "players/recordstore.h"
#include "players/settings.h"
#include "presentation/sitting.h"
#include "presentation/historykeeper.h"
#include "presentation/recordkeeper.h"
#include "presentation/savereport.h"
#include "presentation/sound.h"
#include "presentation/zandore.h"
#include "shell/aboutwindow.h"
#include "shell/clockrandom.h"
#include "shell/firstruncard.h"
#include "shell/desktoppreferences.h"
#include "shell/menus.h"
#include "shell/optionswindow.h"
#include "shell/paysheet.h"
#include "shell/singleinstance.h"
#include "shell/sittingwindows.h"
#include "shell/url.h"

#include <QApplication>
#include <memory>
#include <optional>

namespace zandore {

// What the program runs on. Start-up hands it the system's own; tests may
// hand it fakes and still build the program's very wiring.
struct ProgramServices {
    SoundService& sound;
    MessageBoxes& messages;
    // The draw, seeded for each game alone, and AUTO SELECT's picks.
    Random& draws;
    Random& picks;
    Clock& clock;
    LinkOpener& links;
    RecordStore& store;
    Settings& settings;
    HistoryStore& history;
    // Makes the sound service ready once the first frame is shown, and says
    // whether the sound module could be used; none when it needs no making.
    std::function<const SoundModule*()> prepareSound = {};
    // The desktop's preferences, asked once the first frame is shown; none:
    // the desktop is not asked, and the player's choices alone hold.
    DesktopPreferences* desktop = nullptr;
};

// The system's own services.
struct SystemServices {
    QtSoundService sound;
    QtMessageBoxes messages;
    ClockRandom autoselect;
    SeededRandom draws{deviceSeed};
    SteadyClock clock;
    QtLinkOpener links;
    RecordStore store;
    Settings settings;
    HistoryStore history;
    SystemDesktopPreferences desktop;

    ProgramServices bundle()
    {
        return {sound,
                messages,
                draws,
                autoselect,
                clock,
                links,
                store,
                settings,
                history,
                [this] {
                    sound.prepare();
                    return sound.module();
                },
                &desktop};
    }
};

// Everything the running game is made of, wired together.
class Program {
    // Set when the program made its own services; declared first, so they
    // are there before anything that uses them.
    std::unique_ptr<SystemServices> own_;

public:
    // On the system's own services.
    Program();
    explicit Program(ProgramServices services);
    // The system's own services, when the program made them.
    SystemServices& system() { return *own_; }

    ProgramServices services;
    RecordStore& store;
    Settings& settings;
    HistoryStore& history;
    // Every cue goes through the player's sound switch.
    SoundSwitch soundSwitch;
    TableCoordinator table;
    Zandore window;
    // Every save that fails is told here, once a file until it works again.
    SaveReporter saves;
    RecordKeeper records;
    // Each paid game into the active player's history, telling the player
    // when it cannot be.
    HistoryKeeper historyKeeper;
    Menus menus;
    // The sitting's figures, reality checks and the players' limits.
    Sitting sitting;
    SittingWindows sittingWindows;

    // The load handler: shows the window and reads player 1's record.
    void start();
    // The "Options" entry: the main window waits while the options are open.
    void openOptions();
    // "&Sound": switched for every cue at once and remembered at once.
    void switchSound(bool on);
    // The switch and its menu tick, without saving the choice.
    void applySound(bool on);
    // "&Volume": every cue at `percent` of its loudness, remembered at once.
    void switchVolume(int percent);
    // "Reduced &Motion": the player's choice, over the desktop's from now
    // on, remembered at once.
    void switchMotion(bool reduced);
    // The looks in force: the player's choice where made, else the
    // desktop's, else the table's own.
    bool reducedMotion() const;
    bool highContrast() const;
    // Shows the table as reducedMotion() says, the menu's tick with it.
    void applyMotion();
    // "High &Contrast": the player's choice, over the desktop's from now on,
    // remembered at once.
    void switchContrast(bool high);
    // Shows the table as highContrast() says, the menu's tick with it.
    void applyContrast();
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
    // The first-run card over the table, which start() shows on a store that
    // was new at this start until it has once been closed, and Help at any
    // time. A game, a run or a replay that starts puts it away.
    void showFirstRunCard();
    // The card while it is shown; null otherwise.
    FirstRunCard* firstRunCard() const { return card_; }
    // The window's place into the settings, when it is not what they hold
    // already (nor, with nothing held, where a first start opens it): when
    // it settles, and when the game closes.
    void keepPlace();

private:
    explicit Program(std::unique_ptr<SystemServices> own);
    void prepareSoundWhenDue();
    // Tells the save reporter how a write of the settings went.
    void reportSettings(bool saved);
    // The sound module cannot be used: the player is told once, and the
    // Sound entry says so instead of showing the sound on.
    void soundUnavailable(const SoundModule& module);
    bool soundUnavailable_ = false;
    bool firstFrameShown_ = false;
    QPointer<FirstRunCard> card_;
    // The player's own choice of motion, as start-up read it or the menu made
    // it: a choice that could not be saved still holds for this run.
    std::optional<bool> motionChosen_;
    std::optional<bool> contrastChosen_;
    // The place the settings hold; none before one is kept.
    std::optional<WindowPlace> keptPlace_;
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
