#include "tests/fakes/fakelinks.h"
#include "presentation/twips.h"
#include "presentation/widgets.h"
#include "presentation/zandore.h"
#include "shell/aboutwindow.h"
#include "shell/firstruncard.h"
#include "shell/help.h"
#include "shell/menubar.h"
#include "shell/menus.h"
#include "shell/url.h"
#include "shell/paysheet.h"
#include "shell/placement.h"
#include "tests/fakes/fakes.h"
#include "tests/shell/menusfixture.h"
#include "tests/presentation/tablefixture.h"

#include "players/history.h"
#include "engine/replay.h"
#include "tests/fakes/keptgame.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QFileInfo>
#include <QTest>
#include <QDir>
#include <QPointer>
#include <QScrollBar>
#include <QScrollArea>
#include <QDialogButtonBox>
#include <memory>

using namespace zandore;
using namespace zandore::test;

namespace {

using Fixture = MenusFixture;

// A test body does not return to the event loop, so objects given to deleteLater() would outlive
// it; this delivers their pending deletions now. The null receiver means the deletions of all
// objects in this thread.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

} // namespace

class TestMenus : public QObject {
    Q_OBJECT
private slots:
    void menuBarAsBuilt();
    void labelsReadWithoutShortcutMarks_data();
    void labelsReadWithoutShortcutMarks();
    void entriesIgnoredDuringGame_data();
    void entriesIgnoredDuringGame();
    void helpTextLineByLine();
    void aboutWindow();
    void aboutClosingEnablesMain_data();
    void aboutClosingEnablesMain();
    void aboutLinkButtonOpensProjectSite();
    void centreform_data();
    void centreform();
    void centredTopLeft_data();
    void centredTopLeft();
    void besideOwner_data();
    void besideOwner();
    void besideTheLiveTable_data();
    void besideTheLiveTable();
    void windowsFitTheScreen();
    void paysheetLifecycle();
    void autoPlayDialogStartsAndStopsARun();
    void historyWindowNewestFirstWithTotals();
};

// The five entries of old keep their order, with the Game menu among them,
// and the bar sits above the table without squeezing it.
void TestMenus::labelsReadWithoutShortcutMarks_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("reads");
    QTest::newRow("marked") << QStringLiteral("&Payout Schedule") << QStringLiteral("Payout Schedule");
    QTest::newRow("inside a word") << QStringLiteral("Zoom &In") << QStringLiteral("Zoom In");
    QTest::newRow("a shown &") << QStringLiteral("Hits && Prizes") << QStringLiteral("Hits & Prizes");
    QTest::newRow("a shown & before a mark") << QStringLiteral("&&&Go") << QStringLiteral("&Go");
    QTest::newRow("a lone & at the end") << QStringLiteral("Options&") << QStringLiteral("Options");
    QTest::newRow("none") << QStringLiteral("Options") << QStringLiteral("Options");
}

void TestMenus::labelsReadWithoutShortcutMarks()
{
    QFETCH(QString, label);
    QFETCH(QString, reads);
    QCOMPARE(zandore::withoutShortcutMarks(label), reads);
}

