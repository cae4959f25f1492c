// The table at the window's size: every control, ball and screen-reader
// extent at one scale, the purple around the table, the strip across the
// window, clicks that land where they are aimed, the zoom steps, full screen
// and Esc, a burst of resizes laid out once, and which kept places a start
// may use. On an offscreen desktop of two screens: 1280 x 1024 and, to its
// right, 1366 x 768.

#include "presentation/zandore.h"
#include "tests/presentation/tablefixture.h"

#include "engine/payout.h"
#include "presentation/ballgeometry.h"
#include "presentation/language.h"
#include "presentation/twips.h"

#include <QAccessible>
#include <QPainter>
#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>
#include <QWindow>

using namespace zandore;
using namespace zandore::test;

namespace {

const QRect kFirstScreen(0, 0, 1280, 1024);
const QRect kSecondScreen(1280, 0, 1366, 768);

// Where the layout puts a control inside the table, in twips: a number of
// the board lies on the board's picture.
QRect layoutTwips(const ControlSpec& c)
{
    const QRect r = c.twipsIn(gameLanguage());
    return c.onBoard ? r.translated(findControl("Picture1")->twips.topLeft()) : r;
}

// A picture sizes its box to itself, as it covers the table at its own size.
QRect sizedByPicture(QRect twips, const PictureBox* box)
{
    if (box && !box->picture().isNull())
        twips.setSize(box->picture().deviceIndependentSize().toSize() * kTwipsPerPixel);
    return twips;
}

// Each edge of `shown` within a pixel of `twips` at `scale`, exactly as the
// layout's twips would fall, unrounded.
bool withinAPixel(const QRect& shown, const QRect& twips, qreal scale, QString* why)
{
    const qreal k = scale / kTwipsPerPixel;
    const qreal want[] = {twips.x() * k, twips.y() * k, (twips.x() + twips.width()) * k, (twips.y() + twips.height()) * k};
    const int got[] = {shown.x(), shown.y(), shown.x() + shown.width(), shown.y() + shown.height()};
    for (int i = 0; i < 4; ++i)
        if (std::abs(got[i] - want[i]) > 1.0) {
            *why = QStringLiteral("edge %1 at %2, the layout says %3").arg(i).arg(got[i]).arg(want[i]);
            return false;
        }
    return true;
}

QRect inClient(QWidget* w, QWidget* client) { return {w->mapTo(client, QPoint()), w->size()}; }

// A click on the window where `w` is shown, found by Qt from the window's
// own coordinates as a mouse's would be.
void clickOnScreen(Zandore& main, QWidget* w)
{
    const QPoint centre = w->mapTo(&main, QPoint(w->width() / 2, w->height() / 2));
    QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, centre);
}

void settle() { QCoreApplication::processEvents(); }

// The room under the menu bar (the fixture's window has no bar).
QSize roomOf(Zandore& w) { return w.centralWidget()->size(); }

} // namespace

class TestTableScale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everythingAtOneScale_data();
    void everythingAtOneScale();
    void ballsAtTheScale_data();
    void ballsAtTheScale();
    void picturesWhereTheyStand_data();
    void picturesWhereTheyStand();
    void zoomSteps();
    void fullScreenAndEsc();
    void aBurstOfResizesIsLaidOutOnce();
    void keptPlaceFits_data();
    void keptPlaceFits();
};

void TestTableScale::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCOMPARE(QGuiApplication::screens()[0]->geometry(), kFirstScreen);
}

void TestTableScale::everythingAtOneScale_data()
{
    QTest::addColumn<QSize>("size");    // the window's, or none for full screen
    QTest::addColumn<qreal>("scale");   // expected; 0: the room's ratio
    QTest::newRow("100 %") << QSize(818, 566) << 1.0;
    QTest::newRow("150 %") << QSize(1227, 849) << 1.5;
    QTest::newRow("200 %") << QSize(1636, 1132) << 2.0;
    // Wider than the table's shape: purple left and right; taller: above and
    // below. A pixel off a step is the step.
    QTest::newRow("1366 x 768 full screen") << QSize() << 0.0;
    QTest::newRow("tall 900 x 1000") << QSize(900, 1000) << 0.0;
    QTest::newRow("a pixel past 125 %") << QSize(1024, 709) << 1.25;
    QTest::newRow("two pixels past 100 %") << QSize(820, 568) << 0.0;
    QTest::newRow("smaller than 100 %") << QSize(600, 500) << 0.0;
}

