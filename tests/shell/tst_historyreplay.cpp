// A kept game dropped again from the History window: the same balls, nothing
// kept, and the table given back as the player left it.

#include "engine/replay.h"
#include "engine/seededrandom.h"
#include "presentation/zandore.h"
#include "shell/aboutwindow.h"
#include "shell/historywindow.h"
#include "shell/menus.h"
#include "shell/paysheet.h"
#include "shell/startup.h"
#include "tests/fakes/fakelinks.h"
#include "tests/fakes/fakes.h"
#include "tests/presentation/tablefixture.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <deque>

using namespace zandore;
using namespace zandore::test;

namespace {

// The program as start-up wires it, on fakes but for the real seeded draw,
// seeded as the test says, and the records in the test's own folder; the
// History window open and following the games.
struct Fixture {
    FakeSound sound;
    FakeMessages messages;
    ScriptedRandom picks;
    FakeClock clock;
    FakeLinkOpener links;
    std::deque<uint64_t> seeds;
    uint64_t nextSeed = 1;
    SeededRandom draws{[this] {
        if (seeds.empty())
            return nextSeed++;
        const uint64_t s = seeds.front();
        seeds.pop_front();
        return s;
    }};
    RecordStore store;
    Settings settings;
    HistoryStore histories;
    Program program{ProgramServices{sound, messages, draws, picks, clock, links, store, settings, histories}};
    TableCoordinator& table = program.table;
    Zandore& main = program.window;
    Menus& menus = program.menus;
    std::vector<GameRecord> ended;

    Fixture()
    {
        main.setExitAction([] {});
        histories.clear(1);
        program.start();
        QObject::connect(&table, &TableCoordinator::gameEnded, &table, [this](const GameRecord& g) { ended.push_back(g); });
        menus.mnuHistory()->trigger();
    }
    HistoryWindow& history() { return *menus.history(); }

    // Coins, the spots, a bet and PLAY, the extra balls clicked when they come.
    void playGame(const QList<int>& spots, int bet, int flutes, uint64_t seed)
    {
        for (int i = 0; i < 20; ++i)
            clickCentre(main.findChild<QWidget*>(QStringLiteral("coinsin")));
        clickCentre(main.findChild<QWidget*>(QStringLiteral("RUBBER")));
        for (int n : spots)
            clickCentre(main.cell(n));
        clickCentre(main.betButton(bet));
        seeds.push_back(seed);
        QVERIFY(playToEnd(main, clock, flutes));
    }

    void pressReplay(int row)
    {
        history().table()->selectRow(row);
        QVERIFY(history().replayButton()->isEnabled());
        history().replayButton()->click();
    }

