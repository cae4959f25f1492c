// The payout table as the panels show it and as the end of the main draw pays it.

#include "engine/payout.h"

#include <QTest>

using namespace zandore;

namespace {

// "P<panel>=<text>" for every non-empty panel, panels 1..9 in order.
QString panels(const PanelView& v)
{
    QStringList out;
    for (int p = 1; p <= 9; ++p)
        if (!v.text[std::size_t(p)].empty())
            out << QStringLiteral("P%1=%2").arg(p).arg(QString::fromStdString(v.text[std::size_t(p)]));
    return out.join(' ');
}

// Returns 0 when no panel is black and the panel's number when exactly one is. A second black
// panel turns found into -1, which still counts as true, so a third one keeps it at -1 instead of
// storing its own number.
int blackpanel(const PanelView& v)
{
    int found = 0;
    for (int p = 1; p <= 9; ++p)
        if (v.black[std::size_t(p)])
            found = found ? -1 : p; // -1: more than one
    return found;
}

} // namespace

// Qt Test runs a slot once for each row of the slot that has the same name plus _data, so a column
// added in one must be fetched under the same name and type in the other.
class TestPayout : public QObject {
    Q_OBJECT
private slots:
    void payoutpanels_data();
    void payoutpanels();
    void payflutes_data();
    void payflutes();
    void payflutesAddsEveryFlute();
    void payExtraBalls_data();
    void payExtraBalls();
};

// Read against the coins paid in the tests below, panel 1 holds five hits, panels 2 to 6 hold ten
// hits down to six, and panels 7 to 9 hold four down to two. The stop line is the fewest hits that
// pay, and line is one less. Amounts grow in proportion to the bet: 15 at bet 1 is 150 at bet 10.
void TestPayout::payoutpanels_data()
{
    QTest::addColumn<int>("spots");
    QTest::addColumn<int>("bet");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("black"); // panel in black, 0 none
    QTest::addColumn<int>("stopline");
    QTest::addColumn<int>("line"); // 0: no row for the count

    QTest::newRow("3 bet 1") << 3 << 1 << "P8=15 P9=3" << 0 << 2 << 1;
    QTest::newRow("3 bet 10") << 3 << 10 << "P8=150 P9=30" << 0 << 2 << 1;
    QTest::newRow("4 bet 1") << 4 << 1 << "P7=68 P8=8" << 0 << 3 << 2;
    QTest::newRow("4 bet 10") << 4 << 10 << "P7=680 P8=80" << 0 << 3 << 2;
    // From five spots on, one panel is black: the one for the fewest paying hits. Here that is P8,
    // three hits for 3 coins, which is paid straight after the main draw, while four hits lead to
    // extra balls.
    QTest::newRow("5 bet 1") << 5 << 1 << "P1=100 P7=18 P8=3" << 8 << 3 << 2;
    QTest::newRow("5 bet 2") << 5 << 2 << "P1=200 P7=36 P8=6" << 8 << 3 << 2;
    QTest::newRow("5 bet 10") << 5 << 10 << "P1=1000 P7=180 P8=30" << 8 << 3 << 2;
    QTest::newRow("6 bet 1") << 6 << 1 << "P1=50 P6=300 P7=12" << 7 << 4 << 3;
    QTest::newRow("6 bet 10") << 6 << 10 << "P1=500 P6=3000 P7=120" << 7 << 4 << 3;
    QTest::newRow("7 bet 1") << 7 << 1 << "P1=20 P5=750 P6=75 P7=5" << 7 << 4 << 3;
    QTest::newRow("7 bet 10") << 7 << 10 << "P1=200 P5=7500 P6=750 P7=50" << 7 << 4 << 3;
    QTest::newRow("8 bet 1") << 8 << 1 << "P1=15 P4=3000 P5=300 P6=60" << 1 << 5 << 4;
    QTest::newRow("8 bet 10") << 8 << 10 << "P1=150 P4=30000 P5=3000 P6=600" << 1 << 5 << 4;
    QTest::newRow("9 bet 1") << 9 << 1 << "P1=8 P3=5000 P4=500 P5=100 P6=30" << 1 << 5 << 4;
    QTest::newRow("9 bet 10") << 9 << 10 << "P1=80 P3=50000 P4=5000 P5=1000 P6=300" << 1 << 5 << 4;
    QTest::newRow("10 bet 1") << 10 << 1 << "P1=5 P2=10000 P3=1200 P4=150 P5=48 P6=12" << 1 << 5 << 4;
    QTest::newRow("10 bet 10") << 10 << 10 << "P1=50 P2=100000 P3=12000 P4=1500 P5=480 P6=120" << 1 << 5 << 4;
    // Fewer than three spots: every panel empty, no stop line, line kept.
    QTest::newRow("2 spots") << 2 << 5 << "" << 0 << 0 << 0;
    QTest::newRow("0 spots") << 0 << 1 << "" << 0 << 0 << 0;
}