void TestTableScale::everythingAtOneScale()
{
    QFETCH(QSize, size);
    QFETCH(qreal, scale);
    Table t;
    Zandore& w = t.w;
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    if (size.isValid()) {
        w.resize(size);
    } else {
        w.move(kSecondScreen.topLeft() + QPoint(50, 50));
        w.setFullScreen(true);
        QTRY_COMPARE(w.geometry(), kSecondScreen);
    }
    settle();
    const QSize room = roomOf(w);
    if (scale == 0.0)
        scale = std::min(room.width() / 818.0, room.height() / 566.0);
    QCOMPARE(w.tableScale(), scale);
    QString why;

    // The table centred in the room, the strip below it across the window,
    // and the table's purple around both.
    QWidget* client = t.get(QStringLiteral("client"));
    QWidget* strip = t.get(QStringLiteral("sittingStrip"));
    QCOMPARE(client->size(), QSize(px(kClientWidthTwips, scale), px(kClientHeightTwips, scale)));
    QVERIFY(std::abs(2 * client->x() + client->width() - room.width()) <= 1);
    const int block = client->height() + strip->height();
    QVERIFY(room.height() < block || std::abs(2 * client->y() + block - room.height()) <= 1);
    QCOMPARE(strip->geometry(), QRect(0, client->geometry().bottom() + 1, room.width(), px(Zandore::kStripHeightTwips, scale)));
    const QImage shot = w.centralWidget()->grab().toImage();
    const QColor purple(128, 0, 128);
    for (QPoint corner : {QPoint(0, 0), QPoint(room.width() - 1, room.height() - 1)})
        QCOMPARE(shot.pixelColor(corner * shot.devicePixelRatio()), purple);
    const QRect lastGame = inClient(w.lastGamePanel(), strip);
    QVERIFY2(std::abs(lastGame.right() + 1 + px(60, scale) - room.width()) <= 1, "the strip's last panel reaches the window's edge");

    // Every control where the layout puts it, at the scale.
    for (const ControlSpec& c : tableLayout()) {
        QWidget* control = w.control(c.name, c.index);
        QRect twips = layoutTwips(c);
        if (c.kind == ControlKind::Picture || c.kind == ControlKind::Button)
            twips = sizedByPicture(twips, qobject_cast<PictureBox*>(control));
        QVERIFY2(withinAPixel(inClient(control, client), twips, scale, &why),
                 qPrintable(c.objectName() + QLatin1String(": ") + why));
    }

    // A screen reader's extents are the controls as shown.
    for (const ControlSpec* c : {findControl("a", 1), findControl("a", 58), findControl("a", 80), findControl("PLAY", 1),
                                 findControl("PLAY", 10), findControl("SSPanel", 9), findControl("credit")}) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w.control(c->name, c->index));
        QVERIFY(i);
        const QRect extent = i->rect().translated(-client->mapToGlobal(QPoint()));
        QVERIFY2(withinAPixel(extent, layoutTwips(*c), scale, &why), qPrintable(c->objectName() + QLatin1String(": ") + why));
    }

    // A click at a control's centre on screen reaches it: COINS, a number of
    // the board, a BET button.
    clickOnScreen(w, t.get(QStringLiteral("coinsin")));
    QCOMPARE(w.coordinator().app().bank, 5);
    clickOnScreen(w, w.cell(37));
    QCOMPARE(w.coordinator().table().spotcount, int16_t(1));
    QCOMPARE(w.coordinator().table().spots[1], int16_t(37));
    clickOnScreen(w, w.betButton(3));
    QCOMPARE(w.coordinator().table().betsize, int16_t(5));
}

void TestTableScale::ballsAtTheScale_data()
{
    QTest::addColumn<bool>("zoomAfter"); // the game at 100 %, then the table at 150 %
    QTest::newRow("played at 150 %") << false;
    QTest::newRow("played at 100 %, then 150 %") << true;
}

