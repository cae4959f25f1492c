// The sitting as the player meets it: the strip below the table, the box a
// reality check brings up in a run of auto-play, the box a limit brings up,
// and the Game menu's two dialogs.

#include "players/limits.h"
#include "presentation/accessible.h"
#include "presentation/sitting.h"
#include "presentation/twips.h"
#include "presentation/zandore.h"
#include "presentation/savereport.h"
#include "shell/menus.h"
#include "shell/sittingwindows.h"
#include "tests/fakes/fakelinks.h"
#include "tests/presentation/tablefixture.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace zandore;
using namespace zandore::test;

namespace {

// Plays a sitting in a real window over a clock the tests move by hand, so minutes of play pass
// without waiting. Each test builds a Fixture of its own, with the settings file's text as its
// argument, then plays games or opens a menu dialog and compares what the player reads with the
// records collected in ended. That list fills from gameEnded, apart from the sitting's own count,
// so captions and boxes are checked against a second reckoning. The settings live in a temporary
// folder that goes with the fixture.
struct Fixture : Table {
    QTemporaryDir dir;
    // Takes its path from dir, so dir has to be declared first.
    Settings settings{dir.path() + QStringLiteral("/Zandor.ini")};
    FakeLinkOpener links;
    Menus menus{w, table, messages, links};
    SaveReporter saves{messages};
    // Pointers, because both are built only after the constructor has written the settings file.
    // windows holds on to the sitting, so it is declared after it and destroyed before it.
    std::unique_ptr<Sitting> sitting;
    std::unique_ptr<SittingWindows> windows;
    std::vector<GameRecord> ended;

    explicit Fixture(const QByteArray& file = {})
    {
        // Without text no file is written, and the test starts on the defaults. The QFile closes
        // at the end of this block, so the bytes are on disk before the sitting is built.
        if (!file.isEmpty()) {
            QFile f(settings.fileName());
            if (f.open(QIODevice::WriteOnly))
                f.write(file);
        }
        sitting = std::make_unique<Sitting>(table, clock, settings);
        windows = std::make_unique<SittingWindows>(w, menus, table, *sitting, settings, messages, saves);
        // The interval comes from the file and is handed over before the sitting starts, so it
        // counts from the first minute.
        sitting->setRealityCheck(settings.realityCheck());
        sitting->start();
        QObject::connect(&table, &TableCoordinator::gameEnded, [this](const GameRecord& r) { ended.push_back(r); });
        edit([](AppState& a) { a.reelspeed = 60; });
        coins(100);
        mark({7, 17, 27});
    }
    // Plays the run on until it ends, or a box holds it.
    void runAutoPlay()
    {
        // Balls still running keep the loop going after auto-play has ended, so the last game is
        // finished and recorded. A run already held returns at once. The cap, 1,000,000 passes of
        // 50 ms or nearly 14 hours on this clock, only keeps a stuck run from hanging the test;
        // the callers check how the run really ended.
        for (int ticks = 0; (table.autoPlaying() || w.balls().running()) && !table.autoHeld() && ticks < 1'000'000; ++ticks) {
            clock.advanceMs(50);
            if (w.balls().running())
                w.balls().animator()->advance();
            table.autoTick();
        }
    }
    // Won less wagered over the recorded games: below zero when the player has lost. Games of 10
    // wagered with 0 and 15 won give -10 + 5 = -5.
    int64_t net() const
    {
        int64_t n = 0;
        for (const GameRecord& g : ended)
            n += g.won - g.wagered();
        return n;
    }
};

} // namespace

class TestSittingWindows : public QObject {
    Q_OBJECT
private slots:
    void stripBelowTheTable();
    void realityCheckBoxHoldsARun_data();
    void realityCheckBoxHoldsARun();
    void limitClosesPlay();
    void realityCheckDialog();
    void limitsDialog();
};

