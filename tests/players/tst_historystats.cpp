// A player's kept games turned into figures by drawing each again from its
// seed: the counts are those of the replayed rows, games without a seed or
// whose seed draws something else are left out and counted, and the CSV
// files read back through a reader of their own.

#include "engine/replay.h"
#include "players/historystats.h"
#include "tests/players/csvreader.h"

#include <QTest>
#include <map>

using namespace zandore;
using namespace zandore::test;

namespace {

// Plays the order with replayGame and stores what came out, so the rows, the win and the digest
// belong to one draw. If the replay gives nothing, the record has only time, spots and bet,
// without flutes or a replay key.
GameRecord kept(const ReplayOrder& order)
{
    const std::optional<GameResult> result = replayGame(order);
    GameRecord r;
    // csvReadsBack parses the written time with milliseconds and compares it whole, so the 456 ms
    // here would expose a writer that drops them.
    r.time = QDateTime(QDate(2026, 12, 17), QTime(1, 2, 3, 456), Qt::UTC);
    r.spots = order.spots;
    r.bet = order.bet;
    if (!result)
        return r;
    for (const FluteResult& f : result->flutes)
        r.flutes.push_back(FluteRecord{.hits = f.hits, .wild = f.wild, .extraballs = f.extraballs, .won = f.won});
    r.won = result->won;
    r.credit = 1000;
    // The digest ties the key to the rows stored above. Tests that change the seed afterwards
    // leave the digest as it is, and that makes the record unmatched.
    r.replay = ReplayKey{.seed = order.seed, .wildcount = order.wildcount, .digest = result->digest};
    return r;
}

// Games of every flute count, two spot counts and every bet, one of them
// started at a wild-ball count of 7 so a wild ball stands at its first draw.
std::vector<ReplayOrder> orders()
{
    std::vector<ReplayOrder> o;
    const std::vector<int> three{5, 77, 40};
    const std::vector<int> eight{1, 2, 3, 44, 45, 46, 79, 80};
    const int flutes[] = {1, 3, 5, 10};
    const int bets[] = {1, 2, 5, 10};
    // Seed 6 gives eight spots, bet 5, 10 flutes and wild count 6; seed 5 gives three spots, bet
    // 2, 5 flutes and wild count 7. Indexing the flutes by seed / 2 holds each count for two seeds
    // running, one odd and one even, so it meets both spot lists. The product wraps in 64 bits,
    // and as the factor is odd the 24 seeds stay distinct.
    for (uint64_t seed = 1; seed <= 24; ++seed)
        o.push_back(ReplayOrder{.spots = seed % 2 ? three : eight,
                                .bet = bets[seed % 4],
                                .flutes = flutes[(seed / 2) % 4],
                                .seed = seed * 0x9e3779b97f4a7c15u,
                                .wildcount = seed % 5 == 0 ? 7 : int(seed % 7)});
    return o;
}

// Leaves the replay key unset, the case the statistics count as skipped. It has three spots and a
// win of 3, so if it were counted by mistake the figures for three spots would move.
GameRecord withoutSeed()
{
    GameRecord r;
    r.time = QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC);
    r.spots = {1, 2, 3};
    r.bet = 1;
    r.flutes = {FluteRecord{.hits = 2, .won = 3}};
    r.won = 3;
    return r;
}

} // namespace

class TestHistoryStats : public QObject {
    Q_OBJECT
private slots:
    void aGameAddedAndTheOldestTakenOutGiveTheFiguresDrawnAnew();
    void figuresAreThoseOfTheReplayedDraws();
    void csvReadsBack();
    void numbersFileSitsBesideTheGames_data();
    void numbersFileSitsBesideTheGames();
};

