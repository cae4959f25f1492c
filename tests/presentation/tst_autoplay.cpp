// Auto-play in the real window on a fake clock: runs of ordinary games that
// end when asked, on their own conditions, on the credit, or when the player
// takes the table back.

#include "presentation/zandore.h"
#include "tests/presentation/tablefixture.h"

#include <QAction>
#include <QTest>

using namespace zandore;
using namespace zandore::test;

namespace {

struct AutoTable : Table {
    std::vector<GameRecord> ended;
    std::vector<qint64> endedAtMs;

    explicit AutoTable(int coinClicks = 40)
    {
        QObject::connect(&table, &TableCoordinator::gameEnded, [this](const GameRecord& r) {
            ended.push_back(r);
            endedAtMs.push_back(clock.now / 1000);
        });
        // The fastest balls keep the runs short; the pauses are what matter.
        edit([](AppState& a) { a.reelspeed = 60; });
        coins(coinClicks);
        mark({7, 17, 27});
    }

    void start(int games, std::optional<int32_t> winAtLeast = {}, std::optional<int32_t> creditBelow = {})
    {
        w.coordinator().startAutoPlay(AutoPlayOrder{.games = games, .winAtLeast = winAtLeast, .creditBelow = creditBelow});
    }

    // One game of PLAY 1 on spots 1..5 played by hand, then a run of five
    // whose first game earns the extra balls.
    void startOnExtraBallGame()
    {
        click(QStringLiteral("RUBBER"));
        mark({1, 2, 3, 4, 5});
        click(w.playButton(1));
        runAnimation();
        queueExtraBallGame(random, w.coordinator().table().wildcount);
        start(5);
    }

    bool buttonsBack()
    {
        return w.playButton(10)->isVisible() && get(QStringLiteral("goodluck"))->isHidden()
            && get(QStringLiteral("autostatus"))->isHidden();
    }
};

} // namespace

class TestAutoPlay : public QObject {
    Q_OBJECT

private slots:
    void playsTheCountAskedFor_data();
    void playsTheCountAskedFor();
    void stopsOnItsConditions_data();
    void stopsOnItsConditions();
    void playerTakesTheTableBack_data();
    void playerTakesTheTableBack();
    void takesTheExtraBallsAfterASecond();
    void stopDuringExtraBallsFinishesThatGame();
    void refusedGameEndsTheRun();
    void endingsCountTheirGames_data();
    void endingsCountTheirGames();
};

void TestAutoPlay::playsTheCountAskedFor_data()
{
    QTest::addColumn<int>("games");
    QTest::addColumn<int>("pressed"); // PLAY button pressed before, 0 for none
    QTest::addColumn<int>("bet");     // bet button
    QTest::newRow("5 games, PLAY 10 when none was pressed") << 5 << 0 << 1;
    QTest::newRow("10 games of the last PLAY 3 at BET 2") << 10 << 3 << 2;
}