void TestSittingWindows::stripBelowTheTable()
{
    Fixture f;
    QWidget* client = f.get(QStringLiteral("client"));
    QWidget* strip = f.get(QStringLiteral("sittingStrip"));
    QVERIFY(client && strip);
    // The table stays where it was; the strip lies whole below it, and the
    // window has grown to hold both.
    QCOMPARE(client->mapTo(&f.w, QPoint(0, 0)).y(), f.w.centralWidget()->y());
    // Both corners are taken in window coordinates: the strip's top left must be the table's
    // bottom left, with no gap or overlap.
    QCOMPARE(strip->mapTo(&f.w, QPoint(0, 0)), client->mapTo(&f.w, QPoint(0, client->height())));
    QCOMPARE(strip->width(), client->width());
    QCOMPARE(f.w.height(), f.w.centralWidget()->y() + client->height() + strip->height());

    Panel3D* figures = f.w.sittingPanel();
    // geometry() is relative to a widget's parent and rect() to the widget itself, so this
    // comparison counts on both panels being direct children of the strip.
    QVERIFY(strip->rect().contains(figures->geometry()) && strip->rect().contains(f.w.lastGamePanel()->geometry()));
    QCOMPARE(figures->caption(), QStringLiteral("Sitting 0:00   0 games   wagered 0   won 0   net 0"));

    // Games until one pays back less than it cost.
    for (int i = 0; i < 40 && !(f.ended.size() && f.ended.back().won < f.ended.back().wagered()); ++i)
        QVERIFY(playToEnd(f.w, f.clock, 3));
    // The loop above plays at least one game, as an empty list does not stop it. The reference
    // stays good because no further game is played in this test.
    const GameRecord& last = f.ended.back();
    // Forty games may pass without a loss; this tells that apart from a wrong caption. A loss is
    // wanted so that the panel has a net below zero to show.
    QVERIFY(last.won < last.wagered());
    QCOMPARE(figures->caption(), f.sitting->text());
    // The net of all the games so far, where the other panel has the last game's alone.
    QVERIFY(figures->caption().endsWith(QStringLiteral("net ") + sittingNumber(f.net())));
    QCOMPARE(f.w.lastGamePanel()->caption(), QStringLiteral("last game: won %1 for %2, net %3")
                                                 .arg(last.won)
                                                 .arg(last.wagered())
                                                 .arg(sittingNumber(last.won - last.wagered())));

    // A screen reader finds a label named Sitting holding the figures.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(figures);
    QVERIFY(a);
    QCOMPARE(a->role(), QAccessible::StaticText);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Sitting"));
    QCOMPARE(a->text(QAccessible::Value), f.sitting->text());

    // The clock moves on without a game.
    f.clock.advanceMs(61 * 60'000);
    // 61 minutes read as 1:01. The test calls tick() itself after moving the clock.
    f.sitting->tick();
    QVERIFY2(figures->caption().startsWith(QStringLiteral("Sitting 1:01 ")), qPrintable(figures->caption()));
}

void TestSittingWindows::realityCheckBoxHoldsARun_data()
{
    // The answers are the object names of the box's buttons, by which the test finds the one to
    // click.
    QTest::addColumn<QString>("answer");
    QTest::newRow("keep playing") << QStringLiteral("keepPlaying");
    QTest::newRow("stop playing") << QStringLiteral("stopPlaying");
}

void TestSittingWindows::realityCheckBoxHoldsARun()
{
    QFETCH(QString, answer);
    Fixture f("[settings]\nrealitycheck=1\n");
    QCOMPARE(f.sitting->realityCheck(), 1);
    AutoPlayOrder order;
    // Enough games that the minute is up before the run is: at 50 ms a pass it takes 1200 passes.
    order.games = 100;
    f.table.startAutoPlay(order);
    f.runAutoPlay();
    // Shows that the loop stopped for the box, not because the run was over or the cap was
    // reached.
    QVERIFY(f.table.autoHeld());
    QMessageBox* box = f.windows->checkBox();
    QVERIFY(box && box->isVisible());
    QCOMPARE(box->windowTitle(), QStringLiteral("Reality Check"));
    // Between two games, and its figures are the history's.
    QVERIFY(!f.table.gameInProgress() && !f.w.balls().running());
    int64_t wagered = 0;
    for (const GameRecord& g : f.ended)
        wagered += g.wagered();
    // The first arg fills %1 and the three strings together fill %2 to %4. Won is worked back from
    // the net: 30 wagered at a net of -12 is 18 won.
    QCOMPARE(box->text(), QStringLiteral("You have played for 1 minute: %1 games, wagered %2, won %3, net %4.")
                              .arg(f.ended.size())
                              .arg(sittingNumber(wagered), sittingNumber(wagered + f.net()), sittingNumber(f.net())));

    const std::size_t games = f.ended.size();
    box->findChild<QPushButton*>(answer)->click();
    // Waits with events running until the box is gone, before the run is played on.
    QTRY_VERIFY(!f.windows->checkBox());
    f.runAutoPlay();
    if (answer == QLatin1String("keepPlaying")) {
        QVERIFY(f.ended.size() > games);
        QVERIFY(f.table.autoPlaying()); // held again a minute later
    } else {
        // The box came up between two games, so stopping there leaves no game to finish and the
        // count stays.
        QCOMPARE(f.ended.size(), games);
        QCOMPARE(f.table.autoStop(), AutoStop::Player);
        QVERIFY(f.w.playButton(10)->isVisible());
    }
}

void TestSittingWindows::limitClosesPlay()
{
    Fixture f("[limits]\nloss1=20\n");
    AutoPlayOrder order;
    order.games = 100;
    f.table.startAutoPlay(order);
    f.runAutoPlay();
    QCOMPARE(f.table.autoStop(), AutoStop::Limit);
    // Strictly more than 20 lost: a net of exactly -20 would fail here.
    QVERIFY(f.net() < -20);
    QTRY_COMPARE(f.messages.shown.size(), std::size_t(1));
    QCOMPARE(f.messages.shown.back().title, QStringLiteral("Limit Reached"));

    // PLAY is refused with the box, the table as it was and nothing kept;
    // COINS still works.
    const std::size_t games = f.ended.size();
    const int32_t bank = f.table.app().bank;
    f.click(f.w.playButton(10));
    // shown keeps earlier messages, so the refusal is the second one beside the box that ended the
    // run.
    QTRY_COMPARE(f.messages.shown.size(), std::size_t(2));
    QVERIFY(!f.table.gameInProgress() && !f.w.balls().running());
    QCOMPARE(f.ended.size(), games);
    QCOMPARE(f.table.app().bank, bank);
    f.click(QStringLiteral("coinsin"));
    QCOMPARE(f.table.app().bank, bank + 5);
    // The menu refuses auto-play too, and leaves every window open to the player.
    QCOMPARE(f.table.availability(), Availability::LimitReached);
    QVERIFY(!f.menus.mnuAutoPlay()->isEnabled());
    for (QAction* a : {f.menus.mnuabout(), f.menus.mnudetails(), f.menus.mnuLimits(), f.menus.mnuRealityCheck()})
        QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
}

void TestSittingWindows::realityCheckDialog()
{
    Fixture f("[settings]\nrealitycheck=1\n");
    QVERIFY(f.menus.mnuGame()->actions().contains(f.menus.mnuRealityCheck()));
    QCOMPARE(f.menus.mnuRealityCheck()->text(), QStringLiteral("&Reality Check..."));
    // trigger() returns with the dialog still open, which lets the test work its controls from
    // here.
    f.menus.mnuRealityCheck()->trigger();
    RealityCheckDialog* d = f.windows->realityCheckDialog();
    QVERIFY(d);
    // The offered choices, and the file's own number beside them, chosen.
    for (int m : {0, 15, 30, 60, 1})
        QVERIFY2(d->choice(m), qPrintable(QString::number(m)));
    QCOMPARE(d->minutes(), 1);
    d->choice(30)->setChecked(true);
    d->accept();
    QCOMPARE(f.sitting->realityCheck(), 30);
    // A second Settings on the same file, so the check does not rest on what the first object
    // holds.
    QCOMPARE(Settings(f.settings.fileName()).realityCheck(), 30);
}

void TestSittingWindows::limitsDialog()
{
    Fixture f("[limits]\nloss1=50\n");
    f.menus.mnuLimits()->trigger();
    LimitsDialog* d = f.windows->limitsDialog();
    QVERIFY(d);
    QCOMPARE(d->loss()->value(), 50);
    QCOMPARE(d->time()->value(), 0);
    // Both changes are stricter, 50 down to 30 and no time limit to 90 minutes, so they hold at
    // once and the note stays silent.
    d->loss()->setValue(30);
    d->time()->setValue(90);
    QVERIFY(!d->note()->text().contains(QStringLiteral("the next time")));
    d->accept();
    QCOMPARE(f.sitting->limits(), (SittingLimits{.loss = 30, .minutes = 90}));
    QCOMPARE(readLimits(f.settings, 1), (SittingLimits{.loss = 30, .minutes = 90}));
    QVERIFY(f.messages.shown.empty());
    // The first dialog has to be gone before the menu is used again, or the next lookup could
    // return the old one.
    QTRY_VERIFY(!f.windows->limitsDialog());

    // A raise: saved, not in force, and the window says so.
    f.menus.mnuLimits()->trigger();
    d = f.windows->limitsDialog();
    QVERIFY(d);
    // 0 is no limit, so going from 30 to 0 loosens it though the number falls. The note answers to
    // the change itself, before the dialog is accepted.
    d->loss()->setValue(0);
    QVERIFY(d->note()->text().contains(QStringLiteral("takes effect the next time the game starts")));
    d->accept();
    // The limits in force and the saved ones now differ: the sitting keeps a loss of 30 while the
    // file already has 0.
    QCOMPARE(f.sitting->limits(), (SittingLimits{.loss = 30, .minutes = 90}));
    QCOMPARE(readLimits(f.settings, 1), (SittingLimits{.loss = 0, .minutes = 90}));
    QCOMPARE(f.messages.shown.size(), std::size_t(1));
    QVERIFY(f.messages.shown.back().text.contains(QStringLiteral("the next time the game starts")));
}

QTEST_MAIN(TestSittingWindows)
#include "tst_sittingwindows.moc"
