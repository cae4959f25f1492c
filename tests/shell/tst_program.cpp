// The program as start-up wires it: the real services, store and menus.

#include "shell/startup.h"
#include "shell/menubar.h"
#include "tests/fakes/fakelinks.h"
#include "tests/fakes/fakes.h"
#include "tests/presentation/soundmodules.h"
#include "tests/shell/toplevel.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>
#include <functional>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWindow>

using namespace zandore;
using namespace zandore::test;

namespace {

OptionsWindow* openOptionsWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* o = qobject_cast<OptionsWindow*>(w); o && o->isVisible())
            return o;
    return nullptr;
}

// The texts of the message boxes `act` opened, each closed as it opens.
QStringList boxesShownBy(const std::function<void()>& act)
{
    QStringList texts;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts << box->text();
            box->accept();
        }
    });
    closer.start();
    act();
    return texts;
}

GameRecord aGame(int won, int credit)
{
    GameRecord r;
    r.time = QDateTime::currentDateTime();
    r.spots = {1, 2, 3};
    r.bet = 2;
    r.flutes = {FluteRecord{.hits = 2}, FluteRecord{.hits = 1}};
    r.won = won;
    r.credit = credit;
    return r;
}

} // namespace

// The History window, opened on an empty history of the active player;
// null when either fails.
HistoryWindow* openEmptyHistory(Program& program)
{
    if (!program.history.clear(1))
        return nullptr;
    program.menus.mnuHistory()->trigger();
    return program.menus.history();
}

class TestProgram : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    }

    void secondaryWindowsBelongToMain_data();
    void secondaryWindowsBelongToMain();
    void placeKeptBetweenRuns_data();
    void placeKeptBetweenRuns();
    void optionsFromMenuDisablesMainUntilClosed();
    void soundSettingSurvivesARestart();
    void paidGamesGoIntoTheActivePlayersHistory();
    void deleteDetailsClearsThatPlayersHistory();
    void keepCreditBetweenRuns_data();
    void fileFailuresAreTold_data();
    void fileFailuresAreTold();
    void keepCreditBetweenRuns();
    void openHistoryAddsOneRowPerGame();
    void historyColumnsAndTitle();
    void optionsKeepTheKeysAndEscCloses();
    void desktopKeys();
    void enterThatClosesADialogStaysThere_data();
    void enterThatClosesADialogStaysThere();
    void unusableSoundModuleIsToldOnce_data();
    void unusableSoundModuleIsToldOnce();
    void aVeryLongNameIsCutEverywhere();
    void firstRunCardOnANewStoreOnly_data();
    void firstRunCardOnANewStoreOnly();
    void firstRunCardHoldsTheTable_data();
    void firstRunCardHoldsTheTable();
    void motionFollowsTheDesktopUntilChosen();

private:
    QTemporaryDir config_;
};

void TestProgram::secondaryWindowsBelongToMain_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("tied");
    QTest::addColumn<Qt::WindowModality>("modality");
    QTest::addColumn<bool>("fixed");
    QTest::newRow("Options") << "mnudetails" << "frmzandoreoptions" << true << Qt::WindowModal << true;
    QTest::newRow("About") << "mnuabout" << "aboutzandore" << true << Qt::WindowModal << true;
    QTest::newRow("Payout Schedule") << "mnupay" << "paysheet" << true << Qt::NonModal << true;
    QTest::newRow("Auto Play") << "mnuAutoPlay" << "autoplay" << true << Qt::ApplicationModal << true;
    QTest::newRow("History") << "mnuHistory" << "history" << false << Qt::NonModal << false;
    QTest::newRow("Statistics") << "mnuStatistics" << "statistics" << false << Qt::NonModal << false;
}

