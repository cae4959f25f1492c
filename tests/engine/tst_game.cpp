// Whole games: the checks of a click on PLAY, the script of the main drop, the
// end of the draw, the extra balls, the payments, the draw and the flash tables.

#include "engine/game.h"
#include "engine/payout.h"
#include "engine/table.h"
#include "tests/engine/draws.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <set>

using namespace zandore;
using namespace zandore::test;

// QFETCH and addColumn pass these types through QVariant, so Qt must know them before the first
// data table below uses them.
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(PlayResult)

namespace {

// Both ends are included, and `to` below `from` gives an empty list: range(1, 0) is how checks()
// sets up a player without spots.
std::vector<int> range(int from, int to)
{
    std::vector<int> v;
    for (int n = from; n <= to; ++n)
        v.push_back(n);
    return v;
}

// One table with its game; spots, bet and credit as given.
struct Bench {
    // The marks fill the spot places from 1 up in the order given, which is also the order of the
    // spot column in a script, and `marked` is indexed by the number itself. Nothing is checked
    // here, so a refused set of spots can be built as well.
    explicit Bench(const std::vector<int>& marks, int bet = 1, int32_t bank = 1000)
    {
        a.bank = bank;
        a.reelspeed = 60;
        t.betsize = int16_t(bet);
        t.spotcount = int16_t(marks.size());
        for (std::size_t k = 0; k < marks.size(); ++k) {
            t.spots[k + 1] = int16_t(marks[k]);
            t.marked[std::size_t(marks[k])] = 1;
        }
        spots = marks;
    }
    // The picks are worked out from the table's present wildcount, because that decides how many
    // wild draws are thrown away before one stands. Call it with the table as the game will find
    // it. When the game is refused, the queued picks simply stay unused.
    PlayResult play(int flutes, const Draw& d)
    {
        queueDraw(rng, t.wildcount, d);
        return g.play(flutes, s);
    }
    std::vector<int> spots;
    AppState a;
    TableState t;
    ScriptedRandom rng;
    // The game works on these very objects, which is why the tests read its results from `a` and
    // `t`. Members are built in the order they are declared, so those three must stay above it.
    Game g{a, t, rng};
    Script s;
};

// Lower case is a numbered ball and upper case the wild ball; w and g tell played flutes from
// unplayed ones. An unexpected image reads as '?', so it shows up in a failed comparison instead
// of passing unnoticed.
QChar imageletter(int image)
{
    switch (image) {
    case kBallWhite: return 'w';
    case kBallGrey: return 'g';
    case kWildPlayed: return 'W';
    case kWildUnplayed: return 'G';
    case kBallExtra: return 'x';
    default: return '?';
    }
}

QChar burstletter(Burst b)
{
    return b == Burst::White ? 'w' : b == Burst::Black ? 'b' : 'x';
}

// A compact reading of a script; only the steps of `flute` when it is not 0.
QString describe(const Script& s, int flute = 0)
{
    QStringList out;
    for (const Step& st : s) {
        // The sound of a hit carries its flute, so S101 survives this filter, while the spot
        // column drops out of the reading of a single flute.
        if (flute && st.flute != flute)
            continue;
        // One letter for each kind: F1:11w is number 11 falling in flute 1 as a white ball, L1#1
        // its landing on rest place 1, N1w a miss, S107~ a looped sound, B2=22w spot place 2
        // showing 22, and T a wait with its pace. A wild ball falls as number 0, hence F1:0W.
        switch (st.kind) {
        case Step::Kind::Fall:
            out << QStringLiteral("F%1:%2%3").arg(st.flute).arg(st.ballNumber).arg(imageletter(st.image));
            break;
        case Step::Kind::Land: out << QStringLiteral("L%1#%2").arg(st.flute).arg(st.restPlace); break;
        case Step::Kind::NoHit: out << QStringLiteral("N%1%2").arg(st.flute).arg(burstletter(st.burst)); break;
        case Step::Kind::Sound: out << QStringLiteral("S%1%2").arg(int(st.sound)).arg(st.loop ? "~" : ""); break;
        case Step::Kind::SpotBall:
            out << QStringLiteral("B%1=%2%3").arg(st.spotPlace).arg(st.spotNumber).arg(imageletter(st.image));
            break;
        case Step::Kind::Wait: out << QStringLiteral("T%1").arg(int(st.pace)); break;
        }
    }
    return out.join(' ');
}

// Plays the script back over `from` (the tables as they stood before it) and
// checks every position and picture in it against where the balls must be,
// and that it leaves the tables `to` shows. `line` > 0: the main draw, where
// a flute under its line shows only what stays, silently. Returns "" when
// all is well, else what went wrong.
QString replay(const Script& s, const TableState& from, const TableState& to, int line)
{
    // The hits are counted afresh from the landings. A main draw starts from empty flutes and ball
    // 1 and takes nothing from `from`, so callers may pass a default table; extra balls go on from
    // the counts that `from` holds.
    std::array<int, 11> hits{};
    for (std::size_t f = 1; f <= 10; ++f)
        hits[f] = line ? 0 : from.hits[f];
    int drop = line ? 1 : from.dropindex;
    const Step* fall = nullptr;
    bool sounded = false;
    int at = 0;
    for (const Step& st : s) {
        const QString where = QStringLiteral("step %1: ").arg(at++);
        const auto f = std::size_t(st.flute);
        // Balls are numbered across all flutes in the order they land, and a ball past kDropBalls
        // has picture 0. A miss does not use up a number, so the next ball to fall gets the same
        // picture.
        const int picture = drop <= kDropBalls ? drop : 0;
        switch (st.kind) {
        case Step::Kind::Fall:
            // Only one ball is in the air at a time: each fall must end in a landing or a no-hit
            // mark before the next begins.
            if (fall)
                return where + "a fall before the last one ended";
            // The range is tested first, so that a bad flute number is reported before it can
            // serve as an index; a negative one becomes huge in the unsigned `f` and is caught
            // too. A falling ball aims at the place after the last hit, even when it will miss.
            if (f < 1 || f > 10 || st.restPlace != hits[f] + 1 || st.picture != picture)
                return where + "fall out of place";
            fall = &st;
            sounded = false;
            break;
        case Step::Kind::Sound:
            if (line && st.sound == sound101) {
                // The hits are those before this ball lands, so the ball that reaches the line is
                // silent and the next one sounds. With a line of 2, the third ball in the flute is
                // the first that may be heard.
                if (!fall || fall->ballNumber == 0 || hits[f] < line || st.flute != fall->flute)
                    return where + "a hit sound under the line or for a wild ball";
                sounded = true;
            }
            break;
        case Step::Kind::Land:
            if (!fall || st.flute != fall->flute || st.restPlace != hits[f] + 1 || st.picture != picture)
                return where + "landing does not match its fall";
            // The counterpart of the check on the sound step: a numbered ball landing above the
            // line must have been heard since it began to fall. Wild balls are exempt.
            if (line && fall->ballNumber != 0 && hits[f] >= line && !sounded)
                return where + "a hit above the line without its sound";
            ++hits[f];
            // Only ten resting balls have a record, so an eleventh is counted but not looked up.
            // The wild ball falls as 0 but is recorded as kWildBall. This must run before `drop`
            // moves on, since dropslot holds the number of the ball just landed.
            if (hits[f] <= 10
                && (to.dropslot[f][std::size_t(hits[f])] != drop
                    || to.landed[f][std::size_t(hits[f])] != (fall->ballNumber ? fall->ballNumber : kWildBall)))
                return where + "dropslot/landed not recorded";
            ++drop;
            fall = nullptr;
            break;
        case Step::Kind::NoHit:
            if (!fall || st.flute != fall->flute || st.picture != picture || st.restPlace != hits[f] + 1)
                return where + "no-hit mark out of place";
            // A flute standing exactly on its line already shows its misses; with a line of 2,
            // they appear from two hits on.
            if (line && hits[f] < line)
                return where + "a miss shown under the line";
            fall = nullptr;
            break;
        case Step::Kind::SpotBall:
        case Step::Kind::Wait:
            break;
        }
    }
    if (fall)
        return "the last fall never ended";
    // The landings must account for the hits in the table, so a hit counted without a landing
    // step, or a landing that was not counted, is found here.
    for (std::size_t f = 1; f <= 10; ++f)
        if (to.hits[f] != hits[f])
            return QStringLiteral("flute %1 ends with other hits").arg(f);
    if (to.dropindex != drop)
        return "dropindex out of step";
    // Rest places count from 1, so cell 0 of a row is never a ball's own and must still be zero.
    for (std::size_t f = 0; f <= 10; ++f)
        if (to.dropslot[f][0] != 0 || to.landed[f][0] != 0)
            return "a write past the ten resting balls of a flute";
    return {};
}

} // namespace