    // Plays the replay on until three seconds pass with nothing to show: the
    // pause before its extra balls is one.
    void runReplay()
    {
        for (int idle = 0; idle < 60;) {
            clock.advanceMs(50);
            if (main.balls().running()) {
                main.balls().animator()->advance();
                idle = 0;
            } else {
                ++idle;
            }
            table.autoTick();
        }
    }
};

// What the table shows of a game: every ball in the ball area and the spot
// column, where it is, its number and picture, and the panels.
QStringList tableShows(Zandore& w)
{
    QStringList out;
    auto box = [&](const QString& name, PictureBox* b) {
        out << QStringLiteral("%1 %2 %3,%4 '%5' %6")
                   .arg(name)
                   .arg(b->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"))
                   .arg(b->x())
                   .arg(b->y())
                   .arg(b->drawnText())
                   .arg(b->picture().cacheKey());
    };
    for (int i = 1; i <= kDropBalls; ++i)
        box(QStringLiteral("dropball(%1)").arg(i), w.dropball(i));
    for (int k = 1; k <= kMaxSpots; ++k)
        box(QStringLiteral("ball(%1)").arg(k), w.spotBall(k));
    for (const char* name : {"winnings", "betpan", "credit"})
        out << QLatin1String(name) + QLatin1Char(' ') + w.findChild<Panel3D*>(QLatin1String(name))->caption();
    for (int i = 1; i <= 9; ++i)
        out << QStringLiteral("SSPanel%1 %2").arg(i).arg(w.payPanel(i)->caption());
    return out;
}

// A seed whose game on these spots earns extra balls, and with `wild` a wild
// ball at rest too.
uint64_t seedWithExtraBalls(const std::vector<int>& spots, int bet, int flutes, bool wild)
{
    for (uint64_t seed = 1; seed < 100000; ++seed) {
        const auto r = replayGame(ReplayOrder{.spots = spots, .bet = bet, .flutes = flutes, .seed = seed, .wildcount = 0});
        bool extra = false;
        bool wildRests = false;
        for (const FluteResult& f : r->flutes) {
            extra = extra || f.extraballs;
            wildRests = wildRests || f.wild;
        }
        if (extra && (!wild || wildRests))
            return seed;
    }
    return 0;
}

} // namespace

class TestHistoryReplay : public QObject {
    Q_OBJECT
    QTemporaryDir config_;
private slots:
    void initTestCase()
    {
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    }
    void replayDropsTheSameBalls_data();
    void replayDropsTheSameBalls();
    void endingGivesTheTableBack_data();
    void endingGivesTheTableBack();
    void refusedWhileBusy_data();
    void refusedWhileBusy();
    void seedlessGameCannotBeReplayed();
    void aRowThatCannotBeReplayedSaysWhy_data();
    void aRowThatCannotBeReplayedSaysWhy();
};

void TestHistoryReplay::replayDropsTheSameBalls_data()
{
    QTest::addColumn<QList<int>>("spots");
    QTest::addColumn<int>("bet"); // the BET button, 1..4
    QTest::addColumn<int>("flutes");
    QTest::addColumn<bool>("extra");
    QTest::addColumn<bool>("wild");
    QTest::newRow("three spots, one flute") << QList<int>{7, 33, 61} << 1 << 1 << false << false;
    QTest::newRow("ten spots, three flutes") << QList<int>{80, 1, 40, 41, 12, 13, 55, 66, 70, 9} << 2 << 3 << false << false;
    QTest::newRow("five spots, extra balls") << QList<int>{3, 14, 15, 62, 65} << 1 << 10 << true << false;
    QTest::newRow("seven spots, extra balls and a wild ball") << QList<int>{2, 4, 8, 16, 32, 64, 77} << 1 << 10 << true << true;
}

// The replay shows the game the player saw: the same balls at rest in the
// same places with the same numbers, the same prizes, and takes the extra
// balls itself; the record, the statistics and the history stay as they were.
void TestHistoryReplay::replayDropsTheSameBalls()
{
    QFETCH(QList<int>, spots);
    QFETCH(int, bet);
    QFETCH(int, flutes);
    QFETCH(bool, extra);
    QFETCH(bool, wild);
    const std::vector<int> order(spots.begin(), spots.end());
    const uint64_t seed = extra ? seedWithExtraBalls(order, kBetSizes[std::size_t(bet)], flutes, wild) : 12345;
    QVERIFY(seed != 0);

    Fixture f;
    f.playGame(spots, bet, flutes, seed);
    QCOMPARE(f.ended.size(), std::size_t(1));
    QCOMPARE(std::any_of(f.ended[0].flutes.begin(), f.ended[0].flutes.end(), [](const FluteRecord& r) { return r.extraballs; }),
             extra);
    QVERIFY(f.ended[0].replay);
    QCOMPARE(f.ended[0].replay->seed, seed);
    const QStringList played = tableShows(f.main);
    const TableState drawn = f.table.table();
    const AppState record = f.table.app();

    f.pressReplay(0);
    QVERIFY(f.table.replaying());
    QVERIFY(f.main.windowTitle().contains(QStringLiteral("REPLAY")));
    f.runReplay();
    QVERIFY(!f.main.balls().running());
    QCOMPARE(tableShows(f.main), played);
    QVERIFY(f.table.table().drawn == drawn.drawn);
    QVERIFY(f.table.table().landed == drawn.landed);
    QVERIFY(f.table.app() == record);
    QCOMPARE(f.ended.size(), std::size_t(1));
    QCOMPARE(f.history().table()->rowCount(), 1);
    QVERIFY(f.table.replaying()); // shown until the player ends it
}

void TestHistoryReplay::endingGivesTheTableBack_data()
{
    QTest::addColumn<bool>("midDrop");
    QTest::addColumn<bool>("byClick");
    QTest::newRow("Esc once it is shown") << false << false;
    QTest::newRow("Esc in the middle of the drop") << true << false;
    QTest::newRow("a click on the table") << false << true;
    QTest::newRow("a click in the middle of the drop") << true << true;
}

// An older game with other spots, bet and flutes is replayed over the last
// one; its end puts back the marked spots, the bet, the panels, the resting
// balls, the title and the table's own values, and the next game is played
// and kept as any other.
void TestHistoryReplay::endingGivesTheTableBack()
{
    QFETCH(bool, midDrop);
    QFETCH(bool, byClick);
    Fixture f;
    f.playGame({5, 6, 7, 8, 9, 10, 11, 12}, 3, 10, 99);
    f.playGame({70, 71, 72}, 1, 3, 7);
    QCOMPARE(f.ended.size(), std::size_t(2));
    const QStringList before = tableShows(f.main);
    const TableState table = f.table.table();
    const AppState record = f.table.app();
    const QString title = f.main.windowTitle();

    f.pressReplay(1);
    QVERIFY(f.table.replaying());
    QCOMPARE(f.table.table().spotcount, 8);
    if (midDrop) {
        f.clock.advanceMs(1500);
        f.main.balls().animator()->advance();
        QVERIFY(f.main.balls().running());
    } else {
        f.runReplay();
    }
    QVERIFY(tableShows(f.main) != before);

    if (byClick) {
        clickCentre(f.main.ballplay());
    } else {
        f.main.activateWindow();
        QTest::keyClick(&f.main, Qt::Key_Escape);
    }
    QVERIFY(!f.table.replaying());
    QVERIFY(!f.main.balls().running());
    QCOMPARE(tableShows(f.main), before);
    QVERIFY(f.table.table() == table);
    QVERIFY(f.table.app() == record);
    QCOMPARE(f.main.windowTitle(), title);
    for (int n = 1; n <= kBoardNumbers; ++n)
        QCOMPARE(f.main.cell(n)->picture().cacheKey(),
                 f.main.imageList1().image(n >= 70 && n <= 72 ? kBallRed : kBallWhite).cacheKey());

    // The table plays on as if nothing had happened.
    clickCentre(f.main.playButton(3));
    QVERIFY(f.table.gameInProgress());
    runAnimation(f.main, f.clock);
    QCOMPARE(f.ended.size(), std::size_t(3));
    QCOMPARE(f.ended[2].spots, (std::vector<int>{70, 71, 72}));
    QCOMPARE(f.ended[2].credit, record.bank - 3 + f.ended[2].won);
}

void TestHistoryReplay::refusedWhileBusy_data()
{
    QTest::addColumn<QString>("busy");
    QTest::newRow("a game under way") << "game";
    QTest::newRow("auto-play between games") << "auto";
    QTest::newRow("a replay") << "replay";
}

// Replay waits, as the other menu commands do, and is not remembered.
void TestHistoryReplay::refusedWhileBusy()
{
    QFETCH(QString, busy);
    Fixture f;
    f.playGame({1, 2, 3}, 1, 1, 5);
    const GameRecord kept = f.ended[0];
    if (busy == "game") {
        clickCentre(f.main.playButton(1));
        QVERIFY(f.table.gameInProgress());
    } else if (busy == "auto") {
        AutoPlayOrder run;
        run.games = 5;
        f.table.startAutoPlay(run);
        runAnimation(f.main, f.clock);
        QVERIFY(f.table.autoPlaying());
        QVERIFY(!f.table.gameInProgress());
    } else {
        f.pressReplay(0);
        QVERIFY(f.table.replaying());
    }
    const Script script = f.table.script();
    const int games = f.table.app().games;

    QCOMPARE(f.table.startReplay(kept), ReplayStart::Busy);
    f.pressReplay(0);
    QCOMPARE(f.table.replaying(), busy == "replay");
    QCOMPARE(f.table.script().size(), script.size());
    QCOMPARE(f.table.app().games, games);
    if (busy == "replay")
        return;
    QVERIFY(!f.main.windowTitle().contains(QStringLiteral("REPLAY")));
    runAnimation(f.main, f.clock);
    QVERIFY(!f.table.replaying());
}

// A game kept before seeds were cannot be drawn again: its Replay is greyed
// and the coordinator refuses it all the same.
void TestHistoryReplay::seedlessGameCannotBeReplayed()
{
    Fixture f;
    GameRecord old;
    old.time = QDateTime::currentDateTime();
    old.spots = {1, 2, 3};
    old.bet = 1;
    old.flutes.assign(1, FluteRecord{.hits = 1});
    old.credit = 4;
    GameRecord seeded = old;
    seeded.replay = ReplayKey{.seed = 42, .wildcount = 0, .digest = 0};
    f.history().showGames(QStringLiteral("P"), {old, seeded});

    QVERIFY(!f.history().replayButton()->isEnabled()); // nothing selected
    f.history().table()->selectRow(0);
    QVERIFY(f.history().replayButton()->isEnabled());
    f.history().table()->selectRow(1);
    QVERIFY(!f.history().replayButton()->isEnabled());
    f.history().replayButton()->click();
    QVERIFY(!f.table.replaying());
    QCOMPARE(f.table.startReplay(old), ReplayStart::NoSeed);
    GameRecord broken = seeded;
    broken.spots = {1, 1, 2};
    QCOMPARE(f.table.startReplay(broken), ReplayStart::NotAGame);
    TableState untouched;
    untouched.betsize = 1;
    QVERIFY(f.table.table() == untouched);
}

void TestHistoryReplay::aRowThatCannotBeReplayedSaysWhy_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("says");
    QTest::newRow("kept without a seed") << "seedless" << "without the seed";
    QTest::newRow("a number twice") << "broken" << "holds no game";
    QTest::newRow("a draw other than the row's") << "edited" << "differ";
    QTest::newRow("the game as played") << "played" << "";
}

// Replay either shows the row's game or tells why not; it never shows
// another game, nor nothing without a word.
void TestHistoryReplay::aRowThatCannotBeReplayedSaysWhy()
{
    QFETCH(QString, row);
    QFETCH(QString, says);
    Fixture f;
    f.playGame({4, 5, 6, 7}, 2, 1, 77);
    GameRecord g = f.ended.at(0);
    if (row == "seedless")
        g.replay.reset();
    else if (row == "broken")
        g.spots = {1, 1, 2};
    else if (row == "edited")
        g.replay->digest ^= 1;
    f.messages.shown.clear();
    emit f.history().replayAsked(g);
    if (says.isEmpty()) {
        QVERIFY(f.table.replaying());
        QCOMPARE(f.messages.shown.size(), std::size_t(0));
        return;
    }
    QVERIFY(!f.table.replaying());
    QCOMPARE(f.messages.shown.size(), std::size_t(1));
    QVERIFY2(f.messages.shown[0].text.contains(says), qPrintable(f.messages.shown[0].text));
}

QTEST_MAIN(TestHistoryReplay)
#include "tst_historyreplay.moc"