void TestMenus::menuBarAsBuilt()
{
    Fixture f;
    QStringList got;
    for (QAction* a : f.main.menuBar()->actions())
        got << a->text();
    QCOMPARE(got, QStringList({"&About", "&Exit", "&Payout Schedule", "Options", "&Game", "&View", "&Help"}));
    QStringList game;
    for (QAction* a : f.menus.mnuGame()->actions())
        game << a->text();
    QCOMPARE(game, QStringList({"&Sound", "&Volume", "Reduced &Motion", "High &Contrast", "&Keep Credit Between Runs", "&Auto Play...",
                                "&History", "S&tatistics", "&Reality Check...", "&Limits..."}));
    QStringList steps;
    for (QAction* a : f.menus.mnuVolume()->actions())
        steps << a->text() + (a->isChecked() ? "*" : "");
    QCOMPARE(steps, QStringList({"100%*", "75%", "50%", "25%", "10%"}));
    // A volume the file holds beside the steps is offered among them.
    f.menus.showChoice("mnuVolume", 30);
    steps.clear();
    for (QAction* a : f.menus.mnuVolume()->actions())
        steps << a->text() + (a->isChecked() ? "*" : "");
    QCOMPARE(steps, QStringList({"100%", "75%", "50%", "30%*", "25%", "10%"}));
    QCOMPARE(f.menus.choice("mnuVolume"), 30);
    QVERIFY(f.menus.mnuReducedMotion()->isCheckable() && !f.menus.mnuReducedMotion()->isChecked());
    QVERIFY(f.menus.mnuHighContrast()->isCheckable() && !f.menus.mnuHighContrast()->isChecked());
    QVERIFY(f.menus.mnuKeepCredit()->isCheckable() && !f.menus.mnuKeepCredit()->isChecked());
    QVERIFY(f.menus.mnuSound()->isCheckable() && f.menus.mnuSound()->isChecked());
    // The View menu's entries with their keys, as they show in the menu.
    QStringList view;
    for (QAction* a : f.main.findChild<QMenu*>(QStringLiteral("mnuView"))->actions())
        view << a->text() + QLatin1Char('\t') + a->shortcut().toString();
    QCOMPARE(view, QStringList({"&Full Screen\tF11", "Zoom &In\tCtrl++", "Zoom &Out\tCtrl+-", "&Actual Size\tCtrl+0"}));
    QCOMPARE(f.menus.action("mnuZoomIn")->shortcuts().value(1), QKeySequence(QStringLiteral("Ctrl+=")));

    QWidget* client = f.main.findChild<QWidget*>(QStringLiteral("client"));
    QCOMPARE(client->size(), twipSize(12270, 8010));
    QVERIFY(f.main.menuBar()->isVisible());
    // Where the table lies in the window, whatever it is laid out in.
    const QRect table(client->mapTo(&f.main, QPoint(0, 0)), client->size());
    QVERIFY(f.main.menuBar()->geometry().bottom() < table.top());
    QVERIFY(f.main.rect().contains(table));

    // Exit ends the program at once.
    bool exited = false;
    f.main.setExitAction([&exited] { exited = true; });
    f.menus.mnuexit()->trigger();
    QVERIFY(exited);
}

void TestMenus::entriesIgnoredDuringGame_data()
{
    QTest::addColumn<QString>("busy");
    QTest::newRow("a game") << "game";
    QTest::newRow("auto-play") << "auto";
    QTest::newRow("a replay") << "replay";
}

// While the table is taken every entry it refuses is shown disabled, does
// nothing when chosen and is not remembered; afterwards each works again.
void TestMenus::entriesIgnoredDuringGame()
{
    QFETCH(QString, busy);
    Fixture f;
    const QStringList refused{"mnuabout", "mnupay", "mnudetails", "mnuhelp", "mnuRealityCheck", "mnuLimits"};
    const QStringList always{"mnuexit", "mnuSound", "mnuVolume", "mnuReducedMotion", "mnuHighContrast", "mnuKeepCredit", "mnuHistory",
                             "mnuStatistics"};
    auto enabled = [&f](const QString& name) { return f.menus.action(name.toLatin1().constData())->isEnabled(); };
    for (const QString& name : refused + always + QStringList{"mnuAutoPlay"})
        QVERIFY2(enabled(name), qPrintable(name));

    if (busy == "game") {
        QVERIFY(startGame(f.main));
    } else if (busy == "auto") {
        for (int i = 0; i < 4; ++i)
            clickCentre(f.main.findChild<QWidget*>(QStringLiteral("coinsin")));
        for (int n : {11, 22, 33})
            clickCentre(f.main.cell(n));
        AutoPlayOrder run;
        run.games = 2;
        f.table.startAutoPlay(run);
        QVERIFY(f.table.autoPlaying());
    } else {
        const ReplayOrder order{.spots = {5, 6, 7}, .bet = 1, .flutes = 1, .seed = 7, .wildcount = 0};
        QCOMPARE(f.table.startReplay(keptGame(order, *replayGame(order), QDateTime::currentDateTime(), 0)),
                 ReplayStart::Started);
    }
    for (const QString& name : refused)
        QVERIFY2(!enabled(name), qPrintable(name));
    for (const QString& name : always)
        QVERIFY2(enabled(name), qPrintable(name));
    // During a run the entry stops it.
    QCOMPARE(enabled("mnuAutoPlay"), busy == "auto");

    f.menus.mnuabout()->trigger();
    f.menus.mnupay()->trigger();
    f.menus.mnudetails()->trigger();
    f.menus.mnuhelp()->trigger();
    if (busy != "auto")
        f.menus.mnuAutoPlay()->trigger();
    QVERIFY(!f.menus.about() && !f.menus.paysheet() && !f.menus.autoPlayDialog() && !f.menus.help());
    QVERIFY(f.main.isEnabled());
    QVERIFY(f.messages.shown.empty());
    QCOMPARE(f.optionsOpened, 0);

    if (busy == "replay") {
        f.table.endReplay();
    } else {
        for (int i = 0; i < 20 && f.table.busy(); ++i) {
            runAnimation(f.main, f.clock);
            f.clock.advanceMs(2000);
            f.table.autoTick();
        }
    }
    QVERIFY(!f.table.busy());
    for (const QString& name : refused + always + QStringList{"mnuAutoPlay"})
        QVERIFY2(enabled(name), qPrintable(name));
    QVERIFY(!f.menus.about() && !f.menus.paysheet()); // nothing was held back for later
    f.menus.mnudetails()->trigger();
    QCOMPARE(f.optionsOpened, 1);
    f.menus.mnupay()->trigger();
    QVERIFY(f.menus.paysheet() && f.menus.paysheet()->isVisible());
}