// The Statistics window counts each new game into its figures and takes the
// oldest out beyond what is kept: at every step that is exactly what drawing
// the kept games anew gives, games without a seed or matching draw included.
void TestHistoryStats::aGameAddedAndTheOldestTakenOutGiveTheFiguresDrawnAnew()
{
    std::vector<GameRecord> games;
    for (const ReplayOrder& o : orders())
        games.push_back(kept(o));
    // After both inserts the order starts o0, o1, seedless, o2, o3, o4, edited, o5. At i = 6 the
    // window covers indexes 2 to 6, so both odd records are in it at once, and each later leaves
    // it through remove.
    games.insert(games.begin() + 2, withoutSeed());
    GameRecord edited = kept(orders()[5]);
    edited.replay->seed ^= 1;
    games.insert(games.begin() + 6, edited);

    constexpr std::size_t kKeep = 5;
    HistoryStatistics running;
    // With five kept, i = 4 compares games 0 to 4. At i = 5 game 5 is added, game 0 is taken out,
    // and games 1 to 5 are counted anew. Adding before removing means the running figures briefly
    // hold six games.
    for (std::size_t i = 0; i < games.size(); ++i) {
        running.add(gameStatistics(games[i]));
        if (i >= kKeep)
            running.remove(gameStatistics(games[i - kKeep]));
        const std::vector<GameRecord> keptNow(games.begin() + std::ptrdiff_t(i >= kKeep ? i - kKeep + 1 : 0),
                                              games.begin() + std::ptrdiff_t(i + 1));
        const HistoryStatistics anew = historyStatistics(keptNow);
        QCOMPARE(running.games, anew.games);
        QCOMPARE(running.skipped, anew.skipped);
        QCOMPARE(running.unmatched, anew.unmatched);
        QCOMPARE(running.counts.drawn, anew.counts.drawn);
        QCOMPARE(running.counts.flutes, anew.counts.flutes);
        QCOMPARE(running.counts.numbered, anew.counts.numbered);
        QCOMPARE(running.counts.wild, anew.counts.wild);
        for (std::size_t k = 0; k < anew.returns.size(); ++k) {
            QCOMPARE(running.returns[k].flutes, anew.returns[k].flutes);
            QCOMPARE(running.returns[k].wagered, anew.returns[k].wagered);
            QCOMPARE(running.returns[k].won, anew.returns[k].won);
            QCOMPARE(running.returns[k].betSquares, anew.returns[k].betSquares);
        }
        // Whether a test result exists is compared first. QCOMPARE leaves the function on a
        // mismatch, so the next check reads running.test only when both sides have one.
        QCOMPARE(bool(running.test), bool(anew.test));
        if (anew.test)
            QCOMPARE(running.test->chi2, anew.test->chi2);
    }
}

void TestHistoryStats::figuresAreThoseOfTheReplayedDraws()
{
    std::vector<GameRecord> games;
    // Two places more than there are numbers: index 0 stays unused because numbers start at 1, and
    // the last one takes the wild ball.
    std::array<int64_t, kBoardNumbers + 2> drawn{}; // 81: the wild ball
    int64_t flutes = 0;
    std::map<int, std::pair<int64_t, int64_t>> returns; // spots -> wagered, won
    for (const ReplayOrder& o : orders()) {
        games.push_back(kept(o));
        const std::optional<GameResult> result = replayGame(o);
        QVERIFY(result);
        for (const FluteResult& f : result->flutes) {
            ++flutes;
            // Rows are counted from 1 up to kMainRows, so each flute adds kMainRows balls to the
            // tally. The later check of the numbered balls rests on that.
            for (int r = 1; r <= kMainRows; ++r)
                ++drawn[std::size_t(f.rows[std::size_t(r)])];
            // The bet is staked once per flute, not once per game: bet 5 on 10 flutes adds 50 to
            // the wagered sum.
            returns[int(o.spots.size())].first += o.bet;
            returns[int(o.spots.size())].second += f.won;
        }
    }
    QVERIFY2(drawn[kWildBall] > 0, "no wild ball in the main draw: the history tests less than it should");
    // Left out: a game kept before seeds, and one whose record no longer
    // matches what its seed draws.
    games.insert(games.begin() + 3, withoutSeed());
    // The unedited twin is still in the list, so the game count below stays at the number of
    // orders only if this copy is left out of it.
    GameRecord edited = kept(orders().front());
    edited.replay->seed ^= 1;
    games.push_back(edited);

    const HistoryStatistics s = historyStatistics(games);
    QCOMPARE(s.games, int(orders().size()));
    QCOMPARE(s.skipped, 1);
    QCOMPARE(s.unmatched, 1);
    QCOMPARE(s.counts.flutes, flutes);
    QCOMPARE(s.counts.wild, drawn[kWildBall]);
    for (int n = 1; n <= kBoardNumbers; ++n)
        QCOMPARE(s.counts.drawn[std::size_t(n)], drawn[std::size_t(n)]);
    // A wild ball takes a row without being a number, so the numbered balls are all main rows less
    // the wild ones.
    QCOMPARE(s.counts.numbered, kMainRows * flutes - drawn[kWildBall]);
    QVERIFY(s.test);
    QCOMPARE(s.spotCounts(), (std::vector<int>{3, 8}));
    for (const auto& [spots, figures] : returns) {
        QCOMPARE(s.returns[std::size_t(spots)].wagered, figures.first);
        QCOMPARE(s.returns[std::size_t(spots)].won, figures.second);
    }

    // A history with nothing to replay gives zero flutes and no test result, and lists no spot
    // count although its one record has three spots.
    const HistoryStatistics none = historyStatistics({withoutSeed()});
    QCOMPARE(none.skipped, 1);
    QCOMPARE(none.counts.flutes, int64_t(0));
    QVERIFY(!none.test);
    QVERIFY(none.spotCounts().empty());
}