void TestPayout::payoutpanels()
{
    QFETCH(int, spots);
    QFETCH(int, bet);
    QFETCH(QString, shown);
    QFETCH(int, black);
    QFETCH(int, stopline);
    QFETCH(int, line);

    TableState t;
    t.spotcount = int16_t(spots);
    t.betsize = int16_t(bet);
    // The namespace is spelled out because the test slot of the same name would otherwise hide the
    // function under test.
    const PanelView v = zandore::payoutpanels(t);
    QCOMPARE(panels(v), shown);
    QCOMPARE(blackpanel(v), black);
    QCOMPARE(v.stopline, stopline);
    QCOMPARE(int(zandore::lineOf(spots)), line);
}

// A row ends in one of three ways: too few hits pay nothing, the lowest paying count and the top
// prize pay at once, and from five spots on the counts between them pay 0 for now and earn extra
// balls. The expected coins are the panel's amount per coin times the bet, doubled by a wild ball
// except for the top prize of five or more spots.
void TestPayout::payflutes_data()
{
    QTest::addColumn<int>("spots");
    QTest::addColumn<int>("bet");
    QTest::addColumn<int>("hits"); // wild ball included
    QTest::addColumn<bool>("wild");
    QTest::addColumn<int>("won");
    QTest::addColumn<bool>("extra");

    QTest::newRow("3: one hit") << 3 << 1 << 1 << false << 0 << false;
    QTest::newRow("3: two hits") << 3 << 1 << 2 << false << 3 << false;
    // The wild ball is one of the two hits and also doubles their prize: 3 coins become 6.
    QTest::newRow("3: one hit and the wild") << 3 << 1 << 2 << true << 6 << false;
    QTest::newRow("3: two hits and the wild") << 3 << 1 << 3 << true << 30 << false;
    QTest::newRow("3: full catch") << 3 << 2 << 3 << false << 30 << false;
    // Four hits on three spots are possible because the wild ball adds one. They pay as a full
    // catch: 15 per coin, times bet 2, doubled to 60.
    QTest::newRow("3: full catch and the wild") << 3 << 2 << 4 << true << 60 << false;
    QTest::newRow("4: two hits") << 4 << 1 << 2 << false << 0 << false;
    QTest::newRow("4: three hits") << 4 << 5 << 3 << false << 40 << false;
    QTest::newRow("4: three with the wild") << 4 << 1 << 3 << true << 16 << false;
    QTest::newRow("4: full catch with the wild") << 4 << 1 << 4 << true << 136 << false;
    QTest::newRow("4: every spot and the wild") << 4 << 1 << 5 << true << 136 << false;
    QTest::newRow("5: three with the wild") << 5 << 1 << 3 << true << 6 << false;
    QTest::newRow("5: four earns extra balls") << 5 << 1 << 4 << false << 0 << true;
    QTest::newRow("5: four with the wild earns extra") << 5 << 1 << 4 << true << 0 << true;
    // With five or more spots a top prize reached in the main draw stays at its plain amount, 100
    // here, whereas four spots above still double 68 to 136.
    QTest::newRow("5: top with the wild undoubled") << 5 << 1 << 5 << true << 100 << false;
    QTest::newRow("5: every spot and the wild") << 5 << 2 << 6 << true << 200 << false;
    QTest::newRow("7: four with the wild") << 7 << 1 << 4 << true << 10 << false;
    QTest::newRow("7: five earns extra") << 7 << 1 << 5 << false << 0 << true;
    QTest::newRow("7: six earns extra") << 7 << 1 << 6 << false << 0 << true;
    QTest::newRow("7: top") << 7 << 1 << 7 << false << 750 << false;
    QTest::newRow("10: line only") << 10 << 10 << 4 << true << 0 << false;
    QTest::newRow("10: five with the wild") << 10 << 10 << 5 << true << 100 << false;
    QTest::newRow("10: six earns extra") << 10 << 10 << 6 << false << 0 << true;
    QTest::newRow("10: nine earns extra") << 10 << 10 << 9 << true << 0 << true;
    QTest::newRow("10: top at bet 10") << 10 << 10 << 10 << false << 100000 << false;
    QTest::newRow("10: every spot and the wild") << 10 << 10 << 11 << true << 100000 << false;
    QTest::newRow("2 spots pays nothing") << 2 << 1 << 2 << false << 0 << false;
}

