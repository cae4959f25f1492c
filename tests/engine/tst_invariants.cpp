// 100,000 games with random spots, bets and flutes, each checked against
// what must hold after it: the draw, the payment worked out again from the
// payout table, and the credit and statistics adding up.

#include "engine/game.h"
#include "engine/payout.h"
#include "engine/table.h"
#include "tests/fakes/fakes.h"

#include <QTest>
#include <algorithm>
#include <random>

using namespace zandore;
using namespace zandore::test;

namespace {

constexpr int kGames = 100'000;

// A flute's rows, with the wild ball that fell in the main draw left as 0.
bool isWild(int16_t n) { return n == kWildBall || n == 0; }

// What flute f pays, worked out from its rows and the table alone.
struct FluteOutcome {
    int32_t prize = 0;
    bool extra = false;
};

FluteOutcome expected(const TableState& t, int f)
{
    FluteOutcome out;
    const PayRow* row = payRow(t.spotcount);
    const int S = t.spotcount;
    const int L = row->line;
    const int32_t bet = t.betsize;
    const auto& rows = t.drawn[std::size_t(f)];
    auto hitsIn = [&](int from, int to, bool& wild) {
        int h = 0;
        for (int r = from; r <= to; ++r) {
            const int16_t n = rows[std::size_t(r)];
            if (isWild(n) && !(r > kMainRows && n == 0)) {
                wild = true;
                ++h;
            } else if (std::find(t.spots.begin() + 1, t.spots.begin() + 1 + S, n) != t.spots.begin() + 1 + S) {
                ++h;
            }
        }
        return h;
    };
    bool wild = false;
    int h = hitsIn(1, kMainRows, wild);
    if (h == S + 1 && wild)
        h = S;
    if (h == L + 1)
        out.prize = row->byhits[std::size_t(h)].value * bet * (wild ? 2 : 1);
    else if (h == S)
        out.prize = row->byhits[std::size_t(h)].value * bet * (wild && S <= 4 ? 2 : 1);
    else if (S >= 5 && h >= L + 2 && h <= S - 1)
        out.extra = true;
    if (!out.extra)
        return out;
    int after = h + hitsIn(kMainRows + 1, kRows, wild);
    if (after == S + 1 && wild)
        after = S;
    const PayCell& cell = row->byhits[std::size_t(std::min(after, kMaxSpots))];
    if (cell.kind == PayKind::E || cell.kind == PayKind::T)
        out.prize = cell.value * bet * (wild ? 2 : 1);
    return out;
}

} // namespace

class TestInvariants : public QObject {
    Q_OBJECT
private slots:
    void randomGames();
};

void TestInvariants::randomGames()
{
    std::mt19937 chance(20240611);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(chance); };
    AppState a;
    TableState t;
    ScriptedRandom rng({}, 99);
    Game g(a, t, rng);
    Script script;
    int accepted = 0;
    int extraGames = 0;
    int wilds = 0;

    for (int game = 0; game < kGames; ++game) {
        // A fresh selection now and then, as a player marks and erases.
        if (game % 7 == 0) {
            eraseSpots(t);
            const int spots = pick(1, 12) <= 1 ? pick(0, 2) : pick(kMinSpots, kMaxSpots);
            std::vector<int16_t> pool;
            for (int16_t n = 1; n <= kBoardNumbers; ++n)
                pool.push_back(n);
            std::shuffle(pool.begin(), pool.end(), chance);
            for (int k = 1; k <= spots; ++k) {
                t.spots[std::size_t(k)] = pool[std::size_t(k - 1)];
                t.marked[std::size_t(pool[std::size_t(k - 1)])] = 1;
            }
            t.spotcount = int16_t(spots);
        }
        chooseBet(t, pick(1, 4));
        const int flutes = kFlutesChoices[std::size_t(pick(0, 3))];
        for (int i = pick(0, 30); i > 0; --i)
            QCOMPARE(insertCoins(a, false), CoinInsert::Inserted);

        const AppState before = a;
        const PlayResult result = g.play(flutes, script);
        if (result != PlayResult::Started) {
            QVERIFY(result == PlayResult::TooFewSpots || result == PlayResult::NoCredit);
            QCOMPARE(result == PlayResult::TooFewSpots, t.spotcount < kMinSpots);
            QCOMPARE(a.games, before.games);
            QCOMPARE(a.wager, before.wager);
            QCOMPARE(a.bank, before.bank);
            continue;
        }
        ++accepted;
        QVERIFY(a.bank >= 0);
        QCOMPARE(a.bank, before.bank - t.totalbet);
        QCOMPARE(a.games, before.games + 1);
        QCOMPARE(a.wager, before.wager + t.totalbet);

        // The draw: 23 distinct numbers a flute, one wild ball at most.
        for (int f = 1; f <= kFlutes; ++f) {
            std::array<bool, kWildBall + 1> seen{};
            int wildHere = 0;
            for (int r = 1; r <= kRows; ++r) {
                const int16_t n = t.drawn[std::size_t(f)][std::size_t(r)];
                QVERIFY(n >= 0 && n <= kWildBall);
                if (isWild(n)) {
                    ++wildHere;
                    continue;
                }
                QVERIFY(!seen[std::size_t(n)]);
                seen[std::size_t(n)] = true;
            }
            QVERIFY(wildHere <= 1);
            wilds += wildHere;
        }

        DrawEnd end = g.endDraw();
        int32_t won = 0;
        bool anyExtra = false;
        std::array<int32_t, kFlutes + 1> prizes{};
        for (int f = 1; f <= kFlutes; ++f) {
            const FluteOutcome o = f <= t.flutesplayed ? expected(t, f) : FluteOutcome{};
            QCOMPARE(t.extraflag[std::size_t(f)] == 1, o.extra);
            anyExtra = anyExtra || o.extra;
            won += o.prize;
            prizes[std::size_t(f)] = o.prize;
        }
        QCOMPARE(end.extraballs, anyExtra);
        if (end.extraballs) {
            ++extraGames;
            QVERIFY(!end.over);
            QCOMPARE(a.bank, before.bank - t.totalbet); // nothing paid before the extra balls
            g.dropExtraBalls(script);
            g.endExtraBalls();
        }
        QCOMPARE(a.gamewin, won);
        // Each flute's own share, both payments, as the history keeps it.
        for (int f = 1; f <= kFlutes; ++f)
            QCOMPARE(t.fluteWon[std::size_t(f)], prizes[std::size_t(f)]);
        QCOMPARE(a.bank, before.bank - t.totalbet + won);
        QCOMPARE(a.total, before.total + won);
        QVERIFY(!g.inProgress());
        // Credit and statistics add up from the start.
        QCOMPARE(qint64(a.bank), qint64(a.amountinvested) - a.wager + a.total);
        QCOMPARE(a.games, accepted);
    }
    // The random choices reached every path.
    QVERIFY(accepted > kGames / 2);
    QVERIFY(extraGames > 100);
    QVERIFY(wilds > 1000);
}

QTEST_GUILESS_MAIN(TestInvariants)
#include "tst_invariants.moc"
