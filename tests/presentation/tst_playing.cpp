// A game in the real window: the clicks on PLAY, the animated drop played to
// the end by moving a fake clock, the extra balls, the win flash and leaving
// in the middle of it all.

#include "presentation/ballgeometry.h"
#include "presentation/pace.h"
#include "presentation/twips.h"
#include "presentation/zandore.h"
#include "players/history.h"
#include "tests/presentation/tablefixture.h"

#include <QTest>
#include <QTimer>
#include <deque>
#include <map>

using namespace zandore;
using namespace zandore::test;

namespace {

// The ball area alone, over tables a test sets up by hand.
struct BallFixture {
    FakeSound sound;
    FakeMessages messages;
    FakeClock clock;
    QWidget window;
    BallArea* area = new BallArea(&window);
    // A value-initialized array holds eleven null pointers: this fixture has no spot column, so
    // tests built on it exercise the dropping balls alone.
    std::array<PictureBox*, 11> column{};
    ImageList balls = loadImageList1();
    ImageList backdrops = loadImageList2();
    TableState table;
    // Members are built in the order they are declared, and this initializer uses the ones above
    // it, so the view has to stay last.
    BallView view{BallViewParts{*area, column, balls, backdrops, sound, messages, clock}, table};

    BallFixture()
    {
        // The ball pictures are made before the window is shown. The window must be up because
        // isVisible() is false for a child of a window that is not on screen, whatever was done to
        // the child itself.
        view.makeDropBalls();
        window.show();
    }
};

struct GameTable : Table {
    // Plays a whole game, extra balls included.
    void playGame(int flutes)
    {
        click(w.playButton(flutes));
        runAnimation();
        // When the draw earns extra balls, the first animation ends with the game still unpaid and
        // waiting for this button. A second click and a second run of the animation bring it to
        // its end.
        if (get(QStringLiteral("extraballs"))->isVisible()) {
            click(QStringLiteral("extraballs"));
            runAnimation();
        }
    }
    bool tableButtonsVisible()
    {
        // isHidden() asks about the widget's own state and not its parents'. One hidden button, or
        // goodluck on show, makes the answer false, so a negated call proves that the table has
        // left its resting state but not that every button has gone.
        for (const char* n : {"PLAY(1)", "PLAY(3)", "PLAY(5)", "PLAY(10)", "btnBET(1)", "btnBET(4)", "AUTOSELECT", "RUBBER"})
            if (get(QLatin1String(n))->isHidden())
                return false;
        return get(QStringLiteral("goodluck"))->isHidden();
    }
};

// The table's blinking timers fired as they would fire on the fake clock,
// each at its interval from the moment it was started.
struct FlashTimers {
    struct One {
        QTimer* timer;
        std::function<void()> tick;
        qint64 due = -1;
    };
    std::vector<One> timers;
    void reach(qint64 nowMs)
    {
        for (One& t : timers) {
            if (!t.timer->isActive()) {
                t.due = -1;
                continue;
            }
            if (t.due < 0)
                t.due = nowMs + t.timer->interval();
            for (; t.due <= nowMs; t.due += t.timer->interval())
                t.tick();
        }
    }
};

// The most changes a picture made within any one second.
struct ChangeCount {
    std::deque<qint64> at;
    int most = 0;
    bool last = false;
    bool seen = false;
    void sample(qint64 ms, bool now)
    {
        if (seen && now != last) {
            at.push_back(ms);
            while (at.front() <= ms - 1000)
                at.pop_front();
            most = std::max(most, int(at.size()));
        }
        last = now;
        seen = true;
    }
};

// A game won with extra balls, played from its PLAY to two seconds of its
// win flash on the fake clock, with what the player saw of it.
struct WatchedGame {
    GameRecord record;
    qint64 drawMs = 0;  // from PLAY to the EXTRA BALLS button
    qint64 extraMs = 0; // from its click to the payment
    int frameChanges = 0; // the most in a second, of the button's frame
    int flashChanges = 0; // and of any winning ball in the win flash
    bool ballsMoved = false; // a ball shown in two places while in sight
};

WatchedGame watchGame(bool reduced)
{
    GameTable t;
    t.w.setReducedMotion(reduced);
    WatchedGame seen;
    QObject::connect(&t.table, &TableCoordinator::gameEnded, [&](const GameRecord& r) { seen.record = r; });
    FlashTimers timers{{{t.get<QTimer>(QStringLiteral("extraballtimer")), [&] { t.w.extraTick(); }},
                        {t.get<QTimer>(QStringLiteral("ballflash")), [&] { t.w.balls().flashTick(); }}}};
    QWidget* frame = t.get(QStringLiteral("extraback"));
    ChangeCount frameCount;
    std::map<int, ChangeCount> flash;
    std::map<int, QPoint> placeInSight;
    const qint64 start = t.clock.now / 1000;
    auto watch = [&](qint64 forMs, const std::function<bool()>& until, bool winFlash) {
        for (qint64 ms = 0; ms < forMs && !until(); ms += 10) {
            t.clock.advanceMs(10);
            const qint64 now = t.clock.now / 1000 - start;
            if (t.w.balls().running())
                t.w.balls().animator()->advance();
            timers.reach(now);
            frameCount.sample(now, frame->isVisible());
            for (int i = 1; i <= kDropBalls; ++i) {
                PictureBox* b = t.w.dropball(i);
                if (winFlash)
                    flash[i].sample(now, b->isVisible());
                if (!b->isVisible())
                    placeInSight.erase(i);
                else if (const auto [was, fresh] = placeInSight.emplace(i, b->pos()); !fresh && was->second != b->pos())
                    seen.ballsMoved = true;
            }
        }
    };
    t.coins(2);
    t.mark({1, 2, 3, 4, 5});
    queueExtraBallGame(t.random, t.w.coordinator().table().wildcount);
    t.click(t.w.playButton(10));
    QWidget* button = t.get(QStringLiteral("extraballs"));
    watch(600'000, [&] { return !t.w.balls().running(); }, false);
    seen.drawMs = t.clock.now / 1000 - start;
    // Two seconds of the waiting button, as a player looks at it.
    watch(2000, [] { return false; }, false);
    if (!button->isVisible())
        return seen;
    t.click(button);
    const qint64 clicked = t.clock.now / 1000;
    watch(600'000, [&] { return !t.w.balls().running(); }, false);
    seen.extraMs = t.clock.now / 1000 - clicked;
    watch(3000, [] { return false; }, true);
    seen.frameChanges = frameCount.most;
    for (const auto& [i, count] : flash)
        seen.flashChanges = std::max(seen.flashChanges, count.most);
    return seen;
}

} // namespace

class TestPlaying : public QObject {
    Q_OBJECT

private slots:
    void refusedClicks_data();
    void refusedClicks();
    void wholeGamesPlayToTheEnd_data();
    void wholeGamesPlayToTheEnd();
    void durationFollowsThePlan();
    void secondClickAndCoinsIgnoredDuringGame();
    void exitInTheMiddleOfAGame();
    void flashBlinksWinningFlutes();
    void flashErrorShowsOneMessage();
    void extraBallButtonFlashes();
    void gameEndedRecordsExtraBallsAndWild();
    void soundOffSilencesAWholeGame();
    void reducedMotionCalmsTheTableAndKeepsTheGame();
    void reducedMotionWhileTheButtonWaits();
};

void TestPlaying::refusedClicks_data()
{
    QTest::addColumn<int>("coinClicks");
    QTest::addColumn<int>("spots");
    QTest::addColumn<int>("flutes");
    QTest::addColumn<QString>("message");

    // An empty message means that the game must start. One click on COINS gives 5 coins, and a
    // game costs the bet of 1 for each flute: ten flutes need 10 coins, so one click is refused
    // and two clicks are just enough, leaving a bank of 0.
    QTest::newRow("two spots") << 1 << 2 << 1 << QStringLiteral("MARK FROM 3 TO 10 SPOTS (Click on the Numbered Balls) !!");
    QTest::newRow("one coin short") << 1 << 3 << 10
                                    << QStringLiteral("You Are Trying To Bet  10\rCoins...But You Only Have  5\r"
                                                      "Use COINS Button To Insert More Credit");
    QTest::newRow("enough") << 2 << 3 << 10 << QString();
}

void TestPlaying::refusedClicks()
{
    QFETCH(int, coinClicks);
    QFETCH(int, spots);
    QFETCH(int, flutes);
    QFETCH(QString, message);
    GameTable t;
    t.coins(coinClicks);
    for (int n = 1; n <= spots; ++n)
        t.click(t.w.cell(n * 7));
    t.click(t.w.playButton(flutes));

    // The number of flutes is stored before the checks can refuse the game, so it is the same in
    // both outcomes.
    QCOMPARE(t.w.coordinator().table().flutesplayed, int16_t(flutes));
    // The spot column shows the choice either way.
    for (int k = 1; k <= spots; ++k)
        QVERIFY(t.w.spotBall(k)->isVisible());
    if (message.isEmpty()) {
        QVERIFY(t.messages.shown.empty());
        QCOMPARE(t.w.coordinator().app().games, 1);
        QCOMPARE(t.w.coordinator().app().bank, 0);
        QVERIFY(t.w.ballplay()->isVisible());
        QVERIFY(!t.tableButtonsVisible());
        return;
    }
    QCOMPARE(t.messages.shown.size(), std::size_t(1));
    QCOMPARE(t.messages.shown[0].text, message);
    QCOMPARE(t.messages.shown[0].icon, MessageIcon::Critical);
    QCOMPARE(t.messages.shown[0].title, QString());
    // A refusal must leave the accounts alone: no game counted, nothing wagered and the inserted
    // coins still in the bank.
    QCOMPARE(t.w.coordinator().app().games, 0);
    QCOMPARE(t.w.coordinator().app().wager, 0);
    QCOMPARE(t.w.coordinator().app().bank, 5 * coinClicks);
    QVERIFY(!t.w.coordinator().gameInProgress());
    QVERIFY(t.w.ballplay()->isHidden());
    QVERIFY(t.tableButtonsVisible());
}

void TestPlaying::wholeGamesPlayToTheEnd_data()
{
    QTest::addColumn<int>("flutes");
    QTest::addColumn<int>("spots");
    QTest::addColumn<int>("bet");
    QTest::addColumn<int>("reelspeed");
    for (int flutes : {1, 3, 5, 10})
        for (int spots : {3, 5, 10})
            QTest::addRow("%d flutes, %d spots", flutes, spots) << flutes << spots << (flutes == 10 ? 4 : 2) << 1;
    // A speed that could never reach the floor lands every ball at once.
    QTest::newRow("speed 0") << 10 << 10 << 1 << 0;
    QTest::newRow("speed -7") << 10 << 8 << 1 << -7;
    QTest::newRow("fastest") << 10 << 7 << 1 << 60;
}

void TestPlaying::wholeGamesPlayToTheEnd()
{
    QFETCH(int, flutes);
    QFETCH(int, spots);
    QFETCH(int, bet);
    QFETCH(int, reelspeed);
    GameTable t;
    t.edit([reelspeed](AppState& a) { a.reelspeed = int16_t(reelspeed); });
    t.coins(200);
    for (int n = 1; n <= spots; ++n)
        t.click(t.w.cell(n * 8));
    t.click(t.w.betButton(bet));
    for (int game = 0; game < 12; ++game) {
        const int bankBefore = t.w.coordinator().app().bank;
        const int totalBefore = t.w.coordinator().app().total;
        t.playGame(flutes);
        QVERIFY(!t.w.balls().running());
        QVERIFY(!t.w.coordinator().gameInProgress());
        QVERIFY(t.tableButtonsVisible());
        const int won = t.w.coordinator().app().total - totalBefore;
        QCOMPARE(t.w.coordinator().app().bank, bankBefore - t.w.coordinator().table().totalbet + won);
        QCOMPARE(t.get<Panel3D>(QStringLiteral("credit"))->caption(), QString::number(t.w.coordinator().app().bank));
        // The flash runs only while something blinks.
        QCOMPARE(t.get<QTimer>(QStringLiteral("ballflash"))->isActive(), t.w.balls().blinks());
        // Every resting ball is on show where the tables say it lies.
        for (int f = 1; f <= flutes; ++f)
            for (int n = 1; n <= qMin<int>(t.w.coordinator().table().hits[std::size_t(f)], 10); ++n) {
                PictureBox* b = t.w.dropball(t.w.coordinator().table().dropslot[std::size_t(f)][std::size_t(n)]);
                if (!b)
                    continue;
                QVERIFY(b->isVisible());
                QCOMPARE(b->pos(), twipPoint(flutex[std::size_t(f)], flutestop(n)));
            }
        // Unplayed flutes win nothing and keep no hits.
        for (int f = flutes + 1; f <= 10; ++f)
            QCOMPARE(t.w.coordinator().table().hits[std::size_t(f)], int16_t(0));
    }
    QCOMPARE(t.w.coordinator().app().games, 12);
}

void TestPlaying::durationFollowsThePlan()
{
    GameTable t;
    // Two insertions give 10 coins, exactly the price of ten flutes at a bet of 1.
    t.coins(2);
    t.mark({10, 20, 30, 40, 50, 60, 70, 80});
    t.edit([](AppState& a) { a.reelspeed = 60; });
    t.click(t.w.playButton(10));
    // The plan exists only once PLAY has been clicked. It is in microseconds, like the clock, so
    // the 1000 below is one millisecond before the end.
    const qint64 planned = t.w.balls().animator()->plannedUs();
    QVERIFY(planned > 0);
    // Just before the planned end the game is still running; at it, it is over.
    t.clock.now += planned - 1000;
    t.w.balls().animator()->advance();
    QVERIFY(t.w.balls().running());
    t.clock.now += 1000;
    t.w.balls().animator()->advance();
    QVERIFY(!t.w.balls().running());
}

void TestPlaying::secondClickAndCoinsIgnoredDuringGame()
{
    GameTable t;
    // 20 coins less the bet of 1 leave 19, so a second game could be paid for. Lack of credit
    // therefore cannot be what stops the second click.
    t.coins(4);
    t.mark({1, 2, 3});
    t.click(t.w.playButton(1));
    QVERIFY(t.w.balls().running());
    const int bank = t.w.coordinator().app().bank;
    // The running game has hidden this button. It is shown again by hand so that the click tests
    // the refusal of a second game and not merely the hiding.
    t.w.findChild<QWidget*>(QStringLiteral("PLAY(1)"))->show();
    t.click(t.w.playButton(1));
    t.click(QStringLiteral("coinsin"));
    QCOMPARE(t.w.coordinator().app().games, 1);
    QCOMPARE(t.w.coordinator().app().bank, bank);
}

void TestPlaying::exitInTheMiddleOfAGame()
{
    GameTable t;
    t.coins(20);
    t.mark({4, 14, 24, 34, 44});
    t.click(t.w.playButton(10));
    t.clock.advanceMs(300);
    t.w.balls().animator()->advance();
    t.sound.loop(sound107); // whatever plays is silenced
    t.w.close();
    QVERIFY(t.exited);
    QCOMPARE(t.sound.calls.back().kind, SoundCall::Stop);
}

void TestPlaying::flashBlinksWinningFlutes()
{
    BallFixture t;
    TableState& tb = t.table;
    // A 5-spot game whose flute 2 holds four balls, one of them wild; flute 3
    // holds two, below the line.
    tb.spotcount = 5;
    tb.hits[2] = 4;
    tb.hits[3] = 2;
    const int numbers[] = {7, 81, 12, 40};
    for (int n = 1; n <= 4; ++n) {
        tb.dropslot[2][std::size_t(n)] = int16_t(n);
        tb.landed[2][std::size_t(n)] = int16_t(numbers[n - 1]);
        t.view.dropball(n)->show();
    }
    tb.dropslot[3][1] = 5;
    tb.dropslot[3][2] = 6;
    t.view.dropball(5)->show();
    t.view.dropball(6)->show();

    // Something blinks, so the flash's timer runs, at the pace of the picture.
    QVERIFY(t.view.blinks());
    t.view.startFlash();
    QVERIFY(t.view.flashing());
    QCOMPARE(t.view.findChild<QTimer*>(QStringLiteral("ballflash"))->interval(), 300);
    QVERIFY(t.view.dropball(1)->isVisible());
    t.view.flashTick(); // the winners vanish
    for (int n = 1; n <= 4; ++n)
        QVERIFY(t.view.dropball(n)->isHidden());
    QVERIFY(t.view.dropball(5)->isVisible());
    t.view.flashTick(); // back, numbers redrawn, the wild ball bare
    for (int n = 1; n <= 4; ++n)
        QVERIFY(t.view.dropball(n)->isVisible());
    QCOMPARE(t.view.dropball(1)->drawnText(), QStringLiteral(" 7"));
    QCOMPARE(t.view.dropball(1)->drawnAtTwips(), QPoint(100, 80));
    QCOMPARE(t.view.dropball(3)->drawnAtTwips(), QPoint(0, 80));
    QCOMPARE(t.view.dropball(2)->drawnText(), QString());
    QVERIFY(t.messages.shown.empty());

    // Below the line nothing blinks, and the timer is not started at all.
    t.view.stopFlash();
    tb.hits[2] = 2;
    QVERIFY(!t.view.blinks());
    t.view.startFlash();
    QVERIFY(!t.view.flashing());
}

void TestPlaying::flashErrorShowsOneMessage()
{
    BallFixture t;
    TableState& tb = t.table;
    tb.spotcount = 3;
    tb.hits[1] = 2;
    tb.dropslot[1][1] = 61; // beyond the ball pictures
    tb.dropslot[1][2] = 1;
    int nested = 0;
    t.messages.onShow = [&](const ShownMessage&) {
        // Ticks go on while the box is open; they add no second box.
        for (int i = 0; i < 6; ++i, ++nested)
            t.view.flashTick();
    };
    t.view.flashTick();
    QCOMPARE(t.messages.shown.size(), std::size_t(1));
    QVERIFY(t.messages.shown[0].text.startsWith(QStringLiteral("Sorry but an Unexpected Error has Occured,results may not be as expected !!Keep")));
    QCOMPARE(t.sound.started().back(), int(sound109));
    QVERIFY(t.view.dropball(1)->isHidden()); // the step after the failed one still ran
}

void TestPlaying::extraBallButtonFlashes()
{
    GameTable t;
    QWidget* back = t.get(QStringLiteral("extraback"));
    // The tick is called without a game or a timer. It flips the backing each time, giving shown,
    // hidden, shown.
    t.w.extraTick();
    QVERIFY(back->isVisible());
    t.w.extraTick();
    QVERIFY(back->isHidden());
    t.w.extraTick();
    QVERIFY(back->isVisible());
}

// Paying the extra balls forgets which flute held the wild ball; the record
// must not.
void TestPlaying::gameEndedRecordsExtraBallsAndWild()
{
    GameTable t;
    std::vector<GameRecord> ended;
    // The record is copied into the vector because the reference is only good while the signal is
    // being delivered.
    QObject::connect(&t.table, &TableCoordinator::gameEnded, [&](const GameRecord& r) { ended.push_back(r); });
    t.coins(2);
    t.mark({1, 2, 3, 4, 5});
    // The draw has to be queued before PLAY is clicked, since the click starts the game that uses
    // it.
    queueExtraBallGame(t.random, t.w.coordinator().table().wildcount);
    t.click(t.w.playButton(1));
    t.runAnimation();
    QVERIFY(t.get(QStringLiteral("extraballs"))->isVisible());
    QVERIFY(ended.empty()); // not paid yet
    t.click(QStringLiteral("extraballs"));
    t.runAnimation();

    QCOMPARE(ended.size(), std::size_t(1));
    const GameRecord& r = ended[0];
    QCOMPARE(r.spots, (std::vector<int>{1, 2, 3, 4, 5}));
    QCOMPARE(r.bet, 1);
    // All five spots are hit on the single flute, the wild ball among them. The prize is 200 for a
    // bet of 1.
    QCOMPARE(r.flutes, (std::vector<FluteRecord>{{.hits = 5, .wild = true, .extraballs = true, .won = 200}}));
    QCOMPARE(r.won, 200);
    QVERIFY(!r.replay); // a scripted draw has no seed to draw it again from
    QCOMPARE(r.credit, 10 - 1 + 200);
    QCOMPARE(r.credit, t.w.coordinator().app().bank);
    QVERIFY(r.time.isValid());

    // The next game, without extra balls, says so.
    t.click(t.w.playButton(3));
    // One run of the animation is enough only because this draw earns no extra balls. If it did,
    // the game would still be waiting for the button and the second record would not have arrived.
    t.runAnimation();
    QCOMPARE(ended.size(), std::size_t(2));
    QCOMPARE(ended[1].flutes.size(), std::size_t(3));
    for (const FluteRecord& f : ended[1].flutes)
        QVERIFY(!f.extraballs);
}

void TestPlaying::soundOffSilencesAWholeGame()
{
    GameTable t;
    t.coins(2);
    t.mark({1, 2, 3, 4, 5});
    queueExtraBallGame(t.random, t.w.coordinator().table().wildcount);
    t.click(t.w.playButton(1));
    t.runAnimation();
    t.click(QStringLiteral("extraballs"));
    // Off in the middle of the extra balls: the looping cue stops at once.
    t.clock.advanceMs(3000);
    t.w.balls().animator()->advance();
    QCOMPARE(t.sound.calls.back(), (SoundCall{SoundCall::Loop, sound107}));
    t.soundSwitch.setOn(false);
    QCOMPARE(t.sound.calls.back().kind, SoundCall::Stop);
    // Counted after the Stop that switching off caused. From here the total must not grow at all,
    // so further Stop calls would fail the test as well as new sounds. The rest of the extra
    // balls, a full ten-flute game and two buttons are then tried.
    const std::size_t before = t.sound.calls.size();
    t.runAnimation();
    t.playGame(10);
    t.click(QStringLiteral("coinsin"));
    t.click(QStringLiteral("AUTOSELECT"));
    QCOMPARE(t.sound.calls.size(), before);

    // Switching back on needs no new game: the next click on COINS must be heard.
    t.soundSwitch.setOn(true);
    t.click(QStringLiteral("coinsin"));
    QCOMPARE(t.sound.started().back(), int(sound103));
}

// With reduced motion the balls stand in their places instead of falling
// and nothing blinks more than twice a second, on the very same game: the
// same hits, prizes and history line, in the same time.
void TestPlaying::reducedMotionCalmsTheTableAndKeepsTheGame()
{
    const WatchedGame full = watchGame(false);
    const WatchedGame reduced = watchGame(true);
    QVERIFY(full.extraMs > 0 && reduced.extraMs > 0); // both reached the extra balls

    QVERIFY(full.ballsMoved);
    QVERIFY(full.frameChanges > 2);
    QVERIFY(full.flashChanges > 2);
    QVERIFY(!reduced.ballsMoved);
    QVERIFY2(reduced.frameChanges <= 2, qPrintable(QString::number(reduced.frameChanges)));
    QVERIFY2(reduced.flashChanges <= 2, qPrintable(QString::number(reduced.flashChanges)));
    QVERIFY(reduced.flashChanges > 0); // it still blinks, slower

    QCOMPARE(reduced.drawMs, full.drawMs);
    QCOMPARE(reduced.extraMs, full.extraMs);
    QCOMPARE(reduced.record.flutes, full.record.flutes);
    QCOMPARE(reduced.record.won, full.record.won);
    GameRecord a = full.record;
    GameRecord b = reduced.record;
    a.time = b.time = QDateTime(QDate(2026, 1, 1), QTime(12, 0));
    QCOMPARE(historyLine(b), historyLine(a));
}

// Turned on while EXTRA BALLS waits, its frame stops blinking and stays lit;
// turned off, it blinks again.
void TestPlaying::reducedMotionWhileTheButtonWaits()
{
    GameTable t;
    t.coins(2);
    t.mark({1, 2, 3, 4, 5});
    queueExtraBallGame(t.random, t.w.coordinator().table().wildcount);
    t.click(t.w.playButton(1));
    t.runAnimation();
    auto* timer = t.get<QTimer>(QStringLiteral("extraballtimer"));
    QWidget* frame = t.get(QStringLiteral("extraback"));
    QVERIFY(timer->isActive());
    t.w.extraTick();
    t.w.extraTick(); // the frame off
    QVERIFY(frame->isHidden());
    t.w.setReducedMotion(true);
    QVERIFY(!timer->isActive());
    QVERIFY(frame->isVisible());
    QCOMPARE(t.get<QTimer>(QStringLiteral("ballflash"))->interval(), pace::kReducedWinFlashPhaseMs);
    t.w.setReducedMotion(false);
    QVERIFY(timer->isActive());
    QCOMPARE(t.get<QTimer>(QStringLiteral("ballflash"))->interval(), pace::kWinFlashPhaseMs);
    t.click(QStringLiteral("extraballs"));
    QVERIFY(!timer->isActive());
    QVERIFY(frame->isHidden());
}

QTEST_MAIN(TestPlaying)
#include "tst_playing.moc"
