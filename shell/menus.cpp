#include "shell/menus.h"

#include "players/history.h"
#include "players/settingtable.h"
#include "presentation/identity.h"
#include "presentation/language.h"
#include "presentation/tablecoordinator.h"
#include "presentation/zandore.h"
#include "shell/aboutwindow.h"
#include "shell/autoplaydialog.h"
#include "shell/firstruncard.h"
#include "shell/help.h"
#include "shell/menubar.h"
#include "shell/historywindow.h"
#include "shell/paysheet.h"
#include "shell/placement.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QDialogButtonBox>
#include <QShortcut>

namespace zandore {

namespace {

struct MenuEntry {
    const char* name;
    // The entry's words, translated in `context`; none for a setting's entry,
    // which shows its row's.
    const char* context;
    const char* text;
    // In the portable form of QKeySequence; the bar shows it beside the words.
    const char* shortcut;
    // The drop-down it sits in; null for the bar itself.
    const char* menu;
    MenuWhen when;
    // Null: supplied with Menus::setHandler.
    void (Menus::*handler)() = nullptr;
    std::optional<SettingId> setting = std::nullopt;
    // The drop-down `name` itself, not an entry.
    bool isMenu = false;
    // A setting's choices, each an entry of a drop-down of its own, the one
    // in force ticked.
    bool steps = false;
};

// The menu bar, in the order it shows. A switch among the settings takes its
// words from its row and shows a tick.
const MenuEntry kMenuEntries[] = {
    {"mnuabout", "zandore::Menus", QT_TRANSLATE_NOOP("zandore::Menus", "&About"), "", nullptr, MenuWhen::TableFree, &Menus::mnuaboutClick},
    {"mnuexit", "zandore::Menus", QT_TRANSLATE_NOOP("zandore::Menus", "&Exit"), "Ctrl+Q", nullptr, MenuWhen::Always, &Menus::mnuexitClick},
    {"mnupay", "zandore::Menus", QT_TRANSLATE_NOOP("zandore::Menus", "&Payout Schedule"), "", nullptr, MenuWhen::TableFree, &Menus::mnupayClick},
    {"mnudetails", "zandore::Menus", QT_TRANSLATE_NOOP("zandore::Menus", "Options"), "", nullptr, MenuWhen::TableFree},
    {"mnuGame", "zandore::Menus", QT_TRANSLATE_NOOP("zandore::Menus", "&Game"), "", nullptr, MenuWhen::Always, nullptr, std::nullopt, true},
    {"mnuSound", nullptr, nullptr, "", "mnuGame", MenuWhen::Always, nullptr, SettingId::Sound},
    {"mnuVolume", nullptr, nullptr, "", "mnuGame", MenuWhen::Always, nullptr, SettingId::Volume, false, true},
    {"mnuReducedMotion", nullptr, nullptr, "", "mnuGame", MenuWhen::Always, nullptr, SettingId::Motion},
    {"mnuHighContrast", nullptr, nullptr, "", "mnuGame", MenuWhen::Always, nullptr, SettingId::Contrast},
    {"mnuKeepCredit", nullptr, nullptr, "", "mnuGame", MenuWhen::Always, nullptr, SettingId::KeepCredit},
    {"mnuAutoPlay", "zandore::Menus", QT_TRANSLATE_NOOP("zandore::Menus", "&Auto Play..."), "", "mnuGame", MenuWhen::AutoPlay, &Menus::mnuAutoPlayClick},
    {"mnuHistory", "zandore::Menus", QT_TRANSLATE_NOOP("zandore::Menus", "&History"), "", "mnuGame", MenuWhen::Always, &Menus::mnuHistoryClick},
    {"mnuStatistics", "zandore::Menus", QT_TRANSLATE_NOOP("zandore::Menus", "S&tatistics"), "", "mnuGame", MenuWhen::Always, &Menus::mnuStatisticsClick},
    {"mnuRealityCheck", nullptr, nullptr, "", "mnuGame", MenuWhen::TableFree, nullptr, SettingId::RealityCheck},
    // The sitting's entry keeps the words its dialogs are translated with.
    {"mnuLimits", "zandore::SittingWindows", QT_TRANSLATE_NOOP("zandore::SittingWindows", "&Limits..."), "", "mnuGame", MenuWhen::TableFree},
    // The table's size: any game goes on underneath. A shortcut may name
    // several keys, apart by "; ": Ctrl++ is Ctrl+= on many keyboards.
    {"mnuView", "zandore::Menus", QT_TRANSLATE_NOOP("zandore::Menus", "&View"), "", nullptr, MenuWhen::Always, nullptr, std::nullopt, true},
    //: Shows the table over the whole screen, without the window's frame.
    {"mnuFullScreen", "zandore::Menus", QT_TRANSLATE_NOOP("zandore::Menus", "&Full Screen"), "F11", "mnuView", MenuWhen::Always, &Menus::mnuFullScreenClick},
    //: Makes the window and the table in it one step larger.
    {"mnuZoomIn", "zandore::Menus", QT_TRANSLATE_NOOP("zandore::Menus", "Zoom &In"), "Ctrl++; Ctrl+=", "mnuView", MenuWhen::Always, &Menus::mnuZoomInClick},
    //: Makes the window and the table in it one step smaller.
    {"mnuZoomOut", "zandore::Menus", QT_TRANSLATE_NOOP("zandore::Menus", "Zoom &Out"), "Ctrl+-", "mnuView", MenuWhen::Always, &Menus::mnuZoomOutClick},
    //: Gives the window and the table their own size again (100 %).
    {"mnuActualSize", "zandore::Menus", QT_TRANSLATE_NOOP("zandore::Menus", "&Actual Size"), "Ctrl+0", "mnuView", MenuWhen::Always, &Menus::mnuActualSizeClick},
    {"mnuhelp", "zandore::Menus", QT_TRANSLATE_NOOP("zandore::Menus", "&Help"), "F1", nullptr, MenuWhen::TableFree, &Menus::mnuhelpClick},
};

QString entryText(const MenuEntry& e)
{
    if (e.setting)
        return QCoreApplication::translate(settingRow(*e.setting).context, settingRow(*e.setting).label);
    return QCoreApplication::translate(e.context, e.text);
}

} // namespace

bool menuAllows(MenuWhen when, Availability now)
{
    switch (when) {
    case MenuWhen::Always:
        return true;
    case MenuWhen::TableFree:
        // A limit closes play alone; every window stays open to the player.
        return now == Availability::Free || now == Availability::LimitReached;
    case MenuWhen::AutoPlay:
        return now == Availability::Free || now == Availability::AutoPlay;
    }
    return false;
}

Menus::Menus(Zandore& main, TableCoordinator& table, MessageBoxes& messages, LinkOpener& links)
    : main_(main), table_(table), messages_(messages), links_(links)
{
    build();
    connect(&table, &TableCoordinator::autoPlayChanged, this, [this](bool running) {
        mnuAutoPlay()->setText(running ? tr("Stop &Auto Play") : tr("&Auto Play..."));
    });
    connect(&table, &TableCoordinator::availabilityChanged, this, &Menus::bind);
    bind(table.availability());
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
    delete help_.data();
}

void Menus::build()
{
    auto* bar = new KeyedMenuBar(&main_);
    main_.setMenuBar(bar);
    std::map<std::string, QMenu*> menus;
    for (std::size_t i = 0; i < std::size(kMenuEntries); ++i) {
        const MenuEntry& e = kMenuEntries[i];
        if (e.isMenu) {
            QMenu* m = bar->addMenu(entryText(e));
            m->setObjectName(QLatin1String(e.name));
            menus[e.name] = m;
            actions_.push_back(m->menuAction());
            continue;
        }
        if (e.steps) {
            QMenu* m = menus.at(e.menu)->addMenu(entryText(e));
            m->setObjectName(QLatin1String(e.name));
            auto* group = new QActionGroup(m);
            steps_[e.name] = group;
            for (int value : settingRow(*e.setting).choices)
                addStep(i, value);
            showChoice(e.name, settingRow(*e.setting).fallback);
            actions_.push_back(m->menuAction());
            continue;
        }
        QAction* a = e.menu ? menus.at(e.menu)->addAction(entryText(e)) : bar->addAction(entryText(e));
        a->setObjectName(QLatin1String(e.name));
        if (*e.shortcut) {
            a->setShortcuts(QKeySequence::listFromString(QLatin1String(e.shortcut), QKeySequence::PortableText));
            // From the history and statistics windows too; a window that
            // holds the table (a dialog, the options) holds these keys back.
            // The View keys size the table's own window, and act while it is
            // the one in front.
            const bool view = e.menu && qstrcmp(e.menu, "mnuView") == 0;
            a->setShortcutContext(view ? Qt::WindowShortcut : Qt::ApplicationShortcut);
        }
        if (e.setting && settingRow(*e.setting).type == SettingType::Word) {
            // A switch whose tick shows the look in force, whoever chose it.
            a->setCheckable(true);
            a->setChecked(false);
        }
        if (e.setting && settingRow(*e.setting).type == SettingType::OnOff) {
            a->setCheckable(true);
            a->setChecked(settingRow(*e.setting).fallback != 0);
        }
        if (e.handler)
            handlers_[e.name] = [this, h = e.handler] { (this->*h)(); };
        connect(a, &QAction::triggered, this, [this, i] { run(i); });
        actions_.push_back(a);
    }
    mnuGame_ = menus.at("mnuGame");
    QAction* full = action("mnuFullScreen");
    full->setCheckable(true);
    full->setChecked(main_.isFullScreen());
    connect(&main_, &Zandore::fullScreenChanged, full, &QAction::setChecked);
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &main_);
    connect(f10, &QShortcut::activated, bar, &KeyedMenuBar::takeKeyboard);
    // The window was sized for its table alone; the bar sits above it.
    main_.fitToMenuBar();
}

