// The fairness figures: the scaled chi-squared sum and its p-value against a
// hand count and a closed form, their calibration on the game's own draw
// (p-values of fair histories spread evenly, a slightly loaded draw caught),
// and the return's 95 % range against the exact spread of many flutes.

#include "engine/drawstats.h"
#include "engine/fastrandom.h"
#include "engine/game.h"
#include "engine/odds.h"
#include "engine/seededrandom.h"
#include "tests/chisquaredtail.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>

using namespace zandore;
using zandore::test::chiSquaredTail;

namespace {

using Rows = std::array<int16_t, kRows + 1>;

// A flute's rows with `numbers` in its first places and `wildAt` (0: none)
// holding the wild ball.
Rows flute(std::vector<int> numbers, int wildAt = 0)
{
    Rows rows{};
    int next = 0;
    for (int r = 1; r <= kRows; ++r)
        rows[std::size_t(r)] = r == wildAt ? kWildBall : int16_t(numbers[std::size_t(next++)]);
    return rows;
}

std::vector<int> run(int from, int count)
{
    std::vector<int> v;
    for (int i = 0; i < count; ++i)
        v.push_back((from + i - 1) % kBoardNumbers + 1);
    return v;
}

// Played flutes drawn as the window draws them: each game from a seed of its
// own, the wild-ball count carried from game to game, no script built. With
// `favoured`, number 1 is moved into a flute's first 20 balls, in place of a
// numbered ball, often enough that it comes in that share of flutes instead
// of a fair draw's 25 %.
NumberCounts drawGames(FastRandom& seeds, int games, double favoured = 0)
{
    NumberCounts c;
    TableState t;
    SeededRandom rng([&seeds] { return seeds.next(); });
    // A fair flute's first 20 hold 20 numbered balls, 19 beside a wild ball.
    const double fair = (kMainRows - double((keptWildShare() * Fraction(kMainRows, kRows)).value())) / kBoardNumbers;
    const double move = favoured > 0 ? (favoured - fair) / (1 - fair) : 0;
    for (int g = 0; g < games; ++g) {
        rng.seedGame();
        picknums(t, rng);
        for (std::size_t f = 1; f <= kFlutes; ++f) {
            Rows rows{};
            std::copy(t.drawn[f].begin(), t.drawn[f].begin() + kRows + 1, rows.begin());
            const auto first = rows.begin() + 1;
            const auto last = rows.begin() + kMainRows + 1;
            if (move > 0 && std::find(first, last, 1) == last && seeds.fraction() < move) {
                int r = 0;
                do
                    r = seeds.upTo(kMainRows);
                while (rows[std::size_t(r)] == kWildBall);
                rows[std::size_t(r)] = 1;
            }
            c.addFlute(rows);
        }
    }
    return c;
}

} // namespace

Q_DECLARE_METATYPE(std::vector<Rows>)
Q_DECLARE_METATYPE(std::vector<int>)

class TestDrawStats : public QObject {
    Q_OBJECT
private slots:
    void countsTheMainDrawOfAFlute();
    void upperTailMatchesClosedForms_data();
    void upperTailMatchesClosedForms();
    void chiSquaredByHand_data();
    void chiSquaredByHand();
    void fairHistoriesSpreadEvenly();
    void aLoadedNumberIsCaught();
    void returnRangeHoldsNinetyFivePerCent_data();
    void returnRangeHoldsNinetyFivePerCent();
};

// Only rows 1 to 20 count; the wild ball is no number but is counted apart,
// and then the flute adds 19 numbered balls.
void TestDrawStats::countsTheMainDrawOfAFlute()
{
    NumberCounts c;
    c.addFlute(flute(run(1, 23)));         // 1..20 counted, 21..23 extra balls
    c.addFlute(flute(run(11, 22), 7));     // wild at row 7: 11..29 counted
    c.addFlute(flute(run(41, 22), 21));    // wild among the extra balls
    QCOMPARE(c.flutes, int64_t(3));
    QCOMPARE(c.numbered, int64_t(20 + 19 + 20));
    QCOMPARE(c.wild, int64_t(1));
    QCOMPARE(c.drawn[1], int64_t(1));
    QCOMPARE(c.drawn[15], int64_t(2));
    QCOMPARE(c.drawn[20], int64_t(2));
    QCOMPARE(c.drawn[21], int64_t(1));
    QCOMPARE(c.drawn[29], int64_t(1));
    QCOMPARE(c.drawn[30], int64_t(0));
    QCOMPARE(c.drawn[60], int64_t(1));
    QCOMPARE(c.drawn[61], int64_t(0));
    QCOMPARE(c.expected(), 59.0 / 80);
    QCOMPARE(c.hot(3), (std::vector<int>{11, 12, 13}));
    // The least drawn, none of them among the hot ones.
    QCOMPARE(c.cold(2), (std::vector<int>{30, 31}));
}

