// What a screen reader finds on the table, read through QAccessibleInterface:
// names, roles, states and values, and the results after a game. (The
// offscreen platform has no accessibility bridge, so no event is sent here.)

#include "presentation/zandore.h"
#include "tests/presentation/tablefixture.h"

#include "engine/payout.h"

#include <QAccessible>
#include <QTest>

using namespace zandore;
using namespace zandore::test;

namespace {

// Stops the whole test program through qFatal when an object has no interface, so callers use the
// result without a null check. Qt keeps and owns the interface; callers must not delete it.
QAccessibleInterface* of(QObject* o)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    if (!i)
        qFatal("no accessible interface");
    return i;
}

} // namespace

class TestAccessible : public QObject {
    Q_OBJECT

private slots:
    void buttons_data();
    void buttons();
    void boardCellsAreCheckBoxes();
    void panelsHoldTheirFigures();
    void aGameIsListedAndAnnounced();
    void fluteResults_data();
    void fluteResults();
};

void TestAccessible::buttons_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    // Only the first entry is spelled as a std::tuple; it gives the list its element type, and the
    // plain braces after it convert to that. Keep the type on one entry when rows change.
    for (auto [o, n, k] : {std::tuple{"PLAY(10)", "PLAY 10", "0"}, {"PLAY(1)", "PLAY 1", "1"}, {"btnBET(3)", "BET 5", "B"},
                           {"coinsin", "COINS", "C"}, {"RUBBER", "ERASE", "E or Delete"}, {"AUTOSELECT", "AUTO SELECT", "A"},
                           {"extraballs", "EXTRA BALLS", "X"}})
        QTest::newRow(o) << QString::fromLatin1(o) << QString::fromLatin1(n) << QString::fromLatin1(k);
}

