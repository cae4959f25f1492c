// zandore-sim --stats on a history file gives the number counts one gets by
// counting the first 20 balls of every flute that --replay prints for each of
// its lines, and a chi-squared sum and p-value that agree with the formula
// worked out apart; a file it cannot read exits 1.

#include "engine/replay.h"
#include "players/history.h"
#include "tests/fakes/keptgame.h"
#include "tests/chisquaredtail.h"
#include "tests/tools/simrun.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

using namespace zandore;
using namespace zandore::test;

namespace {

// Builds a history file from seeded games and checks the statistics against a second count made
// from the simulator's own replays. Each line is made by replaying an order and writing down the
// result, so the seed and the recorded game belong together. The main test mixes in a game without
// a seed and a line that is no game, then tallies the balls that each replayable line prints and
// works the sums out again from that tally. The helpers hold no state, and each test has its own
// temporary folder.
QByteArray seededLine(uint64_t seed, std::vector<int> spots, int bet, int flutes, int wildcount)
{
    const ReplayOrder order{.spots = std::move(spots), .bet = bet, .flutes = flutes, .seed = seed, .wildcount = wildcount};
    const GameResult result = *replayGame(order);
    return historyLine(test::keptGame(order, result, QDateTime(QDate(2026, 12, 17), QTime(2, 30)), 500));
}

// A well-formed game but for the seed, without which its balls cannot be drawn again.
const QByteArray kUnseededLine = R"({"bet":1,"credit":10,"flutes":[{"extra":false,"hits":1,"wild":false}],)"
                                 R"("spots":[3,14,15],"time":"2026-03-14T15:09:26.535Z","won":0})";

// Values stay text here because some are rows of balls rather than numbers. Only the first '='
// splits a line.
QMap<QString, QString> keys(const QString& out)
{
    QMap<QString, QString> m;
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            m.insert(line.left(eq), line.mid(eq + 1));
    }
    return m;
}

