/*
 * Tests the pay schedule at three levels: the list of cells the model returns, the image drawn
 * from it, and the window that shows the image. Figures are checked against the payout table and
 * the odds calculator, with a few results pinned as literal text so that a shared mistake still
 * shows. Image checks count pixels of a given colour inside the rectangles reported by the layout
 * functions, so no reference picture is needed. The tests share no state; each fetches its own
 * cells and draws its own image.
 */
#include "engine/odds.h"
#include "engine/payout.h"
#include "presentation/twips.h"
#include "presentation/widgets.h"
#include "shell/paysheet.h"

#include <QTest>
#include <functional>
#include <map>

using namespace zandore;

namespace {

// Returns the first match as a pointer into the caller's vector, so that vector must outlive the
// result; callers therefore keep the cells in a local variable. A duplicate would go unnoticed
// here and has to be caught separately.
const ScheduleCell* findCell(const std::vector<ScheduleCell>& cells, int spots, int hits)
{
    for (const ScheduleCell& c : cells)
        if (c.spots == spots && c.hits == hits)
            return &c;
    return nullptr;
}

// Cannot overlap with inky below: this needs red above 170, that one red below 130, so a solid red
// figure is never counted as chance ink.
bool reddish(QRgb p) { return qRed(p) > 170 && qGreen(p) < 80 && qBlue(p) < 80; }
// The ink of the chances, antialiased edges included; neither cell colour
// nor a cell's border comes this dark.
bool inky(QRgb p) { return qRed(p) < 130 && qGreen(p) < 110 && qBlue(p) < 160; }

QRect closeButton()
{
    return twipRect(PaySheet::kCloseLeftTwips, PaySheet::kCloseTopTwips, PaySheet::kCloseWidthTwips,
                    PaySheet::kCloseHeightTwips);
}

int countPixels(const QImage& img, const QRect& r, const std::function<bool(QRgb)>& match)
{
    // QRect's bottom() and right() are the last pixels inside the rectangle, hence <= in both
    // loops. An empty rectangle gives 0.
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += match(img.pixel(x, y)) ? 1 : 0;
    return n;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data only supplies rows:
// the slot of the same name without the suffix then runs once per row.
class TestPaySheet : public QObject {
    Q_OBJECT
private slots:
    void cellsFollowThePayoutTable();
    void extraBallFiguresAreRed();
    void pictureShowsTheCells_data();
    void pictureShowsTheCells();
    void oddsUnderEachPrize();
    void chanceAsPlayersSayIt_data();
    void chanceAsPlayersSayIt();
    void returnsUnderEachColumn();
    void closeButtonLiesOnEmptyPicture();
};

// Every possible cell is there, once, with the engine's figure and colour.
void TestPaySheet::cellsFollowThePayoutTable()
{
    const std::vector<ScheduleCell> cells = scheduleCells();
    // Counts each spots and hits pair, because findCell stops at the first match and would hide a
    // second one.
    std::map<std::pair<int, int>, int> seen;
    for (const ScheduleCell& c : cells)
        ++seen[{c.spots, c.hits}];

    for (int spots = 3; spots <= 10; ++spots) {
        const PayRow* row = payRow(spots);
        QVERIFY(row);
        for (int hits = 2; hits <= 10; ++hits) {
            const ScheduleCell* c = findCell(cells, spots, hits);
            // More hits than spots is impossible, so for 3 spots and 4 hits there must be neither
            // a cell nor a rectangle.
            if (hits > spots) {
                QVERIFY2(!c, qPrintable(QStringLiteral("%1 spots %2 hits").arg(spots).arg(hits)));
                QVERIFY(scheduleCellRect(spots, hits).isEmpty());
                continue;
            }
            QVERIFY(c);
            QCOMPARE(seen[std::pair(spots, hits)], 1);
            const PayCell& pay = row->byhits[std::size_t(hits)];
            const bool pays = pay.kind != PayKind::None;
            QCOMPARE(c->text, pays ? QString::number(pay.value) : QString());
            QCOMPARE(c->fill, pays ? scheduleYellow() : scheduleBlue());
        }
    }
    // One term per column: 3 spots have hits 2 and 3, 10 spots have hits 2 to 10, 44 in all. The
    // loops look only at their own range, so this total is what exposes a stray cell outside it.
    QCOMPARE(int(cells.size()), 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9);
}

// Exactly one red figure per spot count from 5 up: the hits that win the
// extra balls.
void TestPaySheet::extraBallFiguresAreRed()
{
    const std::map<int, QString> expected{{5, "18"}, {6, "50"}, {7, "20"}, {8, "60"}, {9, "30"}, {10, "12"}};
    std::map<int, QString> red;
    // Comparing whole maps also proves that 3 and 4 spots have no red figure, since an extra key
    // would make them differ.
    for (const ScheduleCell& c : scheduleCells())
        if (c.ink == scheduleRed()) {
            // Without this check a second red figure would silently overwrite the first in the
            // map.
            QVERIFY2(!red.count(c.spots), "two red figures in one column");
            red[c.spots] = c.text;
        }
    QCOMPARE(red, expected);
}

void TestPaySheet::pictureShowsTheCells_data()
{
    QTest::addColumn<int>("spots");
    QTest::addColumn<int>("hits");
    QTest::newRow("3 spots 2 hits, pays") << 3 << 2;
    QTest::newRow("4 spots 2 hits, pays nothing") << 4 << 2;
    QTest::newRow("5 spots 4 hits, extra balls") << 5 << 4;
    QTest::newRow("7 spots 6 hits, extra balls not red") << 7 << 6;
    QTest::newRow("10 spots 6 hits, extra balls") << 10 << 6;
    QTest::newRow("10 spots 10 hits, top prize") << 10 << 10;
    QTest::newRow("10 spots 4 hits, pays nothing") << 10 << 4;
}

// The picture, read back: each cell mostly its fill colour, red ink exactly
// where the model has it.
void TestPaySheet::pictureShowsTheCells()
{
    QFETCH(int, spots);
    QFETCH(int, hits);
    const QImage img = drawSchedule();
    QCOMPARE(img.size(), QSize(kScheduleWidth, kScheduleHeight));

    const std::vector<ScheduleCell> cells = scheduleCells();
    const ScheduleCell* c = findCell(cells, spots, hits);
    QVERIFY(c);
    const QRect r = scheduleCellRect(spots, hits);
    QVERIFY(img.rect().contains(r));
    const QRgb fill = c->fill.rgb();
    // The mask drops the alpha byte, so only red, green and blue are compared.
    const int filled = countPixels(img, r, [fill](QRgb p) { return (p & 0xffffff) == (fill & 0xffffff); });
    // More than half, not all, because figures and borders take up the remaining pixels.
    QVERIFY2(filled > r.width() * r.height() / 2, qPrintable(QString::number(filled)));
    const int red = countPixels(img, r, reddish);
    if (c->ink == scheduleRed())
        QVERIFY2(red > 15, qPrintable(QString::number(red)));
    else
        QCOMPARE(red, 0);
    // The chance is written under the figure, and only where there is one.
    const QRect under(r.left() + 4, r.top() + 28, r.width() - 8, r.height() - 32);
    const int ink = countPixels(img, under, inky);
    if (c->chance.isEmpty())
        QCOMPARE(ink, 0);
    else
        QVERIFY2(ink > 20, qPrintable(QString::number(ink)));
}

// Every prize carries its chance from the calculator; a few are pinned as a
// player would read them.
void TestPaySheet::oddsUnderEachPrize()
{
    const std::vector<ScheduleCell> cells = scheduleCells();
    for (const ScheduleCell& c : cells) {
        const QString where = QStringLiteral("%1 spots %2 hits").arg(c.spots).arg(c.hits);
        QCOMPARE(c.chance.isEmpty(), c.text.isEmpty());
        // The odds are indexed directly by hits, as the payout row is.
        if (!c.text.isEmpty())
            QVERIFY2(c.chance == chanceText(spotOdds(c.spots).byPrize[std::size_t(c.hits)]), qPrintable(where));
    }
    QCOMPARE(findCell(cells, 3, 2)->chance, QStringLiteral("1 in 6.6"));
    QCOMPARE(findCell(cells, 5, 4)->chance, QStringLiteral("1 in 73"));
    QCOMPARE(findCell(cells, 10, 10)->chance, QStringLiteral("1 in 663,075"));
}

void TestPaySheet::chanceAsPlayersSayIt_data()
{
    QTest::addColumn<qulonglong>("num");
    QTest::addColumn<qulonglong>("den");
    QTest::addColumn<QString>("text");
    QTest::newRow("even") << 1ull << 2ull << "1 in 2.0";
    QTest::newRow("under ten: a decimal") << 10ull << 66ull << "1 in 6.6";
    // 9960 / 1000 is 9.96, below ten, yet one decimal would round it to 10.0; the expected text
    // has already switched to the whole-number form.
    QTest::newRow("rounds up to ten") << 1000ull << 9960ull << "1 in 10";
    QTest::newRow("whole from ten") << 1ull << 72ull << "1 in 72";
    // 145 / 2 is 72.5, which must round up to 73.
    QTest::newRow("rounded") << 2ull << 145ull << "1 in 73";
    QTest::newRow("thousands grouped") << 1ull << 663075ull << "1 in 663,075";
    // A zero chance gives empty text, so nothing is divided by the zero numerator.
    QTest::newRow("never") << 0ull << 1ull << "";
}

void TestPaySheet::chanceAsPlayersSayIt()
{
    QFETCH(qulonglong, num);
    QFETCH(qulonglong, den);
    QFETCH(QString, text);
    QCOMPARE(chanceText(Fraction(num, den)), text);
}

void TestPaySheet::returnsUnderEachColumn()
{
    QCOMPARE(returnText(3), QStringLiteral("87.4 %"));
    QCOMPARE(returnText(5), QStringLiteral("83.5 %"));
    QCOMPARE(returnText(10), QStringLiteral("86.5 %"));
    // 2 and 11 lie just outside the 3 to 10 columns: the text and the rectangle are empty there.
    QCOMPARE(returnText(2), QString());
    QVERIFY(scheduleReturnRect(11).isEmpty());

    const QImage img = drawSchedule();
    for (int spots = 3; spots <= 10; ++spots) {
        const QRect r = scheduleReturnRect(spots);
        QVERIFY(img.rect().contains(r));
        // Under its own column, below every cell of it.
        const QRect top = scheduleCellRect(spots, spots);
        QCOMPARE(r.left(), top.left());
        QCOMPARE(r.width(), top.width());
        // Measured against the 10 hits cell for every column, so even the short 3 spots column has
        // its return below the full depth of the table.
        QVERIFY(r.top() > scheduleCellRect(10, 10).bottom());
        // Its figure is there: dark text on the light fill.
        QVERIFY(countPixels(img, r, [](QRgb p) { return qGray(p) < 60; }) > 20);
    }
}

// The "close pay sheet" button covers part of the picture; nothing of the
// table may be hidden under it.
void TestPaySheet::closeButtonLiesOnEmptyPicture()
{
    const QImage img = drawSchedule();
    const QRect button = closeButton();
    const QRgb yellow = scheduleYellow().rgb() & 0xffffff;
    const QRgb blue = scheduleBlue().rgb() & 0xffffff;
    // Looks for the exact fill colours in the drawn image; the rectangle checks that follow test
    // the layout functions instead.
    QCOMPARE(countPixels(img, button, [=](QRgb p) { return (p & 0xffffff) == yellow || (p & 0xffffff) == blue; }), 0);
    for (const ScheduleCell& c : scheduleCells())
        QVERIFY(!scheduleCellRect(c.spots, c.hits).intersects(button));
    for (int spots = 3; spots <= 10; ++spots)
        QVERIFY(!scheduleReturnRect(spots).intersects(button));

    // And the window puts it there, over the picture.
    QWidget owner;
    PaySheet sheet(owner);
    QCOMPARE(sheet.SSCommand1()->geometry(), button);
    QCOMPARE(sheet.SSCommand1()->text(), QStringLiteral("close pay sheet"));
    QVERIFY(sheet.background()->geometry().contains(button));
}

// Supplies main with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(TestPaySheet)
#include "tst_paysheet.moc"