// The class has no fields and each test sets up its own tables, so the tests do not depend on
// their order. A slot named with _data fills the rows that the slot of the same name fetches.
class TestGame : public QObject {
    Q_OBJECT
private slots:
    void checks_data();
    void checks();
    void callsOutOfTurn();
    void mainDrawScript();
    void unplayedFlutes();
    void payments_data();
    void payments();
    void fullCatchPaidOnce();
    void extraBallScript();
    void beyondSixtyBalls();
    void randomGames();
    void wildRule_data();
    void wildRule();
    void drawStatistics();
    void flashTables();
};

void TestGame::checks_data()
{
    QTest::addColumn<int>("spots");
    QTest::addColumn<int>("bet");
    QTest::addColumn<int>("flutes");
    QTest::addColumn<int>("bank");
    QTest::addColumn<PlayResult>("result");

    // Five flutes at 2 coins cost 10, exactly the bank: the game starts and leaves 0. The next row
    // has 9 coins for the same stake and is refused.
    QTest::newRow("bank equal to the bet") << 5 << 2 << 5 << 10 << PlayResult::Started;
    QTest::newRow("one coin short") << 5 << 2 << 5 << 9 << PlayResult::NoCredit;
    QTest::newRow("ten flutes at ten, one short") << 10 << 10 << 10 << 99 << PlayResult::NoCredit;
    QTest::newRow("two spots") << 2 << 1 << 1 << 100 << PlayResult::TooFewSpots;
    // Both reasons to refuse hold here, 0 spots and 0 coins against a stake of 3, and the answer
    // pins their order: spots are checked before credit.
    QTest::newRow("no spots, no credit") << 0 << 1 << 3 << 0 << PlayResult::TooFewSpots;
}