// Help is a modal window of the application's title that shows the help's
// lines as they are, and OK closes it.
void TestMenus::helpTextLineByLine()
{
    Fixture f;
    f.menus.mnuhelp()->trigger();
    QPointer<HelpWindow> help = f.menus.help();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->windowModality(), Qt::ApplicationModal);
    QCOMPARE(help->windowTitle(), QString::fromLatin1(kAppTitle));
    QCOMPARE(help->text()->text(), QtMessageBoxes::displayText(helpText()));
    QVERIFY(f.messages.shown.empty());
    QVERIFY(!help->findChild<QPushButton*>(QStringLiteral("firststeps")));
    QTest::mouseClick(help->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(!help || !help->isVisible());

    // Given the first-run card, Help offers it beside OK, and makes way for it.
    int cards = 0;
    f.menus.setFirstRunCardOpener([&cards, &help] {
        QVERIFY(!help || !help->isVisible());
        ++cards;
    });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f.menus.mnuhelp()->trigger();
    help = f.menus.help();
    QVERIFY(help && help->isVisible());
    auto* steps = help->findChild<QPushButton*>(QStringLiteral("firststeps"));
    QVERIFY(steps);
    QCOMPARE(steps->text(), FirstRunCard::title());
    QTest::mouseClick(steps, Qt::LeftButton);
    QCOMPARE(cards, 1);

    const QString text = helpText();
    // Lines each ended by a carriage return alone.
    QVERIFY(text.endsWith('\r'));
    QVERIFY(!text.contains('\n'));
    const QStringList lines = text.chopped(1).split('\r');

    // Steps numbered 1, 2, 3... in order; a line that starts with a blank
    // goes on with the step above it.
    int step = 0;
    for (const QString& line : lines) {
        QVERIFY(!line.isEmpty());
        if (line.startsWith(' '))
            continue;
        QVERIFY2(line.startsWith(QString::number(++step) + ":-"), qPrintable(line));
    }
    QVERIFY(step >= 16);
    QVERIFY(!lines.first().startsWith(' '));
    // Every button the table has a key for is named.
    for (const ControlSpec& c : tableLayout())
        if (c.keys[0] != 0)
            QVERIFY2(text.contains(QLatin1String(c.spoken), Qt::CaseInsensitive), c.spoken);
    // What a player must be able to find there.
    for (const char* topic : {"COINS", "AUTO SELECT", "ERASE", "EXTRA", "WILD", "'Options'", "Keep Credit Between Runs", "'Game'", "Auto Play", "History",
                              "zandore-sim --replay", "Replay", "Shift+Tab", "arrow keys", "E or Delete", "1 3 5 0", "Reality Check", "Limits", "sitting",
                              "Volume", "Reduced Motion"})
        QVERIFY2(text.contains(QLatin1String(topic), Qt::CaseInsensitive), topic);
}