// The balls at rest, and the spot column, stand where the layout puts them
// at the scale the table is shown, whether they fell at it or not.
void TestTableScale::ballsAtTheScale()
{
    QFETCH(bool, zoomAfter);
    Table t;
    QVERIFY(QTest::qWaitForWindowExposed(&t.w));
    if (!zoomAfter)
        t.w.zoomTo(1.5);
    t.coins(4);
    t.mark({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    t.click(t.w.playButton(10));
    t.runAnimation();
    if (t.w.coordinator().gameInProgress()) {
        t.click(QStringLiteral("extraballs"));
        t.runAnimation();
    }
    QVERIFY(!t.w.coordinator().gameInProgress());
    if (zoomAfter)
        t.w.zoomTo(1.5);
    settle();
    QCOMPARE(t.w.tableScale(), 1.5);

    const TableState& table = t.w.coordinator().table();
    int resting = 0;
    QString why;
    for (int f = 1; f <= kFlutes; ++f)
        for (int n = 1; n <= table.hits[std::size_t(f)]; ++n) {
            PictureBox* b = t.w.dropball(table.dropslot[std::size_t(f)][std::size_t(n)]);
            QVERIFY(b);
            const QRect twips = sizedByPicture(QRect(flutex[std::size_t(f)], flutestop(n), 0, 0), b);
            QVERIFY2(withinAPixel(b->geometry(), twips, 1.5, &why), qPrintable(why));
            ++resting;
        }
    QVERIFY(resting > 0);
    // The area itself, and a number drawn on a ball, grow with the table.
    QVERIFY2(withinAPixel(inClient(t.w.ballplay(), t.get(QStringLiteral("client"))), findControl("ballplay")->twips, 1.5, &why),
             qPrintable(why));
    QCOMPARE(t.w.spotBall(1)->size(), QSize(px(600, 1.5), px(600, 1.5)));
}

void TestTableScale::picturesWhereTheyStand_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("tolerance"); // of a colour channel, on average
    // At the table's own size and at twice it, a picture is laid down pixel
    // for pixel (the large one at twice); between them it is resampled.
    QTest::newRow("100 %") << 1.0 << 0;
    QTest::newRow("150 %") << 1.5 << 2;
    QTest::newRow("200 %") << 2.0 << 0;
}

// What the window shows where a picture box stands is its picture, whole and
// in place, at the device pixels the scale gives it.
void TestTableScale::picturesWhereTheyStand()
{
    QFETCH(qreal, scale);
    QFETCH(int, tolerance);
    Table t;
    QVERIFY(QTest::qWaitForWindowExposed(&t.w));
    t.w.zoomTo(scale);
    settle();
    QCOMPARE(t.w.tableScale(), scale);
    const QImage shot = t.w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = shot.devicePixelRatio();
    // Boxes that nothing else of the table overlaps.
    for (const char* name : {"Picture4", "Picture5", "coinsin", "AUTOSELECT", "RUBBER"}) {
        auto* box = t.get<PictureBox>(QLatin1String(name));
        const QRect at(box->mapTo(&t.w, QPoint()) * ratio, box->size() * ratio);
        const QImage shown = shot.copy(at);
        QImage expected(at.size(), QImage::Format_RGB32);
        expected.fill(QColor(128, 0, 128));
        {
            QPainter p(&expected);
            QImage picture = pictureFor(box->picture(), scale * ratio).toImage();
            picture.setDevicePixelRatio(1);
            p.drawImage(0, 0, picture.scaled(at.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        qint64 off = 0;
        for (int y = 0; y < at.height(); ++y)
            for (int x = 0; x < at.width(); ++x) {
                const QRgb a = shown.pixel(x, y), b = expected.pixel(x, y);
                off += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            }
        const double mean = double(off) / (3.0 * at.width() * at.height());
        QVERIFY2(mean <= tolerance, qPrintable(QStringLiteral("%1: %2 a channel on average").arg(QLatin1String(name)).arg(mean)));
    }
}

// Ctrl++ and Ctrl+- step through the zoom steps the screen has room for;
// Ctrl+0 is the table's own size.
void TestTableScale::zoomSteps()
{
    Table t;
    Zandore& w = t.w;
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.move(100, 40);
    auto at = [&](qreal scale) {
        settle();
        return w.tableScale() == scale && w.size() == w.sizeAt(scale);
    };
    QVERIFY(at(1.0));
    w.zoomIn();
    QVERIFY(at(1.25));
    w.zoomIn();
    QVERIFY(at(1.5));
    // 200 % wants 1636 pixels across, more than the screen's 1280.
    w.zoomIn();
    QVERIFY(at(1.5));
    // The window stays on its screen as it grows.
    QVERIFY(kFirstScreen.contains(w.frameGeometry()));
    w.zoomOut();
    QVERIFY(at(1.25));
    w.zoomTo(1.0);
    QVERIFY(at(1.0));
    w.zoomOut();
    QVERIFY(at(1.0));

    // A zoom step leaves a maximised window for its normal state.
    w.showMaximized();
    QTRY_VERIFY(w.isMaximized());
    w.zoomIn();
    QTRY_VERIFY(!w.isMaximized());
    QVERIFY(at(1.25));
}

// Full screen fills the screen and gives back the state it came from; Esc
// leaves it, but first ends an auto-play run, as it always has.
void TestTableScale::fullScreenAndEsc()
{
    Table t;
    Zandore& w = t.w;
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QSignalSpy told(&w, &Zandore::fullScreenChanged);
    w.showMaximized();
    QTRY_VERIFY(w.isMaximized());
    w.setFullScreen(true);
    QTRY_COMPARE(w.geometry(), kFirstScreen);
    settle();
    QCOMPARE(w.tableScale(), std::min(1280 / 818.0, 1024 / 566.0));
    QCOMPARE(told.last().at(0).toBool(), true);

    t.coins(10);
    t.mark({4, 5, 6});
    w.coordinator().startAutoPlay(AutoPlayOrder{.games = 5, .winAtLeast = {}, .creditBelow = {}});
    QVERIFY(w.coordinator().autoPlaying());
    QTest::keyClick(&w, Qt::Key_Escape);
    t.runAutoPlay();
    QVERIFY(!w.coordinator().autoPlaying());
    QVERIFY(w.isFullScreen());
    QTest::keyClick(&w, Qt::Key_Escape);
    QTRY_VERIFY(!w.isFullScreen());
    QVERIFY(w.isMaximized());
    QCOMPARE(told.last().at(0).toBool(), false);
}

// Twenty sizes in one pass of events, as a window manager sends them while a
// frame is dragged, move a control twice at most: for the first size and for
// the last, where it ends.
void TestTableScale::aBurstOfResizesIsLaidOutOnce()
{
    Table t;
    QVERIFY(QTest::qWaitForWindowExposed(&t.w));
    settle();
    struct Moves : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            count += e->type() == QEvent::Move;
            return false;
        }
    } moves;
    PictureBox* cell = t.w.cell(80);
    cell->installEventFilter(&moves);
    for (int i = 1; i <= 20; ++i)
        t.w.resize(818 + 20 * i, 566 + 14 * i);
    settle();
    QVERIFY2(moves.count <= 2, qPrintable(QString::number(moves.count)));
    const qreal scale = t.w.tableScale();
    QCOMPARE(scale, std::min(1218 / 818.0, 846 / 566.0));
    QCOMPARE(cell->pos(), QPoint(px(360 + 600 * 9, scale), px(3930 + 600 * 3, scale)));
}

void TestTableScale::keptPlaceFits_data()
{
    QTest::addColumn<QRect>("normal");
    QTest::addColumn<bool>("fits");
    const QList<QRect> screens{kFirstScreen, kSecondScreen};
    QTest::newRow("on the first screen") << QRect(100, 50, 900, 640) << true;
    QTest::newRow("across both screens") << QRect(1000, 100, 800, 600) << true;
    QTest::newRow("below the second screen's bottom") << QRect(1400, 600, 800, 600) << false;
    QTest::newRow("past the right edge") << QRect(2400, 100, 818, 593) << false;
    QTest::newRow("a screen unplugged") << QRect(-1000, 100, 818, 593) << false;
    QTest::newRow("smaller than half the table") << QRect(10, 10, 300, 200) << false;
}

void TestTableScale::keptPlaceFits()
{
    QFETCH(QRect, normal);
    QFETCH(bool, fits);
    QCOMPARE(placeFits(WindowPlace{normal}, {kFirstScreen, kSecondScreen}, QSize(409, 283)), fits);

    // A start shows the window there, or at the table's own size in the
    // top-left corner.
    FakeSound sound;
    FakeMessages messages;
    ScriptedRandom random;
    FakeClock clock;
    TableCoordinator table{random, random, clock};
    Zandore w{Services{sound, messages, clock}, table};
    w.setExitAction([] {});
    w.setOpeningPlace(WindowPlace{normal});
    w.load({});
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    if (fits) {
        QCOMPARE(w.geometry(), normal);
    } else {
        QCOMPARE(w.size(), w.sizeAt(1.0));
        QCOMPARE(w.frameGeometry().topLeft(), QPoint(0, 0));
    }
}

int main(int argc, char* argv[])
{
    // Two screens side by side, set before the application is made.
    QTemporaryFile screens;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && screens.open()) {
        screens.write(R"({"screens": [
            {"name": "first", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
            {"name": "second", "x": 1280, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
        ]})");
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    }
    QApplication app(argc, argv);
    TestTableScale test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tablescale.moc"