// A window manager keeps a window above another only when it is a dialog that
// names that window as its transient parent; a plain window can fall behind
// the disabled main window and leave the player stuck, so the windows that
// disable the table are tied to it, and window-modal for a compositor to keep
// them on top. History leaves the table in play: it is an ordinary window,
// which a click on the table puts behind. Esc closes every one, and the
// fixed ones give up a maximise at once.
void TestProgram::secondaryWindowsBelongToMain()
{
    QFETCH(QString, entry);
    QFETCH(QString, window);
    QFETCH(bool, tied);
    QFETCH(Qt::WindowModality, modality);
    QFETCH(bool, fixed);
    Program program;
    program.start();
    program.window.findChild<QAction*>(entry)->trigger();

    QPointer<QWidget> w = visibleTopLevel(window);
    QVERIFY2(w, qPrintable(window + QLatin1String(" did not open")));
    QVERIFY(w->windowHandle());
    QCOMPARE(w->windowType(), tied ? Qt::Dialog : Qt::Window);
    QCOMPARE(w->windowHandle()->transientParent(), tied ? program.window.windowHandle() : nullptr);
    QCOMPARE(w->windowModality(), modality);
    QCOMPARE(bool(w->windowFlags() & Qt::WindowMinimizeButtonHint), !tied);

    if (fixed) {
        const QSize size = w->size();
        w->setWindowState(Qt::WindowMaximized);
        QTRY_VERIFY(!w->isMaximized());
        QCOMPARE(w->size(), size);
    }

    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.data(), Qt::Key_Escape);
    QTRY_VERIFY(!w || !w->isVisible());
    QVERIFY(program.window.isEnabled());
}

void TestProgram::placeKeptBetweenRuns_data()
{
    QTest::addColumn<QRect>("normal");    // where the window is put; none: left where it opened
    QTest::addColumn<QString>("state");   // "", "maximised" or "full screen"
    QTest::addColumn<QByteArray>("file"); // the [window] group written by hand instead
    QTest::newRow("never moved") << QRect() << QString() << QByteArray();
    QTest::newRow("moved and resized") << QRect(30, 40, 700, 520) << QString() << QByteArray();
    QTest::newRow("maximised") << QRect(30, 40, 700, 520) << QStringLiteral("maximised") << QByteArray();
    QTest::newRow("full screen") << QRect(60, 20, 650, 480) << QStringLiteral("full screen") << QByteArray();
    QTest::newRow("off every screen") << QRect() << QString()
                                      << QByteArray("[window]\nx=-900\ny=40\nwidth=700\nheight=520\nmaximized=on\n");
    QTest::newRow("damaged by hand") << QRect() << QString() << QByteArray("[window]\nx=30\ny=40\nwidth=wide\nheight=520\n");
}

// Where the window was left, maximised or full screen over its normal place,
// is where the next start shows it: kept once the place settles, without
// waiting for the game to close. A window never moved keeps nothing, and a
// kept place no screen holds is passed over for the table's own size in the
// top-left corner.
void TestProgram::placeKeptBetweenRuns()
{
    QFETCH(QRect, normal);
    QFETCH(QString, state);
    QFETCH(QByteArray, file);
    const QString records = RecordStore().fileName();
    QFile::remove(records);
    auto held = [&] {
        QFile f(records);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    if (!file.isEmpty()) {
        QFile f(records);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(file) == file.size());
    }
    {
        Program program;
        program.start();
        QVERIFY(QTest::qWaitForWindowExposed(&program.window));
        if (normal.isValid()) {
            program.window.setGeometry(normal);
            if (state == QLatin1String("maximised"))
                program.window.showMaximized();
            if (state == QLatin1String("full screen"))
                program.window.setFullScreen(true);
            QTRY_VERIFY_WITH_TIMEOUT(held().contains("[window]"), 5000);
        }
        program.finish();
    }
    if (!normal.isValid() && file.isEmpty())
        QVERIFY(!held().contains("[window]"));

    Program again;
    again.start();
    QVERIFY(QTest::qWaitForWindowExposed(&again.window));
    Zandore& w = again.window;
    if (!normal.isValid()) {
        QCOMPARE(w.size(), w.sizeAt(1.0));
        QCOMPARE(w.frameGeometry().topLeft(), QPoint(0, 0));
        QVERIFY(!w.isMaximized() && !w.isFullScreen());
        return;
    }
    QCOMPARE(w.normalGeometry(), normal);
    QCOMPARE(w.isMaximized(), state == QLatin1String("maximised"));
    QCOMPARE(w.isFullScreen(), state == QLatin1String("full screen"));
}

void TestProgram::optionsFromMenuDisablesMainUntilClosed()
{
    Program program;
    program.start();
    program.menus.mnudetails()->trigger();

    OptionsWindow* options = openOptionsWindow();
    QVERIFY(options);
    QVERIFY(!program.window.isEnabled());
    QVERIFY(options->isEnabled());

    // It writes into the real window while open: the credit at once.
    const int32_t bank = program.window.coordinator().app().bank;
    options->findChild<QAbstractButton*>(QStringLiteral("quickmoney"))->click();
    QCOMPARE(program.window.coordinator().app().bank, bank + 500);
    QCOMPARE(program.window.findChild<Panel3D*>(QStringLiteral("credit"))->caption(), QString::number(bank + 500));

    options->close();
    QVERIFY(program.window.isEnabled());
}