void TestMenus::aboutWindow()
{
    Fixture f;
    f.menus.mnuabout()->trigger();
    AboutZandore* about = f.menus.about();
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), QStringLiteral("About ") + kAppTitle);
    // 382 x 123 pixels at 15 twips each, the size centreform() below gives its test form.
    QCOMPARE(about->size(), twipSize(5730, 1845));
    QCOMPARE(about->palette().color(QPalette::Window), QColor(128, 128, 255));
    QVERIFY(about->lblTitle()->text().contains("Slot_Zandore"));
    QVERIFY(about->lblTitle()->text().contains(QStringLiteral("Version %1").arg(kVersionMajor)));
    QCOMPARE(about->label2()->text(), QStringLiteral("See More Slots At :-"));
    QVERIFY(about->cmdOK()->isDefault());
    QVERIFY(about->isEnabled()); // the disabled main window must not take it along
    QVERIFY(about->cmdOK()->isEnabled());
    // Masking leaves just the two hints of interest; comparing with empty flags demands that both
    // are absent.
    QCOMPARE(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint), Qt::WindowFlags());
}

void TestMenus::aboutClosingEnablesMain_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK clicked") << "ok";
    // Qt has separate codes for the two keys: Key_Enter is the one on the keypad, Key_Return the
    // one on the main block. A window that handles only one of them fails one of these rows.
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Return") << "return";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("close box") << "close";
}

void TestMenus::aboutClosingEnablesMain()
{
    QFETCH(QString, how);
    Fixture f;
    f.menus.mnuabout()->trigger();
    // A QPointer turns null when its object is destroyed, which lets the test tell a window that
    // is merely closed from one that is gone.
    QPointer<AboutZandore> about = f.menus.about();
    QVERIFY(about);
    QVERIFY(!f.main.isEnabled());

    if (how == "ok")
        QTest::mouseClick(about->cmdOK(), Qt::LeftButton);
    else if (how == "enter")
        QTest::keyClick(about, Qt::Key_Enter);
    else if (how == "return")
        QTest::keyClick(about, Qt::Key_Return);
    else if (how == "esc")
        QTest::keyClick(about, Qt::Key_Escape);
    else
        QVERIFY(about->close());

    QVERIFY(f.main.isEnabled());
    // The menus must drop the window as soon as it closes, before the object itself is destroyed.
    // Otherwise about() would hand out a closed window until the event loop next ran.
    QVERIFY(!f.menus.about());
    flushDeletes();
    QVERIFY(about.isNull());

    // It opens again afterwards, disabling the main window once more.
    f.menus.mnuabout()->trigger();
    QVERIFY(f.menus.about());
    QVERIFY(!f.main.isEnabled());
}

// Run from the build tree, the link opens the repository's README; what it
// opens is always a file that is there.
void TestMenus::aboutLinkButtonOpensProjectSite()
{
    Fixture f;
    f.menus.mnuabout()->trigger();
    QVERIFY(f.menus.about());
    QVERIFY(f.menus.about()->cmdsite()->isVisible());
    QTest::mouseClick(f.menus.about()->cmdsite(), Qt::LeftButton);
    QCOMPARE(f.links.opened.size(), std::size_t(1));
    const QUrl opened = f.links.opened[0];
    QVERIFY2(opened.isLocalFile() && QFileInfo(opened.toLocalFile()).isFile(), qPrintable(opened.toString()));
    // Canonical paths resolve links and ".." parts, so two spellings of one file compare equal.
    // The path of a missing file would be empty, which is why the check above first makes sure
    // that the opened one exists.
    QCOMPARE(QFileInfo(opened.toLocalFile()).canonicalFilePath(), QFileInfo(QLatin1String(kSourceReadme)).canonicalFilePath());
    QVERIFY(f.messages.shown.empty());

    // The installed README comes first; with none anywhere there is nothing to open.
    QTemporaryDir dir;
    // Opening for writing and closing again leaves an empty file, which is enough: localDocument()
    // must accept it for being there, whatever it holds.
    QFile installed(dir.filePath(QStringLiteral("README.md")));
    QVERIFY(installed.open(QIODevice::WriteOnly));
    installed.close();
    // Both candidates exist here, so the order of the list decides.
    QCOMPARE(localDocument({installed.fileName(), QLatin1String(kSourceReadme)}), QUrl::fromLocalFile(QFileInfo(installed).canonicalFilePath()));
    // The first candidate does not exist and the second is a directory. Neither counts as a
    // document, and the result is an invalid URL.
    QVERIFY(!localDocument({dir.filePath(QStringLiteral("none.md")), dir.path()}).isValid());
}

