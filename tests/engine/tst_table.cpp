// Coins, the bet and the marking of spots.

#include "engine/table.h"
#include "tests/fakes/fakes.h"

#include <QTest>
#include <set>

using namespace zandore;
using zandore::test::ScriptedRandom;

Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// Spots are stored from index 1, so the copy skips index 0 and ends after spotcount entries,
// leaving out whatever the later places still hold.
std::vector<int> spotlist(const TableState& t)
{
    return {t.spots.begin() + 1, t.spots.begin() + 1 + t.spotcount};
}

// marked(n) is 1 exactly for the spots 1..spotcount.
bool consistent(const TableState& t)
{
    // The set catches a spot listed twice as well as one out of range. The second loop then checks
    // both directions: no spot without its mark, and no mark without its spot.
    std::set<int> s;
    for (int k = 1; k <= t.spotcount; ++k) {
        const int n = t.spots[std::size_t(k)];
        if (n < 1 || n > kBoardNumbers || !s.insert(n).second)
            return false;
    }
    for (int n = 1; n <= kBoardNumbers; ++n)
        if ((t.marked[std::size_t(n)] == 1) != (s.count(n) == 1))
            return false;
    return true;
}

// The caller must have put credit in the bank first. A failed QCOMPARE leaves only this helper, so
// the test that called it carries on with fewer marks.
void mark(TableState& t, const AppState& a, const std::vector<int>& numbers)
{
    for (int n : numbers)
        QCOMPARE(clickCell(a, t, n), CellClick::Marked);
}

} // namespace

class TestTable : public QObject {
    Q_OBJECT
private slots:
    void coins();
    void bet();
    void unmark_data();
    void unmark();
    void refusedClicks();
    void autoSelect_data();
    void autoSelect();
    void autoselectOrderOfDraw();
    void erase();
};

void TestTable::coins()
{
    AppState a;
    a.bank = 3;
    QCOMPARE(insertCoins(a, false), CoinInsert::Inserted);
    QCOMPARE(a.bank, 8);
    QCOMPARE(a.amountinvested, 5);
    QCOMPARE(insertCoins(a, true), CoinInsert::Busy);
    QCOMPARE(a.bank, 8);
    QCOMPARE(a.amountinvested, 5);
}

// The total is the bet times the flutes played, 10 x 5 = 50 after button 4, and stays 0 while no
// flutes are set. Buttons 0 and 5 lie outside the range and change nothing.
void TestTable::bet()
{
    TableState t;
    chooseBet(t, 2);
    QCOMPARE(int(t.betsize), 2);
    QCOMPARE(int(t.totalbet), 0); // no game tried yet
    t.flutesplayed = 5;
    chooseBet(t, 4);
    QCOMPARE(int(t.betsize), 10);
    QCOMPARE(int(t.totalbet), 50);
    chooseBet(t, 0);
    chooseBet(t, 5);
    QCOMPARE(int(t.betsize), 10);
    QCOMPARE(int(t.totalbet), 50);
}

// The remaining spots must keep the order in which they were marked, wherever the gap was.
void TestTable::unmark_data()
{
    QTest::addColumn<std::vector<int>>("marks");
    QTest::addColumn<int>("unmark");
    QTest::addColumn<std::vector<int>>("left");

    QTest::newRow("first of three") << std::vector{5, 17, 23} << 5 << std::vector{17, 23};
    QTest::newRow("first of two") << std::vector{12, 3} << 12 << std::vector{3};
    QTest::newRow("middle") << std::vector{40, 2, 80, 9} << 2 << std::vector{40, 80, 9};
    QTest::newRow("last of ten") << std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 10
                                 << std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("only one") << std::vector{33} << 33 << std::vector<int>{};
}

void TestTable::unmark()
{
    QFETCH(std::vector<int>, marks);
    QFETCH(int, unmark);
    QFETCH(std::vector<int>, left);

    AppState a;
    a.bank = 1;
    TableState t;
    mark(t, a, marks);
    QCOMPARE(clickCell(a, t, unmark), CellClick::Unmarked);
    QCOMPARE(spotlist(t), left);
    QVERIFY(consistent(t));
    // The place freed at the end keeps what it held after the removal.
    QCOMPARE(int(t.spots[marks.size()]), marks.back() == unmark ? 0 : marks.back());
}

void TestTable::refusedClicks()
{
    AppState a;
    a.bank = 5;
    TableState t;
    // Ten spots is the most a table takes, so the next new number is refused.
    mark(t, a, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const TableState before = t;
    QCOMPARE(clickCell(a, t, 11), CellClick::Full);
    QCOMPARE(spotlist(t), spotlist(before));
    QCOMPARE(int(t.marked[11]), 0);

    // Without credit even a marked cell stays as it is.
    a.bank = 0;
    QCOMPARE(clickCell(a, t, 4), CellClick::NoCredit);
    QCOMPARE(int(t.spotcount), 10);
    QCOMPARE(int(t.marked[4]), 1);
    a.bank = -3;
    QCOMPARE(clickCell(a, t, 4), CellClick::NoCredit);
    QCOMPARE(int(t.marked[4]), 1);
}

void TestTable::autoSelect_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    // Fewer than three spots cannot be played and become ten, while a count from three to ten is
    // kept and only the numbers are drawn anew.
    for (int n = 0; n <= 10; ++n)
        QTest::addRow("%d spots", n) << n << (n < 3 ? 10 : n);
}

void TestTable::autoSelect()
{
    QFETCH(int, before);
    QFETCH(int, after);

    AppState a;
    a.bank = 1;
    ScriptedRandom rng({}, unsigned(before + 1));
    for (int round = 0; round < 200; ++round) {
        TableState t;
        std::vector<int> old;
        // Multiples of 7 are all different and reach 70 at most, so they fit on the board.
        for (int n = 1; n <= before; ++n)
            old.push_back(n * 7);
        mark(t, a, old);
        zandore::autoSelect(t, rng);
        QCOMPARE(int(t.spotcount), after);
        QVERIFY(consistent(t));
    }
    // One stir for each call, however many spots were marked before.
    QCOMPARE(rng.stirs, 200);
}

void TestTable::autoselectOrderOfDraw()
{
    // Always the first of the pool: 1, then the last number moved into its
    // place, and so on; the spots keep the order drawn.
    ScriptedRandom rng;
    // The pool shrinks by one with each draw, so the picks are out of 80, 79, 78 and 77. Taking 1
    // moves 80 into first place, taking that moves 79 there, and so on.
    for (int i = 1; i <= 4; ++i)
        rng.queuePick(1, 81 - i);
    TableState t;
    t.spotcount = 4;
    zandore::autoSelect(t, rng);
    QCOMPARE(spotlist(t), (std::vector{1, 80, 79, 78}));
}

void TestTable::erase()
{
    AppState a;
    a.bank = 1;
    TableState t;
    mark(t, a, {5, 17, 23, 40});
    QCOMPARE(clickCell(a, t, 40), CellClick::Unmarked); // leaves a stale spots(4)
    t.betsize = 5;
    eraseSpots(t);
    QCOMPARE(int(t.spotcount), 0);
    // All ten places are checked, not just those within spotcount, because erasing must also clear
    // what lies beyond the count. The bet is left alone.
    for (int k = 1; k <= 10; ++k)
        QCOMPARE(int(t.spots[std::size_t(k)]), 0);
    QVERIFY(consistent(t));
    QCOMPARE(int(t.betsize), 5);
}

QTEST_APPLESS_MAIN(TestTable)
#include "tst_table.moc"
