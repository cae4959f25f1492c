// A game drawn again from its seed: the same numbers, hits and coins, with
// any flute count, wild-ball count and extra balls.

#include "engine/game.h"
#include "engine/replay.h"
#include "engine/seededrandom.h"
#include "engine/table.h"

#include <QTest>
#include <set>

using namespace zandore;

// One slot plays whole games and compares them with their replays, one checks the random stream
// beneath them, and the last checks which orders are turned down.
class TestReplay : public QObject {
    Q_OBJECT
private slots:
    void seedDrawsTheSameGameAgain();
    void stirsNeverRepeatADraw();
    void refusesWhatNoTableCouldPlay_data();
    void refusesWhatNoTableCouldPlay();
};

void TestReplay::seedDrawsTheSameGameAgain()
{
    uint64_t lcg = 2026;
    // Each call advances lcg, captured by reference, and unsigned overflow simply wraps. The games
    // therefore get differing seeds, yet every run of the test sees the same ones.
    SeededRandom rng([&] { return lcg = lcg * 6364136223846793005u + 1442695040888963407u; });
    AppState a;
    // Enough credit for 4000 games in a row, since clicks on cells are refused once the bank is
    // empty.
    a.bank = 1'000'000'000;
    TableState t;
    Game game(a, t, rng);
    const std::vector<int> spots{7, 3, 80, 41, 12, 66, 29, 55, 18, 1};
    for (int n : spots)
        QCOMPARE(clickCell(a, t, n), CellClick::Marked);

    // Sized so that a flute count can serve directly as the index.
    std::array<int, kFlutes + 1> extraGames{};
    int keptWilds = 0;
    int wildcountsCarried = 0;
    std::set<uint64_t> seeds;
    for (int i = 0; i < 4000; ++i) {
        // The bet button changes with every game and the flute count after every fourth, so
        // sixteen games go through all pairings. Game 5, for example, uses button 2 and the second
        // flute choice.
        const int button = 1 + i % 4;
        const int flutes = kFlutesChoices[std::size_t(i / 4 % 4)];
        chooseBet(t, button);
        QCOMPARE(game.play(flutes, ScriptSink{}), PlayResult::Started);
        const DrawOrigin origin = game.origin();
        QVERIFY(origin.seed);
        seeds.insert(*origin.seed);
        wildcountsCarried += origin.wildcount != 0;
        DrawEnd end = game.endDraw();
        if (end.extraballs) {
            ++extraGames[std::size_t(flutes)];
            game.dropExtraBalls(ScriptSink{});
            end = game.endExtraBalls();
        }
        // The result is read only after the last stage: where extra balls were dropped, end
        // already comes from endExtraBalls and no longer from endDraw.
        const GameResult played = gameResult(t, end);
        for (const FluteResult& f : played.flutes)
            keptWilds += f.wild;

        // The replay gets neither the bank nor the table, only the spots, stake, flutes, seed and
        // the wildcount carried into the game. The bet is given in coins, so the button is looked
        // up in kBetSizes first.
        const auto again = replayGame(ReplayOrder{
            .spots = spots, .bet = kBetSizes[std::size_t(button)], .flutes = flutes, .seed = *origin.seed, .wildcount = origin.wildcount});
        QVERIFY(again);
        if (!(*again == played))
            QFAIL(qPrintable(QStringLiteral("game %1 of %2 flutes replays differently").arg(i).arg(flutes)));
    }
    QCOMPARE(seeds.size(), std::size_t(4000));
    // These counts keep the comparison from passing emptily: extra balls must have come up for
    // every flute choice, and kept wild balls and non-zero carried wildcounts must have been
    // frequent.
    for (int flutes : kFlutesChoices)
        QVERIFY2(extraGames[std::size_t(flutes)] > 0, qPrintable(QString::number(flutes)));
    QVERIFY(keptWilds > 100);
    QVERIFY(wildcountsCarried > 1000);
}

// The redraws of a flute and the flutes of a game each follow a stir: a stir
// that started the stream again would draw them all alike.
void TestReplay::stirsNeverRepeatADraw()
{
    // The source hands out 42 every time, so any difference between two draws comes from stirring
    // and from the stream moving on.
    SeededRandom rng([] { return uint64_t{42}; });
    std::array<int16_t, kRows> picks{};
    std::set<std::array<int16_t, kRows>> seen;
    for (int game = 0; game < 2; ++game) {
        QCOMPARE(rng.seedGame(), std::optional<uint64_t>(42));
        for (int i = 0; i < 1000; ++i) {
            rng.stir();
            rng.pickDown(kWildBall, kRows, picks.data());
            seen.insert(picks);
        }
        // The same seed, the same draws: the second game adds none.
        QCOMPARE(seen.size(), std::size_t(1000));
    }
}

// Each row spoils one value of an order that is otherwise playable, so a refusal can be traced to
// that value.
void TestReplay::refusesWhatNoTableCouldPlay_data()
{
    QTest::addColumn<std::vector<int>>("spots");
    QTest::addColumn<int>("bet");
    QTest::addColumn<int>("flutes");
    QTest::addColumn<int>("wildcount");
    const std::vector<int> three{1, 2, 3};
    QTest::newRow("two spots") << std::vector<int>{1, 2} << 1 << 1 << 0;
    QTest::newRow("eleven spots") << std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11} << 1 << 1 << 0;
    QTest::newRow("a spot twice") << std::vector<int>{1, 2, 2} << 1 << 1 << 0;
    QTest::newRow("spot 81") << std::vector<int>{1, 2, 81} << 1 << 1 << 0;
    QTest::newRow("bet 3") << three << 3 << 1 << 0;
    QTest::newRow("no flute") << three << 1 << 0 << 0;
    QTest::newRow("eleven flutes") << three << 1 << 11 << 0;
    QTest::newRow("wildcount 8") << three << 1 << 1 << 8;
    QTest::newRow("wildcount -1") << three << 1 << 1 << -1;
}

// A refusal shows as an empty result.
void TestReplay::refusesWhatNoTableCouldPlay()
{
    QFETCH(std::vector<int>, spots);
    QFETCH(int, bet);
    QFETCH(int, flutes);
    QFETCH(int, wildcount);
    QVERIFY(!replayGame(ReplayOrder{.spots = spots, .bet = bet, .flutes = flutes, .seed = 1, .wildcount = wildcount}));
    // The same with sensible values is played.
    QVERIFY(replayGame(ReplayOrder{.spots = {1, 2, 3}, .bet = 1, .flutes = 1, .seed = 1, .wildcount = 0}));
}

QTEST_GUILESS_MAIN(TestReplay)
#include "tst_replay.moc"
