// Every picture and sound embedded in the program against the catalogue the
// windows rely on: present, of the listed size or format, and fit to use.

#include "assets/catalog.h"
#include "assets/pictures.h"
#include "art/artwork.h"
#include "art/glossary.h"
#include "presentation/picturewords.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

using namespace zandore::assets;

namespace {

const QColor kPurple(128, 0, 128);

struct Wave {
    QString error; // empty when the file parsed
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    int byteRate = 0;
    int blockAlign = 0;
    int bits = 0;
    QByteArray data;
};

quint16 u16(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 u32(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }

// Walks the RIFF chunks rather than assuming the 44-byte layout, so a file
// with extra chunks still parses and a truncated one is caught.
Wave parseWave(const QByteArray& file)
{
    Wave w;
    if (file.size() < 12 || file.left(4) != "RIFF" || file.mid(8, 4) != "WAVE") {
        w.error = QStringLiteral("not a RIFF WAVE file");
        return w;
    }
    if (u32(file, 4) != quint32(file.size() - 8)) {
        w.error = QStringLiteral("RIFF size %1 does not match the file (%2 bytes)").arg(u32(file, 4)).arg(file.size());
        return w;
    }
    bool haveFormat = false, haveData = false;
    qsizetype at = 12;
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const qsizetype size = u32(file, at + 4);
        const qsizetype body = at + 8;
        if (body + size > file.size()) {
            w.error = QStringLiteral("chunk %1 runs past the end").arg(QString::fromLatin1(id));
            return w;
        }
        if (id == "fmt ") {
            if (size < 16) {
                w.error = QStringLiteral("short fmt chunk");
                return w;
            }
            w.format = u16(file, body);
            w.channels = u16(file, body + 2);
            w.sampleRate = int(u32(file, body + 4));
            w.byteRate = int(u32(file, body + 8));
            w.blockAlign = u16(file, body + 12);
            w.bits = u16(file, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            w.data = file.mid(body, size);
            haveData = true;
        }
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData)
        w.error = QStringLiteral("missing fmt or data chunk");
    return w;
}

// A picture as the program embeds it, by its pixels: @2x pictures come with
// a device pixel ratio, which the comparisons here must not scale by.
QImage loadImage(const QString& name, int scale = 1)
{
    QImage image = picture(name, scale);
    image.setDevicePixelRatio(1.0);
    return image;
}

QString pngFile(const QString& name, int scale)
{
    return QStringLiteral(ZANDORE_ASSETS_DIR "/images/%1%2.png").arg(name, scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale));
}

// How far apart two pictures of one size are: the mean difference of their
// premultiplied channels, 0 to 255. Pixels nobody sees count for nothing.
double meanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))
                   + std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * x.width() * x.height());
}

QImage shrunk(const QImage& image, QSize size)
{
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The words of the table's pictures in every shipped language, as makeassets
// drew them.
const zandore::art::Glossary& glossary()
{
    static const zandore::art::Glossary g = [] {
        QFile file(QStringLiteral(ZANDORE_ASSETS_DIR "/../translations/glossary.tsv"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(file.fileName()));
        QString error;
        const auto parsed = zandore::art::parseGlossary(QString::fromUtf8(file.readAll()), &error);
        if (!parsed)
            qFatal("%s", qPrintable(error));
        return *parsed;
    }();
    return g;
}

std::optional<Image> catalogued(const QString& name)
{
    for (const Image& image : kImages)
        if (name == QLatin1String(image.name))
            return image;
    return std::nullopt;
}

bool samePixels(const QImage& a, const QImage& b)
{
    return a.size() == b.size() && a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

// One sample of a frame, scaled to -1..1.
double sampleAt(const Wave& w, qsizetype frame, int channel)
{
    const qsizetype at = frame * w.blockAlign + channel * (w.bits / 8);
    if (w.bits == 8)
        return (quint8(w.data[at]) - 128) / 128.0;
    return qint16(u16(w.data, at)) / 32768.0;
}

} // namespace

class TestAssets : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { setPictureLanguage(QString()); }
    void images_data();
    void images();
    void embeddedAsDrawn_data();
    void embeddedAsDrawn();
    void languagePictures_data();
    void languagePictures();
    void fallsBackToEnglish_data();
    void fallsBackToEnglish();
    void damagedPictures_data();
    void damagedPictures();
    void grounds_data();
    void grounds();
    void dropBalls_data();
    void dropBalls();
    void appIcons_data();
    void appIcons();
    void backdrops_data();
    void backdrops();
    void sounds_data();
    void sounds();
};

void TestAssets::images_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (const Image& image : kImages)
        QTest::newRow(image.name) << QString::fromLatin1(image.name) << QSize(image.width, image.height);
}

