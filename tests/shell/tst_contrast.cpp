// Every text of the dialogs against what it is drawn on, under a light and a
// dark desktop palette: each window is opened from the menus as the player
// opens it, painted offscreen, and every text it paints (labels, buttons,
// group captions, cells, headers, the chart's and the board's figures, the
// schedule's words) is read back with its colour and the pixels around it.
// A text below 4.5:1 fails with its window, words and colours; the lowest
// ratio of each window is printed, as a table of windows by palettes.

#include "art/artwork.h"
#include "art/glossary.h"
#include "engine/replay.h"
#include "players/history.h"
#include "presentation/picturewords.h"
#include "presentation/style.h"
#include "presentation/widgets.h"
#include "shell/creditchart.h"
#include "shell/paysheet.h"
#include "shell/startup.h"
#include "shell/statisticswindow.h"
#include "tests/fakes/keptgame.h"
#include "tests/shell/toplevel.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextItem>
#include <QTimer>
#include <algorithm>

using namespace zandore;
using namespace zandore::test;

namespace {

// A text as it was painted: its words, its colour and where it lies, in
// pixels of the window.
struct Painted {
    QString text;
    QColor ink;
    QRect box;
};

// A paint device that keeps the texts painted on it, with the pen and the
// place they are painted with, and paints nothing. Painted like the window's
// own picture, it tells where each text of that picture is and in what
// colour it was meant.
class TextRecorder : public QPaintDevice {
public:
    explicit TextRecorder(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<Painted>& texts() const { return engine_.texts; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmWidthMM: return size_.width() * 254 / 960;
        case PdmHeightMM: return size_.height() * 254 / 960;
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX: return probe_.logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY: return probe_.logicalDpiY();
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine {
    public:
        // Every feature, so that the painter hands it each text as text,
        // never as a path it made of it.
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState& s) override
        {
            if (s.state() & DirtyPen)
                pen_ = s.pen();
            if (s.state() & DirtyTransform)
                transform_ = s.transform();
        }
        void drawTextItem(const QPointF& p, const QTextItem& t) override
        {
            const QRectF box(p.x(), p.y() - t.ascent(), t.width(), t.ascent() + t.descent());
            texts.push_back(Painted{t.text(), pen_.color(), transform_.mapRect(box).toAlignedRect()});
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
        void drawRects(const QRect*, int) override {}
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLine*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawEllipse(const QRectF&) override {}
        void drawEllipse(const QRect&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPoints(const QPointF*, int) override {}
        void drawPoints(const QPoint*, int) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}

        std::vector<Painted> texts;

    private:
        QPen pen_;
        QTransform transform_;
    };

    QSize size_;
    QImage probe_{1, 1, QImage::Format_RGB32};
    mutable Engine engine_;
};

// One text read back against what it is drawn on: the pixels of its box in
// the window's picture that are not its ink, taken at their middle
// lightness. On a plain ground that is the ground itself (the pixels the
// letters smooth into it are fewer than the ground around and between
// them); on a shaded one, a button's or the schedule's, its middle.
struct Reading {
    QString text;
    QColor ink;
    QColor back;
    double ratio;
    QRect box;
};

QColor groundOf(const QImage& picture, const QRect& box, const QColor& ink)
{
    std::vector<std::pair<double, QRgb>> ground;
    const QRect r = box & picture.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            const int apart = std::max({std::abs(c.red() - ink.red()), std::abs(c.green() - ink.green()),
                                        std::abs(c.blue() - ink.blue())});
            if (apart > 40)
                ground.emplace_back(style::contrast(c, Qt::black), c.rgb());
        }
    // A text drawn on its own colour has no ground left but itself.
    if (ground.empty())
        return ink;
    const auto middle = ground.begin() + std::ptrdiff_t(ground.size() / 2);
    std::nth_element(ground.begin(), middle, ground.end());
    return QColor(middle->second);
}

// A disabled control's text is dimmed on purpose, and the guides ask no
// contrast of it.
bool onDisabledControl(QWidget* window, const QRect& box)
{
    for (QWidget* w = window->childAt(box.center()); w && w != window; w = w->parentWidget())
        if (!w->isEnabled())
            return true;
    return false;
}

// The table's spot column is disabled only so that it takes no clicks: its
// numbers are read as any other.
std::vector<Reading> readTexts(QWidget* window, bool skipDisabled = true)
{
    const QImage picture = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    TextRecorder recorder(window->size());
    window->render(&recorder);
    std::vector<Painted> texts = recorder.texts();
    // The schedule's words are painted into its picture, not by a widget.
    if (auto* sheet = qobject_cast<PaySheet*>(window)) {
        TextRecorder schedule(window->size());
        QPainter p(&schedule);
        p.translate(sheet->background()->mapTo(window, QPoint()));
        paintSchedule(p);
        p.end();
        texts.insert(texts.end(), schedule.texts().begin(), schedule.texts().end());
    }
    std::vector<Reading> readings;
    for (const Painted& t : texts) {
        // The picture has the screen's pixels, the texts the window's.
        const qreal ratio = picture.devicePixelRatio();
        const QRect box = QRectF(t.box.topLeft() * ratio, t.box.size() * ratio).toAlignedRect() & picture.rect();
        if (t.text.trimmed().isEmpty() || box.isEmpty() || (skipDisabled && onDisabledControl(window, t.box)))
            continue;
        // A half-transparent pen reads as what it makes of the background.
        const QColor back = groundOf(picture, box, t.ink);
        const double a = t.ink.alphaF();
        const QColor ink = QColor::fromRgbF(t.ink.redF() * a + back.redF() * (1 - a), t.ink.greenF() * a + back.greenF() * (1 - a),
                                            t.ink.blueF() * a + back.blueF() * (1 - a));
        readings.push_back(Reading{t.text, ink, back, style::contrast(ink, back), t.box});
    }
    return readings;
}

// A desktop's palette: its colours in every state of a window, and the
// dimmed ones of disabled controls.
QPalette desktop(std::initializer_list<std::pair<QPalette::ColorRole, QColor>> active,
                 std::initializer_list<std::pair<QPalette::ColorRole, QColor>> disabled)
{
    QPalette p;
    for (const auto& [role, colour] : active)
        p.setColor(role, colour);
    for (const auto& [role, colour] : disabled)
        p.setColor(QPalette::Disabled, role, colour);
    return p;
}

// Qt's own light palette, the one Fusion and Qt's GTK theme show on a light
// desktop (Adwaita).
QPalette lightDesktop()
{
    using P = QPalette;
    return desktop({{P::WindowText, Qt::black}, {P::Button, QColor(239, 239, 239)}, {P::Light, Qt::white},
                    {P::Midlight, QColor(202, 202, 202)}, {P::Dark, QColor(159, 159, 159)}, {P::Mid, QColor(184, 184, 184)},
                    {P::Text, Qt::black}, {P::BrightText, Qt::white}, {P::ButtonText, Qt::black}, {P::Base, Qt::white},
                    {P::Window, QColor(239, 239, 239)}, {P::Shadow, QColor(118, 118, 118)},
                    {P::Highlight, QColor(48, 140, 198)}, {P::HighlightedText, Qt::white},
                    {P::AlternateBase, QColor(247, 247, 247)}, {P::Link, Qt::blue},
                    {P::PlaceholderText, QColor(0, 0, 0, 128)}},
                   {{P::WindowText, QColor(190, 190, 190)}, {P::Text, QColor(190, 190, 190)},
                    {P::ButtonText, QColor(190, 190, 190)}, {P::Base, QColor(239, 239, 239)}});
}

// What Qt's GTK theme gives a desktop set to Adwaita-dark
// (QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark).
QPalette darkDesktop()
{
    using P = QPalette;
    return desktop({{P::WindowText, QColor(240, 240, 240)}, {P::Button, QColor(50, 50, 50)}, {P::Light, QColor(75, 75, 75)},
                    {P::Midlight, QColor(42, 42, 42)}, {P::Dark, QColor(33, 33, 33)}, {P::Mid, QColor(38, 38, 38)},
                    {P::Text, QColor(240, 240, 240)}, {P::BrightText, QColor(75, 75, 75)},
                    {P::ButtonText, QColor(240, 240, 240)}, {P::Base, QColor(36, 36, 36)}, {P::Window, QColor(50, 50, 50)},
                    {P::Shadow, QColor(25, 25, 25)}, {P::Highlight, QColor(48, 140, 198)},
                    {P::HighlightedText, QColor(240, 240, 240)}, {P::AlternateBase, QColor(43, 43, 43)},
                    {P::PlaceholderText, QColor(240, 240, 240, 128)}},
                   {{P::WindowText, QColor(130, 130, 130)}, {P::Text, QColor(130, 130, 130)},
                    {P::ButtonText, QColor(130, 130, 130)}, {P::Base, QColor(50, 50, 50)}});
}

QString hex(const QColor& c) { return c.name(); }

// The lowest contrast of a picture's words against what lies under them: the
// picture drawn with its lettering's fill alone, and again without lettering;
// where the fill covers a pixel whole (it draws it white over white and black
// over black alike) the one pixel is the ink, the other its ground. The
// outline between them only adds to what this finds.
struct WordReading {
    double ratio = 21;
    QPoint at;
    QColor ink;
    QColor back;
};

WordReading lowestWordContrast(const art::Picture& picture, qreal scale, const art::Palette& palette)
{
    auto drawnWith = [&](const QGradientStops& fill) {
        art::Palette p = palette;
        p.lettering.fill = fill;
        p.lettering.outline = Qt::transparent;
        p.lettering.shadow = Qt::transparent;
        return art::draw(picture, scale, p).convertToFormat(QImage::Format_RGB32);
    };
    const QImage words = drawnWith(palette.lettering.fill);
    const QImage bare = drawnWith({{0.0, Qt::transparent}, {1.0, Qt::transparent}});
    const QImage white = drawnWith({{0.0, Qt::white}, {1.0, Qt::white}});
    const QImage black = drawnWith({{0.0, Qt::black}, {1.0, Qt::black}});
    WordReading lowest;
    for (int y = 0; y < words.height(); ++y)
        for (int x = 0; x < words.width(); ++x)
            if (white.pixel(x, y) == qRgb(255, 255, 255) && black.pixel(x, y) == qRgb(0, 0, 0)) {
                const double ratio = style::contrast(words.pixelColor(x, y), bare.pixelColor(x, y));
                if (ratio < lowest.ratio)
                    lowest = {ratio, QPoint(x, y), words.pixelColor(x, y), bare.pixelColor(x, y)};
            }
    return lowest;
}

// Every text of the table as it stands now, with the lowest of them; the
// faults below 4.5:1 are added to `faults`.
// Whether the text `r` is one the table shows: the table's widgets lie over
// one another (the ball area over the board during a game), and a text
// painted by a widget that another covers is not seen.
bool shownOnTable(QWidget* window, const Reading& r)
{
    QWidget* top = window->childAt(r.box.center());
    const QString text = r.text.trimmed();
    if (auto* box = qobject_cast<PictureBox*>(top))
        return box->drawnText().trimmed() == text;
    if (auto* panel = qobject_cast<Panel3D*>(top))
        return panel->caption().contains(text);
    return true;
}

QString readTable(QWidget* window, const QString& when, QStringList& faults)
{
    std::vector<Reading> readings = readTexts(window, false);
    std::erase_if(readings, [&](const Reading& r) { return !shownOnTable(window, r); });
    if (readings.empty())
        return when + QStringLiteral(": nothing read");
    // The menu bar is the desktop's; the table's own lowest is the one told.
    const Reading* lowest = nullptr;
    for (const Reading& r : readings) {
        const bool menu = qobject_cast<QMenuBar*>(window->childAt(r.box.center()));
        if (!menu && (!lowest || r.ratio < lowest->ratio))
            lowest = &r;
        if (r.ratio < style::kLeastContrast)
            faults << QStringLiteral("%1: \"%2\" %3 on %4 at %5,%6: %7:1")
                          .arg(when, r.text.left(50), hex(r.ink), hex(r.back))
                          .arg(r.box.x())
                          .arg(r.box.y())
                          .arg(r.ratio, 0, 'f', 2);
    }
    if (!lowest)
        return when + QStringLiteral(": nothing of the table read");
    return QStringLiteral("%1 %2 texts, lowest %3:1 (\"%4\" %5 on %6)")
        .arg(when, -24)
        .arg(readings.size(), 4)
        .arg(lowest->ratio, 0, 'f', 2)
        .arg(lowest->text.trimmed().left(30), hex(lowest->ink), hex(lowest->back));
}

// A game of ten flutes kept with its seed, so that Statistics draws it again;
// the credit after it goes up and down, so History's line does.
GameRecord seeded(uint64_t seed, int32_t credit)
{
    const ReplayOrder order{.spots = {3, 14, 25, 36, 47, 58, 69}, .bet = 1, .flutes = 10, .seed = seed, .wildcount = 5};
    return keptGame(order, *replayGame(order), QDateTime(QDate(2026, 5, 1), QTime(20, int(seed % 60))), credit);
}

} // namespace

class TestContrast : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { QApplication::setPalette(lightDesktop()); }
    void theMeterReadsWhatIsPainted();
    void everyTextReads_data();
    void everyTextReads();
    void chartColoursStandOut_data();
    void chartColoursStandOut();
    void firstRunCardReads_data() { chartColoursStandOut_data(); }
    void firstRunCardReads();
    void highContrastTableReads();
    void pictureWordsRead_data();
    void pictureWordsRead();
    void normalTableUnchanged();
    void cleanupTestCase();

private:
    QTemporaryDir config_;
    QStringList table_;
};