// Only flute 4 holds hits, so a flag raised under another index fails in the closing loop. Prizes
// must stay 0 even on a winning row, since the amount goes into gamewin alone.
void TestPayout::payflutes()
{
    QFETCH(int, spots);
    QFETCH(int, bet);
    QFETCH(int, hits);
    QFETCH(bool, wild);
    QFETCH(int, won);
    QFETCH(bool, extra);

    // No payoutpanels call: the line must come from the table itself.
    TableState t;
    AppState a;
    t.spotcount = int16_t(spots);
    t.betsize = int16_t(bet);
    t.hits[4] = int16_t(hits);
    t.wildin[4] = wild ? 1 : 0;
    QCOMPARE(zandore::payflutes(t, a), extra);
    QCOMPARE(a.gamewin, won);
    QCOMPARE(int(t.extraflag[4]), extra ? 1 : 0);
    for (int f = 1; f <= kFlutes; ++f) {
        QCOMPARE(t.prize[std::size_t(f)], 0);
        if (f != 4)
            QCOMPARE(int(t.extraflag[std::size_t(f)]), 0);
    }
}

void TestPayout::payflutesAddsEveryFlute()
{
    TableState t;
    AppState a;
    a.gamewin = 7; // payflutes adds; the game clears it beforehand
    t.spotcount = 8;
    t.betsize = 2;
    // The list starts at index 0, which is no flute, so flute 1 has 5 hits, flute 2 has 8, flute 3
    // has 6 and flute 5 has 5.
    t.hits = {0, 5, 8, 6, 0, 5, 0, 0, 0, 0, 9}; // flute 10 holds 8 spots and the wild
    t.wildin[5] = 1;
    t.wildin[10] = 1;
    QVERIFY(zandore::payflutes(t, a));
    // After the 7 already there come flute 1 with 15 x 2, flute 2 with 3000 x 2, flute 5 with 15 x
    // 2 doubled by its wild ball, and flute 10 with the undoubled top prize. Flute 3 adds nothing
    // yet, as six hits earn extra balls.
    QCOMPARE(a.gamewin, 7 + 30 + 6000 + 60 + 6000);
    QCOMPARE(int(t.extraflag[3]), 1);
    QCOMPARE(int(t.extraflag[1] + t.extraflag[2] + t.extraflag[5] + t.extraflag[10]), 0);
}

void TestPayout::payExtraBalls_data()
{
    QTest::addColumn<int>("spots");
    QTest::addColumn<int>("hits"); // wild ball included
    QTest::addColumn<bool>("wild");
    QTest::addColumn<int>("won"); // at 2 coins a flute

    // Every cell paid after the extra balls, by what a player reads in the
    // schedule: coins per coin bet, doubled by a wild ball.
    struct Cell {
        int spots, hits, perCoin;
    };
    static constexpr Cell cells[] = {
        {5, 4, 18},  {5, 5, 100},   {6, 5, 50},   {6, 6, 300},  {7, 5, 20},    {7, 6, 75},  {7, 7, 750},
        {8, 6, 60},  {8, 7, 300},   {8, 8, 3000}, {9, 6, 30},   {9, 7, 100},   {9, 8, 500}, {9, 9, 5000},
        {10, 6, 12}, {10, 7, 48},   {10, 8, 150}, {10, 9, 1200}, {10, 10, 10000},
    };
    // The bet is 2, so a cell of 18 per coin gives 36, or 72 with the wild ball. Unlike after the
    // main draw, the top prize doubles too: five of five with the wild ball pays 400 here.
    for (const Cell& c : cells) {
        QTest::addRow("%d spots, %d hits", c.spots, c.hits) << c.spots << c.hits << false << 2 * c.perCoin;
        QTest::addRow("%d spots, %d hits with the wild", c.spots, c.hits) << c.spots << c.hits << true << 4 * c.perCoin;
    }
    // Every spot and the wild ball as well: the top prize, doubled.
    for (const Cell& c : cells)
        if (c.hits == c.spots)
            QTest::addRow("%d spots, every spot and the wild", c.spots) << c.spots << c.spots + 1 << true << 4 * c.perCoin;
    // Still on the extra-ball rows' left: nothing more.
    QTest::newRow("10 spots, still 5 hits") << 10 << 5 << false << 0;
}

// Flute 6 carries the extra-ball flag and the row's hits. Flute 2 holds a full catch without the
// flag, so paying it by mistake would push gamewin above the expected sum.
void TestPayout::payExtraBalls()
{
    QFETCH(int, spots);
    QFETCH(int, hits);
    QFETCH(bool, wild);
    QFETCH(int, won);

    TableState t;
    AppState a;
    t.spotcount = int16_t(spots);
    t.betsize = 2;
    t.extraflag[6] = 1;
    t.hits[6] = int16_t(hits);
    t.wildin[6] = wild ? 1 : 0;
    // A flute that took no extra balls is not paid again, whatever it holds.
    t.hits[2] = int16_t(spots);
    zandore::payExtraBalls(t, a);
    QCOMPARE(a.gamewin, won);
    QCOMPARE(t.prize[6], 0);
}

QTEST_APPLESS_MAIN(TestPayout)
#include "tst_payout.moc"
