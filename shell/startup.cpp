#include "shell/startup.h"

#include "shell/placement.h"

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
}

void Program::openOptions()
{
    window.setEnabled(false);
    // Not a child of the main window: a child would be disabled with it.
    auto* options = new OptionsWindow(window.playerRecord(), store, messages, host, window.windowIcon());
    attachToOwner(*options, window);
    options->open();
}

void Program::start()
{
    window.load([this](AppState& a) { store.readrecord(a, 1); });
}

int runGame(QApplication& app)
{
    Program program;
    program.start();
    return app.exec();
}

} // namespace zandore