void TestGame::checks()
{
    QFETCH(int, spots);
    QFETCH(int, bet);
    QFETCH(int, flutes);
    QFETCH(int, bank);
    QFETCH(PlayResult, result);

    Bench b(range(1, spots), bet, bank);
    // Starting figures other than zero let the checks below tell a value left alone from one that
    // was reset.
    b.a.games = 40;
    b.a.wager = 300;
    b.a.gamewin = 77; // the last game's win
    b.s.resize(3);
    const PlayResult r = b.play(flutes, blanks(b.spots));
    QCOMPARE(r, result);
    // These four hold for a refused game as well: flutes, total bet, last win and drop index are
    // set before the checks decide. Only games, wager and bank wait for a start.
    QCOMPARE(int(b.t.flutesplayed), flutes);
    QCOMPARE(int(b.t.totalbet), bet * flutes);
    QCOMPARE(b.a.gamewin, 0);
    QCOMPARE(int(b.t.dropindex), 1);
    if (r == PlayResult::Started) {
        QCOMPARE(b.a.games, 41);
        QCOMPARE(b.a.wager, 300 + bet * flutes);
        QCOMPARE(b.a.bank, bank - bet * flutes);
        QVERIFY(b.g.inProgress());
        // payRow gives a pointer, followed only in this branch, where the game has started and
        // there are thus at least three spots.
        QCOMPARE(int(b.t.line), payRow(spots)->line);
        // The spot column comes first.
        QStringList column;
        for (int k = 1; k <= spots; ++k)
            column << QStringLiteral("B%1=%1w").arg(k);
        QCOMPARE(describe(Script(b.s.begin(), b.s.begin() + spots)), column.join(' '));
    } else {
        QCOMPARE(b.a.games, 40);
        QCOMPARE(b.a.wager, 300);
        QCOMPARE(b.a.bank, bank);
        QVERIFY(!b.g.inProgress());
        QCOMPARE(b.s.size(), std::size_t(3)); // untouched
        QCOMPARE(b.rng.stirs, 0);             // nothing drawn
        QCOMPARE(b.g.endDraw().over, true);   // no game to end
        QCOMPARE(b.a.bank, bank);
    }
}

// The order of a game is play, endDraw, dropExtraBalls, endExtraBalls. Each call is made here too
// early or twice, and must then neither move money nor skip a stage.
void TestGame::callsOutOfTurn()
{
    // 7 spots; flute 1 holds five of them: extra balls.
    Bench b(range(1, 7), 1, 100);
    Draw d = blanks(b.spots);
    d[1] = flute({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}, b.spots);
    QCOMPARE(b.play(1, d), PlayResult::Started);

    // Tries to start a second game at the present stage. The state is copied first and compared
    // after, and the script of one step shows that a refused play leaves its caller's script
    // alone.
    const auto busy = [&b] {
        const AppState a = b.a;
        Script s(1);
        QCOMPARE(b.g.play(1, s), PlayResult::Busy);
        QCOMPARE(s.size(), std::size_t(1));
        QCOMPARE(b.a.games, a.games);
        QCOMPARE(b.a.wager, a.wager);
        QCOMPARE(b.a.bank, a.bank);
        QCOMPARE(b.a.gamewin, a.gamewin);
    };
    busy();
    // An early call still empties the script it is given, so the steps of the main draw are gone
    // from here on. That differs from a refused play, which leaves the script as it was.
    b.g.dropExtraBalls(b.s); // not won yet
    QVERIFY(b.s.empty());
    b.g.endExtraBalls();
    QVERIFY(b.g.inProgress());

    DrawEnd e = b.g.endDraw();
    QVERIFY(e.extraballs && !e.over);
    busy();
    e = b.g.endDraw(); // a second call pays nothing and changes nothing
    QVERIFY(e.extraballs && !e.over);
    QCOMPARE(b.a.bank, 99);
    b.g.endExtraBalls(); // extra balls not taken yet
    QCOMPARE(b.a.bank, 99);
    QVERIFY(b.g.inProgress());

    b.g.dropExtraBalls(b.s);
    QVERIFY(!b.s.empty());
    busy();
    // Five hits and three extra balls that miss, the fillers avoiding the spots, pay 20 for one
    // coin. The win is known now but reaches the bank only with endExtraBalls.
    const int32_t win = b.a.gamewin;
    QCOMPARE(win, 20);
    b.g.dropExtraBalls(b.s); // only once
    QVERIFY(b.s.empty());
    QCOMPARE(b.a.gamewin, win);
    // The second call comes after the game is over and must not pay again: 100 - 1 + 20 = 119, not
    // 139.
    b.g.endExtraBalls();
    b.g.endExtraBalls();
    QCOMPARE(b.a.bank, 99 + 20);
    QCOMPARE(b.a.total, 20);
    QVERIFY(!b.g.inProgress());
}