void TestMenus::centreform_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("moves");
    // The window state travels as an int and is turned back into Qt::WindowStates in the test.
    // Only a main window in its normal state lets the form be moved.
    QTest::newRow("normal") << int(Qt::WindowNoState) << true;
    QTest::newRow("maximised") << int(Qt::WindowMaximized) << false;
    QTest::newRow("minimised") << int(Qt::WindowMinimized) << false;
}

void TestMenus::centreform()
{
    QFETCH(int, state);
    QFETCH(bool, moves);
    QWidget mainwindow;
    mainwindow.setWindowState(Qt::WindowStates(state));
    mainwindow.show();
    QWidget form;
    form.resize(382, 123);
    form.move(10, 20);
    form.show();
    const QPoint before = form.pos();

    zandore::centreform(form, mainwindow);

    // The offscreen screen is 800 by 800 and its frame 2 pixels a side, so
    // the form with its frame is centred at (800 - 386) / 2 across and
    // (800 - 127) / 2 down, cut to whole pixels.
    QCOMPARE(mainwindow.screen()->geometry(), QRect(0, 0, 800, 800));
    QCOMPARE(form.frameGeometry().size(), QSize(386, 127));
    QCOMPARE(form.pos(), moves ? QPoint(207, 336) : before);
}

void TestMenus::centredTopLeft_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("even differences") << QRect(0, 0, 800, 600) << QSize(400, 200) << QPoint(200, 200);
    // 801 - 400 leaves 401, and half of that is cut to 200.
    QTest::newRow("odd differences truncate") << QRect(0, 0, 801, 601) << QSize(400, 200) << QPoint(200, 200);
    // 400 - 403 is -3, which integer division by 2 turns into -1. Rounding down, as a right shift
    // does, would give -2.
    QTest::newRow("window larger truncates toward zero") << QRect(0, 0, 400, 300) << QSize(403, 303) << QPoint(-1, -1);
    // (1280 - 612) / 2 is 334, counted from the screen's left edge at 1920; (1024 - 413) / 2 is
    // 305.
    QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QSize(612, 413) << QPoint(1920 + 334, 305);
}

void TestMenus::centredTopLeft()
{
    QFETCH(QRect, area);
    QFETCH(QSize, window);
    QFETCH(QPoint, expected);
    QCOMPARE(zandore::centredTopLeft(area, window), expected);
}

// History (1011 x 630 with its frame) against a table of 820 x 590 at the
// screen's corner, as start-up places it.
void TestMenus::besideOwner_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QRect>("expected");
    const QRect table(0, 0, 820, 590);
    // To the right of the table 1280 - 820 leaves 460 pixels, under the least width of 482. Below
    // it 1024 - 590 leaves 434, enough for the least height of 350, so the window goes there and
    // is cut from 630 to 434.
    QTest::newRow("1280x1024: below, shorter") << QRect(0, 0, 1280, 1024) << table << QRect(0, 590, 1011, 434);
    // The right side has 1920 - 820 = 1100 pixels, so the wanted 1011 fit without cutting.
    QTest::newRow("1920x1080: beside, whole") << QRect(0, 0, 1920, 1080) << table << QRect(820, 0, 1011, 630);
    // The area starts at 30 and ends at 1024, and the table now ends at 620, which leaves 404 rows
    // below it.
    QTest::newRow("panel on top: below the table") << QRect(0, 30, 1280, 994) << table.translated(0, 30)
                                                   << QRect(0, 620, 1011, 404);
    // The table takes the full height and leaves 100 columns on its right, so the 1000 on its left
    // are used and the width is cut from 1011 to 1000.
    QTest::newRow("room on the left only") << QRect(0, 0, 1920, 1080) << QRect(1000, 0, 820, 1080) << QRect(0, 0, 1000, 630);
    QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << table.translated(1920, 0)
                                   << QRect(1920, 590, 1011, 434);
    // No side has room for a usable window: as small as it works, in the
    // corner that hides least.
    QTest::newRow("1024x768, table moved in") << QRect(0, 0, 1024, 768) << QRect(100, 100, 820, 590)
                                              << QRect(542, 0, 482, 350);
    // Right of the table 204 columns are free and below it 178 rows, both too few. In the bottom
    // right corner, at 1024 - 482 and 768 - 350, the window covers 278 x 172 pixels of the table,
    // less than in the other three.
    QTest::newRow("1024x768, table at the corner") << QRect(0, 0, 1024, 768) << table << QRect(542, 418, 482, 350);
    // The table spans the whole width, so both bottom corners hide equally much, 482 x 340 pixels.
    // The tie goes to the left one.
    QTest::newRow("screen smaller than both") << QRect(0, 0, 800, 600) << table << QRect(0, 250, 482, 350);
}