void Menus::addStep(std::size_t entry, int value)
{
    const MenuEntry& e = kMenuEntries[entry];
    const SettingRow& row = settingRow(*e.setting);
    QActionGroup* group = steps_.at(e.name);
    auto* menu = static_cast<QMenu*>(group->parent());
    auto* a = new QAction(figureLocale().toString(value) + QCoreApplication::translate(row.context, row.unit), group);
    a->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(e.name)).arg(value));
    a->setCheckable(true);
    a->setData(value);
    // In the order of the row's choices, the loudest first; a value of the
    // file's own among them by its size.
    QAction* before = nullptr;
    for (QAction* other : menu->actions())
        if (other->data().toInt() < value) {
            before = other;
            break;
        }
    menu->insertAction(before, a);
    connect(a, &QAction::triggered, this, [this, entry, value] {
        if (!menuAllows(kMenuEntries[entry].when, table_.availability()))
            return;
        if (const auto h = choiceHandlers_.find(kMenuEntries[entry].name); h != choiceHandlers_.end() && h->second)
            h->second(value);
    });
}

void Menus::showChoice(const char* name, int value)
{
    const auto group = steps_.find(name);
    if (group == steps_.end())
        return;
    const auto has = [&] {
        for (QAction* a : group->second->actions())
            if (a->data().toInt() == value)
                return a;
        return static_cast<QAction*>(nullptr);
    };
    if (!has())
        for (std::size_t i = 0; i < std::size(kMenuEntries); ++i)
            if (qstrcmp(kMenuEntries[i].name, name) == 0)
                addStep(i, value);
    if (QAction* a = has())
        a->setChecked(true);
}

