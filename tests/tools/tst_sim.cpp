// zandore-sim run as a user runs it: played against exact, repeatable from
// its seed, strict about its arguments.

#include "tests/tools/simrun.h"

#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <functional>
#include <sys/resource.h>

using zandore::test::Run;
using zandore::test::sim;

namespace {

// Runs the simulator as a separate process and judges it by its exit code and the text it prints.
// Output goes through figures, which turns key=value lines into a map so that two runs can be
// compared key by key, or through withoutTimes, which leaves text that can be compared whole. The
// tests share no state and need no order, and each data function feeds the test of the same name.
// Exit code 2 stands for refused arguments and 1 for a run that failed. The progress test starts
// its own QProcess, because its command needs a terminal around it.
QMap<QString, double> figures(const QString& out)
{
    QMap<QString, double> m;
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // A line without '=' gives -1 and one with nothing before it gives 0, and both are
        // dropped. A value that is not a number is stored as 0, and a key printed twice keeps its
        // last value.
        if (eq > 0)
            m.insert(line.left(eq), line.mid(eq + 1).toDouble());
    }
    return m;
}

// The lines that depend on the games alone, not on the machine's speed.
QString withoutTimes(const QString& out)
{
    QStringList kept;
    // The word may stand anywhere in the line, so a new figure with "second" in its key would drop
    // out of the comparison unnoticed. Blank lines are kept and must match too.
    for (const QString& line : out.split(QLatin1Char('\n')))
        if (!line.contains(QLatin1String("second")))
            kept << line;
    return kept.join(QLatin1Char('\n'));
}

} // namespace

class TestSim : public QObject {
    Q_OBJECT
private slots:
    void agreesWithExact_data();
    void agreesWithExact();
    void sameSeedSameFigures_data();
    void sameSeedSameFigures();
    void refusesBadArguments_data();
    void refusesBadArguments();
    void failuresExitWithOne_data();
    void failuresExitWithOne();
    void longRunsShowProgressOnATerminal();
};

void TestSim::agreesWithExact_data()
{
    QTest::addColumn<int>("spots");
    for (int s = 3; s <= 10; ++s)
        QTest::addRow("%d spots", s) << s;
}

// Each figure within 4 standard errors of the exact one. Counts get one
// game's worth of slack, so an event expected 0.01 times may still turn up.
void TestSim::agreesWithExact()
{
    QFETCH(int, spots);
    const int games = 40000;
    const int flutes = 10;
    // The fixed seed and thread count make the statistical check repeatable: a given build passes
    // or fails the same way each time, with no chance failures.
    const Run played = sim({"--spots", QString::number(spots), "--flutes", QString::number(flutes), "--bet", "2",
                            "--games", QString::number(games), "--seed", "2024", "--threads", "2"});
    const Run exact = sim({"--exact", "--spots", QString::number(spots)});
    QCOMPARE(played.exitCode, 0);
    QCOMPARE(exact.exitCode, 0);
    const QMap<QString, double> s = figures(played.out);
    const QMap<QString, double> e = figures(exact.out);

    const double rtpError = std::abs(s["rtp"] - e["rtp"]);
    // A key absent from a const map reads as 0. The strict comparison therefore fails when the
    // figures are missing from both outputs, since 0 is not less than 4 * 0.
    QVERIFY2(rtpError < 4 * s["rtp_stderr"],
             qPrintable(QStringLiteral("rtp %1 against %2 ± %3").arg(s["rtp"]).arg(e["rtp"]).arg(s["rtp_stderr"])));
    // Turns a share back into a count out of n and allows 4 binomial standard deviations plus one.
    // With n = 400000 and p = 0.25 the deviation is about 273.9, so the count may be off by about
    // 1096. With 0.01 events expected the limit is about 1.4: one event is off by 0.99 and passes,
    // two are off by 1.99 and fail. A failed check leaves only this lambda, so the shares after it
    // are still checked.
    const auto share = [&](const QString& key, double n) {
        QVERIFY2(e.contains(key) && s.contains(key), qPrintable(key));
        const double p = e[key];
        const double off = std::abs(s[key] - p) * n;
        const double allowed = 4 * std::sqrt(n * p * (1 - p)) + 1;
        QVERIFY2(off <= allowed, qPrintable(QStringLiteral("%1: %2 against %3").arg(key).arg(s[key]).arg(p)));
    };
    const double perFlute = double(games) * flutes;
    share("wild_kept_per_flute_draw", perFlute);
    share("wild_in_main_per_played_flute", perFlute);
    share("extra_ball_flutes_per_played_flute", perFlute);
    // Runs one past the number of spots, so 10 spots ask for hits_0 to hits_11. Both outputs must
    // print each of these keys, even where the share is 0.
    for (int h = 0; h <= spots + 1; ++h)
        share(QStringLiteral("hits_%1").arg(h), perFlute);
}

