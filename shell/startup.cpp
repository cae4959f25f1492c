#include "shell/startup.h"

#include "shell/placement.h"
#include "shell/singleinstance.h"
#include "shell/startguard.h"

#include <QAction>
#include <QFileInfo>

namespace zandore {

void MainWindowHost::setTitle(const QString& title) { w_.setWindowTitle(title); }
void MainWindowHost::showCredit(const QString& caption) { w_.showCredit(caption); }
void MainWindowHost::enable() { w_.setEnabled(true); }

void MainWindowHost::enableAndShow()
{
    w_.setEnabled(true);
    w_.show();
    w_.raise();
    w_.activateWindow();
}

Program::Program()
{
    menus.setOptionsOpener([this] { openOptions(); });
    menus.setHistoryStore(&history);
    QObject::connect(window.mnuSound(), &QAction::triggered, &window, [this](bool on) { switchSound(on); });
    QObject::connect(window.mnuKeepCredit(), &QAction::triggered, &window, [this](bool on) { switchKeepCredit(on); });
    QObject::connect(&table, &TableCoordinator::gameEnded, &window, [this](const GameRecord& r) { keepGame(r); });
}

void Program::switchSound(bool on)
{
    applySound(on);
    if (!settings.setSound(on))
        tellSettingNotSaved(settings.fileName(), settings.error(), messages, &window);
}

void Program::switchKeepCredit(bool on)
{
    if (!settings.setKeepCredit(on))
        tellSettingNotSaved(settings.fileName(), settings.error(), messages, &window);
    saveWhenKept();
}

void Program::saveWhenKept()
{
    if (!window.mnuKeepCredit()->isChecked())
        return;
    if (store.saverecord(table.app())) {
        warnedSaveFailed_ = false;
        return;
    }
    // Once until a save works again: a warning after every game would stop play.
    if (!warnedSaveFailed_) {
        warnedSaveFailed_ = true;
        tellNotSaved(store, messages, &window);
    }
}

void Program::finish() { saveWhenKept(); }

void Program::applySound(bool on)
{
    soundSwitch.setOn(on);
    window.mnuSound()->setChecked(on);
}

void Program::keepGame(const GameRecord& record)
{
    historyKeeper.keep(table.slot(), record, &window);
    saveWhenKept();
    menus.addToHistory(record);
}

void Program::openOptions()
{
    window.setEnabled(false);
    // Not a child of the main window: a child would be disabled with it.
    auto* options = new OptionsWindow(table, store, messages, host, window.windowIcon());
    QObject::connect(options, &OptionsWindow::detailsDeleted, &window, [this](int slot) {
        history.clear(slot);
        menus.refreshHistory();
    });
    // The options may have made another player the active one.
    QObject::connect(options, &QObject::destroyed, &window, [this] { menus.refreshHistory(); });
    attachToOwner(*options, window);
    options->open();
}

void Program::start()
{
    // Before the load handler plays its first cue.
    applySound(settings.sound());
    window.mnuKeepCredit()->setChecked(settings.keepCredit());
    window.load([this](AppState& a) { store.readRecord(a, 1); });
    tellSetAside(store, messages, &window);
    tellUnusable(store, messages, &window);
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