void TestContrast::initTestCase()
{
    QVERIFY(config_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    const QString folder = config_.path() + QStringLiteral("/Zandor");
    QVERIFY(QDir().mkpath(folder));
    QFile records(folder + QStringLiteral("/Zandor.ini"));
    QVERIFY(records.open(QIODevice::WriteOnly));
    records.write("[player1]\ncurrentplayer=Contrast\nbank=400\ngames=12\nwager=120\ntotal=90\namountinvested=400\n"
                  "reelspeed=10\n[settings]\nsound=off\n");
    records.close();
    HistoryStore history(folder);
    const int32_t credits[] = {480, 470, 520, 500, 490, 530, 510, 505, 460, 470, 440, 400};
    for (int i = 0; i < int(std::size(credits)); ++i)
        QVERIFY(history.append(1, seeded(uint64_t(1000 + i), credits[i])));
}

// The meter itself, on a text of known colours at a known place inside a
// window: mid grey #777777 on white is the classic 4.48:1.
void TestContrast::theMeterReadsWhatIsPainted()
{
    QCOMPARE(style::contrast(Qt::black, Qt::white), 21.0);
    QWidget window;
    window.resize(200, 100);
    QPalette white;
    white.setColor(QPalette::Window, Qt::white);
    window.setPalette(white);
    window.setAutoFillBackground(true);
    auto* frame = new QWidget(&window);
    frame->setGeometry(40, 30, 150, 60);
    auto* label = new QLabel(QStringLiteral("Grey words"), frame);
    label->move(10, 12);
    QPalette grey = label->palette();
    grey.setColor(QPalette::WindowText, QColor(0x77, 0x77, 0x77));
    label->setPalette(grey);
    const std::vector<Reading> readings = readTexts(&window);
    QCOMPARE(readings.size(), std::size_t(1));
    QCOMPARE(readings[0].text, QStringLiteral("Grey words"));
    QCOMPARE(readings[0].back, QColor(Qt::white));
    QVERIFY2(std::abs(readings[0].ratio - 4.48) < 0.01, qPrintable(QString::number(readings[0].ratio)));
}

void TestContrast::everyTextReads_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QPalette>("palette");
    // The desktop's palette changed while the window is open (a desktop that
    // turns dark at dusk): what the window chose against it is chosen anew.
    QTest::addColumn<QPalette>("turnedTo");
    const std::pair<const char*, const char*> windows[] = {
        {"mnudetails", "frmzandoreoptions"}, {"mnuHistory", "history"},     {"mnuStatistics", "statistics"},
        {"mnupay", "paysheet"},              {"mnuAutoPlay", "autoplay"},   {"mnuRealityCheck", "realitycheck"},
        {"mnuLimits", "limits"},             {"mnuabout", "aboutzandore"},  {"mnuhelp", "help"},
    };
    for (const auto& [entry, window] : windows) {
        QTest::addRow("%s, light", window) << QString::fromLatin1(entry) << QString::fromLatin1(window) << lightDesktop()
                                           << QPalette();
        QTest::addRow("%s, dark", window) << QString::fromLatin1(entry) << QString::fromLatin1(window) << darkDesktop()
                                          << QPalette();
    }
    // The spin box's selected figure, in the desktop's highlight.
    QTest::newRow("limits, light turned dark") << QStringLiteral("mnuLimits") << QStringLiteral("limits") << lightDesktop()
                                                << darkDesktop();
}

