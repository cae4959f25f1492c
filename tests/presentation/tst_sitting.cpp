// The sitting on a fake clock, with no window: the coordinator plays every
// game at once as a window whose animation takes no time would, and the
// sitting keeps the figures, holds auto-play on a reality check and closes
// play on a limit.

#include "players/limits.h"
#include "presentation/sitting.h"
#include "presentation/tablecoordinator.h"
#include "tests/fakes/fakes.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace zandore;
using namespace zandore::test;

namespace {

// The sums of what the history keeps.
SittingFigures sumOf(const std::vector<GameRecord>& games)
{
    SittingFigures f;
    for (const GameRecord& g : games)
        f.addGame(g.wagered(), g.won);
    return f;
}

struct Sat {
    QTemporaryDir dir;
    Settings settings{dir.path() + QStringLiteral("/Zandor.ini")};
    ScriptedRandom random{{}, 11};
    FakeClock clock;
    TableCoordinator table{random, random, clock};
    std::unique_ptr<Sitting> sitting;
    std::vector<GameRecord> ended;
    QStringList checks;
    QStringList boxes;

    // `bank` coins for player 1 on three spots, which never earn extra balls.
    explicit Sat(int32_t bank = 100'000, SittingLimits limits = {}, int checkMinutes = 0)
    {
        if (limits != SittingLimits{})
            writeLimits(settings, 1, limits);
        clock.advanceMs(5 * kMinuteMs); // the sitting need not begin at the clock's zero
        table.load([bank](AppState& a) { a.bank = bank; });
        for (int n : {7, 17, 27})
            table.clickCell(n);
        sitting = std::make_unique<Sitting>(table, clock, settings);
        sitting->setRealityCheck(checkMinutes);
        sitting->start();
        QObject::connect(&table, &TableCoordinator::gameEnded, [this](const GameRecord& r) { ended.push_back(r); });
        QObject::connect(sitting.get(), &Sitting::realityCheckDue, [this](const QString& t) { checks << t; });
        QObject::connect(sitting.get(), &Sitting::limitBox, [this](const QString& t) { boxes << t; });
        // No window plays a run's games here: each is shown at once. A game
        // played by hand is ended by playOne().
        QObject::connect(&table, &TableCoordinator::gameStarted, [this] {
            if (table.autoPlaying())
                table.endDraw();
        });
        QObject::connect(&table, &TableCoordinator::extraBallsDropping, [this] { table.endExtraBalls(); });
    }
    PlayResult playOne(int flutes = 10)
    {
        const PlayResult r = table.play(flutes);
        if (r == PlayResult::Started)
            table.endDraw();
        return r;
    }
    void startRun(int games)
    {
        AutoPlayOrder order;
        order.games = games;
        table.startAutoPlay(order);
    }
    // Moves the clock on until the run ends or is held, or `untilMs` passes.
    void runWhile(const std::function<bool()>& go, qint64 untilMs = 1'000'000'000)
    {
        const qint64 end = clock.now / 1000 + untilMs;
        while (go() && clock.now / 1000 < end) {
            clock.advanceMs(50);
            table.autoTick();
        }
    }
    void runToHoldOrEnd() { runWhile([this] { return table.autoPlaying() && !table.autoHeld(); }); }
};

} // namespace

class TestSitting : public QObject {
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void checkDueMidGameShowsAfterIt();
    void autoPlayWaitsOnTheCheck_data();
    void autoPlayWaitsOnTheCheck();
    void lossLimitEndsThePlayAfterTheGameThatCrossesIt();
    void timeLimitClosesPlayBetweenGames();
    void lowerAtOnceRaiseAtTheNextStart();
    void anotherPlayerStartsAnotherSitting();
    void offByDefault();
    void stripWakesOnlyAsAMinuteTurns();
};

void TestSitting::texts_data()
{
    QTest::addColumn<int>("games");
    QTest::addColumn<qint64>("wagered");
    QTest::addColumn<qint64>("won");
    QTest::addColumn<qint64>("lastCost");
    QTest::addColumn<qint64>("lastWon");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<QString>("strip");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("check");
    const QString minus(QChar(0x2212));
    QTest::newRow("a loss that looked like a win")
        << 118 << qint64(1180) << qint64(1030) << qint64(100) << qint64(30) << qint64(42 * kMinuteMs + 59'000)
        << QStringLiteral("Sitting 0:42   118 games   wagered 1,180   won 1,030   net ") + minus + QStringLiteral("150")
        << QStringLiteral("last game: won 30 for 100, net ") + minus + QStringLiteral("70")
        << QStringLiteral("You have played for 42 minutes: 118 games, wagered 1,180, won 1,030, net ") + minus + QStringLiteral("150.");
    QTest::newRow("one game, paid back in full, past an hour")
        << 1 << qint64(10) << qint64(10) << qint64(10) << qint64(10) << qint64(61 * kMinuteMs)
        << QStringLiteral("Sitting 1:01   1 game   wagered 10   won 10   net 0") << QString()
        << QStringLiteral("You have played for 61 minutes: 1 game, wagered 10, won 10, net 0.");
    QTest::newRow("ahead after a minute") << 3 << qint64(3) << qint64(1'000'000) << qint64(1) << qint64(1'000'000)
                                          << qint64(kMinuteMs)
                                          << QStringLiteral("Sitting 0:01   3 games   wagered 3   won 1,000,000   net 999,997")
                                          << QString()
                                          << QStringLiteral("You have played for 1 minute: 3 games, wagered 3, won 1,000,000, net 999,997.");
}

void TestSitting::texts()
{
    QFETCH(int, games);
    QFETCH(qint64, wagered);
    QFETCH(qint64, won);
    QFETCH(qint64, lastCost);
    QFETCH(qint64, lastWon);
    QFETCH(qint64, elapsedMs);
    QFETCH(QString, strip);
    QFETCH(QString, last);
    QFETCH(QString, check);
    const SittingFigures f{.startMs = 1000, .games = games, .wagered = wagered, .won = won, .lastCost = lastCost, .lastWon = lastWon};
    QCOMPARE(sittingText(f, 1000 + elapsedMs), strip);
    QCOMPARE(lastGameText(f), last);
    QCOMPARE(playedText(f, 1000 + elapsedMs), check);
}

void TestSitting::checkDueMidGameShowsAfterIt()
{
    Sat s(100'000, {}, 1);
    QCOMPARE(s.table.play(10), PlayResult::Started);
    s.clock.advanceMs(2 * kMinuteMs); // the check falls due while the balls drop
    QVERIFY(s.checks.isEmpty());
    QVERIFY(s.table.endDraw().over);
    QCOMPARE(int(s.checks.size()), 1);
    QVERIFY(s.sitting->checkShowing());
    QVERIFY(s.checks.front().startsWith(QStringLiteral("You have played for 2 minutes: 1 game, wagered 10,")));
    s.sitting->keepPlaying();

    // Not again until the sitting's next whole minute has passed.
    s.clock.advanceMs(30'000);
    QCOMPARE(s.playOne(), PlayResult::Started);
    QCOMPARE(int(s.checks.size()), 1);
    s.clock.advanceMs(31'000);
    QCOMPARE(s.playOne(), PlayResult::Started);
    QCOMPARE(int(s.checks.size()), 2);
    QVERIFY(s.checks.back().startsWith(QStringLiteral("You have played for 3 minutes: 3 games")));
}

void TestSitting::autoPlayWaitsOnTheCheck_data()
{
    QTest::addColumn<bool>("keep");
    QTest::newRow("Keep Playing") << true;
    QTest::newRow("Stop Playing") << false;
}

void TestSitting::autoPlayWaitsOnTheCheck()
{
    QFETCH(bool, keep);
    Sat s(100'000, {}, 1);
    s.startRun(500);
    s.runToHoldOrEnd();
    QVERIFY(s.table.autoHeld());
    QCOMPARE(int(s.checks.size()), 1);
    // The box's figures are the history's.
    const std::size_t games = s.ended.size();
    QVERIFY(games > 20);
    const SittingFigures sum = sumOf(s.ended);
    QCOMPARE(s.checks.front(), QStringLiteral("You have played for 1 minute: %1 games, wagered %2, won %3, net %4.")
                                   .arg(games)
                                   .arg(sittingNumber(sum.wagered), sittingNumber(sum.won), sittingNumber(sum.net())));
    QCOMPARE(s.sitting->text(), sittingText(SittingFigures{.startMs = s.sitting->figures().startMs,
                                                           .games = int(games),
                                                           .wagered = sum.wagered,
                                                           .won = sum.won,
                                                           .lastCost = 0,
                                                           .lastWon = 0},
                                            s.sitting->nowMs()));

    // Nothing is played while the box is open, however long it stays.
    const int32_t bank = s.table.app().bank;
    s.runWhile([] { return true; }, 10 * kMinuteMs);
    QCOMPARE(s.ended.size(), games);
    QVERIFY(s.table.autoHeld() && !s.table.gameInProgress());

    if (keep) {
        s.sitting->keepPlaying();
        s.runWhile([&] { return s.ended.size() == games; });
        QCOMPARE(s.ended.size(), games + 1);
        QVERIFY(s.table.autoPlaying());
        // The box came up at the end of a game; the next one is a minute on.
        QVERIFY(!s.sitting->checkShowing());
        s.table.stopAutoPlay();
    } else {
        s.sitting->stopPlaying();
        QVERIFY(!s.table.autoPlaying());
        QCOMPARE(s.table.autoStop(), AutoStop::Player);
        QCOMPARE(s.table.app().bank, bank);
        QCOMPARE(s.ended.size(), games);
        // The table stays open.
        QCOMPARE(s.playOne(), PlayResult::Started);
    }
}

void TestSitting::lossLimitEndsThePlayAfterTheGameThatCrossesIt()
{
    Sat s(100'000, SittingLimits{.loss = 20, .minutes = 0});
    s.startRun(500);
    s.runToHoldOrEnd();
    QCOMPARE(s.table.autoStop(), AutoStop::Limit);
    QCOMPARE(s.sitting->reached(), LimitReached::Loss);
    QCOMPARE(int(s.boxes.size()), 1);

    // The game that left the net below -20 was the last, and the one before
    // had not.
    QVERIFY(s.ended.size() >= 3);
    QVERIFY(sumOf(s.ended).net() < -20);
    s.ended.pop_back();
    QVERIFY(sumOf(s.ended).net() >= -20);
    const std::size_t games = s.ended.size() + 1;

    // PLAY and auto-play are refused from now on, each with the box; the
    // coins and the credit stay as they were, and nothing is kept.
    const AppState before = s.table.app();
    QCOMPARE(s.playOne(), PlayResult::LimitReached);
    s.startRun(10);
    QVERIFY(!s.table.autoPlaying());
    QCOMPARE(s.table.autoStop(), AutoStop::Limit);
    QCOMPARE(int(s.boxes.size()), 3);
    QCOMPARE(s.ended.size(), games - 1);
    QCOMPARE(s.table.app().bank, before.bank);
    QCOMPARE(s.table.app().games, before.games);
    QVERIFY(s.boxes.back().startsWith(QStringLiteral("Your loss limit of 20 coins for this sitting has been reached.")));
    QVERIFY(s.boxes.back().contains(QStringLiteral(": %1 games,").arg(games)));
    QCOMPARE(s.table.insertCoins(), CoinInsert::Inserted);
}

void TestSitting::timeLimitClosesPlayBetweenGames()
{
    Sat s(100'000, SittingLimits{.loss = 0, .minutes = 2});
    QCOMPARE(s.playOne(), PlayResult::Started);
    s.clock.advanceMs(2 * kMinuteMs - 1);
    QCOMPARE(s.playOne(), PlayResult::Started);
    QCOMPARE(s.sitting->reached(), LimitReached::None);
    s.clock.advanceMs(1);
    // Asking whether play may start changes nothing and shows no box.
    const auto boxes = s.boxes.size();
    QVERIFY(!s.sitting->mayStart());
    QCOMPARE(s.boxes.size(), boxes);
    QCOMPARE(s.sitting->reached(), LimitReached::None);
    QCOMPARE(s.table.availability(), Availability::LimitReached);
    QCOMPARE(s.playOne(), PlayResult::LimitReached);
    QCOMPARE(s.sitting->reached(), LimitReached::Time);
    QCOMPARE(s.ended.size(), std::size_t(2));
    QVERIFY(s.boxes.back().startsWith(QStringLiteral("Your time limit of 2 minutes for this sitting has been reached.")));
}

void TestSitting::lowerAtOnceRaiseAtTheNextStart()
{
    Sat s(100'000, SittingLimits{.loss = 100, .minutes = 60});
    QCOMPARE(s.sitting->limits(), (SittingLimits{.loss = 100, .minutes = 60}));
    // Lowered, and set where there was none: at once.
    QVERIFY(s.sitting->setLimits(SittingLimits{.loss = 20, .minutes = 60}));
    QCOMPARE(s.sitting->limits(), (SittingLimits{.loss = 20, .minutes = 60}));
    // Raised and removed: kept for the next start, the limits in force hold.
    QVERIFY(s.sitting->setLimits(SittingLimits{.loss = 500, .minutes = 0}));
    QCOMPARE(s.sitting->limits(), (SittingLimits{.loss = 20, .minutes = 60}));
    QCOMPARE(s.sitting->storedLimits(), (SittingLimits{.loss = 500, .minutes = 0}));
    // Another sitting of the same run is no new start.
    AppState two = s.table.app();
    two.playerslot = "2";
    s.table.setRecord(two);
    AppState one = s.table.app();
    one.playerslot = "1";
    s.table.setRecord(one);
    QCOMPARE(s.sitting->limits(), (SittingLimits{.loss = 20, .minutes = 60}));

    // The next start reads them as the player left them.
    Sitting next(s.table, s.clock, s.settings);
    next.start();
    QCOMPARE(next.limits(), (SittingLimits{.loss = 500, .minutes = 0}));
}

void TestSitting::anotherPlayerStartsAnotherSitting()
{
    Sat s(100'000, SittingLimits{.loss = 20, .minutes = 0});
    writeLimits(s.settings, 2, SittingLimits{.loss = 0, .minutes = 1});
    s.startRun(500);
    s.runToHoldOrEnd();
    QCOMPARE(s.sitting->reached(), LimitReached::Loss);
    s.clock.advanceMs(5 * kMinuteMs);

    // A new name is the same player; a new speed too.
    AppState a = s.table.app();
    a.currentplayer = "ANNA";
    s.table.setRecord(a);
    QCOMPARE(s.sitting->reached(), LimitReached::Loss);
    QVERIFY(s.sitting->figures().games > 0);

    a.playerslot = "2";
    a.bank = 1000;
    s.table.setRecord(a);
    QCOMPARE(s.sitting->figures().games, 0);
    QCOMPARE(s.sitting->figures().startMs, s.sitting->nowMs());
    QCOMPARE(s.sitting->reached(), LimitReached::None);
    QCOMPARE(s.sitting->limits(), (SittingLimits{.loss = 0, .minutes = 1}));
    QCOMPARE(s.playOne(), PlayResult::Started);
    QCOMPARE(s.sitting->figures().games, 1);
    s.clock.advanceMs(kMinuteMs);
    QCOMPARE(s.playOne(), PlayResult::LimitReached);
    QCOMPARE(s.sitting->reached(), LimitReached::Time);
}

// The strip shows minutes, so its timer is armed for the next minute of the
// sitting and nothing sooner; one that came early comes back for the rest.
void TestSitting::stripWakesOnlyAsAMinuteTurns()
{
    Sat s;
    auto* timer = s.sitting->findChild<QTimer*>(QStringLiteral("sittingtick"));
    QVERIFY(timer);
    QVERIFY(timer->isSingleShot());
    QVERIFY(timer->isActive());
    QVERIFY(timer->remainingTime() > kMinuteMs - 1000);
    QSignalSpy changed(s.sitting.get(), &Sitting::changed);

    s.clock.advanceMs(kMinuteMs - 20);
    s.sitting->tick(); // early: the text stands, the timer comes back for the rest
    QCOMPARE(changed.size(), 0);
    QVERIFY(timer->isActive());
    QVERIFY(timer->remainingTime() <= 20);

    s.clock.advanceMs(20);
    s.sitting->tick();
    QCOMPARE(changed.size(), 1);
    QVERIFY(s.sitting->text().startsWith(QStringLiteral("Sitting 0:01 ")));
    QVERIFY(timer->remainingTime() > kMinuteMs - 1000);
}

void TestSitting::offByDefault()
{
    // No checks and no limits: a long run plays every game asked for, with
    // the figures kept all the same.
    Sat s(100'000);
    s.startRun(100);
    s.runToHoldOrEnd();
    QCOMPARE(s.table.autoStop(), AutoStop::Done);
    QCOMPARE(s.ended.size(), std::size_t(100));
    QVERIFY(s.checks.isEmpty() && s.boxes.isEmpty());
    QCOMPARE(s.sitting->figures().wagered, sumOf(s.ended).wagered);
    QCOMPARE(s.sitting->figures().won, sumOf(s.ended).won);
}

QTEST_MAIN(TestSitting)
#include "tst_sitting.moc"