void TestSim::sameSeedSameFigures_data()
{
    QTest::addColumn<QString>("threads");
    QTest::newRow("one thread") << "1";
    QTest::newRow("three threads") << "3";
}

void TestSim::sameSeedSameFigures()
{
    QFETCH(QString, threads);
    // 30001 games do not divide by three (10000 each and one over), so the three-thread row also
    // covers an uneven split.
    const QStringList args{"--spots", "8", "--flutes", "5", "--bet", "1", "--games", "30001", "--seed", "77",
                           "--threads", threads};
    const Run first = sim(args);
    const Run second = sim(args);
    QCOMPARE(first.exitCode, 0);
    QVERIFY(first.out.contains(QStringLiteral("threads=") + threads));
    // Both runs use the same thread count; nothing here compares the figures of one thread with
    // those of three.
    QCOMPARE(withoutTimes(second.out), withoutTimes(first.out));
    // Every game is played once: the bets add up whatever the split.
    QCOMPARE(figures(first.out)["wagered"], 30001.0 * 5);
}

void TestSim::refusesBadArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("says");
    // Valid as it stands, so a row that adds to it has one thing wrong. It leaves out --seed and
    // --threads so that rows can add them without tripping the check for an option given twice.
    const QStringList base{"--spots", "5", "--flutes", "3", "--bet", "2", "--games", "10"};
    QTest::newRow("negative seed") << base + QStringList{"--seed", "-1"} << "--seed must be 0 to";
    // This is 2 to the power 64, one more than the largest unsigned 64-bit value; a parser that
    // wrapped round would take it as 0.
    QTest::newRow("seed past 64 bits") << base + QStringList{"--seed", "18446744073709551616"} << "--seed must be";
    QTest::newRow("seed with a sign") << base + QStringList{"--seed", "+4"} << "--seed must be";
    QTest::newRow("too many spots") << QStringList{"--spots", "11", "--flutes", "3", "--bet", "2", "--games", "10"}
                                    << "--spots must be 3 to 10";
    QTest::newRow("four flutes") << QStringList{"--spots", "5", "--flutes", "4", "--bet", "2", "--games", "10"}
                                 << "--flutes must be 1, 3, 5 or 10";
    QTest::newRow("bet of 3") << QStringList{"--spots", "5", "--flutes", "3", "--bet", "3", "--games", "10"}
                              << "--bet must be 1, 2, 5 or 10";
    QTest::newRow("no games") << QStringList{"--spots", "5", "--flutes", "3", "--bet", "2", "--games", "0"}
                              << "--games must be 1 to";
    QTest::newRow("no threads") << base + QStringList{"--threads", "0"} << "--threads must be 1 to 1024";
    QTest::newRow("too many threads") << base + QStringList{"--threads", "1025"} << "--threads must be 1 to 1024";
    QTest::newRow("not a number") << base + QStringList{"--threads", "two"} << "--threads must be";
    QTest::newRow("unknown option") << base + QStringList{"--fast"} << "unknown option '--fast'";
    QTest::newRow("value missing") << base + QStringList{"--seed"} << "--seed needs a value";
    QTest::newRow("given twice") << base + QStringList{"--bet", "5"} << "--bet is given twice";
    QTest::newRow("required missing") << QStringList{"--spots", "5", "--flutes", "3", "--bet", "2"} << "--games is required";
    QTest::newRow("exact with games") << QStringList{"--exact", "--games", "10"} << "--exact takes no --games";
}