void TestAutoPlay::playsTheCountAskedFor()
{
    QFETCH(int, games);
    QFETCH(int, pressed);
    QFETCH(int, bet);
    AutoTable t;
    t.click(t.w.betButton(bet));
    if (pressed) {
        t.click(t.w.playButton(pressed));
        t.runAnimation();
    }
    const std::size_t before = t.ended.size();
    const int32_t bank = t.w.coordinator().app().bank;
    const int32_t wager = t.w.coordinator().app().wager;
    const int32_t total = t.w.coordinator().app().total;
    const int flutes = pressed ? pressed : 10;

    t.start(games);
    QVERIFY(t.w.coordinator().autoPlaying());

    // Every game starts a second of game time after the one before was paid,
    // and the table says which game of the run it is.
    std::vector<qint64> startedAtMs;
    int gamesSeen = t.w.coordinator().app().games;
    bool statusShown = true;
    auto watch = [&] {
        if (t.w.coordinator().app().games != gamesSeen) {
            gamesSeen = t.w.coordinator().app().games;
            startedAtMs.push_back(t.clock.now / 1000);
        }
        if (t.w.coordinator().autoPlaying()) {
            auto* status = t.get<Panel3D>(QStringLiteral("autostatus"));
            const int game = int(t.ended.size() - before) + (t.w.coordinator().gameInProgress() ? 1 : 0);
            statusShown = statusShown && status->isVisible() && t.get(QStringLiteral("goodluck"))->isHidden()
                && t.w.playButton(10)->isHidden()
                && (game == 0 || status->caption() == QStringLiteral("AUTO %1/%2").arg(game).arg(games));
        }
    };
    t.runAutoPlay(watch);

    QVERIFY(statusShown);
    QCOMPARE(t.ended.size() - before, std::size_t(games));
    QCOMPARE(t.w.coordinator().autoPlayed(), games);
    QCOMPARE(t.w.coordinator().autoStop(), AutoStop::Done);
    QCOMPARE(startedAtMs.size(), std::size_t(games - 1));
    for (std::size_t i = 0; i < startedAtMs.size(); ++i) {
        const qint64 gap = startedAtMs[i] - t.endedAtMs[before + i];
        QVERIFY2(gap >= 1000 && gap <= 1050, qPrintable(QString::number(gap)));
    }
    // Ordinary games, booked as such.
    int32_t won = 0;
    for (std::size_t i = before; i < t.ended.size(); ++i) {
        QCOMPARE(int(t.ended[i].flutes.size()), flutes);
        QCOMPARE(t.ended[i].bet, int(kBetSizes[std::size_t(bet)]));
        won += t.ended[i].won;
    }
    const int32_t staked = games * flutes * kBetSizes[std::size_t(bet)];
    QCOMPARE(t.w.coordinator().app().bank, bank - staked + won);
    QCOMPARE(t.w.coordinator().app().wager, wager + staked);
    QCOMPARE(t.w.coordinator().app().total, total + won);
    QVERIFY(t.messages.shown.empty());

    QVERIFY(t.buttonsBack());
    QVERIFY(t.w.windowTitle().endsWith(QStringLiteral("AUTO PLAY: %1 GAMES PLAYED").arg(games)));
    // The strip says it short, in the last game's place, and a screen reader
    // hears it after the last game's own words.
    const QString note = QStringLiteral("Auto Play ended: %1 games played").arg(games);
    QCOMPARE(t.w.lastGamePanel()->caption(), note);
    QVERIFY2(t.w.accessibleDescription().startsWith(QStringLiteral("Game over, won")), qPrintable(t.w.accessibleDescription()));
    QVERIFY2(t.w.accessibleDescription().endsWith(note + '.'), qPrintable(t.w.accessibleDescription()));
    const QString lastGame = QStringLiteral("last game: won 3 for 10, net \u221210");
    t.w.showSitting(QStringLiteral("Sitting"), lastGame);
    QCOMPARE(t.w.lastGamePanel()->caption(), note);
    // The next game of the player's own takes the note away, from the title
    // and the strip.
    const QString plain = t.w.windowTitle().section(QStringLiteral("     AUTO"), 0, 0);
    t.click(t.w.playButton(1));
    QCOMPARE(t.w.windowTitle(), plain);
    QCOMPARE(t.w.lastGamePanel()->caption(), lastGame);
}

void TestAutoPlay::stopsOnItsConditions_data()
{
    QTest::addColumn<int>("coinClicks");
    QTest::addColumn<int>("winAtLeast");  // 0: not asked
    QTest::addColumn<int>("creditBelow"); // 0: not asked
    QTest::addColumn<AutoStop>("why");
    QTest::newRow("a game wins at least 1") << 40 << 1 << 0 << AutoStop::Won;
    QTest::newRow("a game wins at least 20") << 400 << 20 << 0 << AutoStop::Won;
    QTest::newRow("credit below 195") << 40 << 0 << 195 << AutoStop::CreditBelow;
    QTest::newRow("credit short of the next game") << 5 << 0 << 0 << AutoStop::CreditShort;
    QTest::newRow("credit short of the first game") << 1 << 0 << 0 << AutoStop::CreditShort;
}