void TestProgram::soundSettingSurvivesARestart()
{
    QFile::remove(RecordStore().fileName());
    QByteArray players;
    {
        Program program;
        program.start();
        QVERIFY(program.soundSwitch.isOn());
        QVERIFY(program.menus.mnuSound()->isChecked());
        // The sound service is made once the first frame is on screen, not before.
        QVERIFY(!program.system().sound.prepared());
        QVERIFY(QTest::qWaitForWindowExposed(&program.window));
        QTRY_VERIFY(program.system().sound.prepared());
        AppState anna = program.window.coordinator().app();
        anna.currentplayer = "Anna";
        anna.bank = 77;
        QVERIFY(program.store.saverecord(anna));
        QFile f(program.store.fileName());
        QVERIFY(f.open(QIODevice::ReadOnly));
        players = f.readAll();

        program.menus.mnuSound()->trigger();
        QVERIFY(!program.soundSwitch.isOn());
        QVERIFY(!program.menus.mnuSound()->isChecked());
    }
    Program again;
    again.start();
    QVERIFY(!again.soundSwitch.isOn());
    QVERIFY(!again.menus.mnuSound()->isChecked());
    QCOMPARE(again.window.coordinator().app().bank, 77);
    // With the sound off it is never made, however long the game runs.
    QVERIFY(QTest::qWaitForWindowExposed(&again.window));
    QTest::qWait(100);
    QVERIFY(!again.system().sound.prepared());
    QFile f(again.store.fileName());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().startsWith(players)); // the setting comes after the players, which read as before

    again.menus.mnuSound()->trigger();
    QVERIFY(again.soundSwitch.isOn());
    QVERIFY(Settings().sound());
    QVERIFY(again.system().sound.prepared());
}

void TestProgram::paidGamesGoIntoTheActivePlayersHistory()
{
    Program program;
    program.start();
    HistoryWindow* h = openEmptyHistory(program);
    QVERIFY(h);
    QCOMPARE(h->table()->rowCount(), 0);

    const GameRecord r = aGame(3, 12);
    emit program.table.gameEnded(r);
    QCOMPARE(program.history.read(1), std::vector<GameRecord>{r});
    QCOMPARE(h->table()->rowCount(), 1); // the open window follows
    h->close();
}

void TestProgram::deleteDetailsClearsThatPlayersHistory()
{
    Program program;
    program.start();
    GameRecord r;
    r.time = QDateTime::currentDateTime();
    r.spots = {1, 2, 3};
    r.bet = 1;
    r.flutes = {FluteRecord{}};
    for (int slot : {1, 2}) {
        QVERIFY(program.history.clear(slot));
        QVERIFY(program.history.append(slot, r));
    }
    program.menus.mnuHistory()->trigger();
    QCOMPARE(program.menus.history()->table()->rowCount(), 1);

    program.menus.mnudetails()->trigger();
    OptionsWindow* options = openOptionsWindow();
    QVERIFY(options);
    QTest::mouseClick(options->findChild<QWidget*>(QStringLiteral("Btndeletedetails")), Qt::LeftButton);
    QVERIFY(program.history.read(1).empty());
    QCOMPARE(program.history.read(2).size(), std::size_t(1));
    QCOMPARE(program.menus.history()->table()->rowCount(), 0);
    options->close();
}

void TestProgram::keepCreditBetweenRuns_data()
{
    QTest::addColumn<bool>("kept");
    QTest::newRow("off, as before") << false;
    QTest::newRow("on") << true;
}

// Off, a game changes nothing on disk until Options saves; on, the record on
// disk follows every game and the close, so credit, statistics and history
// agree after a crash or a restart.
void TestProgram::keepCreditBetweenRuns()
{
    QFETCH(bool, kept);
    QFile::remove(RecordStore().fileName());
    auto storedBank = [] {
        AppState a;
        RecordStore().loadrecord(a, 1);
        return a.bank;
    };
    {
        Program program;
        program.start();
        QVERIFY(!program.menus.mnuKeepCredit()->isChecked());
        if (kept)
            program.menus.mnuKeepCredit()->trigger();
        QCOMPARE(Settings().keepCredit(), kept);

        GameRecord r;
        r.time = QDateTime::currentDateTime();
        r.spots = {1, 2, 3};
        r.bet = 1;
        r.flutes = {FluteRecord{}};
        AppState a = program.table.app();
        a.bank = 1234;
        a.games = 9;
        program.table.setRecord(a);
        emit program.table.gameEnded(r);
        QCOMPARE(storedBank(), kept ? 1234 : 0);
        a.bank = 1300;
        program.table.setRecord(a);
        program.finish();
        QCOMPARE(storedBank(), kept ? 1300 : 0);
    }
    Program again;
    again.start();
    QCOMPARE(again.menus.mnuKeepCredit()->isChecked(), kept);
    QCOMPARE(again.window.coordinator().app().bank, kept ? 1300 : 0);
    QCOMPARE(again.window.coordinator().app().games, kept ? 9 : 0);
    again.menus.mnuKeepCredit()->setChecked(false);
    QVERIFY(Settings().setKeepCredit(false));
}