void TestAccessible::buttons()
{
    QFETCH(QString, object);
    QFETCH(QString, name);
    QFETCH(QString, key);
    Table t;
    auto* box = t.get<PictureBox>(object);
    QAccessibleInterface* i = of(box);
    QCOMPARE(i->role(), QAccessible::Button);
    QCOMPARE(i->text(QAccessible::Name), name);
    QVERIFY(box->toolTip().startsWith(name));
    QVERIFY2(box->toolTip().contains(key), qPrintable(box->toolTip()));
    // Compared with the widget and not with a fixed value, so a row holds whether its button is
    // shown or hidden on a fresh table.
    QCOMPARE(i->state().invisible, !box->isVisible());
    // Its press action is the click.
    QCOMPARE(i->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // One row goes on to perform the press, since its effect can be read from the bank: one insert
    // on a fresh table brings it to 5.
    if (object == QLatin1String("coinsin")) {
        i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(t.table.app().bank, 5);
    }
}

void TestAccessible::boardCellsAreCheckBoxes()
{
    Table t;
    t.coins(1);
    t.mark({7, 80});
    // 7 and 80 were marked above; 1 and 58 were not, and show that a cell is not reported as
    // checked by default.
    for (int n : {1, 7, 58, 80}) {
        QAccessibleInterface* i = of(t.w.cell(n));
        QCOMPARE(i->role(), QAccessible::CheckBox);
        QCOMPARE(i->text(QAccessible::Name), QString::number(n));
        QVERIFY(i->state().checkable);
        QCOMPARE(bool(i->state().checked), n == 7 || n == 80);
    }
    // Unmarked, erased, and marked by the toggle action: each told.
    t.click(t.w.cell(7));
    QVERIFY(!of(t.w.cell(7))->state().checked);
    of(t.w.cell(9))->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(of(t.w.cell(9))->state().checked);
    // Cell 80 has stayed marked since the start, so it shows that erasing clears earlier marks,
    // not just the latest one on 9.
    t.click(QStringLiteral("RUBBER"));
    QVERIFY(!of(t.w.cell(80))->state().checked);
}

void TestAccessible::panelsHoldTheirFigures()
{
    Table t;
    // Two inserts of 5 give the credit of 10 expected below; choosing a bet takes nothing from it.
    t.coins(2);
    t.mark({1, 2, 3, 4, 5, 6});
    t.click(t.w.betButton(4));
    auto figure = [&](const char* name) { return of(t.get(QLatin1String(name))); };
    QCOMPARE(figure("credit")->role(), QAccessible::StaticText);
    QCOMPARE(figure("credit")->text(QAccessible::Name), QStringLiteral("Credit"));
    QCOMPARE(figure("credit")->text(QAccessible::Value), QStringLiteral("10"));
    QCOMPARE(figure("credit")->valueInterface()->currentValue(), QVariant(10));
    QCOMPARE(figure("betpan")->text(QAccessible::Name), QStringLiteral("Bet"));
    QCOMPARE(figure("winnings")->text(QAccessible::Name), QStringLiteral("Win"));
    // Before any game the win has no value at all: an invalid QVariant, which is not the same as
    // 0.
    QCOMPARE(figure("winnings")->valueInterface()->currentValue(), QVariant());
    // Six spots at a bet of 10: the ladder row of six hits.
    QAccessibleInterface* six = of(t.w.payPanel(panelForHits(6)));
    QCOMPARE(six->role(), QAccessible::StaticText);
    QCOMPARE(six->text(QAccessible::Name), QStringLiteral("6 hits pays"));
    // The expected prize is read from the panel, so the test does not depend on the pay table. The
    // caption may be padded, hence the trim, and the emptiness check keeps two blank texts from
    // passing as equal.
    const QString pays = t.w.payPanel(panelForHits(6))->caption().trimmed();
    QVERIFY(!pays.isEmpty());
    QCOMPARE(six->text(QAccessible::Value), pays);
    QCOMPARE(six->text(QAccessible::Description), QStringLiteral("6 hits pays ") + pays);

}

void TestAccessible::aGameIsListedAndAnnounced()
{
    Table t;
    t.coins(2);
    t.mark({1, 2, 3, 4, 5});
    // The draw has to be queued before PLAY is clicked, because the game takes its random numbers
    // from the queue.
    queueExtraBallGame(t.random, t.table.table().wildcount);
    t.click(t.w.playButton(3));
    t.runAnimation();
    QAccessibleInterface* list = of(t.w.ballplay());
    QCOMPARE(list->role(), QAccessible::List);
    // The main drop is over, but the game still waits for its extra balls, so it is unpaid and has
    // no results to list.
    QCOMPARE(list->childCount(), 0); // not before the game is paid
    t.click(QStringLiteral("extraballs"));
    t.runAnimation();

    // One child for each flute of PLAY 3, read through the interface fetched before payment.
    // Children count from 0 and flutes from 1, so child(2) is Flute 3.
    QCOMPARE(list->childCount(), 3);
    QAccessibleInterface* first = list->child(0);
    QCOMPARE(first->role(), QAccessible::ListItem);
    QCOMPARE(first->text(QAccessible::Name), QStringLiteral("Flute 1: 5 hits, wild ball, extra balls, won 200"));
    QCOMPARE(first->parent(), list);
    QCOMPARE(list->indexOfChild(first), 0);
    QVERIFY(list->child(2)->text(QAccessible::Name).startsWith(QStringLiteral("Flute 3: ")));
    QVERIFY(of(&t.w)->text(QAccessible::Description).startsWith(QStringLiteral("Game over, won 200")));
    // The game's win equals that of flute 1, so the other two flutes added nothing.
    QCOMPARE(of(t.get(QStringLiteral("winnings")))->valueInterface()->currentValue(), QVariant(200));

    // The next game starts with an empty list.
    t.click(t.w.playButton(1));
    // Checked without running the animation: the old results must go when the game starts, not
    // when it ends.
    QCOMPARE(list->childCount(), 0);
}

// A flute's result is one translated text counting its hits, with the wild
// ball, the extra balls and the win as parts of a list; the English reads as
// it always has, "1 hits" and bare digits included.
void TestAccessible::fluteResults_data()
{
    QTest::addColumn<int>("flute");
    QTest::addColumn<FluteRecord>("record");
    QTest::addColumn<QString>("text");
    // Fields left out of the record stay at their defaults, so neither extra is mentioned, while
    // the win is still told as 0.
    QTest::newRow("one hit") << 2 << FluteRecord{.hits = 1} << "Flute 2: 1 hits, won 0";
    QTest::newRow("wild ball, large win") << 10 << FluteRecord{.hits = 9, .wild = true, .won = 25000}
                                          << "Flute 10: 9 hits, wild ball, won 25000";
    QTest::newRow("extra balls") << 4 << FluteRecord{.hits = 6, .extraballs = true, .won = 30}
                                 << "Flute 4: 6 hits, extra balls, won 30";
}

// Calls the text function directly, with no table, so a row can hold a result that would be hard
// to bring about in play.
void TestAccessible::fluteResults()
{
    QFETCH(int, flute);
    QFETCH(FluteRecord, record);
    QFETCH(QString, text);
    QCOMPARE(fluteResultText(flute, record), text);
}

// The tests build real widgets, which need the application object this macro creates.
QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