int Menus::choice(const char* name) const
{
    const auto group = steps_.find(name);
    if (group == steps_.end() || !group->second->checkedAction())
        return -1;
    return group->second->checkedAction()->data().toInt();
}

QMenu* Menus::mnuVolume() const { return action("mnuVolume")->menu<QMenu*>(); }

void Menus::setChoiceHandler(const char* name, std::function<void(int)> handler)
{
    choiceHandlers_[name] = std::move(handler);
}

QAction* Menus::action(const char* name) const
{
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (qstrcmp(kMenuEntries[i].name, name) == 0)
            return actions_[i];
    return nullptr;
}

void Menus::setHandler(const char* name, std::function<void()> handler) { handlers_[name] = std::move(handler); }

void Menus::bind(Availability now)
{
    for (std::size_t i = 0; i < actions_.size(); ++i)
        actions_[i]->setEnabled(menuAllows(kMenuEntries[i].when, now));
}

void Menus::run(std::size_t entry)
{
    // A choice the table refuses is not remembered for later.
    if (!menuAllows(kMenuEntries[entry].when, table_.availability()))
        return;
    if (const auto h = handlers_.find(kMenuEntries[entry].name); h != handlers_.end() && h->second)
        h->second();
}

void Menus::mnuexitClick() { main_.exitNow(); }

void Menus::mnuaboutClick()
{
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
    if (const auto h = handlers_.find("mnudetails"); h != handlers_.end() && h->second)
        h->second();
}

void Menus::mnuhelpClick()
{
    if (help_) {
        bringForward(*help_);
        return;
    }
    help_ = new HelpWindow(main_);
    if (cardOpener_) {
        // The first-run card again, over the table once Help is out of its way.
        QPushButton* steps = help_->buttons()->addButton(FirstRunCard::title(), QDialogButtonBox::ActionRole);
        steps->setObjectName(QStringLiteral("firststeps"));
        connect(steps, &QPushButton::clicked, this, [this] {
            help_->close();
            cardOpener_();
        });
        help_->fitTo(main_);
    }
    help_->show();
}

void Menus::mnuFullScreenClick() { main_.setFullScreen(!main_.isFullScreen()); }
void Menus::mnuZoomInClick() { main_.zoomIn(); }
void Menus::mnuZoomOutClick() { main_.zoomOut(); }
void Menus::mnuActualSizeClick() { main_.zoomTo(1.0); }

void Menus::mnuAutoPlayClick()
{
    if (table_.autoPlaying()) {
        table_.stopAutoPlay();
        return;
    }
    if (autoPlay_)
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
    statistics_->placeBeside(main_);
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
    return playerLabel(QString::fromStdString(table_.app().currentplayer), table_.slot());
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