// Both sides of where the series gives way to the continued fraction (x / 2
// against df / 2 + 1), against closed forms: odd df through erfc, and
// df = 2, whose tail is exp(-x / 2).
void TestDrawStats::upperTailMatchesClosedForms_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("df");
    QTest::addColumn<double>("p");
    for (double x : {0.5, 40.0, 60.0, 80.0, 81.5, 100.0, 150.0, 400.0})
        QTest::addRow("df 79, x %g", x) << x << 79 << chiSquaredTail(x, 79);
    QTest::newRow("df 1 at 5 %") << 3.841458820694124 << 1 << 0.05;
    QTest::newRow("df 3") << 7.5 << 3 << chiSquaredTail(7.5, 3);
    for (double x : {0.01, 4.0, 30.0, 700.0})
        QTest::addRow("df 2, x %g", x) << x << 2 << std::exp(-x / 2);
    QTest::newRow("nothing to find") << 0.0 << 79 << 1.0;
}

void TestDrawStats::upperTailMatchesClosedForms()
{
    QFETCH(double, x);
    QFETCH(int, df);
    QFETCH(double, p);
    const double got = zandore::chiSquaredUpperTail(x, df);
    QVERIFY2(std::abs(got - p) <= 1e-10 * p, qPrintable(QStringLiteral("%1 against %2").arg(got, 0, 'g', 17).arg(p, 0, 'g', 17)));
}

// Hand-made tables. X^2 = 79 / (80 - k) * sum (O - E)^2 / E with k = M / F.
void TestDrawStats::chiSquaredByHand_data()
{
    QTest::addColumn<std::vector<Rows>>("flutes");
    QTest::addColumn<double>("chi2");

    // Four flutes, M = 80, E = 1, k = 20: 1..20 twice, 21..60 once, 61..80
    // never. The sum is 20 * 1 + 40 * 0 + 20 * 1 = 40.
    QTest::newRow("uneven") << std::vector<Rows>{flute(run(1, 23)), flute(run(1, 23)), flute(run(21, 23)),
                                                 flute(run(41, 23))}
                            << 79.0 / 60 * 40;
    // Every number once in four flutes: nothing to find.
    QTest::newRow("even") << std::vector<Rows>{flute(run(1, 23)), flute(run(21, 23)), flute(run(41, 23)),
                                               flute(run(61, 23))}
                          << 0.0;
    // Numbers 1..20 in all 40 flutes: E = 10, each drawn one 40 and the rest
    // 0, so the sum is 20 * 30^2 / 10 + 60 * 10 = 2400.
    QTest::newRow("one set") << std::vector<Rows>(40, flute(run(1, 23))) << 79.0 / 60 * 2400;
    // A wild ball makes k = (20 + 19) / 2: the scale is 79 / 60.5. Numbers
    // 1..20 and 21..39 once, E = 39 / 80: 39 * (1 - E)^2 / E + 41 * E.
    QTest::newRow("wild") << std::vector<Rows>{flute(run(1, 23)), flute(run(21, 22), 5)}
                          << 79.0 / 60.5 * (39 * (1 - 39.0 / 80) * (1 - 39.0 / 80) / (39.0 / 80) + 41 * 39.0 / 80);
}

void TestDrawStats::chiSquaredByHand()
{
    QFETCH(std::vector<Rows>, flutes);
    QFETCH(double, chi2);
    NumberCounts c;
    for (const Rows& f : flutes)
        c.addFlute(f);
    const auto t = fairnessTest(c);
    QVERIFY(t);
    QCOMPARE(t->df, 79);
    QVERIFY2(std::abs(t->chi2 - chi2) < 1e-9, qPrintable(QStringLiteral("%1 against %2").arg(t->chi2).arg(chi2)));
    const double p = chiSquaredTail(chi2, 79);
    QVERIFY2(std::abs(t->p - p) < 1e-9 * std::max(p, 1e-300) + 1e-300,
             qPrintable(QStringLiteral("p %1 against %2").arg(t->p).arg(p)));
    QVERIFY(!fairnessTest(NumberCounts{}));
}

