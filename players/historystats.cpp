/*
 * Works out figures from kept games and writes games and figures as CSV. A single game is drawn
 * again to give its share; a whole history is the sum of such shares, and a total can later gain
 * or lose one share. The fairness test cannot be summed, so it is worked out anew from the
 * finished counts. The CSV of games comes straight from the records, that of numbers from figures
 * already summed.
 */
#include "players/historystats.h"

#include "engine/replay.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace zandore {
namespace {

// A field of RFC 4180: quoted, its quotes doubled, when it holds a comma, a
// quote or a line break.
QByteArray field(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    if (!bytes.contains(',') && !bytes.contains('"') && !bytes.contains('\n') && !bytes.contains('\r'))
        return bytes;
    // The inner quotes are doubled before the outer pair goes on, which must stay single: a"b
    // becomes "a""b".
    bytes.replace("\"", "\"\"");
    return '"' + bytes + '"';
}

QByteArray row(const QStringList& fields)
{
    QByteArray line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        line += field(fields[i]);
    }
    return line + "\r\n";
}

QString number(int64_t n) { return QString::number(n); }

} // namespace

std::vector<int> HistoryStatistics::spotCounts() const
{
    std::vector<int> played;
    for (int s = kMinSpots; s <= kMaxSpots; ++s)
        if (returns[std::size_t(s)].flutes > 0)
            played.push_back(s);
    return played;
}

namespace {

// Adds `other`'s figures to `s`, times `sign` (1 or -1); the draw is tested
// apart, once the sum is whole.
void sum(HistoryStatistics& s, const HistoryStatistics& other, int sign)
{
    // Taking out is right only for a share that was counted in before; nothing here stops a figure
    // from falling below 0.
    s.games += sign * other.games;
    s.skipped += sign * other.skipped;
    s.unmatched += sign * other.unmatched;
    NumberCounts& c = s.counts;
    const NumberCounts& o = other.counts;
    for (std::size_t n = 0; n < c.drawn.size(); ++n)
        c.drawn[n] += sign * o.drawn[n];
    c.flutes += sign * o.flutes;
    c.numbered += sign * o.numbered;
    c.wild += sign * o.wild;
    for (std::size_t k = 0; k < s.returns.size(); ++k) {
        SpotReturn& r = s.returns[k];
        const SpotReturn& q = other.returns[k];
        r.flutes += sign * q.flutes;
        r.wagered += sign * q.wagered;
        r.won += sign * q.won;
        r.betSquares += sign * q.betSquares;
    }
}

} // namespace

void HistoryStatistics::add(const HistoryStatistics& other)
{
    sum(*this, other, 1);
    test = fairnessTest(counts);
}

void HistoryStatistics::remove(const HistoryStatistics& other)
{
    sum(*this, other, -1);
    test = fairnessTest(counts);
}

HistoryStatistics gameStatistics(const GameRecord& g)
{
    HistoryStatistics s;
    const std::optional<ReplayOrder> order = replayOrderOf(g);
    if (!order) {
        ++s.skipped;
        return s;
    }
    const std::optional<GameResult> result = replayGame(*order);
    // Without a replay key there was no order and the function has returned, so the key can be
    // read here.
    if (!result || result->digest != g.replay->digest) {
        ++s.unmatched;
        return s;
    }
    ++s.games;
    // The spot count itself is the index, so it must not exceed kMaxSpots.
    SpotReturn& spots = s.returns[g.spots.size()];
    for (const FluteResult& f : result->flutes) {
        s.counts.addFlute(f.rows);
        // The prizes are the replay's, not the record's, which are 0 in older games.
        spots.addFlute(g.bet, f.won);
    }
    return s;
}

HistoryStatistics historyStatistics(const std::vector<GameRecord>& games)
{
    HistoryStatistics s;
    // Calling sum instead of add leaves the test to the end: 200 games need one test, not 200.
    for (const GameRecord& g : games)
        sum(s, gameStatistics(g), 1);
    s.test = fairnessTest(s.counts);
    return s;
}

QByteArray gamesCsv(const QString& who, const std::vector<GameRecord>& games)
{
    QByteArray csv = row({QStringLiteral("player"), QStringLiteral("game"), QStringLiteral("time"),
                          QStringLiteral("spots"), QStringLiteral("bet"), QStringLiteral("flute"),
                          QStringLiteral("hits"), QStringLiteral("wild"), QStringLiteral("extra_balls"),
                          QStringLiteral("flute_won"), QStringLiteral("game_won"), QStringLiteral("credit"),
                          QStringLiteral("seed")});
    int n = 0;
    for (const GameRecord& g : games) {
        // The number is the game's place in this list, from 1; it is not kept with the game, so it
        // shifts once older games leave.
        ++n;
        QStringList spots;
        for (int s : g.spots)
            spots << number(s);
        // Padded to 16 digits as in the history file: a seed of 255 gives 00000000000000ff. Empty
        // when the game has none.
        const QString seed = g.replay ? QStringLiteral("%1").arg(g.replay->seed, 16, 16, QLatin1Char('0')) : QString();
        for (std::size_t f = 0; f < g.flutes.size(); ++f) {
            const FluteRecord& fr = g.flutes[f];
            // The game's own winnings and credit repeat on each flute's row: adding up game_won
            // over a game of three flutes counts it three times.
            csv += row({who, number(n), g.time.toUTC().toString(Qt::ISODateWithMs), spots.join(QLatin1Char(' ')),
                        number(g.bet), number(int64_t(f) + 1), number(fr.hits), number(fr.wild), number(fr.extraballs),
                        number(fr.won), number(g.won), number(g.credit), seed});
        }
    }
    return csv;
}

QString numberCountsFile(const QString& gamesFile)
{
    const QFileInfo info(gamesFile);
    const QString suffix = info.suffix().isEmpty() ? QStringLiteral("csv") : info.suffix();
    // Only the last suffix is split off: "a.b.csv" gives "a.b-numbers.csv", and a bare "games"
    // gives "games-numbers.csv".
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("-numbers.") + suffix);
}

QByteArray numberCountsCsv(const HistoryStatistics& s)
{
    const std::vector<int> hot = s.counts.hot(kHotCold);
    const std::vector<int> cold = s.counts.cold(kHotCold);
    QByteArray csv = row({QStringLiteral("number"), QStringLiteral("drawn"), QStringLiteral("expected"),
                          QStringLiteral("mark")});
    for (int n = 1; n <= kBoardNumbers; ++n) {
        const bool isHot = std::find(hot.begin(), hot.end(), n) != hot.end();
        const bool isCold = std::find(cold.begin(), cold.end(), n) != cold.end();
        // Hot is asked first, so a number in both lists is marked hot.
        csv += row({number(n), number(s.counts.drawn[std::size_t(n)]), QString::number(s.counts.expected(), 'f', 2),
                    isHot ? QStringLiteral("hot") : isCold ? QStringLiteral("cold") : QString()});
    }
    return csv;
}

} // namespace zandore
