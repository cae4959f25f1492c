// The table's pictures at scales the embedded ones miss: drawn to the exact
// device pixels by the artwork's own code, the embedded picture shown until
// then, kept on disk and read back instead of drawn again, and a window being
// resized drawn for the size it stops at alone.

#include "art/artwork.h"
#include "art/glossary.h"
#include "assets/pictures.h"
#include "presentation/imagelists.h"
#include "presentation/language.h"
#include "presentation/picturewords.h"
#include "presentation/sharppictures.h"

#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>

using namespace zandore;

namespace {

SharpPictures::Setup setupIn(const QString& folder, const QString& version = QString(), int settleMs = 0)
{
    SharpPictures::Setup setup;
    setup.cacheFolder = folder;
    setup.artVersion = version;
    setup.settleMs = settleMs;
    return setup;
}

bool waitIdle(const SharpPictures& renderer)
{
    return QTest::qWaitFor([&] { return renderer.idle(); }, 30000);
}

// How two images of one size differ: on average over every channel, in
// levels of 255, and the share of pixels off by more than a quarter of the
// range in some channel. A picture and the same one resampled differ only a
// little along the edges; another word or digit makes a patch of its own.
struct Difference {
    double mean = 0;
    double farOff = 0;
};

Difference differenceOf(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    int far = 0;
    for (int r = 0; r < x.height(); ++r) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(r));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(r));
        for (int c = 0; c < x.width(); ++c) {
            const int d[4] = {std::abs(qRed(p[c]) - qRed(q[c])), std::abs(qGreen(p[c]) - qGreen(q[c])),
                              std::abs(qBlue(p[c]) - qBlue(q[c])), std::abs(qAlpha(p[c]) - qAlpha(q[c]))};
            sum += d[0] + d[1] + d[2] + d[3];
            far += *std::max_element(d, d + 4) > 64;
        }
    }
    const double pixels = double(x.width()) * x.height();
    return {sum / (4 * pixels), far / pixels};
}

// Every kept picture file under `folder`.
QStringList keptFiles(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, {QStringLiteral("*.pix")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

} // namespace

class TestSharpPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void oddScale_data();
    void oddScale();
    void keptAndNotDrawnAgain();
    void damagedFileDrawnAgain_data();
    void damagedFileDrawnAgain();
    void otherArtVersionNotUsed();
    void keptSizesBounded();
    void resizeDrawsTheSizeItStopsAt();
    void cacheFolder_data();
    void cacheFolder();
    void seam();
    void highContrastAtOnce_data();
    void highContrastAtOnce();

private:
    QTemporaryDir home_;
};

void TestSharpPictures::initTestCase()
{
    QVERIFY(home_.isValid());
    // the game's own renderer, behind the seam, keeps its pictures here
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home_.filePath(QStringLiteral("cache"))));
}

void TestSharpPictures::cleanup() { speakLanguage(QStringLiteral("en")); }

// Every picture that carries words in every language, and the balls and a
// backdrop, at a scale of no zoom step: the renderer draws what the artwork
// generator's code draws at that scale, which is the embedded picture drawn
// sharper, with no word cut off.
void TestSharpPictures::oddScale_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    if (builtGlossary().languages.isEmpty())
        qFatal("the game carries no glossary");
    for (const QString& language : QStringList{QStringLiteral("en")} + builtGlossary().languages)
        for (const auto& [name, words] : art::englishWords())
            QTest::addRow("%s/%s", qPrintable(language), qPrintable(name)) << language << name;
    for (const char* name : {"ball1", "ball3", "dropball7", "nohit", "flutes3", "board"})
        QTest::addRow("en/%s", name) << QStringLiteral("en") << QString::fromLatin1(name);
}

void TestSharpPictures::oddScale()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    constexpr qreal scale = 1.37;
    speakLanguage(language);
    QTemporaryDir cache;
    SharpPictures renderer(setupIn(cache.path()));
    renderer.setLanguage(language);
    const QPixmap packed = QPixmap::fromImage(assets::picture(name, 2));

    // asked for, the embedded picture comes back at once, nothing drawn yet
    const QPixmap first = renderer.picture(name, scale, packed);
    QCOMPARE(first.cacheKey(), packed.cacheKey());
    QCOMPARE(renderer.drawnCount(), 0);
    QSignalSpy sharper(&renderer, &SharpPictures::sharper);
    QVERIFY(waitIdle(renderer));
    QCOMPARE(sharper.count(), 1);
    QCOMPARE(sharper.at(0).at(0).toString(), name);

    const QPixmap sharp = renderer.picture(name, scale, packed);
    const art::Picture picture = tablePicture(builtGlossary(), language, name);
    const QSize device = art::deviceSize(picture, scale);
    QCOMPARE(sharp.size(), device);
    QCOMPARE(sharp.devicePixelRatio(), scale);
    QImage drawn = sharp.toImage();
    drawn.setDevicePixelRatio(1);
    // exactly the generator's drawing at that scale
    const QImage tool = art::draw(picture, scale);
    QCOMPARE(drawn.convertToFormat(tool.format()), tool);
    // and the embedded picture's likeness: the same words in the same room
    const QImage shrunk = packed.toImage().scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const Difference difference = differenceOf(drawn, shrunk);
    QVERIFY2(difference.mean < 4 && difference.farOff < 0.01,
             qPrintable(QStringLiteral("differs by %1 levels on average, %2 % of it far off")
                            .arg(difference.mean)
                            .arg(difference.farOff * 100)));
    if (art::englishWidth(name)) {
        const QString problem = art::letteringProblem(language, name, picture.lines.isEmpty() ? art::englishWords().at(name)
                                                                                              : picture.lines,
                                                      picture.width);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
}