void TestContrast::everyTextReads()
{
    QFETCH(QString, entry);
    QFETCH(QString, window);
    QFETCH(QPalette, palette);
    QFETCH(QPalette, turnedTo);
    QApplication::setPalette(palette);
    Program program;
    program.start();
    QVERIFY(QTest::qWaitForWindowExposed(&program.window));
    auto* action = program.window.findChild<QAction*>(entry);
    QVERIFY2(action, qPrintable(entry));

    // Whatever window the entry opens, modal (Help's box runs its own loop)
    // or not, is read once it shows and closed again.
    const QWidgetList before = QApplication::topLevelWidgets();
    std::vector<Reading> readings;
    bool read = false;
    QTimer::singleShot(0, this, [&] {
        QWidget* w = nullptr;
        const QDeadlineTimer deadline(10000);
        while (!w && !deadline.hasExpired()) {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible() && t != &program.window && !before.contains(t))
                    w = t;
            if (!w)
                QTest::qWait(20);
        }
        if (!w || !QTest::qWaitForWindowExposed(w))
            return;
        // Statistics paints its board once the games are drawn again.
        if (auto* statistics = qobject_cast<StatisticsWindow*>(w)) {
            const QDeadlineTimer figures(10000);
            while (!statistics->settled() && !figures.hasExpired())
                QTest::qWait(20);
        }
        if (turnedTo.resolveMask() != 0) {
            QApplication::setPalette(turnedTo);
            QCoreApplication::processEvents();
        }
        readings = readTexts(w);
        read = true;
        w->close();
    });
    action->trigger();
    QTRY_VERIFY2_WITH_TIMEOUT(read, qPrintable(window + QLatin1String(" was not shown")), 20000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY2(readings.size() >= 3, qPrintable(QStringLiteral("only %1 texts read").arg(readings.size())));
    QStringList faults;
    const Reading* lowest = &readings.front();
    for (const Reading& r : readings) {
        if (r.ratio < lowest->ratio)
            lowest = &r;
        if (r.ratio < style::kLeastContrast)
            faults << QStringLiteral("\"%1\" %2 on %3 at %4,%5: %6:1")
                          .arg(r.text.left(50), hex(r.ink), hex(r.back))
                          .arg(r.box.x())
                          .arg(r.box.y())
                          .arg(r.ratio, 0, 'f', 2);
    }
    table_ << QStringLiteral("%1 %2 texts, lowest %3:1 (\"%4\" %5 on %6)")
                  .arg(QString::fromLatin1(QTest::currentDataTag()), -24)
                  .arg(readings.size(), 4)
                  .arg(lowest->ratio, 0, 'f', 2)
                  .arg(lowest->text.left(30), hex(lowest->ink), hex(lowest->back));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestContrast::chartColoursStandOut_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << lightDesktop();
    QTest::newRow("dark") << darkDesktop();
}

