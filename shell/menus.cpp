#include "shell/menus.h"

#include "players/history.h"
#include "presentation/zandore.h"
#include "shell/aboutwindow.h"
#include "shell/autoplaydialog.h"
#include "shell/help.h"
#include "shell/historywindow.h"
#include "shell/paysheet.h"
#include "shell/placement.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace zandore {

Menus::Menus(Zandore& main, TableCoordinator& table, MessageBoxes& messages, LinkOpener& links)
    : main_(main), table_(table), messages_(messages), links_(links)
{
    build();
    connect(mnuabout_, &QAction::triggered, this, &Menus::mnuaboutClick);
    connect(mnuexit_, &QAction::triggered, &main, &Zandore::exitNow);
    connect(mnupay_, &QAction::triggered, this, &Menus::mnupayClick);
    connect(mnudetails_, &QAction::triggered, this, &Menus::mnudetailsClick);
    connect(mnuhelp_, &QAction::triggered, this, &Menus::mnuhelpClick);
    connect(mnuAutoPlay_, &QAction::triggered, this, &Menus::mnuAutoPlayClick);
    connect(mnuHistory_, &QAction::triggered, this, &Menus::mnuHistoryClick);
    QAction* statistics = mnuGame_->addAction(tr("S&tatistics"));
    statistics->setObjectName(QStringLiteral("mnuStatistics"));
    connect(statistics, &QAction::triggered, this, &Menus::mnuStatisticsClick);
    connect(&table, &TableCoordinator::autoPlayChanged, this, [this](bool running) {
        mnuAutoPlay_->setText(running ? tr("Stop &Auto Play") : tr("&Auto Play..."));
    });
    // A new name shows in the history window's title at once.
    connect(&table, &TableCoordinator::recordChanged, this, [this] {
        if (history_)
            history_->setWho(historyWho());
        if (statistics_)
            statistics_->setWho(historyWho());
    });
}

Menus::~Menus()
{
    // The secondary windows are top-level windows of their own, so nothing
    // else would take them down with the main window.
    delete about_.data();
    delete paysheet_.data();
    delete autoPlay_.data();
    delete history_.data();
    delete statistics_.data();
}

void Menus::build()
{
    QMenuBar* bar = main_.menuBar();
    auto add = [bar](const char* name, const QString& text) {
        QAction* a = bar->addAction(text);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    mnuabout_ = add("mnuabout", tr("&About"));
    mnuexit_ = add("mnuexit", tr("&Exit"));
    mnupay_ = add("mnupay", tr("&Payout Schedule"));
    mnudetails_ = add("mnudetails", tr("Options"));
    mnuGame_ = bar->addMenu(tr("&Game"));
    mnuGame_->setObjectName(QStringLiteral("mnuGame"));
    auto item = [this](const char* name, const QString& text) {
        QAction* a = mnuGame_->addAction(text);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    mnuSound_ = item("mnuSound", tr("&Sound"));
    mnuSound_->setCheckable(true);
    mnuSound_->setChecked(true);
    mnuKeepCredit_ = item("mnuKeepCredit", tr("&Keep Credit Between Runs"));
    mnuKeepCredit_->setCheckable(true);
    mnuAutoPlay_ = item("mnuAutoPlay", tr("&Auto Play..."));
    mnuHistory_ = item("mnuHistory", tr("&History"));
    mnuhelp_ = add("mnuhelp", tr("&Help"));
    // The window was sized for its table alone; the bar sits above it.
    main_.setFixedSize(main_.sizeHint());
}

void Menus::mnuaboutClick()
{
    if (table_.busy())
        return;
    if (about_) {
        about_->raise();
        about_->activateWindow();
        return;
    }
    main_.setEnabled(false);
    about_ = new AboutZandore(main_, links_, messages_);
    connect(about_, &QDialog::finished, this, [this] { about_.clear(); });
    attachToOwner(*about_, main_);
    // Kept above the disabled table, as the options are.
    about_->setWindowModality(Qt::WindowModal);
    about_->show();
    centreform(*about_, main_);
}

void Menus::mnupayClick()
{
    if (table_.busy())
        return;
    if (paysheet_) {
        bringForward(*paysheet_);
        return;
    }
    paysheet_ = new PaySheet(main_);
    // Forget it as it closes, so the next choice loads and places it afresh
    // even before the deferred delete has run.
    connect(paysheet_, &PaySheet::closing, this, [this] { paysheet_.clear(); });
    paysheet_->show();
}

void Menus::mnudetailsClick()
{
    if (table_.busy() || !openOptions_)
        return;
    openOptions_();
}

void Menus::mnuhelpClick()
{
    if (table_.busy())
        return;
    showHelp(messages_, &main_);
}

void Menus::mnuAutoPlayClick()
{
    if (table_.autoPlaying()) {
        table_.stopAutoPlay();
        return;
    }
    if (table_.busy() || autoPlay_)
        return;
    autoPlay_ = new AutoPlayDialog(main_, table_.lastFlutes(), table_.table().betsize);
    connect(autoPlay_, &QDialog::accepted, this, [this] {
        if (autoPlay_)
            table_.startAutoPlay(autoPlay_->order());
    });
    autoPlay_->show();
}

void Menus::mnuHistoryClick()
{
    if (history_) {
        bringForward(*history_);
        return;
    }
    history_ = new HistoryWindow(main_);
    connect(history_, &HistoryWindow::closing, this, [this] { history_.clear(); });
    // Refused, as the other entries are, while a game or a run is under way.
    connect(history_, &HistoryWindow::replayAsked, this, [this](const GameRecord& game) {
        const ReplayStart outcome = table_.startReplay(game);
        if (history_)
            history_->tellReplay(outcome);
    });
    history_->setMessages(&messages_);
    refreshHistory();
    history_->placeBeside(main_);
    history_->show();
}

void Menus::mnuStatisticsClick()
{
    if (statistics_) {
        bringForward(*statistics_);
        return;
    }
    statistics_ = new StatisticsWindow(main_);
    connect(statistics_, &StatisticsWindow::closing, this, [this] { statistics_.clear(); });
    refreshStatistics();
    statistics_->show();
}

void Menus::refreshStatistics()
{
    if (!statistics_)
        return;
    // A copy of the store, read on the worker thread: the history file is
    // only ever replaced whole, so it reads as before or after a game.
    statistics_->showGames(historyWho(), [store = historyStore_ ? std::optional<HistoryStore>(*historyStore_)
                                                                : std::nullopt,
                                          slot = table_.slot()] {
        return store ? store->read(slot) : std::vector<GameRecord>{};
    });
}

QString Menus::historyWho() const
{
    const QString name = QString::fromStdString(table_.app().currentplayer).toUpper();
    if (!name.isEmpty())
        return name;
    //: Who the history belongs to when the player has no name; %1 is the player's slot, 1 to 6.
    return tr("PLAYER %1").arg(table_.slot());
}

void Menus::refreshHistory()
{
    refreshStatistics();
    if (!history_)
        return;
    const int slot = table_.slot();
    history_->showGames(historyWho(), historyStore_ ? historyStore_->read(slot) : std::vector<GameRecord>{});
}

void Menus::addToHistory(const GameRecord& game)
{
    if (history_)
        history_->addGame(game, HistoryStore::kKept);
    if (statistics_ && !statistics_->addGame(game, HistoryStore::kKept))
        refreshStatistics();
}

} // namespace zandore
