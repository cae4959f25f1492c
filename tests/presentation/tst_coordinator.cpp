// The table coordinator on its own, with no window: what it allows, what a
// game leaves behind, and auto-play driven by an instant stand-in for the
// window's animation.

#include "presentation/tablecoordinator.h"
#include "tests/engine/draws.h"
#include "tests/fakes/fakes.h"

#include <QSignalSpy>
#include <QTest>

using namespace zandore;
using namespace zandore::test;

namespace {

AutoPlayOrder orderOf(int games)
{
    AutoPlayOrder order;
    order.games = games;
    return order;
}

// A coordinator as start-up leaves it, with `bank` coins and spots 1..5.
struct Coordinator {
    ScriptedRandom random;
    FakeClock clock;
    TableCoordinator table{random, random, clock};
    std::vector<GameRecord> ended;

    explicit Coordinator(int32_t bank = 100)
    {
        table.load([bank](AppState& a) { a.bank = bank; });
        QObject::connect(&table, &TableCoordinator::gameEnded, [this](const GameRecord& r) { ended.push_back(r); });
        for (int n = 1; n <= 5; ++n)
            table.clickCell(n);
    }

    // Shows every drop the moment it starts, as a window whose animation
    // takes no time would; auto-play starts its games and takes its extra
    // balls itself.
    void answerAutoPlay()
    {
        QObject::connect(&table, &TableCoordinator::gameStarted, [this] { table.endDraw(); });
        QObject::connect(&table, &TableCoordinator::extraBallsDropping, [this] { table.endExtraBalls(); });
    }
    int runAutoPlay()
    {
        int ticks = 0;
        while (table.autoPlaying() && ticks < 100'000) {
            clock.advanceMs(50);
            table.autoTick();
            ++ticks;
        }
        return ticks;
    }
};

} // namespace

class TestCoordinator : public QObject {
    Q_OBJECT
private slots:
    void loadFloorsTheSpeedAndChoosesTheFirstBet();
    void aGameIsOneOwnersBusiness();
    void extraBallsEndWithTheFlutesFacts();
    void recordChangesAreAnnounced();
    void autoPlayRuns_data();
    void autoPlayRuns();
    void autoPlayStopLetsTheGameUnderWayFinish();
};

void TestCoordinator::loadFloorsTheSpeedAndChoosesTheFirstBet()
{
    ScriptedRandom random;
    FakeClock clock;
    TableCoordinator table(random, random, clock);
    table.load([](AppState& a) { a.reelspeed = -3; });
    QCOMPARE(table.app().reelspeed, int16_t(1));
    QCOMPARE(table.app().playerslot, std::string("1"));
    QCOMPARE(table.slot(), 1);
    QCOMPARE(table.table().betsize, int16_t(1));
    QCOMPARE(table.lastFlutes(), 10);
    QCOMPARE(table.nextGameCost(), 10);
}

// While a game is under way, coins, a second PLAY and auto-play are refused,
// and the cost of the next game follows the bet and the last PLAY.
void TestCoordinator::aGameIsOneOwnersBusiness()
{
    Coordinator c;
    c.table.chooseBet(3); // 5 coins a flute
    QCOMPARE(c.table.play(3), PlayResult::Started);
    QVERIFY(!c.table.script().empty());
    QVERIFY(c.table.gameInProgress() && c.table.busy());
    QCOMPARE(c.table.nextGameCost(), 15);
    QCOMPARE(c.table.app().bank, 85);
    QCOMPARE(c.table.insertCoins(), CoinInsert::Busy);
    QCOMPARE(c.table.play(1), PlayResult::Busy);
    QCOMPARE(c.table.lastFlutes(), 3);
    c.table.startAutoPlay(orderOf(5));
    QVERIFY(!c.table.autoPlaying());

    DrawEnd end = c.table.endDraw();
    if (end.extraballs) {
        QVERIFY(c.table.dropExtraBalls());
        end = c.table.endExtraBalls();
    }
    QVERIFY(end.over && !c.table.busy());
    QCOMPARE(c.ended.size(), std::size_t(1));
    const GameRecord& r = c.ended[0];
    QCOMPARE(r.spots, (std::vector<int>{1, 2, 3, 4, 5}));
    QCOMPARE(r.bet, 5);
    QCOMPARE(r.flutes.size(), std::size_t(3));
    QCOMPARE(r.won, end.gamewin);
    QCOMPARE(r.credit, c.table.app().bank);
    QCOMPARE(c.table.insertCoins(), CoinInsert::Inserted);
}

