#include "engine/game.h"
#include "engine/odds.h"
#include "tests/fakes/fakes.h"

#include <QTest>
#include <cmath>

using namespace zandore;

namespace {

using Whole = Fraction::Whole;

Whole choose(int n, int k)
{
    Whole c = 1;
    for (int i = 0; i < k; ++i)
        c = c * Whole(n - i) / Whole(i + 1);
    return k < 0 || k > n ? 0 : c;
}

// Where the three spots fall among the 80 numbers, seen from the spots'
// side: `hits` of them among the `drawn` numbered balls of the main draw.
Fraction threeSpots(int drawn, int hits)
{
    return Fraction(choose(drawn, hits) * choose(kBoardNumbers - drawn, 3 - hits), choose(kBoardNumbers, 3));
}

Fraction whole(Whole n) { return Fraction(n, 1); }

QString show(const Fraction& f) { return QString::fromStdString(f.text()); }

const FluteOutcome* find(const SpotOdds& odds, int mainHits, bool wildMain, int hits, bool wild)
{
    for (const FluteOutcome& o : odds.outcomes)
        if (o.mainHits == mainHits && o.wildMain == wildMain && o.hits == hits && o.wild == wild)
            return &o;
    return nullptr;
}

} // namespace

class TestOdds : public QObject {
    Q_OBJECT
private slots:
    void threeSpotsByHand();
    void fiveSpotsExtraBallsByHand();
    void everyCountAddsUp_data();
    void everyCountAddsUp();
    void keptWildFollowsTheRule();
    void outcomesPayAsTheGame_data();
    void outcomesPayAsTheGame();
    void noOddsOutsideThreeToTen();
};

// Three spots pay only at the end of the main draw, so everything follows
// from where the spots fall among the 20 (or, beside a wild ball, 19)
// numbered balls: a plain hypergeometric sum, weighted by where the wild ball
// lies (none 464/487, main draw 20/487, extra balls 3/487).
void TestOdds::threeSpotsByHand()
{
    const SpotOdds odds = spotOdds(3);
    const Fraction plain(467, 487); // no wild ball in the main draw
    const Fraction wild(20, 487);

    for (int h = 0; h <= 4; ++h) {
        Fraction expected;
        if (h <= 3)
            expected += plain * threeSpots(20, h);
        if (h >= 1)
            expected += wild * threeSpots(19, h - 1);
        QVERIFY2(odds.byHits[std::size_t(h)] == expected, qPrintable(QString::number(h)));
    }

    // 2 hits pay 3, 3 hits 15, doubled by the wild; all three and the wild
    // ball are paid as the full catch, doubled.
    const Fraction rtp = plain * (whole(3) * threeSpots(20, 2) + whole(15) * threeSpots(20, 3))
        + wild * (whole(6) * threeSpots(19, 1) + whole(30) * threeSpots(19, 2) + whole(30) * threeSpots(19, 3));
    QCOMPARE(show(odds.rtp), show(rtp));
    QCOMPARE(odds.extraBalls, Fraction());
    QVERIFY(std::abs(double(odds.rtp.value()) - 0.873977) < 1e-6);
}

// Four of five spots in a main draw without the wild ball win the extra
// balls; the fifth spot is one of the 60 numbers left.
void TestOdds::fiveSpotsExtraBallsByHand()
{
    const SpotOdds odds = spotOdds(5);
    const Fraction four(choose(5, 4) * choose(75, 16), choose(80, 20));

    // Three numbered extra balls, none of them the fifth spot.
    const FluteOutcome* missed = find(odds, 4, false, 4, false);
    QVERIFY(missed);
    QCOMPARE(show(missed->chance), show(Fraction(464, 487) * four * Fraction(57, 60)));
    QCOMPARE(missed->pays, 18);

    // The wild ball and two numbers that miss the fifth spot: the wild ball
    // makes five hits and doubles the top prize.
    const FluteOutcome* wild = find(odds, 4, false, 5, true);
    QVERIFY(wild);
    QCOMPARE(show(wild->chance), show(Fraction(3, 487) * four * Fraction(58, 60)));
    QCOMPARE(wild->pays, 200);
}

void TestOdds::everyCountAddsUp_data()
{
    QTest::addColumn<int>("spots");
    for (int s = kMinSpots; s <= kMaxSpots; ++s)
        QTest::addRow("%d spots", s) << s;
}

// Exactly 1, not nearly: the outcomes must cover every draw once.
void TestOdds::everyCountAddsUp()
{
    QFETCH(int, spots);
    const SpotOdds odds = spotOdds(spots);
    QCOMPARE(odds.spots, spots);
    Fraction outcomes, byHits, byPrize, paid;
    for (const FluteOutcome& o : odds.outcomes) {
        QVERIFY(o.chance.num() != 0);
        QVERIFY(o.hits <= spots + (o.wild ? 1 : 0));
        QVERIFY(o.hits >= o.mainHits);
        QVERIFY(o.extraBalls || o.hits == o.mainHits);
        outcomes += o.chance;
        paid += o.chance * whole(Whole(o.pays));
    }
    for (const Fraction& f : odds.byHits)
        byHits += f;
    for (const Fraction& f : odds.byPrize)
        byPrize += f;
    QCOMPARE(show(outcomes), QStringLiteral("1/1"));
    QCOMPARE(show(byHits), QStringLiteral("1/1"));
    QCOMPARE(show(byPrize), QStringLiteral("1/1"));
    QCOMPARE(show(paid), show(odds.rtp));
    QCOMPARE(odds.extraBalls.num() != 0, spots >= 5);
    // The house keeps something, and not half.
    QVERIFY(odds.rtp.value() > 0.8L && odds.rtp.value() < 0.9L);
    QVERIFY(odds.sd() > 1);
}