void TestProgram::fileFailuresAreTold_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("says");
    QTest::newRow("a folder in the store's place, at the start") << "folder" << "cannot be used";
    QTest::newRow("the sound switch on a read-only store") << "read-only" << "setting could not be saved";
}

void TestProgram::fileFailuresAreTold()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, says);
    const QString file = RecordStore().fileName();
    QFile::remove(file);
    auto restore = qScopeGuard([&] {
        QDir(file).removeRecursively();
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(file);
    });
    if (obstacle == "folder") {
        QVERIFY(QDir().mkpath(file));
    } else {
        QVERIFY(Settings().setSound(true));
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner));
    }
    Program program;
    QStringList told = boxesShownBy([&] { program.start(); });
    if (obstacle == "read-only")
        told = boxesShownBy([&] { program.menus.mnuSound()->trigger(); });
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].contains(says) && told[0].contains(QDir::toNativeSeparators(file)), qPrintable(told[0]));
}

// A paid game adds its row on top and leaves every listed row as it was: the
// history file is not read again (here it is gone by then), no row is made
// again, and the oldest row goes once the window holds all it keeps.
void TestProgram::openHistoryAddsOneRowPerGame()
{
    Program program;
    program.start();
    QVERIFY(program.history.clear(1));
    for (int i = 0; i < 200; ++i)
        QVERIFY(program.history.append(1, aGame(i, 1000 + i)));
    program.menus.mnuHistory()->trigger();
    HistoryWindow* h = program.menus.history();
    QVERIFY(h);
    QTableWidget* table = h->table();
    QCOMPARE(table->rowCount(), 200);
    std::vector<QTableWidgetItem*> before;
    for (int row = 0; row < table->rowCount(); ++row)
        before.push_back(table->item(row, 6));
    QVERIFY(QFile::remove(program.history.fileName(1)));

    emit program.table.gameEnded(aGame(40, 5000));
    QCOMPARE(table->rowCount(), 200);
    QCOMPARE(table->item(0, 6)->text(), QStringLiteral("5000"));
    for (int row = 1; row < table->rowCount(); ++row)
        QCOMPARE(table->item(row, 6), before[std::size_t(row - 1)]);
    QCOMPARE(table->item(table->rowCount() - 1, 6)->text(), QStringLiteral("1001")); // the oldest has gone
    // The totals follow: games 1..199 and the new one, 2 flutes of 2 coins each.
    // 1 + 2 + ... + 199 + 40 = 19,940 won for 800 wagered.
    QCOMPARE(h->summary()->text(), QStringLiteral("200 games    wagered 800    won 19940    net 19140    return 2492.5 %"));
    // What the file now holds is the new game alone, yet the window kept its list.
    QCOMPARE(program.history.read(1).size(), std::size_t(1));
    h->close();
}