// The chart's line, its marks of a win and its bars are no text, but read as
// much: each stands out from the chart's ground as a text must.
void TestContrast::chartColoursStandOut()
{
    QFETCH(QPalette, palette);
    CreditChart chart;
    chart.setPalette(palette);
    const CreditChart::Colours c = chart.colours();
    QCOMPARE(c.background, palette.color(QPalette::Base));
    for (const QColor& ink : {c.text, c.line, c.win, c.wagered})
        QVERIFY2(style::contrast(ink, c.background) >= style::kLeastContrast,
                 qPrintable(QStringLiteral("%1 on %2").arg(hex(ink), hex(c.background))));
}

// The card over the table keeps its own colours, whatever the desktop's.
void TestContrast::firstRunCardReads()
{
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    Program program;
    program.start();
    QVERIFY(QTest::qWaitForWindowExposed(&program.window));
    program.showFirstRunCard();
    QVERIFY(program.firstRunCard());
    const std::vector<Reading> readings = readTexts(program.firstRunCard());
    QVERIFY2(readings.size() >= 8, qPrintable(QStringLiteral("only %1 texts read").arg(readings.size())));
    for (const Reading& r : readings)
        QVERIFY2(r.ratio >= style::kLeastContrast, qPrintable(QStringLiteral("\"%1\" %2 on %3: %4:1")
                                                                  .arg(r.text.left(50), hex(r.ink), hex(r.back))
                                                                  .arg(r.ratio, 0, 'f', 2)));
}

