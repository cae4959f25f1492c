// Games played in the window with the real seeding, kept in a history file,
// and drawn again by zandore-sim --replay: the same draw and wins, a hand
// edit found, and lines it cannot replay refused.

#include "engine/replay.h"
#include "engine/seededrandom.h"
#include "players/history.h"
#include "presentation/zandore.h"
#include "shell/clockrandom.h"
#include "tests/fakes/fakes.h"
#include "tests/fakes/keptgame.h"
#include "tests/presentation/tablefixture.h"
#include "tests/tools/simrun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <set>
#include <sys/stat.h>

using namespace zandore;
using namespace zandore::test;

namespace {

// The window as the program makes it, but for the clock, the sound and the
// message boxes; its history goes to `history`.
struct SeededTable {
    FakeSound sound;
    FakeMessages messages;
    SeededRandom draws{deviceSeed};
    ScriptedRandom autoselect;
    FakeClock clock;
    TableCoordinator table{draws, autoselect, clock};
    Zandore w{Services{sound, messages, clock}, table};
    HistoryStore history;
    bool extraballs = false; // some game took extra balls

    explicit SeededTable(const QString& folder) : history(folder)
    {
        w.load([](AppState& a) {
            a.bank = 100'000;
            a.reelspeed = 60;
        });
        QObject::connect(&table, &TableCoordinator::gameEnded, [this](const GameRecord& r) {
            QVERIFY(history.append(1, r));
            for (const FluteRecord& f : r.flutes)
                extraballs = extraballs || f.extraballs;
        });
    }

    // One game at PLAY(flutes), its extra balls taken when it earns them.
    [[nodiscard]] bool playOnce(int flutes) { return playToEnd(w, clock, flutes); }
};

GameRecord recordOf(const ReplayOrder& order, const GameResult& result)
{
    return test::keptGame(order, result, QDateTime(QDate(2026, 12, 16), QTime(20, 5)), 500);
}

// A game of ten flutes on ten spots as the window would have kept it. At a
// wild-ball count of 7 the first wild ball drawn stands, at any other count
// it is drawn again, so a changed count shows in the draw.
QByteArray seededLine(uint64_t seed)
{
    const ReplayOrder order{.spots = {9, 70, 33, 4, 58, 21, 80, 1, 46, 12}, .bet = 2, .flutes = 10, .seed = seed, .wildcount = 7};
    const std::optional<GameResult> result = replayGame(order);
    return result ? historyLine(recordOf(order, *result)) : QByteArray();
}

const QByteArray kUnseededLine = R"({"bet":1,"credit":10,"flutes":[{"extra":false,"hits":1,"wild":false}],)"
                                 R"("spots":[3,14,15],"time":"2026-03-14T15:09:26.535Z","won":0})";

bool writeFile(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A value changed as a hand would: a flag flipped, a number moved by one
// (within its range), a hexadecimal digit changed.
QJsonValue changed(const QJsonValue& v)
{
    if (v.isBool())
        return !v.toBool();
    if (v.isDouble())
        return v.toInt() == 0 ? 1 : v.toInt() - 1;
    QString s = v.toString();
    s.back() = s.back() == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

} // namespace

class TestReplay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }
    void everyKeptGameReplaysTheSame();
    void handEditReportsTheFirstDifference_data();
    void handEditReportsTheFirstDifference();
    void choosesTheGameOrRefuses_data();
    void choosesTheGameOrRefuses();
    void refusesAnythingButAHistoryAtOnce_data();
    void refusesAnythingButAHistoryAtOnce();

private:
    QTemporaryDir dir_;
};

// Every flute count, and extra balls, played with seeds from the system's
// entropy; each line of the file drawn again by the command a player runs.
void TestReplay::everyKeptGameReplaysTheSame()
{
    SeededTable t(dir_.filePath(QStringLiteral("roundtrip")));
    for (int n : {9, 70, 33, 4, 58, 21, 80, 1, 46, 12})
        clickCentre(t.w.cell(n));
    for (int flutes : kFlutesChoices)
        for (int i = 0; i < 6; ++i)
            QVERIFY(t.playOnce(flutes));
    // Extra balls come to one game of ten flutes in seven.
    for (int i = 0; i < 150 && !t.extraballs; ++i)
        QVERIFY(t.playOnce(10));

    const std::vector<GameRecord> kept = t.history.read(1);
    QVERIFY(kept.size() >= 24);
    std::set<uint64_t> seeds;
    std::set<std::size_t> fluteCounts;
    for (const GameRecord& g : kept) {
        QVERIFY(g.replay);
        seeds.insert(g.replay->seed);
        fluteCounts.insert(g.flutes.size());
    }
    QCOMPARE(seeds.size(), kept.size());
    QCOMPARE(fluteCounts, (std::set<std::size_t>{1, 3, 5, 10}));
    QVERIFY(t.extraballs);

    const QString file = t.history.fileName(1);
    for (std::size_t n = 1; n <= kept.size(); ++n) {
        const Run r = sim({"--replay", file, "--game", QString::number(n)});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY(r.out.contains(QStringLiteral("line=%1\n").arg(n)));
        QVERIFY(r.out.contains(QStringLiteral("flute_%1_rows=").arg(kept[n - 1].flutes.size())));
        QVERIFY(r.out.endsWith(QLatin1String("result=same as recorded\n")));
    }
}