// Empty or full, the columns are the same: each as wide as its widest value,
// none stretched over the rest. The title follows a rename at once.
void TestProgram::historyColumnsAndTitle()
{
    Program program;
    program.start();
    HistoryWindow* h = openEmptyHistory(program);
    QVERIFY(h);
    QTableWidget* table = h->table();
    QVERIFY(QTest::qWaitForWindowExposed(h));
    std::vector<int> empty;
    for (int c = 0; c < table->columnCount(); ++c)
        empty.push_back(table->columnWidth(c));
    GameRecord wide = aGame(200000, 2147483647);
    wide.spots = {71, 72, 73, 74, 75, 76, 77, 78, 79, 80};
    wide.bet = 10;
    wide.flutes.assign(10, FluteRecord{.hits = 10, .wild = true, .extraballs = true});
    emit program.table.gameEnded(wide);
    const bool broken = table->rowHeight(0) > table->verticalHeader()->defaultSectionSize();
    for (int c = 0; c < table->columnCount(); ++c) {
        const QString text = table->item(0, c)->text();
        const int wide = table->fontMetrics().horizontalAdvance(text);
        // The widest game fits its cells: on one line where the window
        // has room, else on as many lines as the row is tall.
        if (!broken) {
            QVERIFY(table->columnWidth(c) >= empty[std::size_t(c)]);
            QVERIFY2(wide < table->columnWidth(c), qPrintable(text));
        } else {
            const QRect lines = table->fontMetrics().boundingRect(QRect(0, 0, table->columnWidth(c) - 8, 10000),
                                                                  Qt::TextWordWrap, text);
            QVERIFY2(lines.width() <= table->columnWidth(c) && lines.height() <= table->rowHeight(0), qPrintable(text));
        }
        // No column takes more than twice what its widest value or title needs.
        const int need = std::max(wide, table->horizontalHeader()->fontMetrics().horizontalAdvance(table->horizontalHeaderItem(c)->text()));
        QVERIFY2(table->columnWidth(c) <= 2 * need + 30, qPrintable(table->horizontalHeaderItem(c)->text()));
    }
    QVERIFY(!table->horizontalHeader()->stretchLastSection());

    QVERIFY(!h->windowTitle().endsWith(QStringLiteral("ROSA")));
    program.menus.mnudetails()->trigger();
    OptionsWindow* options = openOptionsWindow();
    QVERIFY(options);
    auto* name = options->findChild<QLineEdit*>(QStringLiteral("player1"));
    QVERIFY(name);
    QTest::keyClicks(name, QStringLiteral("Rosa"));
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(h->windowTitle(), QStringLiteral("History: ROSA"));
    options->close();
    h->close();
}

// Esc closes the options window as its close box does; a click on the
// disabled main window leaves the keys with the name being typed.
void TestProgram::optionsKeepTheKeysAndEscCloses()
{
    Program program;
    program.start();
    program.menus.mnudetails()->trigger();
    QPointer<OptionsWindow> options = openOptionsWindow();
    QVERIFY(options);
    options->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(options));
    auto* name = options->findChild<QLineEdit*>(QStringLiteral("player1"));
    name->setFocus();
    QVERIFY(!program.window.isEnabled());

    program.window.activateWindow(); // what the window manager does on a click there
    QTRY_COMPARE(QApplication::activeWindow(), options.data());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ivo"));
    QCOMPARE(name->text(), QStringLiteral("Ivo"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!openOptionsWindow());
    QVERIFY(program.window.isEnabled());
}

// F1 opens Help, F10 hands the menu bar the keyboard (and a letter there is
// the bar's, not the table's button), F11 and Esc go in and out of full
// screen, and Ctrl+Q ends the game as Exit does.
void TestProgram::desktopKeys()
{
    Program program;
    int exits = 0;
    program.window.setExitAction([&exits] { ++exits; });
    program.start();
    QVERIFY(QTest::qWaitForWindowActive(&program.window));
    const int64_t credit = program.table.app().bank;

    QTest::keyClick(&program.window, Qt::Key_F1);
    QPointer<HelpWindow> help = program.menus.help();
    QVERIFY(help && help->isVisible() && help->isModal());
    QTest::keyClick(help, Qt::Key_Escape);
    QTRY_VERIFY(!help || !help->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &program.window);

    auto* bar = qobject_cast<KeyedMenuBar*>(program.window.menuBar());
    QVERIFY(bar);
    QTest::keyClick(&program.window, Qt::Key_F10);
    QVERIFY(bar->hasKeyboard());
    QCOMPARE(bar->activeAction(), program.menus.mnuabout());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C);
    QCOMPARE(program.table.app().bank, credit);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QVERIFY(!bar->hasKeyboard());
    QCOMPARE(exits, 0);

    // F11 shows the table full screen; Esc gives a bar holding the keyboard
    // its keyboard back first, and then leaves full screen.
    QTest::keyClick(&program.window, Qt::Key_F11);
    QTRY_VERIFY(program.window.isFullScreen());
    QVERIFY(program.menus.action("mnuFullScreen")->isChecked());
    QTest::keyClick(&program.window, Qt::Key_F10);
    QVERIFY(bar->hasKeyboard());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!bar->hasKeyboard());
    QVERIFY(program.window.isFullScreen());
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &program.window, Qt::Key_Escape);
    QTRY_VERIFY(!program.window.isFullScreen());
    QVERIFY(!program.menus.action("mnuFullScreen")->isChecked());

    QTest::keyClick(&program.window, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(exits, 1);
}

