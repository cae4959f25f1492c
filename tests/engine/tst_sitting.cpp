// The rules of a sitting that hold apart from any table: what a change of
// limits does at once and what waits for the next start, and where a limit
// is reached.

#include "engine/sitting.h"

#include <QTest>

using namespace zandore;

// Qt's test tables store column values through the meta-type system, so both types are declared to
// it before addColumn and QFETCH use them. The macro belongs at global scope, hence the full
// names.
Q_DECLARE_METATYPE(zandore::SittingLimits)
Q_DECLARE_METATYPE(zandore::LimitReached)

class TestSittingRules : public QObject {
    Q_OBJECT
private slots:
    void changeOfLimits_data();
    void changeOfLimits();
    void limitReached_data();
    void limitReached();
};

// The first figure is a loss in coins, the second a time in minutes, and 0 means no limit. A
// stricter value holds at once, while a looser one leaves the old value in force and waits.
void TestSittingRules::changeOfLimits_data()
{
    QTest::addColumn<SittingLimits>("inForce");
    QTest::addColumn<SittingLimits>("wanted");
    QTest::addColumn<SittingLimits>("now");
    QTest::addColumn<bool>("waits");
    const SittingLimits none;
    QTest::newRow("set where there was none") << none << SittingLimits{20, 30} << SittingLimits{20, 30} << false;
    QTest::newRow("lowered") << SittingLimits{50, 60} << SittingLimits{20, 59} << SittingLimits{20, 59} << false;
    QTest::newRow("unchanged") << SittingLimits{50, 60} << SittingLimits{50, 60} << SittingLimits{50, 60} << false;
    QTest::newRow("raised") << SittingLimits{50, 60} << SittingLimits{51, 90} << SittingLimits{50, 60} << true;
    QTest::newRow("removed") << SittingLimits{50, 60} << none << SittingLimits{50, 60} << true;
    // Each figure is judged on its own: 50 to 10 is stricter and applies now, 60 to 0 removes a
    // limit and waits, which leaves 10 and 60.
    QTest::newRow("one lowered, one removed") << SittingLimits{50, 60} << SittingLimits{10, 0} << SittingLimits{10, 60} << true;
    QTest::newRow("negative is none") << SittingLimits{50, 0} << SittingLimits{-5, -1} << SittingLimits{50, 0} << true;
}

void TestSittingRules::changeOfLimits()
{
    QFETCH(SittingLimits, inForce);
    QFETCH(SittingLimits, wanted);
    QFETCH(SittingLimits, now);
    QFETCH(bool, waits);
    QVERIFY(limitsNow(inForce, wanted) == now);
    QCOMPARE(limitsWait(inForce, wanted), waits);
}

void TestSittingRules::limitReached_data()
{
    QTest::addColumn<SittingLimits>("limits");
    QTest::addColumn<qint64>("net");
    QTest::addColumn<qint64>("minutesPlayed");
    QTest::addColumn<LimitReached>("reached");
    QTest::newRow("none set") << SittingLimits{} << qint64(-1'000'000) << qint64(10'000) << LimitReached::None;
    // The two limits differ at the boundary: a loss of exactly 20 is still allowed and 21 is not,
    // but the time limit is reached at exactly 30 minutes.
    QTest::newRow("net at minus the limit") << SittingLimits{20, 0} << qint64(-20) << qint64(0) << LimitReached::None;
    QTest::newRow("net below it") << SittingLimits{20, 0} << qint64(-21) << qint64(0) << LimitReached::Loss;
    QTest::newRow("a minute short") << SittingLimits{0, 30} << qint64(0) << qint64(29) << LimitReached::None;
    QTest::newRow("the time played") << SittingLimits{0, 30} << qint64(0) << qint64(30) << LimitReached::Time;
    QTest::newRow("both: the loss named") << SittingLimits{20, 30} << qint64(-21) << qint64(31) << LimitReached::Loss;
}

void TestSittingRules::limitReached()
{
    QFETCH(SittingLimits, limits);
    QFETCH(qint64, net);
    QFETCH(qint64, minutesPlayed);
    QFETCH(LimitReached, reached);
    SittingFigures f;
    f.startMs = 7'000;
    // The wanted net is made from a single game: -21 becomes 21 staked and 0 won.
    f.addGame(net < 0 ? -net : 0, net > 0 ? net : 0);
    // Minutes are turned into milliseconds and added to a start other than 0, so taking the clock
    // reading itself for the time played would give a wrong answer.
    QCOMPARE(zandore::limitReached(limits, f, f.startMs + minutesPlayed * 60'000), reached);
}

QTEST_MAIN(TestSittingRules)
#include "tst_sitting.moc"
