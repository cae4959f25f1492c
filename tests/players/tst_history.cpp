// The history files: a line per game, the last 200 kept, damage skipped, and
// a failed write reported instead of thrown.

#include "players/history.h"
#include "players/recordkeys.h"
#include "tests/players/unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

using namespace zandore;

namespace {

GameRecord game(int credit, int won = 0)
{
    GameRecord r;
    r.time = QDateTime(QDate(2026, 3, 14), QTime(15, 9, 26, 535));
    r.spots = {3, 14, 15, 9, 26};
    r.bet = 2;
    r.flutes = {{.hits = 4, .wild = false, .extraballs = true, .won = 30},
                {.hits = 2, .wild = true, .extraballs = false},
                {}};
    r.won = won;
    r.credit = credit;
    // Past 2^53, where a JSON number would lose the last bits.
    r.replay = ReplayKey{.seed = 0xfedcba9876543211u, .wildcount = 7, .digest = 0x0123456789abcdefu};
    return r;
}

QByteArray fileBytes(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

std::vector<int32_t> credits(const std::vector<GameRecord>& games)
{
    std::vector<int32_t> c;
    for (const GameRecord& g : games)
        c.push_back(g.credit);
    return c;
}

} // namespace

class TestHistory : public QObject {
    Q_OBJECT

private slots:
    void lineRoundTrip();
    void linesWithoutSeedsStillRead();
    void damagedLinesReadAsNothing_data();
    void damagedLinesReadAsNothing();
    void keepsTheLast200AcrossRestarts();
    void whatWasDoneToTheFileSinceTheLastSaveIsKept_data();
    void whatWasDoneToTheFileSinceTheLastSaveIsKept();
    void damagedLinesSkippedAndTornLineNeverSwallowsTheNext();
    void failedWritesAreReported();
    void unreadableHistoryIsKeptAside_data();
    void unreadableHistoryIsKeptAside();
    void linksWrittenWhereTheyPoint();
    void clearForgetsOneSlot();
    void totals();
};

void TestHistory::lineRoundTrip()
{
    const GameRecord g = game(-7, 2'147'483'647);
    const QByteArray line = historyLine(g);
    QVERIFY(!line.contains('\n'));
    const auto back = readHistoryLine(line);
    QVERIFY(back);
    QCOMPARE(*back, g);
    QCOMPARE(back->time.time().msec(), 535);
}

// As games were kept before their seeds were: read, but not to be replayed.
void TestHistory::linesWithoutSeedsStillRead()
{
    const auto old = readHistoryLine(R"({"bet":2,"credit":10,"flutes":[{"extra":true,"hits":4,"wild":false},)"
                                     R"({"extra":false,"hits":2,"wild":true}],"spots":[3,14,15,9,26],)"
                                     R"("time":"2026-03-14T15:09:26.535Z","won":30})");
    QVERIFY(old);
    QVERIFY(!old->replay);
    QCOMPARE(old->flutes.size(), std::size_t(2));
    QCOMPARE(old->flutes[0].hits, 4);
    QCOMPARE(old->won, 30);

    GameRecord unseeded = game(10);
    unseeded.replay.reset();
    QVERIFY(!historyLine(unseeded).contains("seed"));
    QCOMPARE(*readHistoryLine(historyLine(unseeded)), unseeded);
}

void TestHistory::damagedLinesReadAsNothing_data()
{
    QTest::addColumn<QByteArray>("line");
    const QByteArray good = historyLine(game(10));
    auto with = [&](const char* from, const char* to) {
        QByteArray b = good;
        b.replace(from, to);
        return b;
    };
    QTest::newRow("not JSON") << QByteArray("hello");
    QTest::newRow("cut short") << good.left(good.size() / 2);
    QTest::newRow("an array") << QByteArray("[1,2,3]");
    QTest::newRow("no time") << with("\"time\"", "\"when\"");
    QTest::newRow("bad time") << with("2026-03-14", "2026-13-14");
    QTest::newRow("two spots") << with("[3,14,15,9,26]", "[3,14]");
    QTest::newRow("spot 81") << with("[3,14,15,9,26]", "[3,14,81]");
    QTest::newRow("bet 0") << with("\"bet\":2", "\"bet\":0");
    QTest::newRow("fractional bet") << with("\"bet\":2", "\"bet\":1.5");
    QTest::newRow("bet as text") << with("\"bet\":2", "\"bet\":\"2\"");
    QTest::newRow("no flutes") << with("\"flutes\":[", "\"flutes\":[],\"x\":[");
    QTest::newRow("12 hits") << with("\"hits\":4", "\"hits\":12");
    QTest::newRow("wild as text") << with("\"wild\":true", "\"wild\":\"yes\"");
    QTest::newRow("negative win") << with("\"won\":0", "\"won\":-1");
    QTest::newRow("credit past 32 bits") << with("\"credit\":10", "\"credit\":4294967296");
    QTest::newRow("seed as a number") << with("\"fedcba9876543211\"", "1234");
    QTest::newRow("seed not hexadecimal") << with("fedcba9876543211", "fedcba987654321g");
    QTest::newRow("seed short") << with("fedcba9876543211", "fedcba987654321");
    QTest::newRow("seed without draw") << with("\"draw\"", "\"drew\"");
    QTest::newRow("wildcount 8") << with("\"wildcount\":7", "\"wildcount\":8");
    QTest::newRow("seeded flute without its win") << with("\"won\":30}", "\"x\":30}");
}

void TestHistory::damagedLinesReadAsNothing()
{
    QFETCH(QByteArray, line);
    QVERIFY(!readHistoryLine(line));
}

void TestHistory::keepsTheLast200AcrossRestarts()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QLatin1String(kSettingsName)); // made on the first write
    {
        HistoryStore store(folder);
        for (int i = 1; i <= 205; ++i)
            QVERIFY(store.append(3, game(i)));
    }
    HistoryStore again(folder);
    const std::vector<GameRecord> games = again.read(3);
    QCOMPARE(games.size(), std::size_t(200));
    QCOMPARE(games.front().credit, 6);
    QCOMPARE(games.back().credit, 205);
    QCOMPARE(fileBytes(again.fileName(3)).count('\n'), 200);
    QVERIFY(again.read(1).empty()); // other slots have their own files
    QCOMPARE(QFileInfo(again.fileName(3)).fileName(), QStringLiteral("player3-history.jsonl"));
}