void TestGame::mainDrawScript()
{
    // 5 spots, line 2. Flute 1, played: a hit and a miss under the line, the
    // wild ball reaching the line, then a hit and a miss above it. Flute 2,
    // not played, the same in grey.
    Bench b({11, 22, 33, 44, 55}, 1);
    b.a.reelspeed = 0; // the window lands such balls without frames
    Draw d = blanks(b.spots);
    // With a line of 2: 11 lands first, 70 misses at one hit and leaves no step, the wild ball
    // lands second, 22 lands third with the sound, and 71 misses in view.
    d[1] = flute({{1, 11}, {2, 70}, {3, kWildBall}, {4, 22}, {5, 71}}, b.spots);
    // Rows 5 and 7 are left to fillers, which is why the expected text takes their numbers from
    // d[2]. Number 72 misses while the flute holds one ball, so it must not appear.
    d[2] = flute({{1, 33}, {2, 72}, {3, 44}, {4, 73}, {6, kWildBall}}, b.spots);
    QCOMPARE(b.play(1, d), PlayResult::Started);

    const QString misses = QStringLiteral(" F1:%1w N1w");
    QString one = "F1:11w L1#1 F1:0W L1#2 F1:22w S101 L1#3 F1:71w N1w";
    // Rows 6 to 20 are fillers that miss above the line. Rows 21 to 23 are the extra balls and
    // must not show up in the main drop.
    for (std::size_t r = 6; r <= 20; ++r)
        one += misses.arg(d[1][r]);
    QCOMPARE(describe(b.s, 1), one);
    QVERIFY(describe(b.s, 2).startsWith(
        QStringLiteral("F2:33g L2#1 F2:44g L2#2 F2:73g N2b F2:%1g N2b F2:0G L2#3 F2:%2g N2b").arg(d[2][5]).arg(d[2][7])));
    QCOMPARE(describe(Script(b.s.begin(), b.s.begin() + 6)), QStringLiteral("B1=11w B2=22w B3=33w B4=44w B5=55w F1:11w"));
    for (const Step& st : b.s)
        if (st.kind == Step::Kind::Fall)
            QVERIFY(st.speed == 0 && st.pace == Pace::MainFall);
        else if (st.kind == Step::Kind::NoHit)
            QVERIFY(st.pace == Pace::MainNoHit);

    // picknums leaves kWildBall in the cell, as wildRule checks; play then turns it into 0, so
    // after a game has started a 0 in `drawn` means the wild ball.
    QCOMPARE(int(b.t.drawn[1][3]), 0); // the wild ball's cell
    QCOMPARE(int(b.t.drawn[2][6]), 0);
    QCOMPARE(int(b.t.wildin[1]), 1);
    QCOMPARE(int(b.t.landed[1][2]), int(kWildBall));
    QCOMPARE(replay(b.s, TableState{}, b.t, b.t.line), QString());
}

void TestGame::unplayedFlutes()
{
    // Three flutes played; flute 4 catches every spot and flute 5 takes the
    // wild ball, but neither is played.
    Bench b(range(1, 4), 5, 100);
    Draw d = blanks(b.spots);
    d[2] = flute({{1, 1}, {2, 2}, {3, 3}}, b.spots);
    d[4] = flute({{1, 1}, {2, 2}, {3, 3}, {4, 4}}, b.spots);
    // Row 20 is the last of the main draw, so the wild ball must be the flute's last step. It is
    // the second ball there and only reaches the line, which keeps every earlier miss out of the
    // script.
    d[5] = flute({{10, 1}, {20, kWildBall}}, b.spots);
    QCOMPARE(b.play(3, d), PlayResult::Started);
    // The hits of unplayed flutes must be read before endDraw, which sets them to 0.
    QCOMPARE(int(b.t.hits[4]), 4);
    QCOMPARE(int(b.t.hits[5]), 2);
    QVERIFY(describe(b.s, 4).startsWith("F4:1g L4#1 F4:2g L4#2 F4:3g S101 L4#3 F4:4g S101 L4#4"));
    QVERIFY(describe(b.s, 5).endsWith("F5:0G L5#2"));
    // Flute 2 is played, so none of its steps may use the grey picture; its third hit lies above
    // the line of 2, which makes its misses visible.
    QVERIFY(describe(b.s, 2).contains("N2w") && !describe(b.s, 2).contains('g'));
    QVERIFY(describe(b.s, 1).isEmpty()); // never reached its line
    QCOMPARE(replay(b.s, TableState{}, b.t, b.t.line), QString());

    const DrawEnd e = b.g.endDraw();
    QVERIFY(e.over && !e.extraballs);
    QCOMPARE(e.gamewin, 8 * 5); // flute 2 alone
    for (int f = 4; f <= 10; ++f)
        QCOMPARE(int(b.t.hits[std::size_t(f)]), 0);
    // Three flutes at 5 coins cost 15 and flute 2 brings 40, so the bank ends at 125. The full
    // catch in unplayed flute 4 adds nothing.
    QCOMPARE(b.a.bank, 100 - 15 + 40);
    QCOMPARE(b.a.total, 40);
}

