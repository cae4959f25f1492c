// The program as start-up builds it, with each of its secondary windows
// opened and closed in turn, for the Wayland check (waylandcheck.sh) to read
// in the protocol trace what the windows ask of the compositor.
//   windowtour
// Prints one line per window shown ("shown TITLE") and ends 0 when every
// window was shown and closed again; 1 and a "windowtour:" line on standard
// error when one was not.

#include "shell/startup.h"
#include "tests/shell/toplevel.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>

using namespace zandore;
using namespace zandore::test;

namespace {

// Generous: the check runs on busy machines.
constexpr int kWaitMs = 20000;

bool waitFor(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(kWaitMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

bool shown(QWidget* w, const char* what)
{
    if (!w || !QTest::qWaitForWindowExposed(w, kWaitMs)) {
        std::fprintf(stderr, "windowtour: %s was not shown\n", what);
        return false;
    }
    // A round trip more, so the trace holds everything the window sent.
    QTest::qWait(200);
    std::printf("shown %s\n", qPrintable(w->windowTitle()));
    std::fflush(stdout);
    return true;
}

// Opens the window `open` makes, named `name`, and closes it again.
bool visit(const char* name, const std::function<void()>& open)
{
    open();
    QWidget* w = nullptr;
    if (!waitFor([&] { return (w = visibleTopLevel(QLatin1String(name))) != nullptr; })) {
        std::fprintf(stderr, "windowtour: %s did not open\n", name);
        return false;
    }
    if (!shown(w, name))
        return false;
    w->close();
    if (!waitFor([&] { return visibleTopLevel(QLatin1String(name)) == nullptr; })) {
        std::fprintf(stderr, "windowtour: %s did not close\n", name);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    nameApplication();
    QApplication app(argc, argv);
    Program program;
    program.start();
    Zandore& table = program.window;
    if (!shown(&table, "the table"))
        return 1;

    Menus& menus = program.menus;
    if (!visit("aboutzandore", [&] { menus.mnuaboutClick(); }) || !visit("paysheet", [&] { menus.mnupayClick(); })
        || !visit("frmzandoreoptions", [&] { menus.mnudetailsClick(); })
        || !visit("autoplay", [&] { menus.mnuAutoPlayClick(); }) || !visit("history", [&] { menus.mnuHistoryClick(); })
        || !visit("help", [&] { menus.mnuhelpClick(); }))
        return 1;
    return 0;
}
