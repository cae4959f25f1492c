#pragma once
// The main window's menu bar and the entries that open the secondary
// windows: About, Payout Schedule, Options, Help, and in the Game menu Auto
// Play, History and Statistics. None but History and Statistics acts while a
// game or an auto-play run is under way, and a choice made then is not
// remembered. Exit ends the program; Sound and Keep Credit Between Runs are
// the program's to connect.

#include "shell/autoplaydialog.h"
#include "shell/historywindow.h"
#include "shell/statisticswindow.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QAction;
class QMenu;

namespace zandore {

class AboutZandore;
class HistoryStore;
class LinkOpener;
class MessageBoxes;
class PaySheet;
class TableCoordinator;
class Zandore;

class Menus : public QObject {
    Q_OBJECT
public:
    // Builds the menu bar of `main`. The references must outlive this object,
    // and it must go before `main` does: it closes the windows it opened, and
    // the about window gives the main window back its enabled state.
    Menus(Zandore& main, TableCoordinator& table, MessageBoxes& messages, LinkOpener& links);
    ~Menus() override;

    // What "Options" opens. It runs only when no game is being played, and is
    // responsible for disabling the main window while the options window is
    // open and enabling it when it closes. Until it is set the entry does
    // nothing.
    void setOptionsOpener(std::function<void()> open) { openOptions_ = std::move(open); }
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
    // "&Game" drop-down ("&Sound", "&Keep Credit Between Runs", "&Auto
    // Play...", "&History", "S&tatistics") and "&Help".
    QAction* mnuabout() const { return mnuabout_; }
    QAction* mnuexit() const { return mnuexit_; }
    QAction* mnupay() const { return mnupay_; }
    QAction* mnudetails() const { return mnudetails_; }
    QAction* mnuhelp() const { return mnuhelp_; }
    QMenu* mnuGame() const { return mnuGame_; }
    QAction* mnuSound() const { return mnuSound_; }
    QAction* mnuKeepCredit() const { return mnuKeepCredit_; }
    QAction* mnuAutoPlay() const { return mnuAutoPlay_; }
    QAction* mnuHistory() const { return mnuHistory_; }

    // The handlers, as the menu entries run them.
    void mnuaboutClick();
    void mnupayClick();
    void mnudetailsClick();
    void mnuhelpClick();
    // "&Auto Play...", which reads "Stop &Auto Play" during a run.
    void mnuAutoPlayClick();
    void mnuHistoryClick();
    void mnuStatisticsClick();

    // The open secondary windows; null when closed.
    AboutZandore* about() const { return about_; }
    PaySheet* paysheet() const { return paysheet_; }
    AutoPlayDialog* autoPlayDialog() const { return autoPlay_; }
    HistoryWindow* history() const { return history_; }
    StatisticsWindow* statistics() const { return statistics_; }

private:
    void build();
    QString historyWho() const;
    void refreshStatistics();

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

    Zandore& main_;
    TableCoordinator& table_;
    MessageBoxes& messages_;
    LinkOpener& links_;
    std::function<void()> openOptions_;
    QPointer<AboutZandore> about_;
    QPointer<PaySheet> paysheet_;
    QPointer<AutoPlayDialog> autoPlay_;
    QPointer<HistoryWindow> history_;
    QPointer<StatisticsWindow> statistics_;
    const HistoryStore* historyStore_ = nullptr;
};

} // namespace zandore
