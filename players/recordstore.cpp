#include "players/recordstore.h"

#include <QSettings>
#include <limits>

namespace zandore {
namespace {

std::optional<qlonglong> parseWhole(const QString& text, qlonglong lo, qlonglong hi)
{
    // Only the form the game writes: no blanks, no '+', no fraction.
    static constexpr int kMaxDigits = 18;
    const int start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    const int digits = int(text.size()) - start;
    if (digits < 1 || digits > kMaxDigits)
        return std::nullopt;
    for (int i = start; i < text.size(); ++i)
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return std::nullopt;
    const qlonglong v = text.toLongLong();
    if (v < lo || v > hi)
        return std::nullopt;
    return v;
}

QSettings openStore()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Zandor"), QStringLiteral("Zandor"));
}

QString readText(const QSettings& s, int slot, const char* key)
{
    const QVariant v = s.value(RecordStore::section(slot) + QLatin1Char('/') + QLatin1String(key));
    return v.toString();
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

RecordStore::RecordStore() = default;

QString RecordStore::fileName() const { return openStore().fileName(); }

int RecordStore::readrecord(AppState& a, int slot) const
{
    const QSettings s = openStore();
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

void RecordStore::saverecord(const AppState& a)
{
    QSettings s = openStore();
    s.beginGroup(QStringLiteral("player") + QString::fromStdString(a.playerslot));
    s.setValue(QStringLiteral("reelspeed"), QString::number(a.reelspeed));
    s.setValue(QStringLiteral("amountinvested"), QString::number(a.amountinvested));
    s.setValue(QStringLiteral("wager"), QString::number(a.wager));
    s.setValue(QStringLiteral("total"), QString::number(a.total));
    s.setValue(QStringLiteral("bank"), QString::number(a.bank));
    s.setValue(QStringLiteral("games"), QString::number(a.games));
    s.setValue(QStringLiteral("currentplayer"), QString::fromStdString(a.currentplayer));
    s.endGroup();
    s.sync();
}

QString RecordStore::readslotname(int slot) const
{
    return readText(openStore(), slot, "currentplayer");
}

} // namespace zandore