void TestAutoPlay::stopsOnItsConditions()
{
    QFETCH(int, coinClicks);
    QFETCH(int, winAtLeast);
    QFETCH(int, creditBelow);
    QFETCH(AutoStop, why);
    AutoTable t(coinClicks);
    t.start(100, winAtLeast ? std::optional<int32_t>(winAtLeast) : std::nullopt,
            creditBelow ? std::optional<int32_t>(creditBelow) : std::nullopt);
    t.runAutoPlay();

    QCOMPARE(t.w.coordinator().autoStop(), why);
    QVERIFY(int(t.ended.size()) < 100);
    QCOMPARE(t.w.coordinator().app().games, int(t.ended.size()));
    QVERIFY(t.messages.shown.empty()); // no box waits for a player who is away
    QVERIFY(t.buttonsBack());
    // The run ends on the first game that meets the condition, not before.
    auto meets = [&](const GameRecord& r) {
        switch (why) {
        case AutoStop::Won: return r.won >= winAtLeast;
        case AutoStop::CreditBelow: return r.credit < creditBelow;
        default: return r.credit < 10; // one game of PLAY 10 at BET 1
        }
    };
    for (std::size_t i = 0; i + 1 < t.ended.size(); ++i)
        QVERIFY(!meets(t.ended[i]));
    if (coinClicks == 1) {
        QVERIFY(t.ended.empty());
        QCOMPARE(t.w.coordinator().app().bank, 5);
    } else {
        QVERIFY(!t.ended.empty());
        QVERIFY(meets(t.ended.back()));
    }
    QVERIFY(t.w.windowTitle().contains(QStringLiteral("AUTO PLAY STOPPED")));
    const QString note = autoStopNote(why, t.w.coordinator().autoOrder(), t.w.coordinator().autoPlayed());
    QCOMPARE(t.w.lastGamePanel()->caption(), note);
    QVERIFY2(t.w.accessibleDescription().endsWith(note + '.'), qPrintable(t.w.accessibleDescription()));
}

void TestAutoPlay::playerTakesTheTableBack_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("inGame"); // during the second game, else in the pause after the first
    QTest::newRow("Esc in the pause") << "esc" << false;
    QTest::newRow("Esc during a game") << "esc" << true;
    QTest::newRow("click on the board in the pause") << "click" << false;
    QTest::newRow("click on the ball area during a game") << "click" << true;
    QTest::newRow("stop from the menu during a game") << "menu" << true;
}

void TestAutoPlay::playerTakesTheTableBack()
{
    QFETCH(QString, how);
    QFETCH(bool, inGame);
    AutoTable t;
    t.w.show();
    t.start(25);
    bool done = false;
    QWidget* target = inGame ? static_cast<QWidget*>(t.w.ballplay()) : t.w.cell(40);
    t.runAutoPlay([&] {
        const bool now = inGame ? t.ended.size() == 1 && t.w.coordinator().gameInProgress() : t.ended.size() == 1;
        if (done || !now)
            return;
        done = true;
        if (how == QLatin1String("esc"))
            QTest::keyClick(&t.w, Qt::Key_Escape);
        else if (how == QLatin1String("click"))
            clickCentre(target);
        else
            t.w.coordinator().stopAutoPlay();
        // A game that has taken its coins is the run's to finish.
        QCOMPARE(t.w.coordinator().autoPlaying(), inGame);
    });
    QVERIFY(done);
    // The game under way is played out; none follows.
    const std::size_t games = inGame ? 2 : 1;
    QCOMPARE(t.ended.size(), games);
    // The title counts every game the run played.
    QVERIFY2(t.w.windowTitle().endsWith(autoStopText(AutoStop::Player, AutoPlayOrder{}, int(games))), qPrintable(t.w.windowTitle()));
    t.clock.advanceMs(5000);
    t.w.coordinator().autoTick();
    QCOMPARE(t.ended.size(), games);
    QCOMPARE(t.w.coordinator().autoStop(), AutoStop::Player);
    QVERIFY(t.buttonsBack());
    // The click that stopped the run did nothing else.
    QCOMPARE(t.w.coordinator().table().spotcount, int16_t(3));
    QCOMPARE(t.w.coordinator().table().marked[40], int16_t(0));
    // The next click is the player's own again.
    clickCentre(t.w.cell(40));
    QCOMPARE(t.w.coordinator().table().marked[40], int16_t(1));
}

