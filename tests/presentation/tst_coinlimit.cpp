// A coin that would pass the credit's 32-bit limit is refused, and the player
// is told why, as quick credit does.

#include "tests/presentation/tablefixture.h"

#include <QTest>
#include <limits>

using namespace zandore;
using namespace zandore::test;

class TestCoinLimit : public QObject {
    Q_OBJECT
private slots:
    void coinPastTheLimitIsRefused();
};

void TestCoinLimit::coinPastTheLimitIsRefused()
{
    constexpr int32_t top = std::numeric_limits<int32_t>::max();
    // Leaves room for one insert of 5 and no more: top - 7 becomes top - 2, and a second would
    // pass the limit by 3.
    Table t([](AppState& a) { a.bank = top - 7; });
    t.click(QStringLiteral("coinsin"));
    QCOMPARE(t.w.coordinator().app().bank, top - 2);
    QVERIFY(t.messages.shown.empty());

    // Drops the sounds of the accepted coin, so the empty list below speaks for the refused one
    // alone.
    t.sound.calls.clear();
    t.click(QStringLiteral("coinsin"));
    QCOMPARE(t.w.coordinator().app().bank, top - 2);
    // Still the 5 of the first coin: a refused coin is not booked as invested either.
    QCOMPARE(t.w.coordinator().app().amountinvested, 5);
    QCOMPARE(t.get<Panel3D>(QStringLiteral("credit"))->caption(), QString::number(top - 2));
    QVERIFY(t.sound.calls.empty());
    QCOMPARE(t.messages.shown.size(), std::size_t(1));
    QCOMPARE(t.messages.shown[0].text, QString::fromLatin1(kCreditLimitText));
    QCOMPARE(t.messages.shown[0].icon, MessageIcon::Information);
}

QTEST_MAIN(TestCoinLimit)
#include "tst_coinlimit.moc"