// The high-contrast table's every text, the prize ladder with its stop line,
// the board's marked numbers, the spot column and the balls in the flutes
// included: marked, and once a game of ten flutes is paid.
void TestContrast::highContrastTableReads()
{
    Program program;
    program.start();
    QVERIFY(QTest::qWaitForWindowExposed(&program.window));
    program.window.setHighContrast(true);
    program.window.control<PictureBox>("AUTOSELECT")->click();
    QVERIFY(!program.window.payPanel(1)->caption().trimmed().isEmpty());
    // The prize at the stop line, the one black on blue in the table's own look.
    bool stopPrizeRead = false;
    for (const Reading& r : readTexts(&program.window, false))
        if (r.ink == QColor(Qt::black) && qobject_cast<Panel3D*>(program.window.childAt(r.box.center()))) {
            stopPrizeRead = true;
            table_ << QStringLiteral("%1 \"%2\" %3:1 (%4 on %5)")
                          .arg(QStringLiteral("table, stop-line prize"), -24)
                          .arg(r.text, QString::number(r.ratio, 'f', 2), hex(r.ink), hex(r.back));
            QVERIFY2(r.ratio >= style::kLeastContrast, qPrintable(QString::number(r.ratio)));
        }
    QVERIFY(stopPrizeRead);
    QStringList faults;
    table_ << readTable(&program.window, QStringLiteral("table, high, marked"), faults);

    program.window.control<PictureBox>("PLAY", 10)->click();
    QVERIFY(program.table.busy());
    auto* extra = program.window.control<PictureBox>("extraballs");
    QVERIFY(QTest::qWaitFor([&] {
        extra->click();
        return !program.table.busy();
    }, 120000));
    table_ << readTable(&program.window, QStringLiteral("table, high, played"), faults);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestContrast::pictureWordsRead_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qreal>("scale");
    for (const char* language : {"en", "de", "fr", "es"})
        for (qreal scale : {1.0, 2.0})
            QTest::addRow("%s, %gx", language, scale) << QString::fromLatin1(language) << scale;
}

