// The artwork generator's guard on the table's words in other languages:
// words too long to stay readable on their picture, or cut off at its edge,
// and a glossary it cannot trust stop it before it writes a picture.

#include "art/artwork.h"
#include "art/glossary.h"
#include "assets/catalog.h"
#include "presentation/picturewords.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace zandore::art;
using zandore::pictureWidth;

class TestMakeAssets : public QObject {
    Q_OBJECT

private slots:
    void lettering_data();
    void lettering();
    void roomFromTheLayout_data();
    void roomFromTheLayout();
    void glossaryRefused_data();
    void glossaryRefused();
    void glossaryRead();
    void stopsOnWordsThatDoNotFit();
};

void TestMakeAssets::lettering_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("problem"); // a part of the reason, empty when the words fit
    // The English design itself passes its own floor.
    for (const auto& [name, lines] : englishWords())
        QTest::addRow("en %s", qPrintable(name)) << name << lines.join(QLatin1Char('|')) << QString();
    QTest::newRow("accented capitals fit whole") << "credit" << "ÉÀÑÜ" << QString();
    QTest::newRow("a word too long for its label") << "bet" << "EINSATZ" << "below the readable floor";
    QTest::newRow("a word too long for its button") << "bet5" << "APUESTA 5" << "below the readable floor";
    QTest::newRow("a sentence on the banner") << "banner" << "CHOISISSEZ DE TROIS À DIX NUMÉROS" << "readable floor";
    // stretched to the label's full height, the outline and the shadow would
    // be cut off at its top and bottom
    QTest::newRow("a cedilla and an accent on a low label") << "win" << "ÇÉ" << "past the picture's edge";
    QTest::newRow("too many lines for the label") << "luckyballs" << "A|B|C|D" << "readable floor";
    QTest::newRow("an empty line") << "autoselect" << "QUICK|" << "empty line";
    QTest::newRow("a picture without words") << "ball1" << "W" << "no such picture";
}

void TestMakeAssets::lettering()
{
    QFETCH(QString, name);
    QFETCH(QString, words);
    QFETCH(QString, problem);
    const QString why = letteringProblem(QStringLiteral("xx"), name, words.split(QLatin1Char('|')));
    if (problem.isEmpty()) {
        QVERIFY2(why.isEmpty(), qPrintable(why));
    } else {
        QVERIFY2(why.contains(problem), qPrintable(why));
        // the reason names the language and the picture
        QVERIFY2(why.startsWith(QStringLiteral("xx/%1:").arg(name)), qPrintable(why));
    }
}

// A language's picture is as wide as the table's layout lets it be there, and
// words too long for the English picture fit the wider one.
void TestMakeAssets::roomFromTheLayout_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("words");
    QTest::addColumn<int>("width");
    QTest::newRow("English keeps its label") << "en" << "bet" << "BET" << 60;
    QTest::newRow("German's wider label") << "de" << "bet" << "EINSATZ" << 90;
    QTest::newRow("Spanish's wider label") << "es" << "bet" << "APUESTA" << 90;
    QTest::newRow("French needs no more room") << "fr" << "bet" << "MISE" << 60;
    QTest::newRow("a wider BET button") << "es" << "bet10" << "APUESTA 10" << 106;
    QTest::newRow("a wider COINS oval") << "es" << "coins" << "MONEDAS" << 112;
    QTest::newRow("a language the layout does not know") << "it" << "coins" << "MONETE" << 100;
}

void TestMakeAssets::roomFromTheLayout()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(QString, words);
    QFETCH(int, width);
    QString problem;
    QCOMPARE(pictureWidth(language, name, &problem), width);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = letteringProblem(language, name, {words}, width);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    for (const zandore::assets::Image& entry : zandore::assets::kImages)
        if (name == QLatin1String(entry.name))
            QCOMPARE(draw(Picture(name, {words}, width), 2).size(), QSize(width, entry.height) * 2);
}

void TestMakeAssets::glossaryRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    QTest::newRow("empty") << "# only a comment\n" << "no header";
    QTest::newRow("no English column") << "picture\tde\nbet\tPREIS\n" << "picture and en";
    QTest::newRow("a code that is a path") << "picture\ten\t../x\nbet\tBET\tX\n" << "not a language code";
    QTest::newRow("a language twice") << "picture\ten\tde\tde\n" << "two columns";
    QTest::newRow("a missing cell") << "picture\ten\tde\nbet\tBET\n" << "line 2: 2 cells";
    QTest::newRow("an empty cell") << "picture\ten\tde\nbet\tBET\t \n" << "no de words for bet";
    QTest::newRow("a picture twice") << "picture\ten\tde\nbet\tBET\tPREIS\nbet\tBET\tPREIS\n" << "two rows";
}

void TestMakeAssets::glossaryRefused()
{
    QFETCH(QString, text);
    QFETCH(QString, problem);
    QString error;
    QVERIFY(!parseGlossary(text, &error));
    QVERIFY2(error.contains(problem), qPrintable(error));
}

void TestMakeAssets::glossaryRead()
{
    QString error;
    const auto g = parseGlossary(QStringLiteral("# words\r\npicture\ten\tde\tfr\r\n\r\nautoselect\tAUTO|SELECT\tQUICK-|TIPP\tFLASH\r\n"),
                                 &error);
    QVERIFY2(g, qPrintable(error));
    QCOMPARE(g->languages, QStringList({"de", "fr"}));
    QCOMPARE(g->words.at("autoselect").at("en"), QStringList({"AUTO", "SELECT"}));
    QCOMPARE(g->words.at("autoselect").at("de"), QStringList({"QUICK-", "TIPP"}));
    QCOMPARE(g->words.at("autoselect").at("fr"), QStringList({"FLASH"}));
}

// The program itself: one word too long in a language of its glossary fails
// the run, names the picture and the language, and writes no picture at all.
void TestMakeAssets::stopsOnWordsThatDoNotFit()
{
    QFile shipped(QStringLiteral(ZANDORE_SOURCE_DIR "/translations/glossary.tsv"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    // a language "xx" that reads like English but for one long word
    QStringList lines;
    for (const QString& line : QString::fromUtf8(shipped.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            lines << line;
        else if (line.startsWith(QLatin1String("picture\t")))
            lines << line + QStringLiteral("\txx");
        else if (line.startsWith(QLatin1String("credit\t")))
            lines << line + QStringLiteral("\tGUTHABENSTAND");
        else
            lines << line + QLatin1Char('\t') + line.section(QLatin1Char('\t'), 1, 1);
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("translations")));
    QFile glossary(dir.filePath(QStringLiteral("translations/glossary.tsv")));
    QVERIFY(glossary.open(QIODevice::WriteOnly));
    glossary.write(lines.join(QLatin1Char('\n')).toUtf8());
    glossary.close();

    QProcess run;
    run.start(QStringLiteral(ZANDORE_MAKEASSETS), {dir.filePath(QStringLiteral("assets"))});
    QVERIFY(run.waitForFinished(60000));
    const QString err = QString::fromUtf8(run.readAllStandardError());
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QVERIFY2(run.exitCode() != 0, qPrintable(err));
    QVERIFY2(err.contains(QStringLiteral("xx/credit")) && err.contains(QStringLiteral("GUTHABENSTAND")), qPrintable(err));
    QVERIFY2(err.count(QStringLiteral("xx/")) == 1, qPrintable(err));
    QCOMPARE(QDir(dir.filePath(QStringLiteral("assets/images"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

QTEST_MAIN(TestMakeAssets)
#include "tst_makeassets.moc"