void TestMenus::besideOwner()
{
    QFETCH(QRect, area);
    QFETCH(QRect, owner);
    QFETCH(QRect, expected);
    const QSize wanted(1011, 630);
    const QSize least(482, 350);
    const QRect placed = zandore::besideOwner(area, owner, wanted, least);
    QCOMPARE(placed, expected);
    QVERIFY(area.contains(placed));
    // A usable window clear of the table needs no excuse. Otherwise the rooms right of and below
    // the table must both be too small; right() and bottom() are inclusive, hence the + 1. On the
    // 800 pixel screen the right room gets a width of -20, which counts as too small.
    if (placed.width() >= least.width() && placed.height() >= least.height() && !placed.intersects(owner))
        return;
    // Only when nothing fits beside it may the table be covered.
    for (const QRect& room : {QRect(QPoint(owner.right() + 1, area.top()), area.bottomRight()),
                              QRect(QPoint(area.left(), owner.bottom() + 1), area.bottomRight())})
        QVERIFY(room.width() < least.width() || room.height() < least.height());
}

void TestMenus::besideTheLiveTable_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("beside");
    QTest::newRow("1366x768: beside") << QSize(1366, 768) << true;
    QTest::newRow("1024x768: over the board") << QSize(1024, 768) << false;
    QTest::newRow("1024x720: over the board") << QSize(1024, 720) << false;
}

// Where the screen has no room beside the table, History and Statistics go
// over it, but never over COINS, the credit or the bet and play buttons as
// they stand on the shown table.
void TestMenus::besideTheLiveTable()
{
    QFETCH(QSize, screen);
    QFETCH(bool, beside);
    Fixture f;
    f.main.move(0, 0);
    f.main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.main));
    const std::vector<QRect> keep = tableKeeps(f.main);
    QCOMPARE(keep.size(), std::size_t(11));
    QVERIFY(keep.front().contains(f.main.control("coinsin")->mapToGlobal(QPoint(1, 1))));
    const QRect area(QPoint(0, 0), screen);
    const QRect table = f.main.frameGeometry();
    for (const auto& [wanted, least] : {std::pair{QSize(900, 600), QSize(520, 320)}, std::pair{QSize(620, 700), QSize(500, 400)}}) {
        const QRect placed = zandore::besideOwner(area, table, wanted, least, keep);
        QVERIFY(area.contains(placed));
        QCOMPARE(placed.intersects(table), !beside);
        QVERIFY(placed.width() >= least.width() && placed.height() >= least.height());
        for (const QRect& k : keep)
            QVERIFY(!placed.intersects(k));
    }
}

// Every button of Help and History lies on the screen's room, every column
// of History shows at its opening width, and History leaves the table's
// COINS, credit, bet and play buttons uncovered.
void TestMenus::windowsFitTheScreen()
{
    Fixture f;
    f.main.move(0, 0);
    f.main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.main));
    const QRect area = f.main.screen()->availableGeometry();
    const auto buttonsInside = [&area](QWidget* w) {
        QVERIFY(area.contains(w->frameGeometry()));
        for (QPushButton* b : w->findChildren<QPushButton*>())
            QVERIFY2(area.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())), qPrintable(b->text()));
    };

    f.menus.mnuhelp()->trigger();
    HelpWindow* help = f.menus.help();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    buttonsInside(help);
    // What the room cuts off scrolls: the whole text is there to read.
    QScrollArea* scroll = help->scroller();
    QVERIFY(scroll->viewport()->height() + scroll->verticalScrollBar()->maximum() >= help->text()->height());
    help->accept();

    f.menus.mnuHistory()->trigger();
    HistoryWindow* history = f.menus.history();
    QVERIFY(QTest::qWaitForWindowExposed(history));
    buttonsInside(history);
    QTableWidget* list = history->table();
    const auto everyColumnShows = [list] {
        int across = 0;
        for (int c = 0; c < list->columnCount(); ++c)
            across += list->columnWidth(c);
        QVERIFY2(across <= list->viewport()->width(), qPrintable(QString::number(across)));
    };
    everyColumnShows();
    // The widest game there can be still leaves every column in sight.
    GameRecord wide;
    wide.time = QDateTime::currentDateTime();
    wide.spots = {71, 72, 73, 74, 75, 76, 77, 78, 79, 80};
    wide.bet = 10;
    wide.flutes.assign(10, FluteRecord{.hits = 10, .wild = true, .extraballs = true});
    wide.won = 200000;
    wide.credit = 2147483647;
    history->addGame(wide, HistoryStore::kKept);
    everyColumnShows();
    for (const QRect& k : tableKeeps(f.main))
        QVERIFY(!history->frameGeometry().intersects(k));
    history->close();
}