// Each picture at 1x and 2x: the large one must be the same picture, not
// merely the right size, or a high-resolution screen shows something else.
void TestAssets::images()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage image = loadImage(name);
    QVERIFY2(!image.isNull(), qPrintable(QStringLiteral("no readable :/images/%1.png").arg(name)));
    QCOMPARE(image.size(), size);
    for (int scale : kImageScales) {
        const QImage large = loadImage(name, scale);
        QVERIFY2(!large.isNull(), qPrintable(QStringLiteral("no readable %1 at %2x").arg(name).arg(scale)));
        QCOMPARE(large.size(), size * scale);
        QCOMPARE(large.hasAlphaChannel(), image.hasAlphaChannel());
        const double difference = meanDifference(shrunk(large, size), image);
        QVERIFY2(difference < 4, qPrintable(QStringLiteral("%1x differs by %2").arg(scale).arg(difference)));
    }
}

void TestAssets::embeddedAsDrawn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    for (const Image& image : kImages)
        for (int scale : kImageScales)
            QTest::addRow("%s@%dx", image.name, scale) << QString::fromLatin1(image.name) << scale;
    for (const QString& language : glossary().languages)
        for (const auto& [name, words] : glossary().words)
            for (int scale : kImageScales) {
                const QString path = language + QLatin1Char('/') + name;
                QTest::addRow("%s@%dx", qPrintable(path), scale) << path << scale;
            }
}

// The window shows the embedded form; it must be, pixel for pixel and in the
// same format, the pixmap the PNG itself would give, and at the same ratio.
void TestAssets::embeddedAsDrawn()
{
    QFETCH(QString, name);
    QFETCH(int, scale);
    const QImage png(pngFile(name, scale));
    QVERIFY2(!png.isNull(), qPrintable(pngFile(name, scale)));
    const QImage fromPng = QPixmap::fromImage(png).toImage();
    const QImage embedded = picture(name, scale);
    QVERIFY(!embedded.isNull());
    const QImage shown = QPixmap::fromImage(embedded).toImage();
    QCOMPARE(shown.format(), fromPng.format());
    QCOMPARE(shown.size(), fromPng.size());
    QCOMPARE(embedded.devicePixelRatio(), qreal(scale));
    for (int y = 0; y < shown.height(); ++y)
        QVERIFY2(std::memcmp(shown.constScanLine(y), fromPng.constScanLine(y), size_t(shown.width()) * 4) == 0,
                 qPrintable(QStringLiteral("row %1 differs").arg(y)));
}

// Every picture that carries words comes in every shipped language, at every
// scale, as wide as the table's layout makes it there (the English width unless
// the layout gives that language more room), with words that fit it readably,
// and the language's own.
void TestAssets::languagePictures_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    for (const QString& language : glossary().languages)
        for (const auto& [name, words] : glossary().words)
            QTest::addRow("%s/%s", qPrintable(language), qPrintable(name)) << language << name;
}

void TestAssets::languagePictures()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    const std::optional<Image> entry = catalogued(name);
    QVERIFY2(entry, "the glossary names a picture the catalogue does not have");
    QString problem;
    const int width = zandore::pictureWidth(language, name, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QSize size(width, entry->height);
    problem = zandore::art::letteringProblem(language, name, glossary().words.at(name).at(language), width);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QImage small;
    for (int scale : kImageScales) {
        const QImage english = loadImage(name, scale);
        const QString own = scale == 1 ? QStringLiteral(":/pictures/%1/%2.pix").arg(language, name)
                                       : QStringLiteral(":/pictures/%1/%2@%3x.pix").arg(language, name).arg(scale);
        QVERIFY2(QFile::exists(own), qPrintable(own));
        setPictureLanguage(language);
        QImage image = picture(name, scale);
        setPictureLanguage(QString());
        QVERIFY(!image.isNull());
        QCOMPARE(image.devicePixelRatio(), qreal(scale));
        image.setDevicePixelRatio(1.0);
        QCOMPARE(image.size(), size * scale);
        QCOMPARE(image.hasAlphaChannel(), english.hasAlphaChannel());
        if (glossary().words.at(name).at(language) != glossary().words.at(name).at(QStringLiteral("en")))
            QVERIFY2(!samePixels(image, english), "the English picture stands in for the language's own");
        if (scale == 1)
            small = image;
        else
            QVERIFY2(meanDifference(shrunk(image, size), small) < 4, "the large picture is not the small one");
    }
}