void TestGame::payments_data()
{
    QTest::addColumn<int>("spots");
    QTest::addColumn<int>("bet");
    QTest::addColumn<int>("hits");   // spots 1..hits in the first rows of flute 1
    QTest::addColumn<bool>("wild");  // the wild ball in row 20
    QTest::addColumn<std::vector<int>>("extras"); // rows 21..23, 0: a miss
    // What endDraw reports as won. It stays 0 for a flute that waits for extra balls, while `won`
    // is the final figure; without extra balls the two are equal.
    QTest::addColumn<int>("drawwin");
    QTest::addColumn<bool>("extra");
    QTest::addColumn<int>("won");

    const std::vector<int> miss{0, 0, 0};
    QTest::newRow("3: two hits") << 3 << 1 << 2 << false << miss << 3 << false << 3;
    QTest::newRow("3: two hits and the wild") << 3 << 2 << 2 << true << miss << 60 << false << 60;
    QTest::newRow("3: one hit") << 3 << 1 << 1 << false << miss << 0 << false << 0;
    QTest::newRow("5: four and the wild, top undoubled") << 5 << 1 << 4 << true << miss << 100 << false << 100;
    QTest::newRow("8: full catch") << 8 << 2 << 8 << false << miss << 6000 << false << 6000;
    QTest::newRow("7: five, extras miss") << 7 << 1 << 5 << false << miss << 0 << true << 20;
    // Five hits and the wild ball make six balls. Six of seven pay 75 a coin, the wild ball
    // doubles that to 150, and two coins make 300.
    QTest::newRow("7: five, wild among extras") << 7 << 2 << 5 << false << std::vector{0, 81, 0} << 0 << true << 300;
    QTest::newRow("7: four and the wild, extras miss") << 7 << 1 << 4 << true << miss << 0 << true << 40;
    QTest::newRow("7: five, two extra hits") << 7 << 1 << 5 << false << std::vector{6, 0, 7} << 0 << true << 750;
    QTest::newRow("5: four, fifth and wild among extras") << 5 << 1 << 4 << false << std::vector{5, 81, 0} << 0 << true
                                                          << 200;
    QTest::newRow("10 at 10: six, one extra hit") << 10 << 10 << 6 << false << std::vector{0, 7, 0} << 0 << true << 480;
    QTest::newRow("10 at 10: seven, three extra hits") << 10 << 10 << 7 << false << std::vector{8, 9, 10} << 0 << true
                                                       << 100000;
    QTest::newRow("10 at 10: six and the wild, three extra hits") << 10 << 10 << 6 << true << std::vector{7, 8, 9} << 0
                                                                  << true << 200000;
    // Seven hits, the wild ball and three more hits are eleven balls for ten spots. They pay as
    // ten, so the result equals that of the row above.
    QTest::newRow("10 at 10: seven and the wild, three extra hits") << 10 << 10 << 7 << true << std::vector{8, 9, 10}
                                                                    << 0 << true << 200000;
    QTest::newRow("10 at 10: six, wild and two extra hits") << 10 << 10 << 6 << false << std::vector{7, 81, 8} << 0
                                                            << true << 24000;
    // Eleven balls again, but all from the main draw: the top prize is paid at once and not
    // doubled, half of what the same catch brings through the extra balls.
    QTest::newRow("10 at 10: every spot and the wild") << 10 << 10 << 10 << true << miss << 100000 << false << 100000;
}

void TestGame::payments()
{
    QFETCH(int, spots);
    QFETCH(int, bet);
    QFETCH(int, hits);
    QFETCH(bool, wild);
    QFETCH(std::vector<int>, extras);
    QFETCH(int, drawwin);
    QFETCH(bool, extra);
    QFETCH(int, won);

    Bench b(range(1, spots), bet, 1000);
    // A total other than zero shows that the win is added to it rather than stored over it.
    b.a.total = 5;
    Draw d = blanks(b.spots);
    std::vector<std::pair<int, int>> at;
    for (int h = 1; h <= hits; ++h)
        at.push_back({h, h});
    if (wild)
        at.push_back({20, kWildBall});
    // A 0 leaves its row to a filler, which is neither a spot nor the wild ball and so misses.
    for (int i = 0; i < 3; ++i)
        if (extras[std::size_t(i)])
            at.push_back({21 + i, extras[std::size_t(i)]});
    d[1] = flute(at, b.spots);
    QCOMPARE(b.play(1, d), PlayResult::Started);
    const int32_t bank = 1000 - bet;
    QCOMPARE(b.a.bank, bank);

    const DrawEnd e = b.g.endDraw();
    QCOMPARE(e.gamewin, drawwin);
    QCOMPARE(e.extraballs, extra);
    QCOMPARE(e.over, !extra);
    QCOMPARE(e.flutesplayed, 1);
    // The wild ball counts as a hit of its own: `wild` adds 1 to the number of spots caught.
    QCOMPARE(e.flutes[1], (FluteEnd{.hits = int16_t(hits + wild), .wild = wild, .extraballs = extra, .won = drawwin}));
    DrawEnd last = e;
    if (extra) {
        QCOMPARE(b.a.bank, bank); // nothing paid while the extra balls wait
        QCOMPARE(b.a.total, 5);
        QVERIFY(b.g.inProgress());
        // dropExtraBalls changes the tables in place, so the state that the replay starts from has
        // to be copied first.
        const TableState before = b.t;
        b.g.dropExtraBalls(b.s);
        QCOMPARE(replay(b.s, before, b.t, 0), QString());
        QCOMPARE(b.a.gamewin, won);
        QCOMPARE(int(b.t.wildin[1]), 0);
        QCOMPARE(b.a.bank, bank);
        last = b.g.endExtraBalls();
    }
    // What the flute holds at the end: paying the extra balls clears wildin,
    // but a wild ball from either draw still rests in the flute.
    const bool wildAtEnd = wild || (extra && std::count(extras.begin(), extras.end(), int(kWildBall)) > 0);
    QCOMPARE(last.flutes[1], (FluteEnd{.hits = b.t.hits[1], .wild = wildAtEnd, .extraballs = extra, .won = won}));
    QCOMPARE(b.a.gamewin, won);
    QCOMPARE(b.a.bank, bank + won);
    QCOMPARE(b.a.total, 5 + won);
    QVERIFY(!b.g.inProgress());
}

