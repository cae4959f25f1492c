// The History window's picture of the credit, drawn from a few games and read
// back by its pixels.

#include "shell/creditchart.h"

#include <QImage>
#include <QTest>
#include <functional>
#include <limits>

using namespace zandore;

namespace {

GameRecord game(int32_t credit, int32_t won)
{
    GameRecord g;
    g.bet = 1;
    g.flutes.resize(1);
    g.credit = credit;
    g.won = won;
    return g;
}

int countPixels(const QImage& img, const QRect& r, const QColor& colour)
{
    int n = 0;
    for (int y = std::max(r.top(), 0); y <= std::min(r.bottom(), img.height() - 1); ++y)
        for (int x = std::max(r.left(), 0); x <= std::min(r.right(), img.width() - 1); ++x)
            n += img.pixelColor(x, y) == colour ? 1 : 0;
    return n;
}

QRect around(QPoint p, int r) { return QRect(p - QPoint(r, r), p + QPoint(r, r)); }

QImage draw(CreditChart& c) { return c.grab().toImage().convertToFormat(QImage::Format_RGB32); }

} // namespace

class TestCreditChart : public QObject {
    Q_OBJECT
private slots:
    void lineThroughTheCreditsWinsMarked();
    void totalsBesideIt();
    void aNewGameAddsOnePoint();
    void oneGameShows();
    void emptyHistoryDrawsNoLine();
    void axisLabelsFitAnyCredit_data();
    void axisLabelsFitAnyCredit();
};

// The highest credit at the top of the plot, the lowest at its foot, the line
// drawn between them, and a mark on each game that won and on no other.
void TestCreditChart::lineThroughTheCreditsWinsMarked()
{
    CreditChart c;
    c.resize(520, 130);
    c.setGames({game(50, 20), game(10, 0), game(30, 5), game(90, 0)});
    const QRect plot = c.plotRect();
    QVERIFY(plot.width() > 200 && plot.height() > 60);
    QCOMPARE(c.pointAt(3).y(), plot.top());
    QCOMPARE(c.pointAt(1).y(), plot.bottom());
    QCOMPARE(c.pointAt(0).x(), plot.left());
    QCOMPARE(c.pointAt(3).x(), plot.right());
    QVERIFY(c.pointAt(2).y() < c.pointAt(1).y() && c.pointAt(2).y() > c.pointAt(0).y());

    const QImage img = draw(c);
    const int mark = CreditChart::kWinMark;
    for (int i : {0, 2})
        QVERIFY2(countPixels(img, around(c.pointAt(i), mark), c.colours().win) >= mark * mark,
                 qPrintable(QStringLiteral("game %1 unmarked").arg(i)));
    for (int i : {1, 3}) {
        QCOMPARE(countPixels(img, around(c.pointAt(i), mark), c.colours().win), 0);
        QVERIFY(countPixels(img, around(c.pointAt(i), 2), c.colours().line) > 0);
    }
    // Halfway between the lowest game and the highest the line is halfway up.
    const QPoint mid = (c.pointAt(1) + c.pointAt(2)) / 2;
    QVERIFY(countPixels(img, around(mid, 2), c.colours().line) > 0);
    QCOMPARE(countPixels(img, QRect(mid.x(), plot.top(), 1, mid.y() - plot.top() - 3), c.colours().line), 0);
}

// The coins wagered and won as two bars beside the line, the longer full width.
void TestCreditChart::totalsBesideIt()
{
    CreditChart c;
    c.resize(520, 130);
    c.setGames({game(50, 20)});
    c.setTotals(40, 10);
    const QRect totals = c.totalsRect();
    QVERIFY(!totals.intersects(c.plotRect()));
    const QImage img = draw(c);
    const int wagered = countPixels(img, totals, c.colours().wagered);
    const int won = countPixels(img, totals, c.colours().win);
    QVERIFY(wagered > 0);
    QVERIFY2(std::abs(wagered - 4 * won) <= wagered / 20, qPrintable(QStringLiteral("%1 %2").arg(wagered).arg(won)));
    QCOMPARE(countPixels(img, QRect(totals.left(), 0, totals.width(), img.height()), c.colours().wagered), wagered);
    QCOMPARE(wagered / std::max(1, totals.width()), 10); // a bar as long as the room, 10 pixels high
}

// A finished game is one point more at the right; the oldest goes beyond
// what the history keeps.
void TestCreditChart::aNewGameAddsOnePoint()
{
    CreditChart c;
    c.resize(520, 130);
    c.setGames({game(50, 0), game(10, 0), game(30, 0)});
    c.addGame(game(200, 100), 3);
    QCOMPARE(c.points(), 3);
    QCOMPARE(c.pointAt(2).y(), c.plotRect().top());
    QCOMPARE(c.pointAt(0).y(), c.plotRect().bottom()); // the 10 is now the oldest
    const QImage img = draw(c);
    QVERIFY(countPixels(img, around(c.pointAt(2), CreditChart::kWinMark), c.colours().win) > 0);
}

void TestCreditChart::oneGameShows()
{
    CreditChart c;
    c.resize(520, 130);
    c.setGames({game(10, 0)});
    const QImage img = draw(c);
    QCOMPARE(c.pointAt(0), c.plotRect().center());
    QVERIFY(countPixels(img, around(c.pointAt(0), 2), c.colours().line) > 0);
}

void TestCreditChart::emptyHistoryDrawsNoLine()
{
    CreditChart c;
    c.resize(520, 130);
    c.setGames({});
    const QImage img = draw(c);
    QCOMPARE(countPixels(img, c.plotRect(), c.colours().line), 0);
    QCOMPARE(countPixels(img, c.plotRect(), c.colours().win), 0);
}

void TestCreditChart::axisLabelsFitAnyCredit_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::newRow("small") << 0 << 10;
    QTest::newRow("the largest credit") << 5 << std::numeric_limits<int32_t>::max();
    QTest::newRow("the most negative credit") << std::numeric_limits<int32_t>::min() << 100;
    QTest::newRow("both ends") << std::numeric_limits<int32_t>::min() << std::numeric_limits<int32_t>::max();
}

// The highest and lowest credit are written left of the plot, whole: a label
// cut at the window's edge leaves ink in its first columns.
void TestCreditChart::axisLabelsFitAnyCredit()
{
    QFETCH(int, low);
    QFETCH(int, high);
    CreditChart c;
    c.resize(520, 130);
    c.setGames({game(high, 0), game(low, 0)});
    const QImage img = draw(c);
    const QRect labels(0, 0, c.plotRect().left() - 1, img.height());
    QCOMPARE(countPixels(img, QRect(0, 0, 2, img.height()), c.colours().background), 2 * img.height());
    QVERIFY(countPixels(img, labels, c.colours().background) < labels.width() * labels.height());
    QVERIFY(c.plotRect().width() > 100);
}

QTEST_MAIN(TestCreditChart)
#include "tst_creditchart.moc"
