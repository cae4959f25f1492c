#pragma once
// The main window's menu bar, declared in one table (menus.cpp): each entry
// with its words, shortcut, handler and the table states that refuse it,
// built in the table's order. An entry the table's state refuses is shown
// disabled while refused: About, Payout Schedule, Options, Help, Reality
// Check and Limits while a game, an auto-play run or a replay is under way,
// Auto Play while a game or replay runs or a limit has closed play (during a
// run it reads "Stop Auto Play"). Exit is always there. The entries whose
// windows are the program's or the sitting's take their handlers from them
// through setHandler(); they add no entries of their own.

#include "shell/aboutwindow.h"
#include "shell/help.h"
#include "shell/autoplaydialog.h"
#include "shell/historywindow.h"
#include "shell/paysheet.h"
#include "shell/statisticswindow.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;

namespace zandore {

class AboutZandore;
class HistoryStore;
class LinkOpener;
class MessageBoxes;
class PaySheet;
class TableCoordinator;
class Zandore;
enum class Availability;

// When an entry may run.
enum class MenuWhen {
    Always,
    TableFree, // no game, auto-play run or replay under way
    AutoPlay,  // the table free, or a run to stop
};
bool menuAllows(MenuWhen when, Availability now);

class Menus : public QObject {
    Q_OBJECT
public:
    // Builds the menu bar of `main`. The references must outlive this object,
    // and it must go before `main` does: it closes the windows it opened, and
    // the about window gives the main window back its enabled state.
    Menus(Zandore& main, TableCoordinator& table, MessageBoxes& messages, LinkOpener& links);
    ~Menus() override;

    // What "Options" opens. It is responsible for disabling the main window
    // while the options window is open and enabling it when it closes. Until
    // it is set the entry does nothing.
    void setOptionsOpener(std::function<void()> open) { setHandler("mnudetails", std::move(open)); }
    // What Help's button for the first-run card does; until it is set, Help
    // has no such button.
    void setFirstRunCardOpener(std::function<void()> open) { cardOpener_ = std::move(open); }
    // What the entry `name` runs, for the entries whose windows are another's.
    void setHandler(const char* name, std::function<void()> handler);
    // The entry named `name` in the table; null for none. A setting's
    // choices are a drop-down's entries: its own action is the drop-down's.
    QAction* action(const char* name) const;
    // What choosing a value among the setting's choices of `name` runs.
    void setChoiceHandler(const char* name, std::function<void(int)> handler);
    // Ticks `value` among the choices of `name`, adding it to them when the
    // row does not offer it (a value the file holds).
    void showChoice(const char* name, int value);
    // The value ticked; -1 for none.
    int choice(const char* name) const;
    // Where History reads the active player's games; until it is set the
    // window opens empty.
    void setHistoryStore(const HistoryStore* store) { historyStore_ = store; }
    // Shows the active player's games again in the history and statistics
    // windows, if open.
    void refreshHistory();
    // A game the active player just finished, added to the history window if
    // open, without reading the history again; the statistics window, if
    // open, works its figures out anew off the game's path.
    void addToHistory(const GameRecord& game);

    // The entries: "&About", "&Exit", "&Payout Schedule", "Options", the
    // "&Game" drop-down ("&Sound", the "&Volume" drop-down of its steps,
    // "Reduced &Motion", "&Keep Credit Between Runs", "&Auto Play...",
    // "&History", "S&tatistics", "&Reality Check...", "&Limits...") and
    // "&Help".
    QAction* mnuabout() const { return action("mnuabout"); }
    QAction* mnuexit() const { return action("mnuexit"); }
    QAction* mnupay() const { return action("mnupay"); }
    QAction* mnudetails() const { return action("mnudetails"); }
    QAction* mnuhelp() const { return action("mnuhelp"); }
    QMenu* mnuGame() const { return mnuGame_; }
    QAction* mnuSound() const { return action("mnuSound"); }
    QMenu* mnuVolume() const;
    QAction* mnuReducedMotion() const { return action("mnuReducedMotion"); }
    QAction* mnuHighContrast() const { return action("mnuHighContrast"); }
    QAction* mnuKeepCredit() const { return action("mnuKeepCredit"); }
    QAction* mnuAutoPlay() const { return action("mnuAutoPlay"); }
    QAction* mnuHistory() const { return action("mnuHistory"); }
    QAction* mnuStatistics() const { return action("mnuStatistics"); }
    QAction* mnuRealityCheck() const { return action("mnuRealityCheck"); }
    QAction* mnuLimits() const { return action("mnuLimits"); }

    // The handlers, as the menu entries run them once the table allows.
    void mnuaboutClick();
    void mnuexitClick();
    void mnupayClick();
    void mnudetailsClick();
    void mnuhelpClick();
    // "&Auto Play...", which reads "Stop &Auto Play" during a run.
    void mnuAutoPlayClick();
    void mnuHistoryClick();
    void mnuStatisticsClick();
    // The "&View" drop-down: "&Full Screen" (F11; Esc leaves it too), "Zoom
    // &In" (Ctrl++), "Zoom &Out" (Ctrl+-) and "&Actual Size" (Ctrl+0).
    void mnuFullScreenClick();
    void mnuZoomInClick();
    void mnuZoomOutClick();
    void mnuActualSizeClick();

    // The open secondary windows; null when closed.
    AboutZandore* about() const { return about_; }
    PaySheet* paysheet() const { return paysheet_; }
    AutoPlayDialog* autoPlayDialog() const { return autoPlay_; }
    HistoryWindow* history() const { return history_; }
    StatisticsWindow* statistics() const { return statistics_; }
    HelpWindow* help() const { return help_; }

private:
    void build();
    void bind(Availability now);
    void run(std::size_t entry);
    // One of a setting's choices, `value`, among the entries of `entry`.
    void addStep(std::size_t entry, int value);
    QString historyWho() const;
    void refreshStatistics();

    QMenu* mnuGame_ = nullptr;
    // The table's entries by their index in it.
    std::vector<QAction*> actions_;
    std::map<std::string, std::function<void()>> handlers_;
    std::map<std::string, std::function<void(int)>> choiceHandlers_;
    // A setting's choices, by the entry's name.
    std::map<std::string, QActionGroup*> steps_;

    Zandore& main_;
    TableCoordinator& table_;
    MessageBoxes& messages_;
    LinkOpener& links_;
    QPointer<AboutZandore> about_;
    QPointer<PaySheet> paysheet_;
    QPointer<AutoPlayDialog> autoPlay_;
    QPointer<HistoryWindow> history_;
    QPointer<StatisticsWindow> statistics_;
    QPointer<HelpWindow> help_;
    const HistoryStore* historyStore_ = nullptr;
    std::function<void()> cardOpener_;
};

} // namespace zandore
