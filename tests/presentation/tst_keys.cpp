// The table from the keyboard alone: a whole game by keys, the focus order,
// the board's arrows, the shortcuts' refusals and the focus ring.

#include "presentation/zandore.h"
#include "tests/presentation/tablefixture.h"

#include <QApplication>
#include <QSet>
#include <QTest>

using namespace zandore;
using namespace zandore::test;

namespace {

struct KeyTable : Table {
    KeyTable()
    {
        w.activateWindow();
        if (!QTest::qWaitForWindowActive(&w))
            qWarning("the table did not become the active window: its shortcuts will not fire");
    }
    // A key where the focus is, as the player presses it.
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : static_cast<QWidget*>(&w), k, m);
    }
    QString focused() const
    {
        QWidget* f = QApplication::focusWidget();
        return f ? f->objectName() : QString();
    }
    // Tabs until `name` has the focus; false when it never comes.
    bool tabTo(const QString& name)
    {
        for (int i = 0; i < 30 && focused() != name; ++i)
            key(Qt::Key_Tab);
        return focused() == name;
    }
    int games() const { return table.app().games; }
};

} // namespace

class TestKeys : public QObject {
    Q_OBJECT

private slots:
    void wholeGameByKeys();
    void tabOrderAndArrows();
    void shortcutsOnlyWhenAClickWouldTake_data();
    void shortcutsOnlyWhenAClickWouldTake();
    void refusalsAreTheClicks();
    void focusRingOnlyFromTheKeyboard();
};

void TestKeys::wholeGameByKeys()
{
    KeyTable t;
    t.key(Qt::Key_C);
    t.key(Qt::Key_C);
    QCOMPARE(t.table.app().bank, 10);
    QVERIFY(t.tabTo(QStringLiteral("a(1)")));
    for (int n = 1; n <= 5; ++n) {
        t.key(Qt::Key_Space);
        if (n < 5)
            t.key(Qt::Key_Right);
    }
    QCOMPARE(t.table.table().spotcount, int16_t(5));
    QCOMPARE(t.sound.calls.back(), (SoundCall{SoundCall::Play, sound108}));
    t.key(Qt::Key_B);
    QCOMPARE(t.table.table().betsize, int16_t(2));
    queueExtraBallGame(t.random, t.table.table().wildcount);
    t.key(Qt::Key_1);
    QVERIFY(t.table.gameInProgress());
    t.runAnimation();
    QVERIFY(t.get(QStringLiteral("extraballs"))->isVisible());
    t.key(Qt::Key_X);
    t.runAnimation();
    QVERIFY(!t.table.gameInProgress());
    QCOMPARE(t.games(), 1);
    QCOMPARE(t.table.app().bank, 10 - 2 + 400);
    QVERIFY(t.w.playButton(1)->isVisible());
}

void TestKeys::tabOrderAndArrows()
{
    KeyTable t;
    QVERIFY(t.tabTo(QStringLiteral("coinsin")));
    QStringList order;
    for (int i = 0; i < 12; ++i) {
        t.key(Qt::Key_Tab);
        order << t.focused();
    }
    // The board is one stop; EXTRA BALLS, hidden, is skipped.
    QCOMPARE(order, QStringList({"a(1)", "btnBET(1)", "btnBET(2)", "btnBET(3)", "btnBET(4)", "PLAY(1)", "PLAY(3)", "PLAY(5)",
                                 "PLAY(10)", "AUTOSELECT", "RUBBER", "coinsin"}));

    t.key(Qt::Key_Tab);
    for (Qt::Key k : {Qt::Key_Up, Qt::Key_Left, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right})
        t.key(k); // off the edge stays put
    QCOMPARE(t.focused(), QStringLiteral("a(23)"));
    for (int i = 0; i < 8; ++i)
        t.key(Qt::Key_Down);
    QCOMPARE(t.focused(), QStringLiteral("a(73)"));
    // Leaving the board and coming back lands on the number left.
    t.key(Qt::Key_Tab);
    QCOMPARE(t.focused(), QStringLiteral("btnBET(1)"));
    t.key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(t.focused(), QStringLiteral("a(73)"));

    // Controls hidden during a game are skipped.
    t.coins(1);
    t.mark({1, 2, 3});
    t.click(t.w.playButton(1));
    QSet<QString> during;
    for (int i = 0; i < 4; ++i) {
        t.key(Qt::Key_Tab);
        during << t.focused();
    }
    QCOMPARE(during, QSet<QString>({"coinsin", "a(73)"}));
}

