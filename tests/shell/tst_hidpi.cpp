// The windows on a screen of two device pixels to a pixel (QT_SCALE_FACTOR=2
// unless the environment picks another): every picture comes from its large
// version and every text is laid down at the screen's resolution, so nothing
// is a small bitmap blown up. The layout itself is checked at this scale by
// running the window's own tests with the factor set.

#include "presentation/savereport.h"
#include "shell/optionswindow.h"
#include "players/recordstore.h"
#include "presentation/zandore.h"
#include "shell/aboutwindow.h"
#include "shell/paysheet.h"
#include "tests/fakes/fakelinks.h"
#include "tests/presentation/tablefixture.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace zandore;
using namespace zandore::test;

namespace {

QImage render(QWidget& w, qreal ratio)
{
    QImage image(w.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// A picture blown up from half the resolution is made of 2 x 2 blocks of one
// colour. Of the blocks where the picture has detail, the share that is not
// such a block: 0 for a blown-up picture, well above it for a sharp one.
// `mask`, when given, limits the count to the blocks where it is set.
double sharpness(const QImage& image, const QImage& mask = {})
{
    auto at = [&](int x, int y) { return image.pixel(x, y); };
    int detailed = 0, sharp = 0;
    for (int y = 0; y + 3 < image.height(); y += 2)
        for (int x = 0; x + 3 < image.width(); x += 2) {
            if (!mask.isNull()
                && !(mask.pixel(x, y) | mask.pixel(x + 1, y) | mask.pixel(x, y + 1) | mask.pixel(x + 1, y + 1)))
                continue;
            const bool uniform = at(x, y) == at(x + 1, y) && at(x, y) == at(x, y + 1) && at(x, y) == at(x + 1, y + 1);
            const bool edge = at(x, y) != at(x + 2, y) || at(x, y) != at(x, y + 2);
            if (!uniform || edge)
                ++detailed;
            if (!uniform)
                ++sharp;
        }
    return detailed ? double(sharp) / detailed : 0.0;
}

// Where two renderings of one widget differ: the pixels a drawn text covers.
QImage difference(const QImage& a, const QImage& b)
{
    QImage mask(a.size(), QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            mask.setPixel(x, y, a.pixel(x, y) == b.pixel(x, y) ? 0 : 1);
    return mask;
}

struct GameTable : Table {
    void playGame()
    {
        coins(10);
        mark({8, 19, 23, 37, 45, 52, 61, 70, 74, 80});
        click(w.playButton(10));
        runAnimation();
    }
};

} // namespace

class TestHiDpi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void picturesComeLarge();
    void drawnSharply_data();
    void drawnSharply();

private:
    QTemporaryDir config_;
};

void TestHiDpi::initTestCase()
{
    QVERIFY(config_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    QVERIFY2(qApp->devicePixelRatio() > 1.0, "the screen has one device pixel to a pixel");
}

// Every picture box of every window, after a game has filled the flutes,
// shows a picture made for two device pixels a pixel (scaled down on a
// screen between one and two).
void TestHiDpi::picturesComeLarge()
{
    GameTable t;
    t.playGame();
    QVERIFY(t.w.dropball(1)->isVisible());
    FakeMessages messages;
    FakeLinkOpener links;
    RecordStore store;
    HistoryStore history;
    SaveReporter saves(messages);
    RecordKeeper keeper(t.table, store, history, saves);
    AboutZandore about(t.w, links, messages);
    PaySheet paysheet(t.w);
    OptionsWindow options(keeper, messages, &t.w, QIcon());

    int pictures = 0;
    for (QWidget* window : std::initializer_list<QWidget*>{&t.w, &about, &paysheet, &options})
        for (PictureBox* box : window->findChildren<PictureBox*>()) {
            if (box->picture().isNull())
                continue;
            ++pictures;
            QVERIFY2(box->picture().devicePixelRatio() >= qApp->devicePixelRatio(), qPrintable(box->objectName()));
        }
    QVERIFY2(pictures > 150, qPrintable(QString::number(pictures)));
}

void TestHiDpi::drawnSharply_data()
{
    QTest::addColumn<QString>("what");
    for (const char* what : {"board cell", "resting ball", "payout panel", "payout schedule", "options window"})
        QTest::newRow(what) << QString::fromLatin1(what);
}

void TestHiDpi::drawnSharply()
{
    QFETCH(QString, what);
    if (qApp->devicePixelRatio() != 2.0)
        QSKIP("blocks of 2 x 2 device pixels only line up at a ratio of 2");
    GameTable t;
    t.playGame();
    FakeMessages messages;
    FakeLinkOpener links;
    RecordStore store;
    HistoryStore history;
    SaveReporter saves(messages);
    RecordKeeper keeper(t.table, store, history, saves);

    // A picture box with a number on it: both the picture and the number
    // must be sharp. The number is judged by the pixels it changes, which a
    // number blown up from half the resolution changes in whole blocks.
    auto numbered = [&](PictureBox* box) {
        QVERIFY(box && !box->drawnText().isEmpty());
        const QImage with = render(*box, 2);
        const QString text = box->drawnText();
        const QPoint at = box->drawnAtTwips();
        box->clearDrawing();
        const QImage without = render(*box, 2);
        box->drawText(at.x(), at.y(), text);
        QVERIFY2(sharpness(without) > 0.3, qPrintable(QStringLiteral("picture %1").arg(sharpness(without))));
        const QImage changed = difference(with, without);
        const double number = sharpness(changed, changed);
        QVERIFY2(number > 0.3, qPrintable(QStringLiteral("number %1").arg(number)));
    };
    auto whole = [](QWidget& w) {
        const double s = sharpness(render(w, 2));
        QVERIFY2(s > 0.2, qPrintable(QString::number(s)));
    };

    if (what == QLatin1String("board cell")) {
        numbered(t.w.cell(37));
    } else if (what == QLatin1String("resting ball")) {
        PictureBox* resting = nullptr;
        for (int i = 1; i <= 60 && !resting; ++i)
            if (t.w.dropball(i)->isVisible() && !t.w.dropball(i)->drawnText().isEmpty())
                resting = t.w.dropball(i);
        numbered(resting);
    } else if (what == QLatin1String("payout panel")) {
        whole(*t.w.payPanel(2));
    } else if (what == QLatin1String("payout schedule")) {
        PaySheet sheet(t.w);
        whole(sheet);
    } else {
        OptionsWindow options(keeper, messages, &t.w, QIcon());
        whole(options);
    }
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHiDpi test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