void TestGame::fullCatchPaidOnce()
{
    // Flute 1 catches all eight spots in the main draw; flute 2 wins extra
    // balls, so the extra balls run and must not pay flute 1 again.
    Bench b(range(1, 8), 1);
    Draw d = blanks(b.spots);
    d[1] = flute({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}}, b.spots);
    d[2] = flute({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}, b.spots);
    QCOMPARE(b.play(3, d), PlayResult::Started);
    // Flute 2's six hits are not in this sum although they already beat the line: a flute with
    // extra balls to come is paid only after them.
    QCOMPARE(b.g.endDraw().gamewin, 3000);
    b.g.dropExtraBalls(b.s);
    QCOMPARE(b.a.gamewin, 3000 + 60);
    QVERIFY(describe(b.s, 1).isEmpty());
}

void TestGame::extraBallScript()
{
    // 7 spots. Flute 2: five hits, then the sixth spot, a miss and the wild
    // ball as extra balls. Flute 3: six hits, extras that miss.
    Bench b(range(1, 7), 1);
    b.a.reelspeed = 30;
    Draw d = blanks(b.spots);
    // Row 22 is a filler, so the extra balls come as hit, miss, wild: the sixth spot lands on
    // place 6 and the wild ball on place 7.
    d[2] = flute({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {21, 6}, {23, kWildBall}}, b.spots);
    d[3] = flute({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}, b.spots);
    QCOMPARE(b.play(5, d), PlayResult::Started);
    QVERIFY(b.g.endDraw().extraballs);
    const TableState before = b.t;
    b.g.dropExtraBalls(b.s);

    const QString column = "B1=1w B2=2w B3=3w B4=4w B5=5w B6=6w B7=7w";
    // arg() here fills only the short literal it is called on. The %1 to %4 further on stay open
    // until the comparison. Before each flute's balls the column is shown whole, then its uncaught
    // spots are marked one by one: 6 and 7 for flute 2, only 7 for flute 3.
    const QString expected = QStringLiteral("T%1 ").arg(int(Pace::ExtraStart)) + column
        + " S111 B6=6x S111 B7=7x S107~ F2:6x S106 L2#6 F2:%1x N2x F2:0W S106 L2#7 " + column
        + " S111 B7=7x S107~ F3:%2x N3x F3:%3x N3x F3:%4x N3x " + column + " S105";
    QCOMPARE(describe(b.s), expected.arg(d[2][22]).arg(d[3][21]).arg(d[3][22]).arg(d[3][23]));
    QCOMPARE(replay(b.s, before, b.t, 0), QString());
    for (const Step& st : b.s) {
        // The table's reelspeed of 30 does not reach numbered extra balls, which fall at speed 1;
        // only the wild ball takes 30.
        if (st.kind == Step::Kind::Fall && st.ballNumber)
            QVERIFY(st.speed == 1 && st.pace == Pace::ExtraFall);
        if (st.kind == Step::Kind::Fall && !st.ballNumber)
            QVERIFY(st.speed == 30 && st.pace == Pace::ExtraWildFall);
        if (st.kind == Step::Kind::NoHit)
            QVERIFY(st.pace == Pace::ExtraNoHit);
        if (st.kind == Step::Kind::SpotBall && st.image == kBallExtra)
            QVERIFY(st.pace == Pace::MissingSpot);
    }
    // Flute 2 holds seven balls of seven, 750 doubled by the wild ball; flute 3 keeps six hits at
    // 75. Together they make 1575.
    QCOMPARE(b.a.gamewin, 750 * 2 + 75);
    QCOMPARE(int(b.t.hits[2]), 7);
    QCOMPARE(int(b.t.landed[2][7]), int(kWildBall));
}