// A picture drawn once is held, and kept on disk: asked for again it is not
// drawn again, and a later run reads it back, off the window's thread too.
void TestSharpPictures::keptAndNotDrawnAgain()
{
    QTemporaryDir cache;
    const QStringList names{QStringLiteral("ball1"), QStringLiteral("coins")};
    QImage first;
    {
        SharpPictures renderer(setupIn(cache.path()));
        for (const QString& name : names)
            renderer.picture(name, 1.5);
        QVERIFY(waitIdle(renderer));
        QCOMPARE(renderer.drawnCount(), 2);
        const QPixmap held = renderer.picture(QStringLiteral("ball1"), 1.5);
        QCOMPARE(held.size(), QSize(60, 60));
        QCOMPARE(renderer.picture(QStringLiteral("ball1"), 1.5).cacheKey(), held.cacheKey());
        QVERIFY(renderer.idle());
        QCOMPARE(renderer.drawnCount(), 2);
        first = held.toImage();
    }
    QCOMPARE(keptFiles(cache.path()).size(), 2);

    SharpPictures later(setupIn(cache.path()));
    const QPixmap standIn = later.picture(QStringLiteral("ball1"), 1.5);
    QCOMPARE(standIn.devicePixelRatio(), 2.0);
    QCOMPARE(later.loadedCount(), 0);
    later.picture(QStringLiteral("coins"), 1.5);
    QVERIFY(waitIdle(later));
    QCOMPARE(later.loadedCount(), 2);
    QCOMPARE(later.drawnCount(), 0);
    QCOMPARE(later.picture(QStringLiteral("ball1"), 1.5).toImage(), first);
}

// A kept file that is not whole, or holds another picture, is drawn again
// and kept anew.
void TestSharpPictures::damagedFileDrawnAgain_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("cut short") << "cut";
    QTest::newRow("one byte of a pixel changed") << "pixel";
    QTest::newRow("empty") << "empty";
    QTest::newRow("another picture's file in its place") << "other";
    QTest::newRow("longer than it was") << "longer";
}

void TestSharpPictures::damagedFileDrawnAgain()
{
    QFETCH(QString, damage);
    QTemporaryDir cache;
    {
        SharpPictures renderer(setupIn(cache.path()));
        renderer.picture(QStringLiteral("ball1"), 1.25);
        renderer.picture(QStringLiteral("ball4"), 1.25);
        QVERIFY(waitIdle(renderer));
    }
    const QStringList files = keptFiles(cache.path());
    QCOMPARE(files.size(), 2);
    const QString ball1 = files.at(0);
    QVERIFY(ball1.endsWith(QStringLiteral("/ball1.pix")));
    QFile file(ball1);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    if (damage == QLatin1String("cut"))
        bytes.chop(100);
    else if (damage == QLatin1String("pixel"))
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x10);
    else if (damage == QLatin1String("empty"))
        bytes.clear();
    else if (damage == QLatin1String("longer"))
        bytes += "more";
    else {
        QFile other(files.at(1));
        QVERIFY(other.open(QIODevice::ReadOnly));
        bytes = other.readAll();
    }
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();

    {
        SharpPictures renderer(setupIn(cache.path()));
        const QPixmap standIn = renderer.picture(QStringLiteral("ball1"), 1.25);
        QVERIFY(waitIdle(renderer));
        QCOMPARE(renderer.drawnCount(), 1);
        QCOMPARE(renderer.loadedCount(), 0);
        QCOMPARE(renderer.picture(QStringLiteral("ball1"), 1.25).size(), QSize(50, 50));
    }
    SharpPictures again(setupIn(cache.path()));
    again.picture(QStringLiteral("ball1"), 1.25);
    QVERIFY(waitIdle(again));
    QCOMPARE(again.loadedCount(), 1);
}

