/*
 * Turns stored text into numbers within their field's range, raises loaded fields to their floors,
 * and checks slot and player names. Both parsers share parseWhole and differ only in the range
 * they pass.
 */
#include "players/recordkeys.h"

#include <QList>
#include <limits>

namespace zandore {

namespace {

std::optional<qint64> parseWhole(const QString& text, qint64 lo, qint64 hi)
{
    // Only the form the game writes: no blanks, no '+', no fraction.
    const bool negative = text.startsWith(QLatin1Char('-'));
    const qsizetype start = negative ? 1 : 0;
    // Refuses empty text and a lone '-', which would otherwise read as 0.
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
    // The loop lets 2147483648 through because its negative is the lowest 32-bit value; without
    // the sign, the range check below refuses it.
    const qint64 v = negative ? -magnitude : magnitude;
    if (v < lo || v > hi)
        return std::nullopt;
    return v;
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

void normaliseRecord(AppState& a)
{
    for (const RecordKey& key : kRecordKeys) {
        // A key without a floor has the lowest 32-bit value as its least, so nothing is below it
        // and the narrowing cast is not reached.
        if (key.narrow && a.*key.narrow < key.least)
            a.*key.narrow = int16_t(key.least);
        else if (key.wide && a.*key.wide < key.least)
            a.*key.wide = key.least;
    }
}

int slotNumber(const std::string& playerslot)
{
    // Compares whole strings, so "01" or " 1" names no slot.
    for (int n = 1; n <= kPlayerSlots; ++n)
        if (playerslot == std::to_string(n))
            return n;
    return 0;
}

NameCheck checkName(const QString& typed)
{
    // UCS-4 counts a character outside the 16-bit range once, where QString's own size would count
    // two.
    const qsizetype length = typed.toUcs4().size();
    if (length == 0)
        return NameCheck::Empty;
    return length > kMaxNameLength ? NameCheck::TooLong : NameCheck::Ok;
}

} // namespace zandore