void TestGame::beyondSixtyBalls()
{
    // Ten spots: flutes 1 to 9 take seven balls each, flute 10 every spot
    // and the wild ball: 74 balls, the last 14 without a picture, and an
    // eleventh ball in flute 10 that has no record.
    Bench b(range(1, 10), 1);
    Draw d{};
    for (int f = 1; f <= 9; ++f)
        d[std::size_t(f)] = flute({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}, b.spots);
    // Replaces the first flute from the loop with one whose first extra ball hits, so that one
    // more ball lands after the pictures have run out.
    d[1] = flute({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {21, 8}}, b.spots);
    d[10] = flute({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, kWildBall}},
                  b.spots);
    QCOMPARE(b.play(10, d), PlayResult::Started);
    // The index names the next ball to land: 9 * 7 + 11 = 74 have landed, so it stands at 75.
    QCOMPARE(int(b.t.dropindex), 75);
    QCOMPARE(int(b.t.hits[10]), 11);
    // The wild ball lands eleventh, and the record of the tenth place must still be number 10.
    QCOMPARE(int(b.t.landed[10][10]), 10);
    int pictureless = 0;
    for (const Step& st : b.s)
        pictureless += st.kind == Step::Kind::Land && st.picture == 0;
    QCOMPARE(pictureless, 14);
    QCOMPARE(replay(b.s, TableState{}, b.t, b.t.line), QString());

    const DrawEnd e = b.g.endDraw();
    QCOMPARE(e.gamewin, 10000);
    QVERIFY(e.extraballs);
    const TableState before = b.t;
    b.g.dropExtraBalls(b.s);
    QCOMPARE(replay(b.s, before, b.t, 0), QString());
    QCOMPARE(int(b.t.dropindex), 76);
    QCOMPARE(int(b.t.hits[1]), 8);
    // Flute 10 keeps its 10000, flute 1 gets 150 for eight hits, and the eight others 48 each for
    // seven: 10534 in all.
    QCOMPARE(b.a.gamewin, 10000 + 150 + 8 * 48);
}

void TestGame::randomGames()
{
    // Many games over the real draw: the script must always match the tables
    // it leaves, the hits must be what the draw holds, and the money must add up.
    ScriptedRandom rng({}, 20240611);
    AppState a;
    TableState t;
    Game g(a, t, rng);
    Script s;
    const std::array<int16_t, 8> speeds{60, 30, 10, 4, 2, 1, 0, -5};
    int extras = 0;
    for (int game = 0; game < 3000; ++game) {
        // Spots run from 3 to 10 with the game number, and the choice of flutes changes every
        // eight games, so within 32 games each number of spots meets each of the four choices.
        t.spotcount = int16_t(3 + game % 8);
        autoSelect(t, rng);
        chooseBet(t, 1 + game % 4);
        a.reelspeed = speeds[std::size_t(game % 8)];
        // Refilled for each game, so that a run of losses cannot end in NoCredit.
        a.bank = 1000;
        const int flutes = kFlutesChoices[std::size_t(game / 8 % 4)];
        const AppState start = a;
        QCOMPARE(g.play(flutes, s), PlayResult::Started);
        QCOMPARE(replay(s, TableState{}, t, t.line), QString());
        std::set<int> spots(t.spots.begin() + 1, t.spots.begin() + 1 + t.spotcount);
        for (std::size_t f = 1; f <= 10; ++f) {
            int caught = 0, wild = 0;
            for (std::size_t r = 1; r <= 20; ++r) {
                caught += spots.count(t.drawn[f][r]) ? 1 : 0;
                wild += t.drawn[f][r] == 0;
            }
            // Holds for all ten flutes, played or not, and must be checked before endDraw clears
            // the unplayed ones.
            QCOMPARE(int(t.hits[f]), caught + wild);
            QCOMPARE(int(t.wildin[f]), wild);
        }
        const DrawEnd e = g.endDraw();
        if (e.extraballs) {
            ++extras;
            // Copied after endDraw, not before play, because the extra balls go on from the hits
            // and drop index as they stand now.
            const TableState before = t;
            g.dropExtraBalls(s);
            QCOMPARE(replay(s, before, t, 0), QString());
            g.endExtraBalls();
        }
        QVERIFY(!g.inProgress());
        // The sums are the same whether or not extra balls ran: one stake out, one win in, however
        // many calls it took to finish the game.
        QCOMPARE(a.bank, start.bank - t.totalbet + a.gamewin);
        QCOMPARE(a.total, start.total + a.gamewin);
        QCOMPARE(a.wager, start.wager + t.totalbet);
        QCOMPARE(a.games, start.games + 1);
    }
    // Makes sure the extra-ball branch above really ran; without it the test could pass having
    // checked hardly any.
    QVERIFY2(extras > 40, qPrintable(QString::number(extras)));
}

void TestGame::wildRule_data()
{
    QTest::addColumn<int>("wildcount");
    QTest::addColumn<int>("wildattempts"); // draws of flute 1 that hold the wild ball
    QTest::addColumn<bool>("lastwild");    // whether the draw that stands holds it
    QTest::addColumn<int>("after");

    // The count goes from 7 to 8, so this wild draw is kept and the count starts again at 0.
    QTest::newRow("the eighth stands") << 7 << 1 << true << 0;
    QTest::newRow("the first is drawn again") << 0 << 1 << false << 1;
    // The count goes 5, 6, 7: both wild draws are thrown away, a draw without the wild ball
    // stands, and the 7 is carried to the next game.
    QTest::newRow("two early ones") << 5 << 2 << false << 7;
    QTest::newRow("seventh, then eighth") << 6 << 2 << true << 0;
}