// The schedule leaves the main window alone, comes forward when chosen
// again, and is loaded afresh after closing.
void TestMenus::paysheetLifecycle()
{
    Fixture f;
    f.menus.mnupay()->trigger();
    QPointer<PaySheet> first = f.menus.paysheet();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    QVERIFY(f.main.isEnabled());
    QVERIFY(first->isEnabled());
    QCOMPARE(first->windowTitle(), QStringLiteral("Payout  Schedule "));
    // Grown to hold the odds: the whole schedule shows.
    QVERIFY(QRect(QPoint(), first->size()).contains(QRect(0, 0, kScheduleWidth, kScheduleHeight)));
    const QRect screen = f.main.screen()->geometry();
    // Centred on the 800 by 800 screen, to the pixel the halves allow.
    QCOMPARE(screen, QRect(0, 0, 800, 800));
    const QRect frame = first->frameGeometry();
    QVERIFY(qAbs(frame.left() - (799 - frame.right())) <= 1 && qAbs(frame.top() - (799 - frame.bottom())) <= 1);
    QCOMPARE(first->pos(), frame.topLeft());

    // A game can start and end with it open.
    QVERIFY(startGame(f.main));
    f.menus.mnupay()->trigger();
    runAnimation(f.main, f.clock);
    QVERIFY(first->isVisible());

    f.menus.mnupay()->trigger();
    QCOMPARE(f.menus.paysheet(), first.data());

    QTest::mouseClick(first->SSCommand1(), Qt::LeftButton);
    QVERIFY(!f.menus.paysheet());
    QVERIFY(f.main.isEnabled());
    flushDeletes();
    QVERIFY(first.isNull());

    f.menus.mnupay()->trigger();
    QVERIFY(f.menus.paysheet());
    QVERIFY(f.menus.paysheet()->isVisible());
    QVERIFY(f.menus.paysheet()->close());
    QVERIFY(!f.menus.paysheet());
}

void TestMenus::autoPlayDialogStartsAndStopsARun()
{
    Fixture f;
    for (int i = 0; i < 20; ++i)
        clickCentre(f.main.findChild<QWidget*>(QStringLiteral("coinsin")));
    for (int n : {11, 22, 33, 44})
        clickCentre(f.main.cell(n));
    clickCentre(f.main.betButton(2));
    f.menus.mnuAutoPlay()->trigger();
    AutoPlayDialog* d = f.menus.autoPlayDialog();
    QVERIFY(d && d->isVisible());
    QVERIFY(d->isModal());
    // Ten games, no stop chosen, and what each game will stake.
    QCOMPARE(d->games()->currentText(), QStringLiteral("10"));
    QStringList counts;
    for (int i = 0; i < d->games()->count(); ++i)
        counts << d->games()->itemText(i);
    QCOMPARE(counts, QStringList({"5", "10", "25", "50", "100"}));
    QVERIFY(!d->stopOnWin()->isChecked() && !d->winAtLeast()->isEnabled());
    QVERIFY(!d->stopOnCredit()->isChecked() && !d->creditBelow()->isEnabled());
    QVERIFY(d->findChild<QLabel*>(QStringLiteral("what"))->text().startsWith(QStringLiteral("PLAY 10 at BET 2: 20 coins")));

    d->games()->setCurrentIndex(d->games()->findText(QStringLiteral("25")));
    d->stopOnCredit()->setChecked(true);
    d->creditBelow()->setValue(30);
    const AutoPlayOrder o = d->order();
    QCOMPARE(o.games, 25);
    QVERIFY(!o.winAtLeast);
    QCOMPARE(o.creditBelow, std::optional<int32_t>(30));

    // Enter starts the run, from the amount just typed too; the entry then
    // stops it.
    QTest::keyClick(d->creditBelow(), Qt::Key_Return);
    QVERIFY(!f.menus.autoPlayDialog() || !f.menus.autoPlayDialog()->isVisible());
    QVERIFY(f.main.coordinator().autoPlaying());
    QVERIFY(f.main.coordinator().gameInProgress());
    QCOMPARE(f.menus.mnuAutoPlay()->text(), QStringLiteral("Stop &Auto Play"));

    // Between the games of a run the other windows stay shut too.
    runAnimation(f.main, f.clock);
    QVERIFY(f.main.coordinator().autoPlaying() && !f.main.coordinator().gameInProgress());
    f.menus.mnuabout()->trigger();
    f.menus.mnudetails()->trigger();
    f.menus.mnuhelp()->trigger();
    QVERIFY(!f.menus.about() && !f.menus.help());
    QCOMPARE(f.optionsOpened, 0);
    QVERIFY(f.messages.shown.empty());

    f.menus.mnuAutoPlay()->trigger();
    QVERIFY(!f.main.coordinator().autoPlaying());
    QCOMPARE(f.main.coordinator().autoStop(), AutoStop::Player);
    QCOMPARE(f.menus.mnuAutoPlay()->text(), QStringLiteral("&Auto Play..."));
    QCOMPARE(f.main.coordinator().app().games, 1);
}