bool writeFile(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

class TestStats : public QObject {
    Q_OBJECT
private slots:
    void countsAreThoseReplayPrints();
    void unreadableFileExitsOne_data();
    void unreadableFileExitsOne();
};

void TestStats::countsAreThoseReplayPrints()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("player1-history.jsonl"));
    QByteArray history;
    int games = 0;
    // The remainders vary the games: odd seeds play six spots and even ones four, and each third
    // game has bet 10 and wild-ball count 0. Seed 6 gives four spots, bet 10, 5 flutes and count
    // 0. The flutes run 3, 5, 10, 1 and repeat, 57 in all. The product wraps at 64 bits, but an
    // odd factor keeps the twelve seeds distinct.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        history += seededLine(seed * 0x2545f4914f6cdd1du, seed % 2 ? std::vector<int>{4, 8, 15, 16, 23, 42}
                                                                   : std::vector<int>{1, 80, 40, 41},
                              int(seed % 3) == 0 ? 10 : 2, std::array{1, 3, 5, 10}[seed % 4], seed % 3 ? 7 : 0)
            + '\n';
        ++games;
        if (seed == 4)
            history += kUnseededLine + '\n';
        if (seed == 8)
            history += "not a game\n";
    }
    QVERIFY(writeFile(file, history));

    const Run stats = sim({QStringLiteral("--stats"), file});
    QCOMPARE(stats.exitCode, 0);
    const QMap<QString, QString> s = keys(stats.out);
    QCOMPARE(s.value(QStringLiteral("games")).toInt(), games);
    // The file holds two odd lines, but only one of them may add to this count.
    QCOMPARE(s.value(QStringLiteral("skipped")).toInt(), 1);
    QCOMPARE(s.value(QStringLiteral("unmatched")).toInt(), 0);

    // Every line --replay can draw again, its first 20 balls counted.
    std::array<qlonglong, kBoardNumbers + 1> drawn{};
    qlonglong flutes = 0;
    qlonglong wild = 0;
    const int lines = int(history.count('\n'));
    for (int line = 1; line <= lines; ++line) {
        const Run replay = sim({QStringLiteral("--replay"), file, QStringLiteral("--game"), QString::number(line)});
        // Code 3 is the refusal of a line that cannot be replayed. A good line refused by mistake
        // would not slip through, as the flute total below would then fall short of the one in the
        // statistics.
        if (replay.exitCode == 3)
            continue;
        QCOMPARE(replay.exitCode, 0);
        const QMap<QString, QString> r = keys(replay.out);
        for (int f = 1; f <= r.value(QStringLiteral("flutes")).toInt(); ++f) {
            ++flutes;
            // Only the part before the first '|' holds the main balls; what follows must stay out
            // of the count.
            const QString rows = r.value(QStringLiteral("flute_%1_rows").arg(f)).section(QLatin1Char('|'), 0, 0);
            const QStringList balls = rows.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QCOMPARE(balls.size(), kMainRows);
            for (const QString& b : balls) {
                // A wild ball has no number, so it is counted apart and a flute may add fewer than
                // 20 to the numbered total.
                if (b == QLatin1String("W"))
                    ++wild;
                else
                    ++drawn[std::size_t(b.toInt())];
            }
        }
    }
    QCOMPARE(s.value(QStringLiteral("flutes")).toLongLong(), flutes);
    QCOMPARE(s.value(QStringLiteral("wild")).toLongLong(), wild);
    qlonglong numbered = 0;
    for (int n = 1; n <= kBoardNumbers; ++n) {
        QCOMPARE(s.value(QStringLiteral("drawn_%1").arg(n)).toLongLong(), drawn[std::size_t(n)]);
        numbered += drawn[std::size_t(n)];
    }

    // X^2 = 79 / (80 - k) * sum (O - E)^2 / E, E = M / 80, k = M / F.
    const double e = double(numbered) / kBoardNumbers;
    double sum = 0;
    for (int n = 1; n <= kBoardNumbers; ++n)
        sum += (double(drawn[std::size_t(n)]) - e) * (double(drawn[std::size_t(n)]) - e) / e;
    // For balls drawn without repeats within a flute, the plain sum averages 80 - k rather than
    // 79, because the counts vary less than in independent draws. The factor brings the average
    // back to 79, the degrees of freedom. With k = 20 it is 79 / 60, about 1.317.
    const double chi2 = 79.0 / (kBoardNumbers - double(numbered) / double(flutes)) * sum;
    // The margin is half a unit in the third decimal, which leaves room for rounding in the
    // printed figures.
    QVERIFY(std::abs(s.value(QStringLiteral("expected")).toDouble() - e) < 0.0005);
    QVERIFY(std::abs(s.value(QStringLiteral("chi2")).toDouble() - chi2) < 0.0005);
    QCOMPARE(s.value(QStringLiteral("df")), QStringLiteral("79"));
    QVERIFY(std::abs(s.value(QStringLiteral("p")).toDouble() - chiSquaredTail(chi2, 79)) < 0.0005);
    // The games above were played on four or six spots only, so these two returns must be there
    // and the one for five must not. The seeds are fixed, so whether the expected return lies
    // inside the range does not change from run to run.
    for (int spots : {4, 6}) {
        const double low = s.value(QStringLiteral("return_%1_low").arg(spots)).toDouble();
        const double high = s.value(QStringLiteral("return_%1_high").arg(spots)).toDouble();
        const double expected = s.value(QStringLiteral("return_%1_expected").arg(spots)).toDouble();
        QVERIFY(s.contains(QStringLiteral("return_%1").arg(spots)));
        QVERIFY(low < expected && expected < high);
    }
    QVERIFY(!s.contains(QStringLiteral("return_5")));
}

void TestStats::unreadableFileExitsOne_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing") << "missing.jsonl";
    // The dot names the temporary folder itself: a path that exists but is no file.
    QTest::newRow("a folder") << ".";
}

void TestStats::unreadableFileExitsOne()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    const Run r = sim({QStringLiteral("--stats"), dir.filePath(name)});
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.out.isEmpty());
    QVERIFY(r.err.contains(QStringLiteral("cannot read")));
    // Without a file name the arguments are at fault, so the code is 2 and not the 1 of an
    // unreadable file.
    QCOMPARE(sim({QStringLiteral("--stats")}).exitCode, 2);
}

QTEST_APPLESS_MAIN(TestStats)
#include "tst_stats.moc"