void TestSim::refusesBadArguments()
{
    QFETCH(QStringList, args);
    QFETCH(QString, says);
    const Run r = sim(args);
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.startsWith(QStringLiteral("zandore-sim: ")) && r.err.contains(says), qPrintable(r.err));
    // A refusal must leave standard output empty, so a script reading the figures never gets part
    // of a result.
    QVERIFY(r.out.isEmpty());
}

void TestSim::failuresExitWithOne_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("says");
    const QStringList base{"--spots", "5", "--flutes", "3", "--bet", "2", "--games", "100"};
    QTest::newRow("results to a full disk") << base << "full" << "could not write the results";
    // The exact figures need their own row because they are printed without any games being
    // played.
    QTest::newRow("exact figures to a full disk") << QStringList{"--exact"} << "full" << "could not write the results";
    // Each thread's stack alone is 8 MB: a thousand of them do not fit in 256 MB.
    QTest::newRow("threads that cannot start")
        << QStringList{"--spots", "5", "--flutes", "3", "--bet", "2", "--games", "100000", "--threads", "1024"}
        << "memory" << "could not start thread";
}

void TestSim::failuresExitWithOne()
{
    QFETCH(QStringList, args);
    QFETCH(QString, obstacle);
    QFETCH(QString, says);
#if defined(__SANITIZE_ADDRESS__)
    // A sanitized build reserves its shadow memory at the start, far past
    // any address limit that would stop threads.
    if (obstacle == QLatin1String("memory"))
        QSKIP("an address limit cannot bind a sanitized build");
#endif
    const Run r = sim(args, [&](QProcess& p) {
        // Opening /dev/full succeeds and each write to it fails for lack of space, so the error
        // may show only when buffered output is flushed.
        if (obstacle == QLatin1String("full"))
            p.setStandardOutputFile(QStringLiteral("/dev/full"));
        else
            p.setChildProcessModifier([] {
                // The modifier runs in the child between fork and exec, so the 256 MB address
                // limit binds the simulator and not this test.
                const rlimit limit{256ull << 20, 256ull << 20};
                ::setrlimit(RLIMIT_AS, &limit);
            });
    });
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.startsWith(QStringLiteral("zandore-sim: ")) && r.err.contains(says), qPrintable(r.err));
    // Checked for this obstacle alone: in the other rows standard output went to /dev/full, so
    // there is nothing to read back.
    if (obstacle == QLatin1String("memory"))
        QVERIFY(r.out.isEmpty()); // no figures of a run other than the one asked for
}

// A run that would take for ever says how far it got, on a terminal only;
// cut off after a few seconds here.
void TestSim::longRunsShowProgressOnATerminal()
{
    QProcess p;
    // The script tool runs the command on a pseudo-terminal and passes on what appears there,
    // while its own record goes to /dev/null. The game count is the largest signed 64-bit value,
    // so the run cannot end before timeout interrupts it after 5 seconds.
    const QString command = QStringLiteral("timeout -s INT 5 %1 --spots 5 --flutes 10 --bet 1 --threads 1 "
                                           "--games 9223372036854775807")
                                .arg(QStringLiteral(ZANDORE_SIM));
    p.start(QStringLiteral("script"), {"-qefc", command, "/dev/null"});
    QVERIFY(p.waitForFinished(30000));
    const QString shown = QString::fromUtf8(p.readAllStandardOutput());
    // The pattern wants a count above zero, so a first line saying 0 games is not enough. Standard
    // output is the place to look because a terminal merges both streams.
    QVERIFY2(shown.contains(QRegularExpression("zandore-sim: [1-9][0-9]* of 9223372036854775807 games")),
             qPrintable(shown));
}

QTEST_APPLESS_MAIN(TestSim)
#include "tst_sim.moc"
