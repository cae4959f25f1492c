// The Statistics window, opened from the Game menu: the board reads to a
// screen reader as the counts of the replayed draws, the test's sentence is
// the window's description, and it follows the games as they end. And the
// History window's Export: two CSV files, each whole or not there at all.

#include "engine/replay.h"
#include "players/history.h"
#include "players/historystats.h"
#include "presentation/zandore.h"
#include "shell/aboutwindow.h"
#include "shell/historywindow.h"
#include "shell/menus.h"
#include "shell/paysheet.h"
#include "shell/statisticswindow.h"
#include "tests/fakes/fakefiles.h"
#include "tests/fakes/fakelinks.h"
#include "tests/fakes/fakes.h"
#include "tests/shell/menusfixture.h"
#include "tests/fakes/keptgame.h"
#include "tests/players/csvreader.h"
#include "tests/presentation/tablefixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace zandore;
using namespace zandore::test;

namespace {

using Fixture = MenusFixture;

// A game of `flutes` flutes kept with its seed, as the window keeps it.
GameRecord seeded(uint64_t seed, int flutes)
{
    // Spots, bet and wildcount are fixed, so two games made here differ by seed and flute count
    // alone. The same order replayed later gives the same draws, and countRows() relies on that.
    const ReplayOrder order{.spots = {7, 17, 27, 37, 47}, .bet = 2, .flutes = flutes, .seed = seed, .wildcount = 7};
    const GameResult result = *replayGame(order);
    return test::keptGame(order, result, QDateTime::currentDateTime(), 100);
}

// A game whose replay is left unset, so it cannot be drawn again and countRows() passes over it.
// Its one flute has a hit but no win.
GameRecord unseeded()
{
    GameRecord r;
    r.time = QDateTime::currentDateTime();
    r.spots = {1, 2, 3};
    r.bet = 1;
    r.flutes = {FluteRecord{.hits = 1}};
    r.credit = 4;
    return r;
}

// Each number among the first 20 balls of every played flute, counted from
// the replayed rows.
std::array<int64_t, kBoardNumbers + 1> countRows(const std::vector<GameRecord>& games)
{
    // One slot more than the board has numbers, so that ball n is counted at index n and slot 0
    // stays at zero.
    std::array<int64_t, kBoardNumbers + 1> drawn{};
    for (const GameRecord& g : games) {
        if (!g.replay)
            continue;
        // The order is rebuilt from the record itself. The flute count must be the one played, or
        // the replay would yield more or fewer rows than the game had.
        const auto result = replayGame(ReplayOrder{.spots = g.spots,
                                                   .bet = g.bet,
                                                   .flutes = int(g.flutes.size()),
                                                   .seed = g.replay->seed,
                                                   .wildcount = g.replay->wildcount});
        // Rows are read from 1. A wild ball fills a row without being a number, so a flute can add
        // fewer than kMainRows to the counts.
        for (const FluteResult& f : result->flutes)
            for (int r = 1; r <= kMainRows; ++r)
                if (f.rows[std::size_t(r)] != kWildBall)
                    ++drawn[std::size_t(f.rows[std::size_t(r)])];
    }
    return drawn;
}

// Looks the entry up by object name, so its caption can be checked separately. Gives null when the
// menu has no such entry.
QAction* statisticsEntry(Menus& menus)
{
    for (QAction* a : menus.mnuGame()->actions())
        if (a->objectName() == QLatin1String("mnuStatistics"))
            return a;
    return nullptr;
}

// Folders and hidden names are listed too, so that a leftover temporary file would show. QDir
// sorts by name, which puts "games-numbers.csv" before "games.csv" because '-' sorts before '.'.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

// A file that cannot be opened reads as empty, so a comparison with known, non-empty contents
// fails for a missing file as well.
QByteArray contents(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestStatistics : public QObject {
    Q_OBJECT
private slots:
    void readsAsTheReplayedCountsAndFollowsTheGames();
    void sentences_data();
    void sentences();
    void exportWritesBothFiles();
    void failedExportLeavesNothingHalfWritten_data();
    void failedExportLeavesNothingHalfWritten();
};

// Compares the window with an independent count by countRows() after each change to the games.
// `games` mirrors what the window should be showing and must be changed in step with it.
void TestStatistics::readsAsTheReplayedCountsAndFollowsTheGames()
{
    // The folder, the store and the fixture are declared in this order because they are destroyed
    // in reverse: the menus hold a pointer to the store and have to go first.
    QTemporaryDir dir;
    HistoryStore store(dir.path());
    std::vector<GameRecord> games{seeded(11, 10), unseeded(), seeded(12, 3), seeded(13, 1)};
    for (const GameRecord& g : games)
        QVERIFY(store.append(1, g));
    // If the window took in every player's games, these ten flutes would upset the counts in
    // check().
    QVERIFY(store.append(2, seeded(99, 10))); // another player's
    Fixture f;
    f.menus.setHistoryStore(&store);

    // It opens during a game, and leaves the table free.
    QVERIFY(startGame(f.main));
    QAction* entry = statisticsEntry(f.menus);
    QVERIFY(entry);
    QCOMPARE(entry->text().remove(QLatin1Char('&')), QStringLiteral("Statistics"));
    entry->trigger();
    StatisticsWindow* w = f.menus.statistics();
    QVERIFY(w && w->isVisible());
    QVERIFY(f.main.isEnabled());
    // The figures are not ready as soon as the window shows. This runs the event loop until they
    // are, and the cells are read after that.
    QTRY_VERIFY(w->settled());

    // A failed check returns from the lambda, not from the test: the test is marked as failed but
    // goes on to its next step.
    const auto check = [&](const std::vector<GameRecord>& kept) {
        const std::array<int64_t, kBoardNumbers + 1> drawn = countRows(kept);
        // Wild balls are not in this total, so the expected count is the numbered balls shared
        // evenly over the board. On a board of 80, 200 such balls would read "expected 2.5".
        int64_t numbered = 0;
        for (int n = 1; n <= kBoardNumbers; ++n)
            numbered += drawn[std::size_t(n)];
        static const QRegularExpression name(QStringLiteral("^(\\d+): drawn (\\d+) times?, expected (\\d+\\.\\d)$"));
        for (int n = 1; n <= kBoardNumbers; ++n) {
            const QRegularExpressionMatch m = name.match(w->cell(n)->accessibleName());
            QVERIFY2(m.hasMatch(), qPrintable(w->cell(n)->accessibleName()));
            QCOMPARE(m.captured(1).toInt(), n);
            QCOMPARE(m.captured(2).toLongLong(), qlonglong(drawn[std::size_t(n)]));
            QCOMPARE(m.captured(3), QString::number(double(numbered) / kBoardNumbers, 'f', 1));
        }
        QVERIFY(w->verdict()->text().startsWith(QStringLiteral("χ² = ")));
        QCOMPARE(w->accessibleDescription(), w->verdict()->text());
    };
    check(games);
    QVERIFY2(w->source()->text().contains(QStringLiteral("1 game without a seed is left out")),
             qPrintable(w->source()->text()));
    QVERIFY(w->returns()->text().startsWith(QStringLiteral("5 spots: ")));

    // A game that ends while it is open is counted too, at once: the others
    // are not drawn again.
    games.push_back(seeded(14, 5));
    QVERIFY(store.append(1, games.back()));
    f.menus.addToHistory(games.back());
    // Asked once, without waiting: a recount running in the background would make this fail.
    QVERIFY(w->settled());
    check(games);

    // Beyond what is kept the oldest leaves the figures, the one without a
    // seed among them.
    for (uint64_t seed : {15, 16}) {
        // These two games go to the window alone, not to the store. The 3 is the number of games
        // to keep.
        games.push_back(seeded(seed, 10));
        QVERIFY(w->addGame(games.back(), 3));
    }
    // Seven games are listed by now. The last three, seeds 14, 15 and 16, stay, and the game
    // without a seed goes with the older ones.
    games.erase(games.begin(), games.end() - 3);
    check(games);
    QVERIFY2(!w->source()->text().contains(QStringLiteral("without a seed")), qPrintable(w->source()->text()));

    // While figures are being worked out, a game is left to them.
    f.menus.refreshHistory();
    // This must follow the refresh directly. If the event loop ran in between, the figures could
    // settle and the game would be accepted.
    QVERIFY(!w->addGame(seeded(17, 1), 3));
    QTRY_VERIFY(w->settled());

    // Choosing the entry again must give the window already open, not a second one. Once closed,
    // the menus no longer report it.
    entry->trigger();
    QCOMPARE(f.menus.statistics(), w);
    QVERIFY(w->close());
    QVERIFY(!f.menus.statistics());
}

// The texts are made here, while the rows are built, and sentences() just compares them with the
// wording expected.
void TestStatistics::sentences_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const auto test = [](double chi2, double p) { return fairnessSentence(FairnessTest{.chi2 = chi2, .df = 79, .p = p}); };
    QTest::newRow("fair") << test(74.3, 0.63)
                          << "χ² = 74.3 on 79 degrees of freedom, p = 0.63: the draws look like a fair draw.";
    // 0.0017 is shown rounded to 0.002 and still counts as fair, so the bound for "unusual" lies
    // below it.
    QTest::newRow("low but fair") << test(121.04, 0.0017)
                                  << "χ² = 121.0 on 79 degrees of freedom, p = 0.002: the draws look like a fair draw.";
    // Three decimals would show 0.0004 as 0.000, so the sentence gives a bound instead.
    QTest::newRow("unusual") << test(140.2, 0.0004)
                             << "χ² = 140.2 on 79 degrees of freedom, p < 0.001: the draws look unusual. Check a game "
                                "with Replay in the History window: it draws the game again from its seed.";
    // Two decimals would show 0.99993 as 1.00, hence "> 0.99". Draws that are more even than
    // chance suggests are not called unusual.
    QTest::newRow("too even") << test(40.0, 0.99993)
                              << "χ² = 40.0 on 79 degrees of freedom, p > 0.99: the draws look like a fair draw.";
    QTest::newRow("cell") << numberCellName(17, 52, 50.0) << "17: drawn 52 times, expected 50.0";
    QTest::newRow("cell once") << numberCellName(80, 1, 0.5) << "80: drawn 1 time, expected 0.5";
    SpotReturn r;
    for (int i = 0; i < 1234; ++i)
        r.addFlute(1, 0);
    // The flutes are added without wins and the total is set afterwards: 1077 won on 1234 wagered
    // is 87.3 %.
    r.won = 1077;
    // The odds and the range come from returnRange() itself, so this row checks the wording and
    // rounding, not the odds.
    const ReturnRange range = *returnRange(8, r);
    QTest::newRow("return") << returnSentence(8, r)
                            << QStringLiteral("8 spots: 87.3 % over 1,234 flutes; the odds give %1 %, and 95 % of "
                                              "players would see %2 %–%3 %.")
                                   .arg(QString::number(range.expected, 'f', 1), QString::number(range.low, 'f', 0),
                                        QString::number(range.high, 'f', 0));
    // A count of one reads in the singular.
    SpotReturn once;
    once.addFlute(1, 0);
    const ReturnRange onceRange = *returnRange(8, once);
    QTest::newRow("return of one flute")
        << returnSentence(8, once)
        << QStringLiteral("8 spots: 0.0 % over 1 flute; the odds give %1 %, and 95 % of players would see %2 %–%3 %.")
               .arg(QString::number(onceRange.expected, 'f', 1), QString::number(onceRange.low, 'f', 0),
                    QString::number(onceRange.high, 'f', 0));
    QWidget owner;
    HistoryWindow history(owner);
    // The window lives on the stack, so closing it must not delete it.
    history.setAttribute(Qt::WA_DeleteOnClose, false);
    history.showGames(QString(), {unseeded()});
    // One flute at a bet of 1 wagers 1 and wins nothing, hence net -1 and a return of 0.0 %.
    QTest::newRow("history of one game") << history.summary()->text()
                                         << "1 game    wagered 1    won 0    net -1    return 0.0 %";
}

void TestStatistics::sentences()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TestStatistics::exportWritesBothFiles()
{
    QTemporaryDir dir;
    QWidget owner;
    FakeMessages messages;
    HistoryWindow h(owner);
    h.setAttribute(Qt::WA_DeleteOnClose, false);
    h.setMessages(&messages);
    const std::vector<GameRecord> games{unseeded(), seeded(21, 10), seeded(22, 3)};
    // The comma and the quotes in the name have to be escaped in the CSV; the name is read back
    // whole further down.
    h.showGames(QStringLiteral("ANN, \"THE\" PLAYER"), games);

    // Nothing chosen, nothing written.
    h.setFileChooser([](QWidget*) { return QString(); });
    h.exportButton()->click();
    QVERIFY(filesIn(dir.path()).isEmpty());
    QVERIFY(messages.shown.empty());

    const QString file = dir.filePath(QStringLiteral("games.csv"));
    h.setFileChooser([file](QWidget*) { return file; });
    h.exportButton()->click();
    QCOMPARE(filesIn(dir.path()), (QStringList{"games-numbers.csv", "games.csv"}));
    QCOMPARE(messages.shown.size(), std::size_t(1));
    QCOMPARE(messages.shown[0].icon, MessageIcon::Information);

    const auto rows = readCsv(contents(file));
    QVERIFY(rows);
    // A header, then one row per flute: 1 for the game without a seed, 10 and 3 for the others, 15
    // in all.
    QCOMPARE(rows->size(), std::size_t(1 + 1 + 10 + 3));
    QCOMPARE(rows->back()[0], QStringLiteral("ANN, \"THE\" PLAYER"));
    QCOMPARE(rows->back()[5], QStringLiteral("3"));
    const auto numbers = readCsv(contents(dir.filePath(QStringLiteral("games-numbers.csv"))));
    QVERIFY(numbers);
    const std::array<int64_t, kBoardNumbers + 1> drawn = countRows(games);
    // Row 0 is the header, so number n is on row n. The game without a seed adds nothing to these
    // counts.
    for (int n = 1; n <= kBoardNumbers; ++n)
        QCOMPARE((*numbers)[std::size_t(n)][1].toLongLong(), qlonglong(drawn[std::size_t(n)]));
}

// Where the disk or the folder fails, the player is told, and each file is
// either whole or as it was: no part of one, nor a temporary file, is left.
void TestStatistics::failedExportLeavesNothingHalfWritten_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("gamesWritten");
    QTest::newRow("disk full") << "full" << false;
    QTest::newRow("folder taken by a file") << "taken" << false;
    QTest::newRow("numbers file is a folder") << "numbers" << true;
}