void TestProgram::enterThatClosesADialogStaysThere_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("Limits") << "mnuLimits";
    QTest::newRow("Reality Check") << "mnuRealityCheck";
    QTest::newRow("About") << "mnuabout";
    QTest::newRow("Help") << "mnuhelp";
    QTest::newRow("Options") << "mnudetails";
}

// Enter closes the dialog; held a moment longer, its repeats reach the
// table, whose focused COINS must not take them. A press of its own on the
// table still counts.
void TestProgram::enterThatClosesADialogStaysThere()
{
    QFETCH(QString, entry);
    Program program;
    program.start();
    QVERIFY(QTest::qWaitForWindowActive(&program.window));
    QWidget* coins = program.window.control("coinsin");
    coins->setFocus(Qt::TabFocusReason);
    const int64_t credit = program.table.app().bank;

    program.menus.action(qPrintable(entry))->trigger();
    QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow() != &program.window);
    QWidget* dialog = QApplication::activeWindow();
    // The options take Enter as O.K. from anywhere but the name field.
    if (auto* ok = dialog->findChild<QWidget*>(QStringLiteral("btnokplayer")))
        ok->setFocus();
    QWidget* at = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    QTest::simulateEvent(at, true, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false);
    QTRY_VERIFY(!dialog->isVisible());
    program.window.activateWindow(); // what the window manager does once the dialog is gone
    QTRY_COMPARE(QApplication::activeWindow(), &program.window);
    for (int repeat = 0; repeat < 3; ++repeat)
        QTest::simulateEvent(QApplication::focusWidget(), true, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QTest::simulateEvent(QApplication::focusWidget(), false, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false);
    QCOMPARE(program.table.app().bank, credit);

    coins->setFocus(Qt::TabFocusReason);
    QTest::keyClick(coins, Qt::Key_Return);
    QCOMPARE(program.table.app().bank, credit + 5);
}

void TestProgram::unusableSoundModuleIsToldOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("turnOff"); // the player's answer
    QTest::newRow("cut short") << "truncated" << false;
    QTest::newRow("another file") << "wrong" << false;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("missing, sound turned off") << "missing" << true;
}

// A module that cannot be used leaves a silent game that says so once, and a
// Sound entry that does not claim the sound is on. The player may turn the
// sound off, which the next start remembers and so loads nothing.
void TestProgram::unusableSoundModuleIsToldOnce()
{
    QFETCH(QString, kind);
    QFETCH(bool, turnOff);
    QFile::remove(RecordStore().fileName());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zandore/zandore-sound.so"));
    QVERIFY(placeSoundModule(kind, file));
    SoundModule module({file}, SoundModule::builtSize(), SoundModule::builtSha256(), dir.filePath("mark"));
    QtSoundService sound(module);
    FakeMessages messages;
    messages.answers = {turnOff};
    ScriptedRandom random;
    FakeClock clock;
    FakeLinkOpener links;
    RecordStore store;
    Settings settings;
    HistoryStore history;
    Program program({sound, messages, random, random, clock, links, store, settings, history, [&sound] {
                         sound.prepare();
                         return sound.module();
                     }});
    program.start();
    program.firstFrameShown();
    program.applySound(true);
    program.soundSwitch.play(sound101);
    QCOMPARE(messages.shown.size(), std::size_t(1));
    QVERIFY2(messages.shown[0].text.contains(QDir::toNativeSeparators(file)), qPrintable(messages.shown[0].text));
    QAction* entry = program.menus.mnuSound();
    QVERIFY(!entry->isChecked());
    QVERIFY(!entry->isEnabled());
    QVERIFY2(entry->text().contains(QStringLiteral("unavailable")), qPrintable(entry->text()));
    QVERIFY(!sound.busy());
    QCOMPARE(Settings().sound(), !turnOff);
}