// A save adds to the lines the store last wrote without parsing them again,
// but only while the file still holds them: a change made to it since, in
// place or by replacing it, is what the next save builds on.
void TestHistory::whatWasDoneToTheFileSinceTheLastSaveIsKept_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<std::vector<int32_t>>("after");
    QTest::newRow("nothing") << QString() << std::vector<int32_t>{1, 2, 9};
    QTest::newRow("edited in place, same length") << QStringLiteral("edit") << std::vector<int32_t>{1, 7, 9};
    QTest::newRow("replaced by another file") << QStringLiteral("replace") << std::vector<int32_t>{5, 9};
    QTest::newRow("removed") << QStringLiteral("remove") << std::vector<int32_t>{9};
    QTest::newRow("cleared through the store") << QStringLiteral("clear") << std::vector<int32_t>{9};
}

void TestHistory::whatWasDoneToTheFileSinceTheLastSaveIsKept()
{
    QFETCH(QString, change);
    QFETCH(std::vector<int32_t>, after);
    QTemporaryDir dir;
    HistoryStore store(dir.path());
    const QString file = store.fileName(2);
    QVERIFY(store.append(2, game(1)));
    QVERIFY(store.append(2, game(2)));
    if (change == QLatin1String("edit")) {
        // Same size, same file, and likely the same time of change.
        QByteArray bytes = fileBytes(file);
        const qsizetype at = bytes.lastIndexOf("\"credit\":2");
        QVERIFY(at > 0);
        bytes[at + 9] = '7';
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QCOMPARE(f.write(bytes), bytes.size());
    } else if (change == QLatin1String("replace")) {
        const QString other = dir.filePath(QStringLiteral("other"));
        writeBytes(other, historyLine(game(5)) + '\n');
        QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()) == 0);
    } else if (change == QLatin1String("remove")) {
        QVERIFY(QFile::remove(file));
    } else if (change == QLatin1String("clear")) {
        QVERIFY(store.clear(2));
    }
    QVERIFY(store.append(2, game(9)));
    QCOMPARE(credits(HistoryStore(dir.path()).read(2)), after);
}

void TestHistory::damagedLinesSkippedAndTornLineNeverSwallowsTheNext()
{
    QTemporaryDir dir;
    HistoryStore store(dir.path());
    const QString file = store.fileName(1);
    const QByteArray torn = historyLine(game(3)).left(20);
    writeBytes(file, historyLine(game(1)) + "\n\n{not a game}\n\xff\xfe\n" + historyLine(game(2)) + "\n" + torn);
    QCOMPARE(credits(store.read(1)), (std::vector<int32_t>{1, 2}));

    QVERIFY(store.append(1, game(4)));
    QCOMPARE(credits(store.read(1)), (std::vector<int32_t>{1, 2, 4}));
    QVERIFY(fileBytes(file).endsWith('\n'));
}