// A language without pictures of its own, or a picture without words, shows
// the English picture; so does English itself.
void TestAssets::fallsBackToEnglish_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("a language without pictures") << QStringLiteral("it") << QStringLiteral("credit");
    QTest::newRow("a picture without words") << QStringLiteral("de") << QStringLiteral("ball3");
    QTest::newRow("a backdrop without words") << QStringLiteral("fr") << QStringLiteral("flutes2");
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("play10");
    QTest::newRow("no language") << QString() << QStringLiteral("bet");
}

void TestAssets::fallsBackToEnglish()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    for (int scale : kImageScales) {
        setPictureLanguage(QString());
        const QImage english = loadImage(name, scale);
        QVERIFY(!english.isNull());
        setPictureLanguage(language);
        QImage image = picture(name, scale);
        QCOMPARE(image.devicePixelRatio(), qreal(scale));
        image.setDevicePixelRatio(1.0);
        QVERIFY(samePixels(image, english));
    }
}

void TestAssets::damagedPictures_data()
{
    const QByteArray whole = pack(QImage(pngFile(QStringLiteral("ball1"), 1)));
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header only") << whole.left(16);
    QTest::newRow("one byte short") << whole.chopped(1);
    QTest::newRow("one byte over") << whole + 'x';
    QByteArray magic = whole;
    magic[0] = 'P';
    QTest::newRow("not ours") << magic;
    QByteArray format = whole;
    format[4] = char(QImage::Format_Indexed8);
    QTest::newRow("another format") << format;
    QByteArray huge = whole;
    huge[11] = char(0x7f); // a width of about two thousand million
    QTest::newRow("absurd width") << huge;
}

// A damaged picture shows as none, never as garbage or a read past its end.
void TestAssets::damagedPictures()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(unpack(bytes).isNull());
}

// The ball pictures are laid over purple panels and flutes; their corners
// must be exactly that ground or every ball shows a square around it.
void TestAssets::grounds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("onUnlitFlute");
    for (const char* name : {"ball1", "ball2", "ball3", "ball4", "ball5", "ball6", "ball7", "nohit", "nohitwhite"})
        QTest::newRow(name) << QString::fromLatin1(name) << false;
    QTest::newRow("nohitblack") << QStringLiteral("nohitblack") << true;
}

void TestAssets::grounds()
{
    QFETCH(QString, name);
    QFETCH(bool, onUnlitFlute);
    // flute 10 is dark on the one-flute backdrop
    const QColor ground = onUnlitFlute ? loadImage(QStringLiteral("flutes2")).pixelColor(33 + 51 * 9, 240)
                                       : kPurple;
    for (int scale : kImageScales) {
        const QImage image = loadImage(name, scale);
        QVERIFY(!image.isNull());
        QVERIFY(!image.hasAlphaChannel());
        const int w = image.width() - 1, h = image.height() - 1;
        for (const QPoint& corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
            QCOMPARE(image.pixelColor(corner).rgb(), ground.rgb());
    }
}

// The balls in the flutes: the ball pictures on a ground that is truly
// see-through, so a ball shows no purple rim over a dark flute, and
// otherwise the very same ball.
void TestAssets::dropBalls_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("scale");
    for (int i = 1; i <= 7; ++i)
        for (int scale : kImageScales)
            QTest::addRow("dropball%d@%dx", i, scale) << i << scale;
}