// The record of a game is made from what the game's end says of each flute:
// a wild ball from the extra balls counts, and so does one from the main draw
// that paying the extra balls has cleared.
void TestCoordinator::extraBallsEndWithTheFlutesFacts()
{
    Coordinator c(1000);
    // Flute 1 holds 1..4 after the main draw and earns the extra balls; the
    // first of them is the wild ball: five at rest, the doubled top prize.
    const std::vector<int> spots{1, 2, 3, 4, 5};
    Draw d = blanks(spots);
    d[1] = flute({{2, 1}, {5, 2}, {9, 3}, {14, 4}, {21, kWildBall}}, spots);
    queueDraw(c.random, c.table.table().wildcount, d);
    QCOMPARE(c.table.play(1), PlayResult::Started);
    const DrawEnd drawn = c.table.endDraw();
    QVERIFY(drawn.extraballs && !drawn.over);
    QVERIFY(c.ended.empty()); // not paid while the extra balls wait
    QVERIFY(c.table.dropExtraBalls());
    QVERIFY(!c.table.dropExtraBalls()); // once only
    const DrawEnd end = c.table.endExtraBalls();
    QVERIFY(end.over);
    QCOMPARE(c.ended.size(), std::size_t(1));
    QCOMPARE(c.ended[0].flutes[0], (FluteRecord{.hits = 5, .wild = true, .extraballs = true, .won = end.gamewin}));
    QCOMPARE(c.ended[0].won, end.gamewin);
    QVERIFY(end.gamewin > 0);
}

void TestCoordinator::recordChangesAreAnnounced()
{
    Coordinator c;
    QSignalSpy changed(&c.table, &TableCoordinator::recordChanged);
    AppState a = c.table.app();
    a.playerslot = std::string(1, '4');
    a.bank = 42;
    c.table.setRecord(a);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(c.table.slot(), 4);
    QCOMPARE(c.table.app().bank, 42);
}

void TestCoordinator::autoPlayRuns_data()
{
    QTest::addColumn<int>("bank");
    QTest::addColumn<int>("games");
    QTest::addColumn<int>("creditBelow");
    QTest::addColumn<AutoStop>("why");
    QTest::addColumn<int>("played");

    // Ten flutes at one coin a game: 10 coins a game.
    QTest::newRow("all games") << 1000 << 5 << 0 << AutoStop::Done << 5;
    QTest::newRow("credit short at once") << 9 << 5 << 0 << AutoStop::CreditShort << 0;
    QTest::newRow("credit below") << 25 << 5 << 20 << AutoStop::CreditBelow << -1;
}

void TestCoordinator::autoPlayRuns()
{
    QFETCH(int, bank);
    QFETCH(int, games);
    QFETCH(int, creditBelow);
    QFETCH(AutoStop, why);
    QFETCH(int, played);
    Coordinator c(bank);
    c.answerAutoPlay();
    QSignalSpy finished(&c.table, &TableCoordinator::autoFinished);
    AutoPlayOrder order = orderOf(games);
    if (creditBelow)
        order.creditBelow = creditBelow;
    c.table.startAutoPlay(order);
    c.runAutoPlay();
    QVERIFY(!c.table.autoPlaying());
    QCOMPARE(c.table.autoStop(), why);
    QCOMPARE(finished.count(), 1);
    // Every game the run counts was paid and kept, and no other.
    QCOMPARE(c.table.autoPlayed(), int(c.ended.size()));
    if (played >= 0)
        QCOMPARE(c.table.autoPlayed(), played);
    else
        QVERIFY(c.table.autoPlayed() >= 1 && c.table.app().bank < creditBelow);
}

void TestCoordinator::autoPlayStopLetsTheGameUnderWayFinish()
{
    Coordinator c(1000);
    // A window still animating the run's first game when the player stops it.
    c.table.startAutoPlay(orderOf(5));
    QVERIFY(c.table.gameInProgress());
    QSignalSpy lastGame(&c.table, &TableCoordinator::autoLastGame);
    c.table.stopAutoPlay();
    QCOMPARE(lastGame.count(), 1);
    QVERIFY(c.table.autoPlaying()); // the game under way is the run's to finish
    QVERIFY(c.table.gameInProgress());
    DrawEnd end = c.table.endDraw();
    if (end.extraballs) {
        QVERIFY(c.table.dropExtraBalls());
        end = c.table.endExtraBalls();
    }
    QVERIFY(end.over);
    QCOMPARE(c.ended.size(), std::size_t(1));
    QCOMPARE(c.table.autoStop(), AutoStop::Player);
    QCOMPARE(c.table.autoPlayed(), 1); // counted, as History shows it
    c.clock.advanceMs(5000);
    c.table.autoTick();
    QVERIFY(!c.table.gameInProgress()); // nothing more starts
}

QTEST_GUILESS_MAIN(TestCoordinator)
#include "tst_coordinator.moc"