// A hand-edited name of 200,000 characters: every window that shows it opens
// at once, naming the player no longer than the main title does.
void TestProgram::aVeryLongNameIsCutEverywhere()
{
    AppState a;
    a.playerslot = "1";
    a.currentplayer = std::string(200'000, 'w');
    a.reelspeed = 3;
    a.bank = 50;
    QVERIFY(RecordStore().saverecord(a));
    auto remove = qScopeGuard([] { QFile::remove(RecordStore().fileName()); });
    QElapsedTimer took;
    took.start();
    Program program;
    program.start();
    const QString title = program.window.windowTitle();
    QCOMPARE(title, "Current Player       " + QString(40, 'w'));
    const QString cut(40, 'W');
    program.menus.mnuHistory()->trigger();
    program.menus.mnuStatistics()->trigger();
    program.menus.mnuLimits()->trigger();
    QVERIFY(program.menus.history() && program.menus.statistics() && program.sittingWindows.limitsDialog());
    QCOMPARE(program.menus.history()->windowTitle(), "History: " + cut);
    QCOMPARE(program.menus.statistics()->windowTitle(), "Statistics: " + cut);
    program.menus.mnudetails()->trigger();
    QVERIFY(openOptionsWindow());
    QWidgetList shown{program.sittingWindows.limitsDialog(), openOptionsWindow()};
    for (QWidget* w : shown)
        for (QLabel* l : w->findChildren<QLabel*>())
            QVERIFY2(!l->text().contains(QString(41, 'W')) && !l->text().contains(QString(41, 'w')), qPrintable(l->text().left(80)));
    QVERIFY2(took.elapsed() < 5000, qPrintable(QString::number(took.elapsed())));
    delete openOptionsWindow();
    delete program.sittingWindows.limitsDialog();
}

// What the store holds before the start, or no file at all.
void TestProgram::firstRunCardOnANewStoreOnly_data()
{
    QTest::addColumn<bool>("file");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("no file") << false << QByteArray();
    QTest::newRow("a player's record") << true << QByteArray("[player1]\nbank=35\ncurrentplayer=Ann\n");
    QTest::newRow("an empty file") << true << QByteArray();
    QTest::newRow("settings alone, no mark") << true << QByteArray("[settings]\nsound=off\n");
}

// Shown at the first start of a new store until it is closed; a store that
// was there at the start never shows it, whatever it holds.
void TestProgram::firstRunCardOnANewStoreOnly()
{
    QFETCH(bool, file);
    QFETCH(QByteArray, stored);
    const QString name = RecordStore().fileName();
    QFile::remove(name);
    if (file) {
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(stored);
    }
    {
        Program program;
        program.start();
        QCOMPARE(bool(program.firstRunCard()), !file);
        if (file) {
            QFile f(name);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), stored); // nothing written for it either
            return;
        }
        // Over the table, centred on it, with the keyboard.
        FirstRunCard* card = program.firstRunCard();
        QVERIFY(card->isVisible() && card->parentWidget() == &program.window);
        QWidget* table = program.window.tableArea();
        const QRect over(table->mapTo(&program.window, QPoint(0, 0)), table->size());
        QVERIFY(over.contains(card->geometry()));
        QVERIFY(qAbs(card->geometry().center().x() - over.center().x()) <= 1);
        QVERIFY(qAbs(card->geometry().center().y() - over.center().y()) <= 1);
        QCOMPARE(program.window.focusWidget(), card);
        // Left without closing it: not yet seen.
    }
    QVERIFY(!QFile::exists(name));
    {
        Program program;
        program.start();
        QVERIFY(program.firstRunCard());
        program.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program.window));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!program.firstRunCard());
        QCOMPARE(Settings().value(SettingId::FirstRunSeen), 1);
    }
    Program again;
    again.start();
    QVERIFY(!again.firstRunCard());
    // Help brings it back, and it closes as before.
    again.showFirstRunCard();
    QVERIFY(again.firstRunCard() && again.firstRunCard()->isVisible());
    again.firstRunCard()->dismiss();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!again.firstRunCard());
}

void TestProgram::firstRunCardHoldsTheTable_data()
{
    QTest::addColumn<QString>("gesture");
    for (const char* g : {"Esc", "Enter", "Space", "click on the card", "click on COINS", "a game from the menu"})
        QTest::newRow(g) << QString::fromLatin1(g);
}