void TestAssets::dropBalls()
{
    QFETCH(int, index);
    QFETCH(int, scale);
    const QImage drop = loadImage(QStringLiteral("dropball%1").arg(index), scale);
    const QImage ball = loadImage(QStringLiteral("ball%1").arg(index), scale);
    QVERIFY(!drop.isNull() && !ball.isNull());
    QVERIFY(drop.hasAlphaChannel());
    QCOMPARE(drop.size(), ball.size());
    const int w = drop.width() - 1, h = drop.height() - 1;
    for (const QPoint& corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
        QCOMPARE(qAlpha(drop.pixel(corner)), 0);
    // No pixel keeps the purple of the opaque pictures' ground.
    const QImage straight = drop.convertToFormat(QImage::Format_ARGB32);
    int purple = 0;
    for (int y = 0; y <= h; ++y)
        for (int x = 0; x <= w; ++x)
            purple += straight.pixel(x, y) == kPurple.rgba();
    QCOMPARE(purple, 0);

    // Laid on the purple ground, it is the opaque ball to the last shade.
    QImage onPurple(drop.size(), QImage::Format_ARGB32_Premultiplied);
    onPurple.fill(kPurple);
    QPainter(&onPurple).drawImage(0, 0, drop);
    QVERIFY2(meanDifference(onPurple, ball) < 0.5, qPrintable(QString::number(meanDifference(onPurple, ball))));
}

// The icon the desktop shows in its menus, at every size of the icon theme:
// square, on a see-through ground, and the window's own icon.
void TestAssets::appIcons_data()
{
    QTest::addColumn<int>("size");
    for (int size : kAppIconSizes)
        QTest::addRow("%dx%d", size, size) << size;
}

void TestAssets::appIcons()
{
    QFETCH(int, size);
    const QString path = QStringLiteral(ZANDORE_ASSETS_DIR "/icons/%1.png").arg(size);
    const QImage icon(path);
    QVERIFY2(!icon.isNull(), qPrintable(path));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    for (const QPoint& corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
        QCOMPARE(qAlpha(icon.pixel(corner)), 0);
    const QSize smallest(kAppIconSizes.front(), kAppIconSizes.front());
    const QImage window = loadImage(QStringLiteral("icon"), kImageScales.back());
    const double difference = meanDifference(shrunk(icon, smallest), shrunk(window, smallest));
    QVERIFY2(difference < 6, qPrintable(QStringLiteral("differs from the window icon by %1").arg(difference)));
}

// The game picks a backdrop by its place in the list; the place decides how
// many flutes are lit from the left.
void TestAssets::backdrops_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("lit");
    QTest::newRow("flutes1") << QStringLiteral("flutes1") << 10;
    QTest::newRow("flutes2") << QStringLiteral("flutes2") << 1;
    QTest::newRow("flutes3") << QStringLiteral("flutes3") << 3;
    QTest::newRow("flutes4") << QStringLiteral("flutes4") << 5;
}

void TestAssets::backdrops()
{
    QFETCH(QString, name);
    QFETCH(int, lit);
    const QImage image = loadImage(name);
    QVERIFY(!image.isNull());
    for (int f = 1; f <= 10; ++f) {
        const int left = 13 + 51 * (f - 1), right = left + 41;
        // the whole channel, edge to edge and top to bottom, is one colour
        const QColor inside = image.pixelColor(left + 21, 240);
        for (const QPoint& p : {QPoint(left, 240), QPoint(right, 240), QPoint(left + 21, 20), QPoint(left + 21, 448)})
            QCOMPARE(image.pixelColor(p).rgb(), inside.rgb());
        if (f <= lit)
            QCOMPARE(inside.rgb(), kPurple.rgb());
        else
            QVERIFY2(inside.value() < kPurple.value(), qPrintable(QStringLiteral("flute %1 is not dark").arg(f)));
        // the bar to the right of the channel is blue
        if (f < 10) {
            const QColor bar = image.pixelColor(right + 5, 240);
            QVERIFY2(bar.blue() > 2 * std::max(bar.red(), bar.green()),
                     qPrintable(QStringLiteral("no blue bar right of flute %1").arg(f)));
        }
    }
}

void TestAssets::sounds_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("centiseconds");
    for (const Sound& s : kSounds)
        QTest::addRow("%d", s.id) << s.id << s.sampleRate << s.bitsPerSample << s.channels << s.centiseconds;
}

void TestAssets::sounds()
{
    QFETCH(int, id);
    QFETCH(int, rate);
    QFETCH(int, bits);
    QFETCH(int, channels);
    QFETCH(int, centiseconds);

    QFile file(QStringLiteral(":/sounds/RESOURCE_ID_%1.wav").arg(id));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const Wave w = parseWave(file.readAll());
    QVERIFY2(w.error.isEmpty(), qPrintable(w.error));

    QCOMPARE(w.format, 1); // PCM
    QCOMPARE(w.sampleRate, rate);
    QCOMPARE(w.bits, bits);
    QCOMPARE(w.channels, channels);
    QCOMPARE(w.blockAlign, channels * bits / 8);
    QCOMPARE(w.byteRate, rate * w.blockAlign);
    QCOMPARE(w.data.size() % w.blockAlign, 0);
    const qsizetype frames = w.data.size() / w.blockAlign;
    QCOMPARE(qRound(double(frames) * 100.0 / rate), centiseconds);

    // Audible but not clipped, and starting and ending at rest: a sound cut
    // off mid-wave clicks, and the looped drum roll would click every turn.
    double peak = 0;
    for (qsizetype i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            peak = std::max(peak, std::abs(sampleAt(w, i, c)));
    QVERIFY2(peak > 0.25 && peak < 0.95, qPrintable(QStringLiteral("peak %1").arg(peak)));
    for (int c = 0; c < channels; ++c) {
        QVERIFY2(std::abs(sampleAt(w, 0, c)) <= 0.02, "does not start at rest");
        QVERIFY2(std::abs(sampleAt(w, frames - 1, c)) <= 0.02, "does not end at rest");
    }
}

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