void TestKeys::shortcutsOnlyWhenAClickWouldTake_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("E") << int(Qt::Key_E);
    QTest::newRow("Delete") << int(Qt::Key_Delete);
    QTest::newRow("A") << int(Qt::Key_A);
    QTest::newRow("B") << int(Qt::Key_B);
    QTest::newRow("0") << int(Qt::Key_0);
    QTest::newRow("X") << int(Qt::Key_X);
    QTest::newRow("C") << int(Qt::Key_C);
}

// During a game the table's buttons are hidden and COINS refuses: no key
// changes the table or makes a sound.
void TestKeys::shortcutsOnlyWhenAClickWouldTake()
{
    QFETCH(int, key);
    KeyTable t;
    QVERIFY(t.startGame());
    const TableState before = t.table.table();
    const int bank = t.table.app().bank;
    const std::size_t cues = t.sound.calls.size();
    t.key(Qt::Key(key));
    QCOMPARE(t.table.table().spotcount, before.spotcount);
    QCOMPARE(t.table.table().betsize, before.betsize);
    QCOMPARE(t.table.app().bank, bank);
    QCOMPARE(t.games(), 1);
    QCOMPARE(t.sound.calls.size(), cues);
    QVERIFY(t.messages.shown.empty());
}

// A key reaches the handler a click reaches: the same message, the same
// refusal, the same sound.
void TestKeys::refusalsAreTheClicks()
{
    Table mouse;
    KeyTable keys; // the active window, made last
    QVERIFY(keys.tabTo(QStringLiteral("a(1)")));
    keys.key(Qt::Key_Return);
    mouse.click(mouse.w.cell(1));
    QCOMPARE(keys.messages.shown.size(), std::size_t(1));
    QCOMPARE(keys.messages.shown[0].text, mouse.messages.shown[0].text);

    keys.key(Qt::Key_C);
    mouse.coins(1);
    keys.key(Qt::Key_Space); // 1
    keys.key(Qt::Key_Right);
    keys.key(Qt::Key_Space); // 2
    keys.key(Qt::Key_5);
    mouse.mark({1, 2});
    mouse.click(mouse.w.playButton(5));
    QCOMPARE(keys.messages.shown.back().text, mouse.messages.shown.back().text);
    QCOMPARE(keys.sound.calls, mouse.sound.calls);
    QCOMPARE(keys.games(), 0);
}

void TestKeys::focusRingOnlyFromTheKeyboard()
{
    KeyTable t;
    PictureBox* play = t.w.playButton(1);
    // Focused at the start, and by a click, without a ring.
    QVERIFY(play->hasFocus());
    QVERIFY(!play->showsFocusRing());
    const QImage bare = play->grab().toImage();
    QVERIFY(t.tabTo(QStringLiteral("a(1)")));
    PictureBox* cell = t.w.cell(1);
    QVERIFY(cell->showsFocusRing());
    const QImage ringed = cell->grab().toImage();
    const qreal dpr = ringed.devicePixelRatio();
    QCOMPARE(ringed.pixelColor(int(1.5 * dpr), ringed.height() / 2), QColor(Qt::yellow));
    QCOMPARE(ringed.pixelColor(0, ringed.height() / 2), QColor(Qt::black));

    t.click(play);
    QVERIFY(play->hasFocus());
    QVERIFY(!play->showsFocusRing());
    QVERIFY(!cell->showsFocusRing());
    QCOMPARE(play->grab().toImage(), bare);
    // Space on it is the keyboard's: the ring shows.
    t.key(Qt::Key_Space);
    QVERIFY(play->showsFocusRing());

    // A mouse game: PLAY hides under the click and the focus moves on, with
    // no ring anywhere.
    t.coins(1);
    t.mark({1, 2, 3});
    t.click(t.w.playButton(3));
    QVERIFY(t.table.gameInProgress());
    for (PictureBox* b : t.w.findChildren<PictureBox*>())
        QVERIFY2(!b->showsFocusRing(), qPrintable(b->objectName()));
}

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
