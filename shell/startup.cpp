#include "shell/startup.h"

#include "shell/placement.h"
#include "shell/singleinstance.h"
#include "shell/startguard.h"

#include <QAction>
#include <QFileInfo>

namespace zandore {

Program::Program() : Program(std::make_unique<SystemServices>()) {}

Program::Program(std::unique_ptr<SystemServices> own) : Program(own->bundle())
{
    own_ = std::move(own);
}

Program::Program(ProgramServices s)
    : services(s)
    , store(s.store)
    , settings(s.settings)
    , history(s.history)
    , soundSwitch(s.sound)
    , table(s.draws, s.picks, s.clock)
    , window(Services{soundSwitch, s.messages, s.clock}, table)
    , records(table, s.store, s.history)
    , historyKeeper(s.history, s.messages)
    , menus(window, table, s.messages, s.links)
{
    menus.setOptionsOpener([this] { openOptions(); });
    menus.setHistoryStore(&history);
    QObject::connect(menus.mnuSound(), &QAction::triggered, &window, [this](bool on) { switchSound(on); });
    // The keeper keeps the credit as the menu's tick says, however it is set.
    QObject::connect(menus.mnuKeepCredit(), &QAction::toggled, &records, &RecordKeeper::setKeepCredit);
    QObject::connect(menus.mnuKeepCredit(), &QAction::triggered, &window, [this](bool on) { switchKeepCredit(on); });
    QObject::connect(&records, &RecordKeeper::creditKept, &window, [this](bool saved) {
        // Once until a save works again: a warning after every game would
        // stop play.
        if (saved) {
            warnedSaveFailed_ = false;
        } else if (!warnedSaveFailed_) {
            warnedSaveFailed_ = true;
            tellNotSaved(store, services.messages, &window);
        }
    });
    QObject::connect(&table, &TableCoordinator::gameEnded, &window, [this](const GameRecord& r) { keepGame(r); });
    QObject::connect(&records, &RecordKeeper::detailsCleared, &menus, [this] { menus.refreshHistory(); });
}

void Program::switchSound(bool on)
{
    applySound(on);
    if (!settings.setSound(on))
        tellSettingNotSaved(settings.fileName(), settings.error(), services.messages, &window);
}

void Program::switchKeepCredit(bool on)
{
    if (!settings.setKeepCredit(on))
        tellSettingNotSaved(settings.fileName(), settings.error(), services.messages, &window);
    records.saveIfKept();
}

void Program::keepGame(const GameRecord& record)
{
    historyKeeper.keep(table.slot(), record, &window);
    records.saveIfKept();
    menus.addToHistory(record);
}

void Program::finish() { records.saveIfKept(); }

void Program::applySound(bool on)
{
    soundSwitch.setOn(on);
    menus.mnuSound()->setChecked(on);
}

void Program::openOptions()
{
    window.setEnabled(false);
    // Not a child of the main window: a child would be disabled with it.
    auto* options = new OptionsWindow(records, services.messages, &window, window.windowIcon());
    // The options may have made another player the active one.
    QObject::connect(options, &QObject::destroyed, &window, [this] { menus.refreshHistory(); });
    attachToOwner(*options, window);
    options->open();
}

void Program::start()
{
    // Before the load handler plays its first cue.
    applySound(settings.sound());
    menus.mnuKeepCredit()->setChecked(settings.keepCredit());
    window.load([this](AppState& a) { records.readFirst(a); });
    tellSetAside(store, services.messages, &window);
    tellUnusable(store, services.messages, &window);
}

int runGame(QApplication& app)
{
    const QString records = RecordStore().fileName();
    SingleInstance instance(records.isEmpty() ? QString() : QFileInfo(records).absolutePath());
    QtMessageBoxes boxes;
    if (const std::optional<int> ended = admitStart(instance, boxes))
        return *ended;
    // A crash may have cut a save short; this start is the one to notice.
    removeSaveLeftovers(records);
    Program program;
    QObject::connect(&instance, &SingleInstance::raiseRequested, &program.window,
                     [&program] { bringForward(program.window); });
    program.start();
    const int code = app.exec();
    program.finish();
    return code;
}

} // namespace zandore