void TestMenus::historyWindowNewestFirstWithTotals()
{
    QTemporaryDir dir;
    // The order of these declarations matters: the fixture holds a pointer to the store and is
    // destroyed before it, and the directory is removed last.
    HistoryStore store(dir.path());
    Fixture f;
    f.menus.setHistoryStore(&store);
    auto game = [](int bet, int flutes, int won, int credit) {
        GameRecord r;
        r.time = QDateTime::currentDateTime();
        r.spots = {5, 15, 25};
        r.bet = bet;
        // One entry per flute, two hits in each. Ten flutes therefore show as ten 2s in column 4
        // of the table.
        r.flutes.assign(std::size_t(flutes), FluteRecord{.hits = 2});
        r.won = won;
        r.credit = credit;
        return r;
    };
    // The first argument is the player's slot; only games of slot 1, the one in play, may appear
    // in the window.
    QVERIFY(store.append(1, game(1, 10, 6, 96)));
    QVERIFY(store.append(1, game(2, 3, 0, 90)));
    QVERIFY(store.append(2, game(10, 10, 5000, 9999))); // another player's

    // History opens at any time, a game under way included.
    QVERIFY(startGame(f.main));
    f.menus.mnuHistory()->trigger();
    HistoryWindow* h = f.menus.history();
    QVERIFY(h && h->isVisible());
    QVERIFY(f.main.isEnabled());
    QTableWidget* table = h->table();
    QCOMPARE(table->rowCount(), 2);
    // Column 6 holds the credit after the game. 90 belongs to the game appended last, so it must
    // be in the top row.
    QCOMPARE(table->item(0, 6)->text(), QStringLiteral("90"));
    QCOMPARE(table->item(1, 6)->text(), QStringLiteral("96"));
    QCOMPARE(table->item(1, 4)->text(), QStringLiteral("2 2 2 2 2 2 2 2 2 2"));
    // A game's wager is its bet times its flutes: 1 x 10 + 2 x 3 = 16. The net is 6 - 16 = -10 and
    // the return 6 / 16 = 37.5 %. The 5000 won by slot 2 must not show up here.
    QCOMPARE(h->summary()->text(), QStringLiteral("2 games    wagered 16    won 6    net -10    return 37.5 %"));

    QVERIFY(store.append(1, game(1, 1, 10, 99)));
    f.menus.refreshHistory();
    // The table pointer taken before the refresh is still used, so the open window must be
    // refilled in place. The new game adds a wager of 1 and a win of 10: 16 of 17 is 94.1 %.
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->item(0, 6)->text(), QStringLiteral("99"));
    QCOMPARE(h->summary()->text(), QStringLiteral("3 games    wagered 17    won 16    net -1    return 94.1 %"));

    f.menus.mnuHistory()->trigger();
    QCOMPARE(f.menus.history(), h);
    QVERIFY(h->close());
    QVERIFY(!f.menus.history());
}

// Supplies main() with a QApplication, which the widgets need. The include after it brings in the
// moc output, needed in this place because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