void TestAutoPlay::takesTheExtraBallsAfterASecond()
{
    AutoTable t;
    t.startOnExtraBallGame();
    QWidget* button = t.get(QStringLiteral("extraballs"));
    qint64 shownMs = -1;
    qint64 takenMs = -1;
    t.runAutoPlay([&] {
        if (shownMs < 0 && button->isVisible())
            shownMs = t.clock.now / 1000;
        if (shownMs >= 0 && takenMs < 0 && button->isHidden())
            takenMs = t.clock.now / 1000;
    });
    QVERIFY(shownMs >= 0 && takenMs >= 0);
    QVERIFY2(takenMs - shownMs >= 1000 && takenMs - shownMs <= 1050, qPrintable(QString::number(takenMs - shownMs)));
    QCOMPARE(t.ended.size(), std::size_t(6));
    QCOMPARE(t.ended[1].flutes, (std::vector<FluteRecord>{{.hits = 5, .wild = true, .extraballs = true, .won = 200}}));
    QCOMPARE(t.w.coordinator().autoStop(), AutoStop::Done);
}

// Esc while a game of the run shows EXTRA BALLS: the run still takes them,
// pays the game and counts it; no game follows and no button waits.
void TestAutoPlay::stopDuringExtraBallsFinishesThatGame()
{
    AutoTable t;
    t.w.show();
    t.startOnExtraBallGame();
    QWidget* button = t.get(QStringLiteral("extraballs"));
    bool stopped = false;
    t.runAutoPlay([&] {
        if (!stopped && button->isVisible()) {
            stopped = true;
            QTest::keyClick(&t.w, Qt::Key_Escape);
        }
    });
    QVERIFY(stopped);
    QVERIFY(!t.w.coordinator().gameInProgress());
    QCOMPARE(t.ended.size(), std::size_t(2)); // the game before the run, and the one stopped
    QCOMPARE(t.ended[1].flutes, (std::vector<FluteRecord>{{.hits = 5, .wild = true, .extraballs = true, .won = 200}}));
    QCOMPARE(t.w.coordinator().autoStop(), AutoStop::Player);
    QCOMPARE(t.w.coordinator().autoPlayed(), 1);
    QVERIFY(t.w.windowTitle().endsWith(QStringLiteral("AUTO PLAY STOPPED AFTER 1 GAME")));
    QVERIFY(button->isHidden());
    QVERIFY(t.buttonsBack());
}

// The checks of a click on PLAY are the run's checks too.
void TestAutoPlay::refusedGameEndsTheRun()
{
    AutoTable t;
    t.click(QStringLiteral("RUBBER"));
    t.start(5);
    QVERIFY(!t.w.coordinator().autoPlaying());
    QCOMPARE(t.w.coordinator().autoStop(), AutoStop::Refused);
    QCOMPARE(t.messages.shown.size(), std::size_t(1));
    QCOMPARE(t.messages.shown[0].text, QStringLiteral("MARK FROM 3 TO 10 SPOTS (Click on the Numbered Balls) !!"));
    QCOMPARE(t.w.coordinator().app().games, 0);
    QVERIFY(t.buttonsBack());
}

