// Arithmetic at the ends of its range: no value wraps. Coins that would pass
// the credit's limit are refused, statistics stop at theirs, and a negative
// stored credit never grows more negative through play.

#include "engine/capped.h"
#include "engine/game.h"
#include "engine/table.h"
#include "tests/engine/draws.h"

#include <QTest>
#include <limits>

using namespace zandore;
using namespace zandore::test;

// Checks integer limits from two sides: tables of rows drive addCapped and insertCoins directly,
// and whole games run through a fixture with a rigged draw. The fixture starts from a chosen
// credit, queues a known winning draw, plays it and settles it, so a test can preset counters
// close to the int32 limits and read them afterwards. Credit and statistics behave differently at
// the top: an insert that doesn't fit the credit is turned away, while a statistic just stays at
// the maximum.
Q_DECLARE_METATYPE(CoinInsert)

namespace {

constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
constexpr int32_t kBottom = std::numeric_limits<int32_t>::min();

// Ten spots, bet 10, ten flutes; flute 1 catches all ten spots in the main
// draw, a top prize of 100000 coins.
struct TopPrize {
    explicit TopPrize(int32_t bank)
    {
        a.bank = bank;
        a.reelspeed = 60;
        t.betsize = 10;
        t.spotcount = 10;
        for (int k = 1; k <= 10; ++k) {
            t.spots[std::size_t(k)] = int16_t(k);
            t.marked[std::size_t(k)] = 1;
        }
    }
    PlayResult play()
    {
        std::vector<int> spots;
        for (int k = 1; k <= 10; ++k)
            spots.push_back(k);
        Draw d = blanks(spots);
        d[1] = flute({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}}, spots);
        // The draw must be queued before play, which takes its balls from rng.
        queueDraw(rng, t.wildcount, d);
        const PlayResult r = g.play(10, s);
        // Only an accepted game is settled; after a refusal, end keeps its initial value.
        if (r == PlayResult::Started)
            end = g.endDraw();
        return r;
    }
    AppState a;
    TableState t;
    ScriptedRandom rng;
    // Declared after a, t and rng because members are built in declaration order and the game
    // works on those three.
    Game g{a, t, rng};
    Script s;
    DrawEnd end;
};

} // namespace

class TestLimits : public QObject {
    Q_OBJECT
private slots:
    void cappedSums_data();
    void cappedSums();
    void coins_data();
    void coins();
    void statisticsStopAtTheirLimit();
    void creditStopsAtItsLimit();
    void negativeCreditNeverGrowsMoreNegative();
};

void TestLimits::cappedSums_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("add");
    QTest::addColumn<int>("sum");
    QTest::newRow("ordinary") << 5 << 7 << 12;
    QTest::newRow("reaches the top") << kTop - 5 << 5 << kTop;
    QTest::newRow("would pass the top") << kTop - 4 << 5 << kTop;
    QTest::newRow("at the top") << kTop << kTop << kTop;
    // The exact sum is one below the minimum, so it stops at the bottom.
    QTest::newRow("would pass the bottom") << kBottom + 1 << -2 << kBottom;
    // Operands of opposite sign can't overflow, so even the two extremes give their exact sum, -1.
    QTest::newRow("negative plus positive") << kBottom << kTop << -1;
}

void TestLimits::cappedSums()
{
    QFETCH(int, value);
    QFETCH(int, add);
    QFETCH(int, sum);
    QCOMPARE(addCapped(value, add), sum);
}

void TestLimits::coins_data()
{
    QTest::addColumn<int>("bank");
    QTest::addColumn<int>("invested");
    QTest::addColumn<CoinInsert>("result");
    QTest::addColumn<int>("bankAfter");
    QTest::addColumn<int>("investedAfter");
    QTest::newRow("credit at its limit") << kTop << 0 << CoinInsert::Full << kTop << 0;
    // An insert adds five coins or none: with room for four, nothing is credited and the invested
    // count stays at 0.
    QTest::newRow("four short of the limit") << kTop - 4 << 0 << CoinInsert::Full << kTop - 4 << 0;
    QTest::newRow("five short of the limit") << kTop - 5 << 0 << CoinInsert::Inserted << kTop << 5;
    // Only the credit decides whether coins are accepted. Here it goes from 0 to 5, while the
    // invested count has room for two and stops at the top.
    QTest::newRow("coins put in at their limit") << 0 << kTop - 2 << CoinInsert::Inserted << 5 << kTop;
    QTest::newRow("negative credit") << -100 << 0 << CoinInsert::Inserted << -95 << 5;
    QTest::newRow("lowest credit") << kBottom << kBottom << CoinInsert::Inserted << kBottom + 5 << kBottom + 5;
}

void TestLimits::coins()
{
    QFETCH(int, bank);
    QFETCH(int, invested);
    QFETCH(CoinInsert, result);
    QFETCH(int, bankAfter);
    QFETCH(int, investedAfter);
    AppState a;
    a.bank = bank;
    a.amountinvested = invested;
    QCOMPARE(insertCoins(a, false), result);
    QCOMPARE(a.bank, bankAfter);
    QCOMPARE(a.amountinvested, investedAfter);
}

void TestLimits::statisticsStopAtTheirLimit()
{
    TopPrize p(1000);
    // Each counter is set so that this one game would pass the limit: one more game, a stake of
    // 100 on a wager with room for 3, and a win of 100000 on a total with room for 1.
    p.a.games = kTop;
    p.a.wager = kTop - 3;
    p.a.total = kTop - 1;
    QCOMPARE(p.play(), PlayResult::Started);
    QVERIFY(p.end.over);
    QCOMPARE(p.end.gamewin, 100000);
    QCOMPARE(p.a.games, kTop);
    QCOMPARE(p.a.wager, kTop);
    QCOMPARE(p.a.total, kTop);
    // The credit is far from its limit, so it moves by the exact amounts, to 100900.
    QCOMPARE(p.a.bank, 1000 - 100 + 100000);
}

// The largest win on a credit near its limit leaves the credit at the limit.
void TestLimits::creditStopsAtItsLimit()
{
    TopPrize p(kTop - 50);
    QCOMPARE(p.play(), PlayResult::Started);
    QCOMPARE(p.end.gamewin, 100000);
    // The stake first lowers the credit to kTop - 150, then the win would carry it past the top.
    // The total below still counts the whole win, not just the part that fitted.
    QCOMPARE(p.a.bank, kTop);
    QCOMPARE(p.a.total, 100000);
}

void TestLimits::negativeCreditNeverGrowsMoreNegative()
{
    TopPrize p(-50);
    QCOMPARE(p.play(), PlayResult::NoCredit);
    QCOMPARE(p.a.bank, -50);
    QCOMPARE(p.a.games, 0);
    QCOMPARE(p.a.wager, 0);
    p.t.betsize = 0; // even a game that costs nothing is refused to a debt
    // Calls the game directly, so no second draw is queued for a game that is refused.
    QCOMPARE(p.g.play(10, p.s), PlayResult::NoCredit);
    QCOMPARE(p.a.bank, -50);
}

QTEST_GUILESS_MAIN(TestLimits)
#include "tst_limits.moc"