// The rule that keeps every eighth wild ball, three ways: the figure, the
// counter's chain followed to its long run, and the draw itself.
void TestOdds::keptWildFollowsTheRule()
{
    QCOMPARE(keptWildShare(), Fraction(23, 487));
    QCOMPARE(spotOdds(7).wildKept, Fraction(23, 487));
    QCOMPARE(spotOdds(7).wildMain, Fraction(20, 487));

    // The counter at the start of a flute: from c, c + j after j wild
    // attempts redrawn and a plain one; back to 0 when the eighth stands.
    const double p = 23.0 / 81.0;
    std::array<double, 8> at{1};
    double kept = 0;
    for (int round = 0; round < 2000; ++round) {
        std::array<double, 8> next{};
        kept = 0;
        for (int c = 0; c < 8; ++c) {
            double run = at[std::size_t(c)];
            for (int j = c; j < 8; ++j) {
                next[std::size_t(j)] += run * (1 - p);
                run *= p;
            }
            next[0] += run;
            kept += run;
        }
        at = next;
    }
    QVERIFY2(std::abs(kept - 23.0 / 487.0) < 1e-12, qPrintable(QString::number(kept, 'g', 15)));

    // The draw: every flute of 20,000 games, played or not.
    test::ScriptedRandom rng({}, 11);
    TableState t;
    long long keptdraws = 0;
    const int games = 20000;
    for (int g = 0; g < games; ++g) {
        picknums(t, rng);
        for (std::size_t f = 1; f <= kFlutes; ++f)
            for (std::size_t r = 1; r <= kRows; ++r)
                keptdraws += t.drawn[f][r] == kWildBall;
    }
    const double n = double(games) * kFlutes;
    const double q = 23.0 / 487.0;
    const double z = (double(keptdraws) / n - q) / std::sqrt(q * (1 - q) / n);
    QVERIFY2(std::abs(z) < 4, qPrintable(QString::number(z)));
}

void TestOdds::outcomesPayAsTheGame_data()
{
    QTest::addColumn<int>("spots");
    QTest::addColumn<int>("mainHits");
    QTest::addColumn<bool>("wildMain");
    QTest::addColumn<int>("hits");
    QTest::addColumn<bool>("wild");
    QTest::addColumn<bool>("extraBalls");
    QTest::addColumn<int>("pays");
    QTest::newRow("3 spots, the line") << 3 << 2 << false << 2 << false << false << 3;
    QTest::newRow("3 spots, every spot and the wild ball") << 3 << 4 << true << 4 << true << false << 30;
    QTest::newRow("4 spots, wild ball on the line") << 4 << 3 << true << 3 << true << false << 16;
    QTest::newRow("5 spots, four and the wild ball: top prize undoubled") << 5 << 5 << true << 5 << true << false << 100;
    QTest::newRow("5 spots, extra balls bring nothing") << 5 << 4 << false << 4 << false << true << 18;
    QTest::newRow("5 spots, the wild ball among the extra balls") << 5 << 4 << false << 5 << true << true << 200;
    QTest::newRow("6 spots, no win under the line") << 6 << 3 << false << 3 << false << false << 0;
    QTest::newRow("7 spots, one more hit from the extra balls") << 7 << 5 << false << 6 << false << true << 75;
    QTest::newRow("7 spots, a main-draw wild doubles the extra-ball prize") << 7 << 5 << true << 5 << true << true << 40;
    QTest::newRow("9 spots, every spot and the wild after the extra balls") << 9 << 7 << true << 10 << true << true << 10000;
    QTest::newRow("10 spots, full catch through the extra balls") << 10 << 7 << false << 10 << false << true << 10000;
    QTest::newRow("10 spots, full catch with the wild ball among the extra balls") << 10 << 7 << false << 10 << true << true << 20000;
}

void TestOdds::outcomesPayAsTheGame()
{
    QFETCH(int, spots);
    QFETCH(int, mainHits);
    QFETCH(bool, wildMain);
    QFETCH(int, hits);
    QFETCH(bool, wild);
    QFETCH(bool, extraBalls);
    QFETCH(int, pays);
    const SpotOdds odds = spotOdds(spots);
    const FluteOutcome* o = find(odds, mainHits, wildMain, hits, wild);
    QVERIFY(o);
    QCOMPARE(o->extraBalls, extraBalls);
    QCOMPARE(o->pays, pays);
    QCOMPARE(o->prizeHits, pays ? std::min(hits, spots) : 0);
}

void TestOdds::noOddsOutsideThreeToTen()
{
    for (int s : {-1, 0, 2, 11}) {
        const SpotOdds odds = spotOdds(s);
        QCOMPARE(odds.spots, 0);
        QVERIFY(odds.outcomes.empty());
    }
}

QTEST_APPLESS_MAIN(TestOdds)
#include "tst_odds.moc"
