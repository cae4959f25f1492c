#include "players/recordstore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>
#include <QStringList>
#include <cmath>
#include <limits>

namespace zandore {
namespace {

std::optional<qint64> parseWhole(const QString& text, qint64 lo, qint64 hi)
{
    // Only the form the game writes: no blanks, no '+', no fraction.
    const bool negative = text.startsWith(QLatin1Char('-'));
    const qsizetype start = negative ? 1 : 0;
    if (text.size() <= start)
        return std::nullopt;
    qint64 magnitude = 0;
    for (qsizetype i = start; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        magnitude = magnitude * 10 + (c.unicode() - '0');
        // Anything past the widest field is out of range; stop before the
        // accumulator itself could overflow.
        if (magnitude > qint64(std::numeric_limits<int32_t>::max()) + 1)
            return std::nullopt;
    }
    const qint64 v = negative ? -magnitude : magnitude;
    if (v < lo || v > hi)
        return std::nullopt;
    return v;
}

QSettings openStore()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Zandor"), QStringLiteral("Zandor"));
}

QString textOf(const QVariant& v)
{
    // An unquoted comma in a hand-edited file makes the settings reader hand
    // back a list; put the pieces back together rather than lose the value.
    if (v.metaType().id() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

QString readText(const QSettings* s, int slot, const char* key)
{
    if (!s)
        return {};
    return textOf(s->value(RecordStore::section(slot) + QLatin1Char('/') + QLatin1String(key)));
}

// Whether the bytes are something the settings reader can take without
// dropping anything: UTF-8 text made of blank lines, comments, [section] lines
// and key=value lines. The settings reader itself skips what it does not
// understand and then writes over it, so it cannot be left to judge.
bool readableAsSettings(const QByteArray& bytes)
{
    QStringDecoder decode(QStringDecoder::Utf8);
    const QString text = decode(bytes);
    if (decode.hasError())
        return false;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        for (const QChar c : line)
            if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
                return false;
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']')))
                return false;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0 || line.left(eq).trimmed().isEmpty())
            return false;
    }
    return true;
}

QString freeAsideName(const QString& file)
{
    const QString stem = file + QStringLiteral(".unreadable-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = stem + QStringLiteral("-%1").arg(n);
    return name;
}

QString whySaveFailed(const QString& file)
{
    const QFileInfo info(file);
    if (info.exists() && info.isDir())
        return QStringLiteral("A folder is in the way of the file.");
    if (info.exists() && !info.isWritable())
        return QStringLiteral("The file is read-only.");
    const QFileInfo folder(info.absolutePath());
    if (folder.exists() && !folder.isDir())
        return QStringLiteral("Its folder is taken by a file.");
    if (!folder.exists())
        return QStringLiteral("Its folder could not be made.");
    if (!folder.isWritable())
        return QStringLiteral("Its folder is read-only.");
    return QStringLiteral("The disk may be full, or another program may be holding the file.");
}

} // namespace

std::optional<int16_t> parseInt16(const QString& text)
{
    if (auto v = parseWhole(text, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()))
        return int16_t(*v);
    return std::nullopt;
}

std::optional<int32_t> parseInt32(const QString& text)
{
    if (auto v = parseWhole(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()))
        return int32_t(*v);
    return std::nullopt;
}

int slotNumber(const std::string& playerslot)
{
    for (int n = 1; n <= kPlayerSlots; ++n)
        if (playerslot == std::to_string(n))
            return n;
    return 0;
}

qint64 winninglosing(const AppState& a)
{
    return qint64(a.bank) - qint64(a.amountinvested);
}

std::optional<qint64> returnedtoplayer(const AppState& a)
{
    if (a.wager == 0)
        return std::nullopt;
    // Quotient first, then the product, each rounded to a double: 29 of 100
    // comes out just under 29 and shows as 28, as players have always seen it.
    const double quotient = double(a.total) / double(a.wager);
    const double percent = quotient * 100.0;
    return qint64(std::floor(percent));
}

RecordStore::RecordStore() = default;

QString RecordStore::fileName() const { return openStore().fileName(); }

RecordStore::FileState RecordStore::prepare() const
{
    const QString file = fileName();
    QFile f(file);
    if (!QFileInfo(file).isFile() || !f.open(QIODevice::ReadOnly))
        return FileState::Usable; // nothing there, or nothing we could lose
    const QByteArray bytes = f.readAll();
    f.close();
    if (readableAsSettings(bytes) && openStore().status() != QSettings::FormatError)
        return FileState::Usable;
    const QString aside = freeAsideName(file);
    if (!QFile::rename(file, aside))
        return FileState::Unusable;
    setAside_ = aside;
    return FileState::Usable;
}

int RecordStore::readrecord(AppState& a, int slot) const
{
    std::optional<QSettings> store;
    if (prepare() == FileState::Usable)
        store.emplace(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Zandor"), QStringLiteral("Zandor"));
    const QSettings* s = store ? &*store : nullptr;
    int failed = 0;
    auto read16 = [&](const char* key, int16_t& field) {
        if (auto v = parseInt16(readText(s, slot, key)))
            field = *v;
        else
            ++failed;
    };
    auto read32 = [&](const char* key, int32_t& field) {
        if (auto v = parseInt32(readText(s, slot, key)))
            field = *v;
        else
            ++failed;
    };
    read16("reelspeed", a.reelspeed);
    read32("amountinvested", a.amountinvested);
    read32("wager", a.wager);
    read32("total", a.total);
    read32("bank", a.bank);
    read32("games", a.games);
    a.currentplayer = readText(s, slot, "currentplayer").toStdString();
    return failed;
}

int RecordStore::loadrecord(AppState& a, int slot) const
{
    a.reelspeed = 0;
    a.amountinvested = a.wager = a.total = a.bank = a.games = 0;
    a.currentplayer.clear();
    return readrecord(a, slot);
}

bool RecordStore::saverecord(const AppState& a)
{
    saveError_.clear();
    const int slot = slotNumber(a.playerslot);
    if (slot == 0) {
        saveError_ = QStringLiteral("No player slot is active.");
        return false;
    }
    if (prepare() == FileState::Unusable) {
        // Writing now would throw away whatever the file holds.
        saveError_ = QStringLiteral("The file cannot be read as player records and could not be moved aside.");
        return false;
    }
    QSettings s = openStore();
    s.beginGroup(section(slot));
    s.setValue(QStringLiteral("reelspeed"), QString::number(a.reelspeed));
    s.setValue(QStringLiteral("amountinvested"), QString::number(a.amountinvested));
    s.setValue(QStringLiteral("wager"), QString::number(a.wager));
    s.setValue(QStringLiteral("total"), QString::number(a.total));
    s.setValue(QStringLiteral("bank"), QString::number(a.bank));
    s.setValue(QStringLiteral("games"), QString::number(a.games));
    s.setValue(QStringLiteral("currentplayer"), QString::fromStdString(a.currentplayer));
    s.endGroup();
    s.sync();
    if (s.status() == QSettings::AccessError) {
        saveError_ = whySaveFailed(s.fileName());
        return false;
    }
    return true;
}

QString RecordStore::readslotname(int slot) const
{
    if (prepare() == FileState::Unusable)
        return {};
    const QSettings s = openStore();
    return readText(&s, slot, "currentplayer");
}

} // namespace zandore