void TestHistory::failedWritesAreReported()
{
    QTemporaryDir dir;
    // The folder is taken by a file.
    const QString blocked = dir.filePath(QStringLiteral("blocked"));
    writeBytes(blocked, "x");
    QVERIFY(!HistoryStore(blocked).append(1, game(1)));

    // The history file is a folder.
    HistoryStore store(dir.path());
    QVERIFY(QDir().mkpath(store.fileName(2)));
    QVERIFY(!store.append(2, game(1)));
    QVERIFY2(store.error().contains("folder"), qPrintable(store.error()));
    QVERIFY(store.read(2).empty());

    // Anything but a plain file is left alone: a pipe would make the game
    // wait for a reader that never comes.
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), store.fileName(4)));
    QVERIFY(!store.append(4, game(1)));

    // The file is read-only: the games already kept stay readable.
    QVERIFY(store.append(5, game(1)));
    QFile::setPermissions(store.fileName(5), QFileDevice::ReadOwner);
    QVERIFY(!store.append(5, game(2))); // refused to root as well: the mode says so
    QCOMPARE(credits(store.read(5)), (std::vector<int32_t>{1}));

    // The file cannot be read: its games are not swapped for the new one.
    QVERIFY(store.append(6, game(1)));
    QVERIFY(QFile::setPermissions(store.fileName(6), QFileDevice::WriteOwner));
    {
        test::Unprivileged unprivileged({dir.path(), store.fileName(6)});
        if (!unprivileged.binding())
            QSKIP("no unprivileged user to run as");
        QVERIFY(!store.append(6, game(2)));
        QVERIFY2(store.error().contains("cannot be read"), qPrintable(store.error()));
    }
    QVERIFY(QFile::setPermissions(store.fileName(6), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(credits(store.read(6)), (std::vector<int32_t>{1}));
}

void TestHistory::unreadableHistoryIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("setAside");
    QByteArray utf16;
    for (const QChar c : QString::fromUtf8(historyLine(game(1)) + "\n"))
        utf16 += char(c.unicode() & 0xff) + QByteArray(1, char(c.unicode() >> 8));
    QTest::newRow("binary") << QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\n\x03\0>\0", 16) << true;
    QTest::newRow("UTF-16") << QByteArray("\xff\xfe") + utf16 << true;
    // Larger than the end the game reads: what it reads is part of one line.
    QTest::newRow("one line of 10 MB") << QByteArray("[") + QByteArray(10 << 20, '1') + "]\n" << true;
    QTest::newRow("blank lines") << QByteArray("\n \n\t\n") << false;
    QTest::newRow("a game among damage") << "{not a game}\n" + historyLine(game(1)) + "\n\xff\xfe\n" << false;
}

// Nothing in it reads as games: it may be the player's file all the same, so
// it is kept aside, and said once, before a new history takes its name.
void TestHistory::unreadableHistoryIsKeptAside()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, setAside);
    QTemporaryDir dir;
    HistoryStore store(dir.path());
    const QString file = store.fileName(3);
    writeBytes(file, before);

    QVERIFY2(store.append(3, game(7)), qPrintable(store.error()));
    const QString aside = store.takeSetAsideNotice();
    QCOMPARE(store.takeSetAsideNotice(), QString());
    QCOMPARE(!aside.isEmpty(), setAside);
    if (setAside) {
        QVERIFY2(aside.startsWith(file + ".unreadable-"), qPrintable(aside));
        QCOMPARE(fileBytes(aside), before);
        QCOMPARE(credits(store.read(3)), (std::vector<int32_t>{7}));
    } else {
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(file).fileName()});
    }
    // The new history reads, and a second one is not set aside again.
    QVERIFY(store.append(3, game(8)));
    QCOMPARE(store.takeSetAsideNotice(), QString());
    QCOMPARE(store.read(3).back().credit, 8);
}

// Nothing outside the settings folder is created or replaced through a link.
void TestHistory::linksWrittenWhereTheyPoint()
{
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    HistoryStore store(dir.path());

    const QString missing = elsewhere.filePath(QStringLiteral("missing.jsonl"));
    QVERIFY(QFile::link(missing, store.fileName(1)));
    QVERIFY(!store.append(1, game(1)));
    QVERIFY(!QFileInfo::exists(missing));

    // A link to a plain file: appended to, and rewritten in place once full.
    const QString target = elsewhere.filePath(QStringLiteral("kept.jsonl"));
    writeBytes(target, historyLine(game(1)) + "\n" + historyLine(game(2)).left(9));
    QVERIFY(QFile::link(target, store.fileName(2)));
    QVERIFY(store.append(2, game(3)));
    QVERIFY(QFileInfo(store.fileName(2)).isSymLink());
    QCOMPARE(credits(store.read(2)), (std::vector<int32_t>{1, 3}));
    QCOMPARE(fileBytes(target).count('\n'), 2);
}

void TestHistory::clearForgetsOneSlot()
{
    QTemporaryDir dir;
    HistoryStore store(dir.path());
    QVERIFY(store.append(1, game(1)));
    QVERIFY(store.append(2, game(2)));
    QVERIFY(store.clear(1));
    QVERIFY(store.read(1).empty());
    QCOMPARE(store.read(2).size(), std::size_t(1));
    QVERIFY(store.clear(1)); // nothing left to clear is no failure
    QVERIFY(store.append(1, game(3)));
    QCOMPARE(credits(store.read(1)), (std::vector<int32_t>{3}));
}

void TestHistory::totals()
{
    QVERIFY(!historyTotals({}).returnPercent());
    const HistoryTotals t = historyTotals({game(1, 3), game(2, 0), game(3, 9)});
    QCOMPARE(t.games, 3);
    QCOMPARE(t.wagered, int64_t(18)); // bet 2 on three flutes, three times
    QCOMPARE(t.won, int64_t(12));
    QCOMPARE(*t.returnPercent(), 100.0 * 12 / 18);
}

QTEST_MAIN(TestHistory)
#include "tst_history.moc"
