// The program as start-up wires it: the real services, store and menus.

#include "shell/startup.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace zandore;

namespace {

OptionsWindow* openOptionsWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* o = qobject_cast<OptionsWindow*>(w); o && o->isVisible())
            return o;
    return nullptr;
}

QWidget* visibleTopLevel(const char* objectName)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(objectName) && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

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
    void optionsFromMenuDisablesMainUntilClosed();
    void soundSettingSurvivesARestart();
    void paidGamesGoIntoTheActivePlayersHistory();
    void deleteDetailsClearsThatPlayersHistory();

private:
    QTemporaryDir config_;
};

void TestProgram::secondaryWindowsBelongToMain_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("window");
    QTest::newRow("Options") << "mnudetails" << "frmzandoreoptions";
    QTest::newRow("About") << "mnuabout" << "aboutzandore";
    QTest::newRow("Payout Schedule") << "mnupay" << "paysheet";
    QTest::newRow("Auto Play") << "mnuAutoPlay" << "autoplay";
    QTest::newRow("History") << "mnuHistory" << "history";
}

// A window manager keeps a window above another only when it is a dialog that
// names that window as its transient parent; a plain window can fall behind
// the disabled main window and leave the player stuck.
void TestProgram::secondaryWindowsBelongToMain()
{
    QFETCH(QString, entry);
    QFETCH(QString, window);
    Program program;
    program.start();
    program.window.findChild<QAction*>(entry)->trigger();

    QWidget* w = visibleTopLevel(window.toLatin1().constData());
    QVERIFY2(w, qPrintable(window + QLatin1String(" did not open")));
    QCOMPARE(w->windowType(), Qt::Dialog);
    QVERIFY(w->windowHandle());
    QCOMPARE(w->windowHandle()->transientParent(), program.window.windowHandle());
    QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
    w->close();
}

void TestProgram::optionsFromMenuDisablesMainUntilClosed()
{
    Program program;
    program.start();
    program.window.mnudetails()->trigger();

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
        QVERIFY(program.window.mnuSound()->isChecked());
        AppState anna = program.window.coordinator().app();
        anna.currentplayer = "Anna";
        anna.bank = 77;
        QVERIFY(program.store.saverecord(anna));
        QFile f(program.store.fileName());
        QVERIFY(f.open(QIODevice::ReadOnly));
        players = f.readAll();

        program.window.mnuSound()->trigger();
        QVERIFY(!program.soundSwitch.isOn());
        QVERIFY(!program.window.mnuSound()->isChecked());
    }
    Program again;
    again.start();
    QVERIFY(!again.soundSwitch.isOn());
    QVERIFY(!again.window.mnuSound()->isChecked());
    QCOMPARE(again.window.coordinator().app().bank, 77);
    QFile f(again.store.fileName());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().startsWith(players)); // the setting comes after the players, which read as before

    again.window.mnuSound()->trigger();
    QVERIFY(again.soundSwitch.isOn());
    QVERIFY(Settings().sound());
}

void TestProgram::paidGamesGoIntoTheActivePlayersHistory()
{
    Program program;
    program.start();
    QVERIFY(program.history.clear(1));
    program.window.mnuHistory()->trigger();
    HistoryWindow* h = program.menus.history();
    QVERIFY(h);
    QCOMPARE(h->table()->rowCount(), 0);

    GameRecord r;
    r.time = QDateTime::currentDateTime();
    r.spots = {1, 2, 3};
    r.bet = 1;
    r.flutes = {FluteRecord{.hits = 2}};
    r.won = 3;
    r.credit = 12;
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
    program.window.mnuHistory()->trigger();
    QCOMPARE(program.menus.history()->table()->rowCount(), 1);

    program.window.mnudetails()->trigger();
    OptionsWindow* options = openOptionsWindow();
    QVERIFY(options);
    QTest::mouseClick(options->findChild<QWidget*>(QStringLiteral("Btndeletedetails")), Qt::LeftButton);
    QVERIFY(program.history.read(1).empty());
    QCOMPARE(program.history.read(2).size(), std::size_t(1));
    QCOMPARE(program.menus.history()->table()->rowCount(), 0);
    options->close();
}

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