// Starts from an older export in the folder, makes one thing fail, and compares the folder before
// and after.
void TestStatistics::failedExportLeavesNothingHalfWritten()
{
    QFETCH(QString, where);
    QFETCH(bool, gamesWritten);
    QTemporaryDir dir;
    QWidget owner;
    FakeMessages messages;
    HistoryWindow h(owner);
    h.setAttribute(Qt::WA_DeleteOnClose, false);
    h.setMessages(&messages);
    h.showGames(QStringLiteral("ANN"), {seeded(31, 10)});

    QString file = dir.filePath(QStringLiteral("games.csv"));
    // The block below closes the file, so these bytes are written out before the export begins.
    const QByteArray old = "an older export\r\n";
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
    }
    // Made for the "full" row alone and kept until the reset after the export, so that the files
    // are read back without it.
    std::unique_ptr<FailingFiles> disk;
    if (where == QLatin1String("full"))
        disk = std::make_unique<FailingFiles>(FailingFiles::At::Write, ENOSPC);
    // The path leads through games.csv, which is a file, so nothing can be created under it.
    if (where == QLatin1String("taken"))
        file = dir.filePath(QStringLiteral("games.csv/games.csv"));
    // A folder holds the name of the second file. The games file is written before that fails, so
    // it is new and whole.
    if (where == QLatin1String("numbers"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("games-numbers.csv")));
    // Listed after the set-up, so the folder made for the "numbers" row is part of what must
    // remain.
    const QStringList before = filesIn(dir.path());

    QVERIFY(!h.exportTo(file));
    disk.reset();
    QCOMPARE(messages.shown.size(), std::size_t(1));
    QCOMPARE(messages.shown[0].icon, MessageIcon::Warning);
    QVERIFY2(messages.shown[0].text.contains(QStringLiteral("could not")), qPrintable(messages.shown[0].text));
    QCOMPARE(filesIn(dir.path()), before);
    // Read by its own name, not through `file`, which points below it in the "taken" row.
    const QByteArray now = contents(dir.filePath(QStringLiteral("games.csv")));
    if (gamesWritten) {
        QVERIFY(messages.shown[0].text.contains(QStringLiteral("number counts")));
        const auto rows = readCsv(now);
        QVERIFY(rows);
        // The header and the ten flutes of the one game.
        QCOMPARE(rows->size(), std::size_t(11));
    } else {
        QCOMPARE(now, old);
    }
}

QTEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
