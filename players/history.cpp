#include "players/history.h"

#include "engine/gamestate.h"
#include "players/recordstore.h"
#include "players/safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <cstdio>
#include <utility>
#include <limits>
#include <numeric>

namespace zandore {
namespace {

// A whole number within [lo, hi], or nothing.
std::optional<int64_t> whole(const QJsonValue& v, int64_t lo, int64_t hi)
{
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    if (!std::isfinite(d) || std::floor(d) != d || d < double(lo) || d > double(hi))
        return std::nullopt;
    return int64_t(d);
}

// 64 bits as 16 hexadecimal digits: a JSON number holds only 53 exactly.
QString hex64(uint64_t v)
{
    return QStringLiteral("%1").arg(v, 16, 16, QLatin1Char('0'));
}

std::optional<uint64_t> fromHex64(const QJsonValue& v)
{
    const QString text = v.toString();
    if (text.size() != 16)
        return std::nullopt;
    uint64_t out = 0;
    for (const QChar c : text) {
        const int d = QStringView(QStringLiteral("0123456789abcdef")).indexOf(c.toLower());
        if (d < 0)
            return std::nullopt;
        out = out << 4 | uint64_t(d);
    }
    return out;
}

constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

constexpr qint64 kLargestRead = kLargestHistory;

QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeIf([](const QByteArray& l) { return l.trimmed().isEmpty(); });
    return lines;
}

// Only a plain file is read: a pipe or a device would hang the game.
QByteArray readTail(const QString& file)
{
    QByteArray bytes;
    readFileTail(file, bytes, kLargestRead);
    return bytes;
}

} // namespace