void TestReplay::handEditReportsTheFirstDifference_data()
{
    QTest::addColumn<int>("flute"); // 0: the game's own value
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("says");
    QTest::newRow("seed") << 0 << "seed" << "the numbers drawn (draw): recorded";
    QTest::newRow("wild-ball count") << 0 << "wildcount" << "the numbers drawn (draw): recorded";
    QTest::newRow("draw") << 0 << "draw" << "the numbers drawn (draw): recorded";
    QTest::newRow("hits") << 2 << "hits" << "flute 2 hits: recorded";
    QTest::newRow("wild ball") << 1 << "wild" << "flute 1 wild ball: recorded";
    QTest::newRow("extra balls") << 3 << "extra" << "flute 3 extra balls: recorded";
    QTest::newRow("flute's coins") << 10 << "won" << "flute 10 coins won: recorded";
    QTest::newRow("game's coins") << 0 << "won" << "coins won: recorded";
}

void TestReplay::handEditReportsTheFirstDifference()
{
    QFETCH(int, flute);
    QFETCH(QString, key);
    QFETCH(QString, says);
    const QByteArray line = seededLine(0x5eed2026'12162005u);
    QVERIFY(!line.isEmpty());
    QJsonObject o = QJsonDocument::fromJson(line).object();
    if (flute == 0) {
        o[key] = changed(o[key]);
    } else {
        QJsonArray flutes = o[QStringLiteral("flutes")].toArray();
        QJsonObject f = flutes[flute - 1].toObject();
        f[key] = changed(f[key]);
        flutes[flute - 1] = f;
        o[QStringLiteral("flutes")] = flutes;
    }
    const QString file = dir_.filePath(QStringLiteral("edited.jsonl"));
    QVERIFY(writeFile(file, line + '\n' + QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n'));

    QCOMPARE(sim({"--replay", file, "--game", "1"}).exitCode, 0);
    const Run r = sim({"--replay", file});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(QStringLiteral("line 2 of ") + file + QStringLiteral(" differs from its replay: ") + says),
             qPrintable(r.err));
    QVERIFY2(r.out.contains(QStringLiteral("result=differs: ") + says), qPrintable(r.out));
}

void TestReplay::choosesTheGameOrRefuses_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says"); // on standard output for 0, on standard error otherwise
    QTest::newRow("the last by default") << QStringList{} << 0 << "line=4\n";
    QTest::newRow("line 2") << QStringList{"--game", "2"} << 0 << "line=2\n";
    QTest::newRow("the one before the last") << QStringList{"--game", "-3"} << 0 << "line=2\n";
    QTest::newRow("no seed") << QStringList{"--game", "1"} << 3 << "line 1 of FILE has no seed";
    QTest::newRow("not a game") << QStringList{"--game", "3"} << 3 << "line 3 of FILE is not a game";
    QTest::newRow("past the end") << QStringList{"--game", "5"} << 3 << "has no line 5: it has 4 lines";
    QTest::newRow("before the start") << QStringList{"--game", "-5"} << 3 << "has no line -5";
    QTest::newRow("line 0") << QStringList{"--game", "0"} << 2 << "--game must be a line number";
    QTest::newRow("a word") << QStringList{"--game", "last"} << 2 << "--game must be a line number";
    QTest::newRow("with a simulation's option") << QStringList{"--spots", "3"} << 2 << "--replay takes no '--spots'";
    QTest::newRow("no such file") << QStringList{"--replay", "/nonexistent/history.jsonl"} << 3 << "cannot read";
}

void TestReplay::choosesTheGameOrRefuses()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    const QString file = dir_.filePath(QStringLiteral("mixed.jsonl"));
    QVERIFY(writeFile(file, kUnseededLine + '\n' + seededLine(1) + "\nnot a game\n" + seededLine(2) + '\n'));
    // The old line is still a game to the history.
    QVERIFY(readHistoryLine(kUnseededLine));

    const Run r = sim(args.contains(QStringLiteral("--replay")) ? args : QStringList{"--replay", file} + args);
    QCOMPARE(r.exitCode, exitCode);
    says.replace(QLatin1String("FILE"), file);
    QVERIFY2((exitCode == 0 ? r.out : r.err).contains(says), qPrintable(r.out + r.err));
}

void TestReplay::refusesAnythingButAHistoryAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");
    QTest::newRow("a pipe nobody writes") << "fifo" << 3 << "not a regular file";
    QTest::newRow("a link to /dev/zero") << "zero" << 3 << "not a regular file";
    QTest::newRow("a folder") << "folder" << 3 << "not a regular file";
    QTest::newRow("larger than the game reads") << "large" << 3 << "too large";
    QTest::newRow("an empty name") << "empty" << 2 << "needs a FILE";
}

// Whatever the path names, the answer comes at once: a pipe is not waited on
// and a device not read without end.
void TestReplay::refusesAnythingButAHistoryAtOnce()
{
    QFETCH(QString, kind);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("history.jsonl"));
    if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    if (kind == "zero")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
    if (kind == "folder")
        QVERIFY(QDir().mkpath(file));
    if (kind == "large") {
        // A game that would replay, at the end of a file past the limit.
        const QByteArray game = seededLine(3) + '\n';
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(kLargestHistory + 1 - game.size()));
        QVERIFY(f.seek(f.size()));
        QCOMPARE(f.write(game), game.size());
    }
    if (kind == "empty")
        file.clear();

    QProcess p;
    p.start(QStringLiteral(ZANDORE_SIM), {"--replay", file});
    const bool finished = p.waitForFinished(10000);
    if (!finished) {
        p.kill();
        p.waitForFinished();
    }
    QVERIFY2(finished, "still running after 10 s");
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), exitCode);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(err.contains(says), qPrintable(err));
    QVERIFY2(!err.contains("QFSFileEngine"), qPrintable(err)); // no warning of the toolkit's own
}

QTEST_MAIN(TestReplay)
#include "tst_replay.moc"