// The words drawn on the pictures: each against what it stands on, in the
// high-contrast palette; the normal table's lowest is printed beside it.
void TestContrast::pictureWordsRead()
{
    QFETCH(QString, language);
    QFETCH(qreal, scale);
    double lowest = 21, normal = 21;
    QString where, normalWhere;
    for (const auto& [name, english] : art::englishWords()) {
        const art::Picture picture = tablePicture(builtGlossary(), language, name);
        const WordReading r = lowestWordContrast(picture, scale, art::highContrastPalette());
        QVERIFY2(r.ratio >= style::kLeastContrast, qPrintable(QStringLiteral("%1: %2 on %3 at %4,%5: %6:1")
                                                                  .arg(name, hex(r.ink), hex(r.back))
                                                                  .arg(r.at.x())
                                                                  .arg(r.at.y())
                                                                  .arg(r.ratio, 0, 'f', 2)));
        if (r.ratio < lowest)
            where = name;
        lowest = std::min(lowest, r.ratio);
        const double before = lowestWordContrast(picture, scale, art::Palette()).ratio;
        if (before < normal)
            normalWhere = name;
        normal = std::min(normal, before);
    }
    table_ << QStringLiteral("%1 words, lowest %2:1 (%3), normal table %4:1 (%5)")
                  .arg(QStringLiteral("pictures, ") + QString::fromLatin1(QTest::currentDataTag()), -24)
                  .arg(lowest, 0, 'f', 2)
                  .arg(where)
                  .arg(normal, 0, 'f', 2)
                  .arg(normalWhere);
}

// High contrast switched on and off again leaves the table as it was, pixel
// for pixel, its marked spots and prize ladder included.
void TestContrast::normalTableUnchanged()
{
    Program program;
    program.start();
    QVERIFY(QTest::qWaitForWindowExposed(&program.window));
    program.window.control<PictureBox>("AUTOSELECT")->click();
    const QImage before = program.window.grab().toImage();
    program.window.setHighContrast(true);
    const QImage high = program.window.grab().toImage();
    QVERIFY(high != before);
    program.window.setHighContrast(false);
    QCOMPARE(program.window.grab().toImage(), before);
}

void TestContrast::cleanupTestCase()
{
    qInfo().noquote() << "\n" + table_.join(QLatin1Char('\n'));
}

int main(int argc, char* argv[])
{
    nameApplication();
    QApplication app(argc, argv);
    QApplication::setPalette(lightDesktop());
    TestContrast test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_contrast.moc"