// A name with a comma, quotes and a line break must come back whole; every
// flute is a row of its game, and the number counts add up to the balls.
void TestHistoryStats::csvReadsBack()
{
    // The seedless game goes first, so the empty seed cell and the game numbering are both checked
    // from the first data row.
    std::vector<GameRecord> games{withoutSeed()};
    for (const ReplayOrder& o : orders())
        games.push_back(kept(o));
    const QString who = QStringLiteral("Ann \"Lucky\" O'Hara, Jr.\nsecond line é");

    const auto rows = readCsv(gamesCsv(who, games));
    QVERIFY(rows);
    QCOMPARE(rows->front(), (QStringList{"player", "game", "time", "spots", "bet", "flute", "hits", "wild",
                                         "extra_balls", "flute_won", "game_won", "credit", "seed"}));
    // Row 0 is the header. The index runs on across games without a reset, so comparing it with
    // the row count at the end proves that no row is missing or left over.
    std::size_t at = 1;
    for (std::size_t g = 0; g < games.size(); ++g) {
        const GameRecord& game = games[g];
        for (std::size_t f = 0; f < game.flutes.size(); ++f, ++at) {
            QVERIFY(at < rows->size());
            const QStringList& row = (*rows)[at];
            QCOMPARE(row.size(), 13);
            QCOMPARE(row[0], who);
            QCOMPARE(row[1].toInt(), int(g) + 1);
            QCOMPARE(QDateTime::fromString(row[2], Qt::ISODateWithMs), game.time);
            QStringList spots;
            for (int n : game.spots)
                spots << QString::number(n);
            QCOMPARE(row[3], spots.join(QLatin1Char(' ')));
            QCOMPARE(row[4].toInt(), game.bet);
            QCOMPARE(row[5].toInt(), int(f) + 1);
            const FluteRecord& fr = game.flutes[f];
            QCOMPARE(row[6].toInt(), fr.hits);
            QCOMPARE(row[7] == QLatin1String("1"), fr.wild);
            QCOMPARE(row[8] == QLatin1String("1"), fr.extraballs);
            QCOMPARE(row[9].toInt(), fr.won);
            QCOMPARE(row[10].toInt(), game.won);
            QCOMPARE(row[11].toInt(), game.credit);
            // The seed cell is empty exactly when the game has no replay key. Otherwise it holds
            // hexadecimal and is read unsigned: the first order's seed, 9e3779b97f4a7c15, has its
            // top bit set and would not fit a signed 64-bit number.
            QCOMPARE(row[12].isEmpty(), !game.replay);
            if (game.replay)
                QCOMPARE(uint64_t(row[12].toULongLong(nullptr, 16)), game.replay->seed);
        }
    }
    QCOMPARE(at, rows->size());

    const HistoryStatistics s = historyStatistics(games);
    const auto numbers = readCsv(numberCountsCsv(s));
    QVERIFY(numbers);
    // One header row and one row per number, so row n belongs to number n and needs no search.
    QCOMPARE(numbers->size(), std::size_t(kBoardNumbers + 1));
    QCOMPARE(numbers->front(), (QStringList{"number", "drawn", "expected", "mark"}));
    int64_t total = 0;
    int hot = 0;
    int cold = 0;
    for (int n = 1; n <= kBoardNumbers; ++n) {
        const QStringList& row = (*numbers)[std::size_t(n)];
        QCOMPARE(row[0].toInt(), n);
        QCOMPARE(int64_t(row[1].toLongLong()), s.counts.drawn[std::size_t(n)]);
        // The file holds the expected count rounded to two decimals, so the figure is rounded
        // alike before comparing: 12.3456 becomes 1234.56, then 1235, then 12.35.
        QCOMPARE(row[2].toDouble(), std::round(s.counts.expected() * 100) / 100);
        total += row[1].toLongLong();
        hot += row[3] == QLatin1String("hot");
        cold += row[3] == QLatin1String("cold");
        QVERIFY(row[3].isEmpty() || row[3] == QLatin1String("hot") || row[3] == QLatin1String("cold"));
    }
    // Wild balls have no row here, so the sum must meet the numbered balls and not all balls
    // drawn.
    QCOMPARE(total, s.counts.numbered);
    QCOMPARE(hot, 10);
    QCOMPARE(cold, 10);
}

void TestHistoryStats::numbersFileSitsBesideTheGames_data()
{
    QTest::addColumn<QString>("games");
    QTest::addColumn<QString>("numbers");
    QTest::newRow("csv") << "/home/ann/games.csv" << "/home/ann/games-numbers.csv";
    QTest::newRow("no suffix") << "/home/ann/games" << "/home/ann/games-numbers.csv";
    // Only the last dot of the file name starts the suffix, and the dot in the folder name plays
    // no part. A name without a suffix gets .csv, as the row above shows.
    QTest::newRow("dots") << "/home/ann.b/my.games.txt" << "/home/ann.b/my.games-numbers.txt";
}

void TestHistoryStats::numbersFileSitsBesideTheGames()
{
    QFETCH(QString, games);
    QFETCH(QString, numbers);
    QCOMPARE(numberCountsFile(games), numbers);
}

// Runs the slots without creating an application object. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestHistoryStats)
#include "tst_historystats.moc"