// A thousand histories of 200 fair games of ten flutes: were the test's sum
// off in its scale (the plain Pearson sum runs about a quarter low), the
// p-values would crowd near 1 and the Kolmogorov-Smirnov distance would be
// far beyond its 1 % critical value of 1.628 / sqrt(1000).
void TestDrawStats::fairHistoriesSpreadEvenly()
{
    constexpr int kHistories = 1000;
    FastRandom seeds(20261217);
    std::vector<double> ps;
    int unusual = 0;
    for (int h = 0; h < kHistories; ++h) {
        const auto t = fairnessTest(drawGames(seeds, 200));
        QVERIFY(t);
        ps.push_back(t->p);
        unusual += t->p < kUnusualP;
    }
    std::sort(ps.begin(), ps.end());
    double d = 0;
    for (int i = 0; i < kHistories; ++i)
        d = std::max({d, double(i + 1) / kHistories - ps[std::size_t(i)], ps[std::size_t(i)] - double(i) / kHistories});
    QVERIFY2(d < 1.628 / std::sqrt(double(kHistories)), qPrintable(QStringLiteral("KS distance %1").arg(d)));
    // One in a thousand fair histories looks unusual; a handful at most.
    QVERIFY2(unusual <= 5, qPrintable(QString::number(unusual)));
}

// One number in 26.25 % of flutes instead of 25 %, over 10,000 games of ten
// flutes: about nine standard deviations, and the test says so, for every
// seed tried. The same games drawn fair pass.
void TestDrawStats::aLoadedNumberIsCaught()
{
    for (uint64_t seed : {1u, 2u, 3u}) {
        FastRandom loaded(seed);
        const NumberCounts c = drawGames(loaded, 10'000, 0.2625);
        QVERIFY(std::abs(double(c.drawn[1]) / double(c.flutes) - 0.2625) < 0.005);
        const auto t = fairnessTest(c);
        QVERIFY(t);
        QVERIFY2(t->p < kUnusualP, qPrintable(QStringLiteral("seed %1: p = %2").arg(seed).arg(t->p)));
        FastRandom fair(seed);
        QVERIFY(fairnessTest(drawGames(fair, 10'000))->p >= kUnusualP);
    }
}

// The exact distribution of what many flutes pay, by adding one flute's
// outcomes to it flute after flute: the share of players whose return falls
// within the range is close to 95 %. Mixed bets weigh the big ones more, so a
// range that counted flutes instead of their bets would miss.
void TestDrawStats::returnRangeHoldsNinetyFivePerCent_data()
{
    QTest::addColumn<int>("spots");
    QTest::addColumn<std::vector<int>>("bets"); // one a flute

    QTest::newRow("3 spots, 500 flutes at 1") << 3 << std::vector<int>(500, 1);
    std::vector<int> mixed(600, 1);
    mixed.insert(mixed.end(), 60, 10);
    QTest::newRow("3 spots, 600 at 1 and 60 at 10") << 3 << mixed;
    QTest::newRow("4 spots, 800 flutes at 2") << 4 << std::vector<int>(800, 2);
}

void TestDrawStats::returnRangeHoldsNinetyFivePerCent()
{
    QFETCH(int, spots);
    QFETCH(std::vector<int>, bets);
    const SpotOdds odds = spotOdds(spots);
    std::map<int, double> pays; // coins per coin bet -> chance
    for (const FluteOutcome& o : odds.outcomes)
        pays[o.pays] += double(o.chance.value());

    SpotReturn played;
    std::vector<double> won{1.0}; // chance of each total of coins won
    for (int bet : bets) {
        played.addFlute(bet, 0);
        std::vector<double> next(won.size() + std::size_t(bet * pays.rbegin()->first), 0.0);
        for (std::size_t total = 0; total < won.size(); ++total)
            if (won[total] > 0)
                for (const auto& [pay, chance] : pays)
                    next[total + std::size_t(bet * pay)] += won[total] * chance;
        won = std::move(next);
    }
    const auto range = returnRange(spots, played);
    QVERIFY(range);
    QCOMPARE(range->expected, 100 * double(odds.rtp.value()));
    double inside = 0;
    for (std::size_t total = 0; total < won.size(); ++total) {
        const double percent = 100.0 * double(total) / double(played.wagered);
        if (percent >= range->low && percent <= range->high)
            inside += won[total];
    }
    QVERIFY2(inside > 0.935 && inside < 0.965,
             qPrintable(QStringLiteral("%1 of players within %2-%3").arg(inside).arg(range->low).arg(range->high)));
    QVERIFY(!returnRange(spots, SpotReturn{}));
    QVERIFY(!returnRange(2, played));
}

QTEST_APPLESS_MAIN(TestDrawStats)
#include "tst_drawstats.moc"
