// The game's own rendering of its window, for the screen check
// (screencheck.sh) to compare the real program's pixels with: the program as
// start-up builds it, on the same display and records, given the same clicks.
//   windowshot OUT NAME=CAPTION...
// writes OUT.png (the window as its widgets paint it) and OUT.txt, one line
// per control the check clicks or compares: "name x y width height" in
// pixels of the window. NAME=CAPTION sets a panel's caption before the shot.
// The records must hold some credit: a click on the board without any opens
// a message box that waits for a person.

#include "presentation/style.h"
#include "shell/startup.h"

#include <QFile>
#include <QTest>
#include <QTextStream>
#include <cstdio>

using namespace zandore;

int main(int argc, char* argv[])
{
    style::installFontSubstitutes();
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    Program program;
    program.start();
    Zandore& w = program.window;
    // The widgets paint the shot themselves, so it does not depend on the
    // window manager's showing the window; the wait only lets the layout settle.
    (void)QTest::qWaitForWindowExposed(&w, 3000);
    QCoreApplication::processEvents();

    QFile places(out + QStringLiteral(".txt"));
    if (!places.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fputs("windowshot: cannot write the places\n", stderr);
        return 1;
    }
    QTextStream s(&places);
    QStringList names{QStringLiteral("credit"), QStringLiteral("betpan"), QStringLiteral("winnings"), QStringLiteral("ballplay"),
                      QStringLiteral("btnBET(4)"), QStringLiteral("PLAY(1)"), QStringLiteral("PLAY(10)"),
                      QStringLiteral("extraballs"), QStringLiteral("AUTOSELECT")};
    for (int i = 1; i <= 9; ++i)
        names << QStringLiteral("SSPanel%1").arg(i);
    for (int n = 1; n <= 10; ++n)
        names << QStringLiteral("a(%1)").arg(n);
    for (const QString& name : names) {
        auto* c = w.findChild<QWidget*>(name);
        if (!c) {
            std::fprintf(stderr, "windowshot: no control %s\n", qPrintable(name));
            return 1;
        }
        const QRect r(c->mapTo(&w, QPoint()), c->size());
        s << name << ' ' << r.x() << ' ' << r.y() << ' ' << r.width() << ' ' << r.height() << '\n';
    }

    // The clicks the check makes: ten spots and BET 10.
    for (int n = 1; n <= 10; ++n)
        QTest::mouseClick(w.cell(n), Qt::LeftButton);
    QTest::mouseClick(w.betButton(4), Qt::LeftButton);
    for (int i = 2; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        auto* panel = w.findChild<Panel3D*>(arg.section(QLatin1Char('='), 0, 0));
        if (!panel) {
            std::fprintf(stderr, "windowshot: no panel in %s\n", qPrintable(arg));
            return 1;
        }
        panel->setCaption(arg.section(QLatin1Char('='), 1));
    }
    if (!w.grab().save(out + QStringLiteral(".png"))) {
        std::fputs("windowshot: cannot write the picture\n", stderr);
        return 1;
    }
    return 0;
}