// While it is shown, the table's keys do nothing, and the gesture that puts
// it away does nothing else; its switch is the menu's. After it, the keys
// are the table's again.
void TestProgram::firstRunCardHoldsTheTable()
{
    QFETCH(QString, gesture);
    QFile::remove(RecordStore().fileName());
    Program program;
    program.start();
    program.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program.window));
    QPointer<FirstRunCard> card = program.firstRunCard();
    QVERIFY(card);
    auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
    const TableCoordinator& table = program.window.coordinator();

    for (Qt::Key k : {Qt::Key_C, Qt::Key_A, Qt::Key_1, Qt::Key_B, Qt::Key_X, Qt::Key_Tab, Qt::Key_Tab})
        key(k);
    QCOMPARE(table.app().bank, 0);
    QCOMPARE(int(table.table().spotcount), 0);
    QVERIFY(card && card->isVisible());
    QVERIFY(card->isAncestorOf(QApplication::focusWidget()) || card->hasFocus());

    // The switch, by a click: the menu's tick and the stored setting follow.
    auto* keep = card->findChild<QCheckBox*>(QStringLiteral("firstRunKeepCredit"));
    QTest::mouseClick(keep, Qt::LeftButton, {}, QPoint(8, keep->height() / 2));
    QVERIFY(program.menus.mnuKeepCredit()->isChecked());
    QVERIFY(Settings().keepCredit());
    QVERIFY(card && card->isVisible());
    program.menus.mnuKeepCredit()->trigger();
    QVERIFY(!keep->isChecked());
    QVERIFY(!Settings().keepCredit());
    card->setFocus();

    if (gesture == "Esc")
        key(Qt::Key_Escape);
    else if (gesture == "Enter")
        key(Qt::Key_Return);
    else if (gesture == "Space")
        key(Qt::Key_Space);
    else if (gesture == "click on the card")
        QTest::mouseClick(card->findChild<QLabel*>(QStringLiteral("firstRunStep2")), Qt::LeftButton);
    else if (gesture == "click on COINS")
        QTest::mouseClick(program.window.findChild<QWidget*>(QStringLiteral("coinsin")), Qt::LeftButton);
    else
        program.table.startAutoPlay(AutoPlayOrder{.games = 5, .winAtLeast = {}, .creditBelow = {}});
    QVERIFY(!card || !card->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!card);
    QCOMPARE(Settings().value(SettingId::FirstRunSeen), 1);
    QCOMPARE(table.app().bank, 0);
    if (table.autoPlaying())
        program.table.stopAutoPlay();

    key(Qt::Key_C);
    QCOMPARE(table.app().bank, 5);
}


// Reduced motion follows the desktop, asked once the first frame is shown and
// heard whenever it changes, until the player chooses in the menu; that
// choice, and the volume, come back at the next start.
void TestProgram::motionFollowsTheDesktopUntilChosen()
{
    QFile::remove(RecordStore().fileName());
    FakeSound sound;
    FakeMessages messages;
    ScriptedRandom random;
    FakeClock clock;
    FakeLinkOpener links;
    RecordStore store;
    Settings settings;
    HistoryStore history;
    FakeDesktop desktop;
    desktop.said = {.reducedMotion = true, .highContrast = true};
    {
        Program program({sound, messages, random, random, clock, links, store, settings, history, {}, &desktop});
        program.start();
        QVERIFY(!desktop.asked);
        QVERIFY(!program.window.reducedMotion());
        program.firstFrameShown();
        QVERIFY(desktop.asked);
        QVERIFY(program.window.reducedMotion());
        QVERIFY(program.menus.mnuReducedMotion()->isChecked());
        QVERIFY(program.highContrast());
        QVERIFY(program.window.highContrast());
        QVERIFY(program.menus.mnuHighContrast()->isChecked());
        desktop.say({.reducedMotion = false});
        QVERIFY(!program.window.reducedMotion());
        QVERIFY(!program.menus.mnuReducedMotion()->isChecked());
        // high contrast follows the desktop there and back, until chosen
        QVERIFY(!program.window.highContrast());
        QVERIFY(!program.menus.mnuHighContrast()->isChecked());
        program.menus.mnuHighContrast()->trigger();
        QVERIFY(program.window.highContrast());
        desktop.say({.reducedMotion = false, .highContrast = false});
        QVERIFY(program.window.highContrast());

        program.menus.mnuReducedMotion()->trigger();
        QVERIFY(program.window.reducedMotion());
        desktop.say({.reducedMotion = false});
        QVERIFY(program.window.reducedMotion());

        QAction* half = program.window.findChild<QAction*>(QStringLiteral("mnuVolume50"));
        QVERIFY(half);
        half->trigger();
        QCOMPARE(sound.volume, 50);
        QVERIFY(half->isChecked());
    }
    QFile f(RecordStore().fileName());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("[settings]\nvolume=50\nmotion=reduced\ncontrast=high\n"));
    sound.volume = 100;
    desktop.asked = false;
    Program again({sound, messages, random, random, clock, links, store, settings, history, {}, &desktop});
    again.start();
    QVERIFY(again.window.reducedMotion());
    // before the first frame, so that it shows in it
    QVERIFY(again.window.highContrast());
    QCOMPARE(sound.volume, 50);
    QCOMPARE(again.menus.choice("mnuVolume"), 50);
    QVERIFY(messages.shown.empty());
}

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