QByteArray historyLine(const GameRecord& r)
{
    QJsonArray spots;
    for (int n : r.spots)
        spots.append(n);
    QJsonArray flutes;
    for (const FluteRecord& f : r.flutes)
        flutes.append(QJsonObject{{QStringLiteral("hits"), f.hits},
                                  {QStringLiteral("wild"), f.wild},
                                  {QStringLiteral("extra"), f.extraballs},
                                  {QStringLiteral("won"), qint64(f.won)}});
    QJsonObject o{
        {QStringLiteral("time"), r.time.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("spots"), spots},
        {QStringLiteral("bet"), r.bet},
        {QStringLiteral("flutes"), flutes},
        {QStringLiteral("won"), qint64(r.won)},
        {QStringLiteral("credit"), qint64(r.credit)},
    };
    if (r.replay) {
        o.insert(QStringLiteral("seed"), hex64(r.replay->seed));
        o.insert(QStringLiteral("wildcount"), r.replay->wildcount);
        o.insert(QStringLiteral("draw"), hex64(r.replay->digest));
    }
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<GameRecord> readHistoryLine(const QByteArray& line)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    GameRecord r;
    r.time = QDateTime::fromString(o.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
    if (!r.time.isValid())
        return std::nullopt;
    r.time = r.time.toLocalTime();

    const QJsonArray spots = o.value(QStringLiteral("spots")).toArray();
    if (spots.size() < kMinSpots || spots.size() > kMaxSpots)
        return std::nullopt;
    for (const QJsonValue& v : spots) {
        const auto n = whole(v, 1, kBoardNumbers);
        if (!n)
            return std::nullopt;
        r.spots.push_back(int(*n));
    }
    const auto bet = whole(o.value(QStringLiteral("bet")), 1, kBetSizes.back());
    const QJsonArray flutes = o.value(QStringLiteral("flutes")).toArray();
    const auto won = whole(o.value(QStringLiteral("won")), 0, kInt32Max);
    const auto credit = whole(o.value(QStringLiteral("credit")), kInt32Min, kInt32Max);
    if (!bet || !won || !credit || flutes.isEmpty() || flutes.size() > kFlutes)
        return std::nullopt;
    r.bet = int(*bet);
    r.won = int32_t(*won);
    r.credit = int32_t(*credit);
    // Games kept before seeds were have no seed, wild-ball count, draw or
    // flute winnings; they read all the same. A line with a seed has them all.
    if (o.contains(QStringLiteral("seed"))) {
        const auto seed = fromHex64(o.value(QStringLiteral("seed")));
        const auto wildcount = whole(o.value(QStringLiteral("wildcount")), 0, kWildsPerKeptWild - 1);
        const auto digest = fromHex64(o.value(QStringLiteral("draw")));
        if (!seed || !wildcount || !digest)
            return std::nullopt;
        r.replay = ReplayKey{.seed = *seed, .wildcount = int(*wildcount), .digest = *digest};
    }
    for (const QJsonValue& v : flutes) {
        const QJsonObject f = v.toObject();
        // Every spot and the wild ball at most.
        const auto hits = whole(f.value(QStringLiteral("hits")), 0, kMaxSpots + 1);
        const QJsonValue wild = f.value(QStringLiteral("wild"));
        const QJsonValue extra = f.value(QStringLiteral("extra"));
        const bool hasWon = f.contains(QStringLiteral("won"));
        const auto won = hasWon ? whole(f.value(QStringLiteral("won")), 0, kInt32Max) : std::optional<int64_t>(0);
        if (!hits || !wild.isBool() || !extra.isBool() || !won || (r.replay && !hasWon))
            return std::nullopt;
        r.flutes.push_back(
            FluteRecord{.hits = int(*hits), .wild = wild.toBool(), .extraballs = extra.toBool(), .won = int32_t(*won)});
    }
    return r;
}

std::optional<double> HistoryTotals::returnPercent() const
{
    if (wagered <= 0)
        return std::nullopt;
    return 100.0 * double(won) / double(wagered);
}

HistoryTotals historyTotals(const std::vector<GameRecord>& games)
{
    HistoryTotals t;
    for (const GameRecord& g : games) {
        ++t.games;
        t.wagered += g.wagered();
        t.won += g.won;
    }
    return t;
}

void removeSaveLeftovers(const QString& recordsFile)
{
    if (recordsFile.isEmpty())
        return;
    removeLeftovers(recordsFile);
    const HistoryStore histories(QFileInfo(recordsFile).absolutePath());
    for (int slot = 1; slot <= kPlayerSlots; ++slot)
        removeLeftovers(histories.fileName(slot));
}

HistoryStore::HistoryStore()
{
    // Without a home to keep the records in there is none for the histories.
    if (const QString records = RecordStore().fileName(); !records.isEmpty())
        folder_ = QFileInfo(records).absolutePath();
}

HistoryStore::HistoryStore(QString folder) : folder_(std::move(folder)) {}

QString HistoryStore::fileName(int slot) const
{
    if (folder_.isEmpty())
        return {};
    return folder_ + QStringLiteral("/") + recordSection(slot) + QStringLiteral("-history.jsonl");
}

bool HistoryStore::append(int slot, const GameRecord& r)
{
    error_.clear();
    if (slot < 1 || slot > kPlayerSlots) {
        error_ = QCoreApplication::translate("PlayerFiles", "No player slot is active.");
        return false;
    }
    if (folder_.isEmpty()) {
        error_ = noHomeMessage();
        return false;
    }
    const QString file = fileName(slot);
    // The file is written anew with the last games that can be read, never
    // appended to: a write cut short would leave half a line, or on a full
    // disk nothing, where the games were.
    QByteArray old;
    // A file that cannot be read is not replaced by one that lost its games.
    if (const FileResult read = readFileTail(file, old, kLargestRead); !read.ok() && read.kind != FileResult::Kind::Missing) {
        error_ = read.kind == FileResult::Kind::NotAFile
            ? describeFailure(read, file)
            //: Why a game could not be kept in the player's history file, which "it" stands for.
            : QCoreApplication::translate("PlayerFiles",
                                          "It cannot be read, and writing it anew would lose the games it holds.");
        return false;
    }
    std::optional<Written>& last = written_[std::size_t(slot)];
    QList<QByteArray> lines;
    if (last && last->file == file && last->text == old) {
        // Just as this store wrote it, every line a game: reading it is cheap,
        // parsing it again is what a save need not do.
        lines = std::move(last->lines);
    } else {
        lines = linesOf(old);
        const bool hadText = !lines.isEmpty();
        lines.removeIf([](const QByteArray& l) { return !readHistoryLine(l); });
        // Some damaged lines are a history with gaps; a file of which nothing
        // reads (another encoding, another program's file) may still be the
        // player's, so it is kept.
        if (hadText && lines.isEmpty()) {
            const QString aside = freeAsideName(file);
            if (::rename(QFile::encodeName(file).constData(), QFile::encodeName(aside).constData()) != 0) {
                //: Why a game could not be kept in the player's history file, which "it" stands for.
                error_ = QCoreApplication::translate("PlayerFiles",
                                                     "Nothing in it can be read as games, and it could not be moved aside.");
                return false;
            }
            setAside_ = aside;
        }
    }
    last.reset();
    if (lines.size() > kKept - 1)
        lines.erase(lines.begin(), lines.end() - (kKept - 1));
    lines.append(historyLine(r));
    QByteArray kept;
    kept.reserve(std::accumulate(lines.begin(), lines.end(), qsizetype(0),
                                 [](qsizetype n, const QByteArray& l) { return n + l.size() + 1; }));
    for (const QByteArray& l : lines)
        kept += l + '\n';
    if (const FileResult written = replaceFileSafely(file, kept); !written.ok()) {
        error_ = describeFailure(written, file);
        return false;
    }
    last = Written{.file = file, .text = std::move(kept), .lines = std::move(lines)};
    return true;
}

QString HistoryStore::takeSetAsideNotice()
{
    return std::exchange(setAside_, QString());
}

std::vector<GameRecord> HistoryStore::read(int slot) const
{
    std::vector<GameRecord> games;
    if (slot < 1 || slot > kPlayerSlots || folder_.isEmpty())
        return games;
    for (const QByteArray& l : linesOf(readTail(fileName(slot))))
        if (auto g = readHistoryLine(l))
            games.push_back(std::move(*g));
    if (games.size() > std::size_t(kKept))
        games.erase(games.begin(), games.end() - kKept);
    return games;
}

bool HistoryStore::clear(int slot)
{
    if (slot < 1 || slot > kPlayerSlots || folder_.isEmpty())
        return false;
    const QString file = fileName(slot);
    written_[std::size_t(slot)].reset();
    const QFileInfo info(file);
    if (!info.exists() && !info.isSymLink())
        return true;
    return QFile::remove(file);
}

} // namespace zandore