// Each ending is one translated sentence that counts its games; in English
// one game and two must still read as they always have. The strip's shorter
// words count them where the count is the news.
void TestAutoPlay::endingsCountTheirGames_data()
{
    QTest::addColumn<AutoStop>("why");
    QTest::addColumn<int>("played");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("note"); // the strip's
    QTest::newRow("done, 1") << AutoStop::Done << 1 << "AUTO PLAY: 1 GAME PLAYED" << "Auto Play ended: 1 game played";
    QTest::newRow("done, 2") << AutoStop::Done << 2 << "AUTO PLAY: 2 GAMES PLAYED" << "Auto Play ended: 2 games played";
    QTest::newRow("won, 1") << AutoStop::Won << 1 << "AUTO PLAY STOPPED AFTER 1 GAME: A WIN OF 2500 OR MORE"
                            << "Auto Play stopped: a win of 2500 or more";
    QTest::newRow("won, 2") << AutoStop::Won << 2 << "AUTO PLAY STOPPED AFTER 2 GAMES: A WIN OF 2500 OR MORE"
                            << "Auto Play stopped: a win of 2500 or more";
    QTest::newRow("credit below, 1") << AutoStop::CreditBelow << 1 << "AUTO PLAY STOPPED AFTER 1 GAME: CREDIT BELOW 1000"
                                     << "Auto Play stopped: credit below 1000";
    QTest::newRow("credit below, 12") << AutoStop::CreditBelow << 12 << "AUTO PLAY STOPPED AFTER 12 GAMES: CREDIT BELOW 1000"
                                      << "Auto Play stopped: credit below 1000";
    QTest::newRow("credit short, 1") << AutoStop::CreditShort << 1
                                     << "AUTO PLAY STOPPED AFTER 1 GAME: NOT ENOUGH CREDIT FOR THE NEXT GAME"
                                     << "Auto Play stopped: not enough credit";
    QTest::newRow("credit short, 0") << AutoStop::CreditShort << 0
                                     << "AUTO PLAY STOPPED AFTER 0 GAMES: NOT ENOUGH CREDIT FOR THE NEXT GAME"
                                     << "Auto Play stopped: not enough credit";
    QTest::newRow("player, 1") << AutoStop::Player << 1 << "AUTO PLAY STOPPED AFTER 1 GAME" << "Auto Play stopped after 1 game";
    QTest::newRow("player, 2") << AutoStop::Player << 2 << "AUTO PLAY STOPPED AFTER 2 GAMES" << "Auto Play stopped after 2 games";
    QTest::newRow("limit, 1") << AutoStop::Limit << 1 << "AUTO PLAY STOPPED AFTER 1 GAME: A LIMIT WAS REACHED"
                              << "Auto Play stopped: a limit was reached";
    QTest::newRow("limit, 1000") << AutoStop::Limit << 1000 << "AUTO PLAY STOPPED AFTER 1000 GAMES: A LIMIT WAS REACHED"
                                 << "Auto Play stopped: a limit was reached";
    QTest::newRow("refused") << AutoStop::Refused << 0 << "AUTO PLAY STOPPED: MARK FROM 3 TO 10 SPOTS"
                             << "Auto Play stopped: mark 3 to 10 spots";
}

void TestAutoPlay::endingsCountTheirGames()
{
    QFETCH(AutoStop, why);
    QFETCH(int, played);
    QFETCH(QString, text);
    QFETCH(QString, note);
    const AutoPlayOrder order{.games = 5, .winAtLeast = 2500, .creditBelow = 1000};
    QCOMPARE(autoStopText(why, order, played), text);
    QCOMPARE(autoStopNote(why, order, played), note);
}

QTEST_MAIN(TestAutoPlay)
#include "tst_autoplay.moc"