void TestGame::wildRule()
{
    QFETCH(int, wildcount);
    QFETCH(int, wildattempts);
    QFETCH(bool, lastwild);
    QFETCH(int, after);

    ScriptedRandom rng;
    TableState t;
    t.wildcount = int16_t(wildcount);
    const std::vector<int> none;
    Rows last{};
    for (int i = 0; i < wildattempts; ++i) {
        // Each attempt has its own number in row 1 and its own place for the wild ball, so the
        // comparison below can tell which attempt stood.
        last = flute({{21 - i, kWildBall}, {1, 30 + i}}, none);
        queueRows(rng, last);
    }
    if (!lastwild) {
        last = flute({{1, 7}}, {kWildBall});
        queueRows(rng, last);
    }
    const Draw rest = blanks({kWildBall});
    for (int f = 2; f <= 10; ++f)
        queueRows(rng, rest[std::size_t(f)]);
    // Marks in cells just outside the draw's range; picknums must neither write nor clear them.
    t.drawn[0][5] = -1;
    t.drawn[3][0] = -1;
    t.drawn[3][24] = -1;

    picknums(t, rng);
    QCOMPARE(int(t.wildcount), after);
    // One stir for each attempt, thrown away or not: nine for flutes 2 to 10 plus those of flute
    // 1. Two early wild draws and the one that stands give 12.
    QCOMPARE(rng.stirs, 9 + wildattempts + (lastwild ? 0 : 1));
    for (int r = 1; r <= kRows; ++r) {
        QCOMPARE(t.drawn[1][std::size_t(r)], last[std::size_t(r)]);
        QCOMPARE(t.drawn[6][std::size_t(r)], rest[6][std::size_t(r)]);
    }
    QCOMPARE(int(t.drawn[0][5]), -1); // outside rows 1..23 of flutes 1..10
    QCOMPARE(int(t.drawn[3][0]), -1);
    QCOMPARE(int(t.drawn[3][24]), -1);
}

void TestGame::drawStatistics()
{
    // A wild ball is drawn in 23 of 81 attempts (p); one in eight stands, so
    // p / (8 - 7p) of all flute draws keep it: about 1 in 21.
    ScriptedRandom rng({}, 99);
    TableState t;
    const int games = 20000;
    int kept = 0, inmain = 0;
    for (int game = 0; game < games; ++game) {
        picknums(t, rng);
        // The count returns to 0 when a wild draw stands, so between games it lies between 0 and
        // 7.
        QVERIFY(t.wildcount >= 0 && t.wildcount < kWildsPerKeptWild);
        for (std::size_t f = 1; f <= 10; ++f) {
            std::array<bool, 82> seen{};
            for (std::size_t r = 1; r <= kRows; ++r) {
                const int n = t.drawn[f][r];
                QVERIFY(n >= 1 && n <= kWildBall && !seen[std::size_t(n)]);
                seen[std::size_t(n)] = true;
                kept += n == kWildBall;
                inmain += n == kWildBall && r <= 20;
            }
        }
    }
    const double p = 23.0 / 81.0;
    // An attempt ends a flute's draw with chance (1 - p) + p / 8 and keeps a wild ball with chance
    // p / 8; the quotient is p / (8 - 7p). With p = 0.284 that is 0.0472, about 9,450 kept in
    // 200,000 flutes.
    const double expected = p / (8 - 7 * p);
    const double draws = games * 10.0;
    QVERIFY2(std::abs(kept / draws - expected) < expected * 0.06, qPrintable(QString::number(kept / draws)));
    // The wild ball is equally likely in each of the 23 rows, so 20 in 23 of those kept lie in the
    // main draw.
    QVERIFY2(std::abs(inmain / draws - expected * 20 / 23) < expected * 0.07, qPrintable(QString::number(inmain / draws)));
}

void TestGame::flashTables()
{
    // A flute blinks exactly when it beats its line without holding more
    // balls than spots; whatever is hidden is shown again.
    for (int s = 3; s <= 10; ++s) {
        const int line = payRow(s)->line;
        for (int h = 0; h <= 12; ++h) {
            // With five spots and a line of 2, a flute blinks at 3, 4 and 5 balls, but not at 2 or
            // at 6.
            QCOMPARE(flashHides(s, h), h > line && h <= s);
            if (flashHides(s, h))
                QVERIFY(flashShows(s, h));
        }
    }
    for (int s = 0; s <= 2; ++s)
        for (int h = 0; h <= 12; ++h) {
            QVERIFY(!flashHides(s, h));
            // No game starts with so few spots, yet the show table still answers yes for 5 to 10
            // balls. As nothing is ever hidden there, no flute blinks.
            QCOMPARE(flashShows(s, h), h >= 5 && h <= 10);
        }
    // The cells where a wild ball takes a flute past its spots: shown, never hidden.
    QVERIFY(flashShows(4, 5) && !flashHides(4, 5));
    QVERIFY(flashShows(6, 7) && !flashHides(6, 7));
    QVERIFY(flashShows(8, 9) && !flashHides(8, 9));
    // The same step past the spots for 3, 5, 7 and 10: here the show table says no, unlike 4, 6
    // and 8 above.
    QVERIFY(!flashShows(3, 4) && !flashShows(5, 6) && !flashShows(7, 8) && !flashShows(10, 11));
    QVERIFY(!flashShows(3, 1) && !flashShows(10, 4));
}

// Runs the tests without creating a Qt application object; none of them needs an event loop or a
// window.
QTEST_APPLESS_MAIN(TestGame)
#include "tst_game.moc"