// Pictures kept by another version of the art are never shown: drawn anew,
// and the other version's files go.
void TestSharpPictures::otherArtVersionNotUsed()
{
    QTemporaryDir cache;
    for (const char* version : {"one", "two"}) {
        SharpPictures renderer(setupIn(cache.path(), QString::fromLatin1(version)));
        renderer.picture(QStringLiteral("ball3"), 1.75);
        QVERIFY(waitIdle(renderer));
        QCOMPARE(renderer.drawnCount(), 1);
        QCOMPARE(renderer.loadedCount(), 0);
        QCOMPARE(keptFiles(cache.path()).size(), 1);
    }
    QCOMPARE(QDir(cache.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
}

// A player who resizes the window often leaves a few sizes on disk, not one
// for every size the window ever had.
void TestSharpPictures::keptSizesBounded()
{
    QTemporaryDir cache;
    SharpPictures renderer(setupIn(cache.path()));
    for (int i = 0; i < 12; ++i) {
        renderer.picture(QStringLiteral("ball1"), 1.1 + 0.05 * i);
        QVERIFY(waitIdle(renderer));
    }
    QCOMPARE(renderer.drawnCount(), 12);
    const QStringList files = keptFiles(cache.path());
    QCOMPARE(files.size(), 8);
    // the newest sizes stay
    QVERIFY(files.last().contains(QStringLiteral("/1.6500x/")));
}

// A window being resized asks for a new size every frame: only the size it
// stops at is drawn, once, pictures asked for at a size already settled are
// drawn without waiting, and a size left and come back to is not drawn twice.
void TestSharpPictures::resizeDrawsTheSizeItStopsAt()
{
    QTemporaryDir cache;
    SharpPictures renderer(setupIn(cache.path(), QString(), 150));
    QSignalSpy sharper(&renderer, &SharpPictures::sharper);
    for (int frame = 0; frame <= 10; ++frame)
        for (const char* name : {"ball1", "board", "coins"})
            renderer.picture(QString::fromLatin1(name), 1.3 + 0.01 * frame);
    QVERIFY(waitIdle(renderer));
    QCOMPARE(renderer.drawnCount(), 3);
    QCOMPARE(sharper.count(), 3);
    for (const QVariantList& signal : sharper)
        QCOMPARE(signal.at(1).toReal(), 1.4);
    QCOMPARE(renderer.picture(QStringLiteral("board"), 1.4).size(), QSize(619, 615));

    renderer.picture(QStringLiteral("tube"), 1.4);
    QVERIFY(!renderer.idle());
    QVERIFY(waitIdle(renderer));
    QCOMPARE(renderer.drawnCount(), 4);
    for (const char* name : {"ball1", "board", "coins", "tube"})
        renderer.picture(QString::fromLatin1(name), 1.4);
    QVERIFY(renderer.idle());
    QCOMPARE(renderer.drawnCount(), 4);

    // the window moves on to another size and comes back: the size it left
    // gave its memory back, and is read from the disk rather than drawn again
    renderer.picture(QStringLiteral("ball1"), 1.6);
    QVERIFY(waitIdle(renderer));
    QCOMPARE(renderer.drawnCount(), 5);
    QCOMPARE(renderer.picture(QStringLiteral("ball1"), 1.4).devicePixelRatio(), 2.0);
    QVERIFY(waitIdle(renderer));
    QCOMPARE(renderer.drawnCount(), 5);
    QCOMPARE(renderer.loadedCount(), 1);
    QCOMPARE(renderer.picture(QStringLiteral("ball1"), 1.4).size(), QSize(56, 56));
}

void TestSharpPictures::cacheFolder_data()
{
    QTest::addColumn<QByteArray>("cacheHome");
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QString>("folder");
    QTest::newRow("its own folder") << QByteArray("/var/cache/me/") << QByteArray("/home/me")
                                    << "/var/cache/me/Zandor/pictures";
    QTest::newRow("not set") << QByteArray() << QByteArray("/home/me") << "/home/me/.cache/Zandor/pictures";
    QTest::newRow("empty") << QByteArray("") << QByteArray("/home/me") << "/home/me/.cache/Zandor/pictures";
    QTest::newRow("a relative path is no folder") << QByteArray("cache") << QByteArray("/home/me")
                                                  << "/home/me/.cache/Zandor/pictures";
    QTest::newRow("no home either") << QByteArray("cache") << QByteArray("home") << QString();
}

void TestSharpPictures::cacheFolder()
{
    QFETCH(QByteArray, cacheHome);
    QFETCH(QByteArray, home);
    QFETCH(QString, folder);
    const QByteArray savedCache = qgetenv("XDG_CACHE_HOME");
    const QByteArray savedHome = qgetenv("HOME");
    if (cacheHome.isNull())
        qunsetenv("XDG_CACHE_HOME");
    else
        qputenv("XDG_CACHE_HOME", cacheHome);
    qputenv("HOME", home);
    const QString found = pictureCacheFolder();
    qputenv("XDG_CACHE_HOME", savedCache);
    qputenv("HOME", savedHome);
    QCOMPARE(found, folder);
}

// The one function the table paints its scaled pictures through.
void TestSharpPictures::seam()
{
    const QPixmap ball = artwork(QStringLiteral("ball3"));
    QCOMPARE(pictureName(ball), QStringLiteral("ball3"));
    const ImageList balls = loadImageList1();
    QCOMPARE(pictureName(balls.image(4)), QStringLiteral("ball4"));
    const QPixmap stranger(40, 40);
    QCOMPARE(pictureName(stranger), QString());
    QCOMPARE(pictureFor(stranger, 1.37).cacheKey(), stranger.cacheKey());
    // the scales the embedded pictures are made for pay nothing
    QCOMPARE(pictureFor(ball, 1.0).cacheKey(), ball.cacheKey());
    QVERIFY(!QDir(pictureCacheFolder()).exists());
    // a zoom of 200 % on an ordinary screen takes the embedded large picture
    const QPixmap large = pictureFor(ball, 2.0);
    QCOMPARE(large.devicePixelRatio(), 2.0);
    QCOMPARE(large.size(), QSize(80, 80));

    int repaints = 0;
    QObject window;
    whenPicturesSharpen(&window, [&] { ++repaints; });
    QCOMPARE(pictureFor(ball, 1.37).cacheKey(), ball.cacheKey());
    QTRY_VERIFY_WITH_TIMEOUT(repaints == 1, 30000);
    const QPixmap sharp = pictureFor(ball, 1.37);
    QCOMPARE(sharp.size(), QSize(55, 55));
    QCOMPARE(sharp.devicePixelRatio(), 1.37);
    QTRY_COMPARE(keptFiles(pictureCacheFolder()).size(), 1);
}

void TestSharpPictures::highContrastAtOnce_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("1x, embedded") << 1.0;
    QTest::newRow("2x, embedded") << 2.0;
    QTest::newRow("1.37x") << 1.37;
}

// In high contrast the embedded pictures, the normal table's, never show:
// the first ask draws the picture there and then, in the high-contrast
// palette, at every scale; a later run reads it back; and at another scale
// the one held stands in while the exact one is drawn.
void TestSharpPictures::highContrastAtOnce()
{
    QFETCH(qreal, scale);
    QTemporaryDir cache;
    const QString name = QStringLiteral("dropball4");
    const QPixmap packed = QPixmap::fromImage(assets::picture(name, scale > 1 ? 2 : 1));
    const art::Picture picture = tablePicture(builtGlossary(), QStringLiteral("en"), name);
    const QImage high = art::draw(picture, scale, art::highContrastPalette());
    QVERIFY(high != art::draw(picture, scale));
    auto asImage = [](const QPixmap& p) {
        QImage i = p.toImage();
        i.setDevicePixelRatio(1);
        return i.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    {
        SharpPictures renderer(setupIn(cache.path()));
        renderer.setHighContrast(true);
        const QPixmap first = renderer.picture(name, scale, packed);
        QCOMPARE(renderer.drawnCount(), 1);
        QCOMPARE(asImage(first), high.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QCOMPARE(first.devicePixelRatio(), scale);

        // another scale: the one held stands in, and the exact one follows
        QSignalSpy sharper(&renderer, &SharpPictures::sharper);
        QCOMPARE(renderer.picture(name, 1.5, packed).cacheKey(), first.cacheKey());
        QVERIFY(waitIdle(renderer));
        QCOMPARE(sharper.count(), 1);
        QCOMPARE(asImage(renderer.picture(name, 1.5, packed)),
                 art::draw(picture, 1.5, art::highContrastPalette()).convertToFormat(QImage::Format_ARGB32_Premultiplied));

        // switched off, the embedded picture again at the scales it covers
        renderer.setHighContrast(false);
        if (SharpPictures::embeddedCovers(scale))
            QCOMPARE(renderer.picture(name, scale, packed).cacheKey(), packed.cacheKey());
    }
    // kept apart from the normal table's pictures, and read back
    const QStringList kept = keptFiles(cache.path());
    QVERIFY(!kept.isEmpty());
    QVERIFY(std::all_of(kept.begin(), kept.end(), [](const QString& f) { return f.contains(QStringLiteral("/en-hc/")); }));
    SharpPictures later(setupIn(cache.path()));
    later.setHighContrast(true);
    QCOMPARE(asImage(later.picture(name, scale, packed)), high.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QCOMPARE(later.loadedCount(), 1);
    QCOMPARE(later.drawnCount(), 0);
}

QTEST_MAIN(TestSharpPictures)
#include "tst_sharppictures.moc"
