/*
 * Finds record values in INI text by byte position and builds a new text in which only the values
 * of one slot differ. The constructor parses once: forEachIniLine hands the meaningful lines to
 * line(), which follows the current group and notes where values start and end in bytes_ and where
 * a group can take more keys. value() decodes one of those ranges on demand with unescapedValue.
 * withRecord() encodes the new texts with escapedValue, compares them with the stored bytes and
 * splices in what differs. The positions hold only for the bytes they were taken from, so an edit
 * returns new bytes and leaves the object alone.
 */
#include "players/recordtext.h"

#include <QLatin1StringView>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace zandore {
namespace {

bool isHexDigit(char16_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The caller must have checked the character with isHexDigit: the last line takes whatever is left
// for 'A' to 'F'.
int hexValue(char16_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

} // namespace

QString unescapedKey(QByteArrayView raw)
{
    const QString decoded = QString::fromUtf8(raw);
    if (!decoded.contains(QLatin1Char('%')) && !decoded.contains(QLatin1Char('\\')))
        return decoded;
    QString result;
    result.reserve(decoded.size());
    const qsizetype size = decoded.size();
    qsizetype i = 0;
    while (i < size) {
        const char16_t ch = decoded.at(i).unicode();
        if (ch == '\\') {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        // A '%' as the very last character stands for itself; testing for it here also keeps the
        // look at the next character inside the string.
        if (ch != '%' || i == size - 1) {
            result += QChar(ch);
            ++i;
            continue;
        }
        int digits = 2;
        qsizetype first = i + 1;
        if (decoded.at(first) == QLatin1Char('U')) {
            ++first;
            digits = 4;
        }
        // Both forms need all their digits: "%41" gives 'A', while "%4" at the end fails here
        // before a digit is read.
        bool ok = first + digits <= size;
        char16_t value = 0;
        for (int d = 0; ok && d < digits; ++d) {
            const char16_t c = decoded.at(first + d).unicode();
            ok = isHexDigit(c);
            value = char16_t((value << 4) + (ok ? hexValue(c) : 0));
        }
        // Only the '%' of a broken escape is consumed, so the characters after it are read again
        // as ordinary text and "%zz" stays "%zz".
        if (!ok) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        result += QChar(value);
        i = first + digits;
    }
    return result;
}

namespace {

// The settings library's typed forms ("@String(...)", a doubled '@'). Only
// text values belong to the records; other typed forms read as empty.
QString plainValue(const QString& s)
{
    if (!s.startsWith(QLatin1Char('@')))
        return s;
    // The prefixes below end in '(', so the closing ')' is a character of its own and cutting both
    // off stays in range, even for "@String()", which gives an empty text.
    if (s.endsWith(QLatin1Char(')'))) {
        if (s.startsWith(QLatin1String("@ByteArray(")))
            return QString::fromUtf8(QStringView(s).sliced(11).chopped(1).toLatin1());
        if (s.startsWith(QLatin1String("@String(")))
            return s.sliced(8).chopped(1);
        for (const char* typed : {"@Invalid(", "@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point("})
            if (s.startsWith(QLatin1String(typed)))
                return {};
    }
    // Undoes the doubling done by escapedValue. A text "@String(x)" is stored as "@@String(x)",
    // which matches none of the prefixes above and comes back whole.
    if (s.startsWith(QLatin1String("@@")))
        return s.sliced(1);
    return s;
}

// Never cuts below `limit`, the length up to which the text came from escapes or quotes, so blanks
// that were written on purpose survive.
void chopTrailingBlanks(QString& s, qsizetype limit)
{
    qsizetype n = s.size();
    while (n > limit && (s.at(n - 1) == QLatin1Char(' ') || s.at(n - 1) == QLatin1Char('\t')))
        --n;
    s.truncate(n);
}

// Even spelt with %UXXXX escapes, "player6/amountinvested" is shorter.
constexpr qsizetype kLongestKey = 256;

// Gives 3 for "player3" and 0 for a name that is no record's group. The match is case-sensitive
// and the slot is a single digit, which the fixed length of 7 relies on.
int slotOfSection(QStringView name)
{
    if (name.size() != 7 || !name.startsWith(QLatin1String("player")))
        return 0;
    const char16_t d = name.at(6).unicode();
    return d >= '1' && d <= '0' + kPlayerSlots ? d - '0' : 0;
}

bool isNumberKey(int key) { return kRecordKeys[std::size_t(key)].text == nullptr; }

// Whether `old` is a value in the very form this program writes, so that
// replacing it loses nothing the program did not write itself.
bool ownForm(int key, QByteArrayView old)
{
    // The test is a round trip: decode, encode again and compare the bytes. A quoted "Ann" fails
    // because that text is written without quotes, and a number followed by a comment fails
    // because decoding drops the comment.
    const QString text = unescapedValue(old);
    if (!isNumberKey(key))
        return escapedValue(text) == old;
    // A narrow key has to fit 16 bits, so a larger number does not parse and counts as foreign.
    const std::optional<int32_t> v = kRecordKeys[std::size_t(key)].narrow ? std::optional<int32_t>(parseInt16(text))
                                                                          : parseInt32(text);
    return v && QByteArray::number(*v) == old;
}

} // namespace

QString fromUtf8Kept(QByteArrayView bytes)
{
    // The decoder is made for one call and keeps no state, so a sequence cut off at the end of the
    // bytes is not held back for a later call.
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    return decode(bytes);
}

QByteArray groupAtEnd(const QByteArray& bytes, const QByteArray& newline, QByteArrayView name, const QByteArray& body)
{
    QByteArray group;
    if (!bytes.isEmpty()) {
        // Text that stops in mid-line needs one break to finish that line and a second for the
        // blank line; text that ends in a break needs only the second.
        if (bytes.back() != '\n' && bytes.back() != '\r')
            group += newline;
        group += newline;
    }
    return group + '[' + name.toByteArray() + ']' + newline + body;
}

QByteArray escapedValue(const QString& text)
{
    // A leading '@' marks a typed value; a text that starts with one doubles it.
    const QString str = text.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + text : text;
    QByteArray result;
    result.reserve(str.size() + 2);
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    for (qsizetype i = 0; i < str.size(); ++i) {
        const char16_t ch = str.at(i).unicode();
        // Unquoted, ';' would start a comment and ',' would split the value into pieces when it is
        // read back.
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        // After \0 or \xNN a hex digit would read as part of the escape.
        if (escapeNextIfDigit && isHexDigit(ch)) {
            // The flag stays set here because this escape is open-ended too: U+0001 followed by
            // "ab" becomes \x1\x61\x62.
            result += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case '\0':
            result += "\\0";
            escapeNextIfDigit = true;
            break;
        case '\a': result += "\\a"; break;
        case '\b': result += "\\b"; break;
        case '\f': result += "\\f"; break;
        case '\n': result += "\\n"; break;
        case '\r': result += "\\r"; break;
        case '\t': result += "\\t"; break;
        case '\v': result += "\\v"; break;
        case '"':
        case '\\':
            result += '\\';
            result += char(ch);
            break;
        default:
            if (ch <= 0x1F) {
                result += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            } else if (ch < 0x80) {
                result += char(ch);
            } else {
                // A run of non-ASCII characters is converted in one go, so that both halves of a
                // surrogate pair reach toUtf8 together. The loop's own ++i then steps past the
                // run.
                qsizetype j = i + 1;
                while (j < str.size() && str.at(j).unicode() >= 0x80)
                    ++j;
                result += QStringView(str).sliced(i, j - i).toUtf8();
                i = j - 1;
            }
        }
    }
    // The reader strips blanks around an unquoted value. Only spaces need the check, since a tab
    // has already become \t.
    if (needsQuotes || (!result.isEmpty() && (result.front() == ' ' || result.back() == ' '))) {
        result.prepend('"');
        result.append('"');
    }
    return result;
}

QString unescapedValue(QByteArrayView raw)
{
    // The value ends at an unquoted, unescaped ';'.
    qsizetype size = 0;
    // A backslash takes the next byte with it, so neither \" nor \; counts here. After a trailing
    // backslash `size` ends one past the data, hence the std::min below.
    for (bool quoted = false; size < raw.size(); ++size) {
        const char c = raw.at(size);
        if (c == '\\')
            ++size;
        else if (c == '"')
            quoted = !quoted;
        else if (c == ';' && !quoted)
            break;
    }
    const QByteArrayView str = raw.first(std::min(size, raw.size()));

    QStringList pieces;
    QString piece;
    bool quoted = false;
    bool pieceQuoted = false;
    bool list = false;
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < str.size() && (str.at(i) == ' ' || str.at(i) == '\t'))
            ++i;
    };
    skipBlanks();
    // The length of `piece` that trailing-blank removal must leave alone; it moves up after each
    // escape, so that a tab written as \t at the end is kept.
    qsizetype chopLimit = 0;
    while (i < str.size()) {
        const char c = str.at(i);
        if (c == '\\') {
            ++i;
            if (i >= str.size())
                break;
            const char e = str.at(i++);
            static constexpr char kCodes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},
                                                 {'r', '\r'}, {'t', '\t'}, {'v', '\v'}, {'"', '"'},
                                                 {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
            bool named = false;
            for (const auto& code : kCodes) {
                if (e == code[0]) {
                    piece += QLatin1Char(code[1]);
                    named = true;
                    break;
                }
            }
            if (named) {
                chopLimit = piece.size();
                continue;
            }
            // Takes as many hex digits as follow and keeps the low 16 bits, so \x12345 gives
            // U+2345. This greed is why escapedValue also escapes a hex digit that comes after
            // such an escape.
            if (e == 'x' && i < str.size() && isHexDigit(uchar(str.at(i)))) {
                char16_t v = 0;
                while (i < str.size() && isHexDigit(uchar(str.at(i))))
                    v = char16_t((v << 4) + hexValue(uchar(str.at(i++))));
                piece += QChar(v);
            } else if (e >= '0' && e <= '7') {
                // Octal, again as long as digits follow: \101 runs through 1, 8 and 65 and gives
                // 'A'.
                char16_t v = char16_t(e - '0');
                while (i < str.size() && str.at(i) >= '0' && str.at(i) <= '7')
                    v = char16_t((v << 3) + (str.at(i++) - '0'));
                piece += QChar(v);
            }
            // Any other escaped character is dropped.
            chopLimit = piece.size();
            continue;
        }
        if (c == '"') {
            ++i;
            pieceQuoted = true;
            quoted = !quoted;
            if (!quoted) {
                skipBlanks();
                chopLimit = piece.size();
            }
            continue;
        }
        // Each piece is trimmed and has its '@' form resolved by itself. Blanks around an unquoted
        // comma are lost: a , b reads as "a,b".
        if (c == ',' && !quoted) {
            if (!pieceQuoted)
                chopTrailingBlanks(piece, chopLimit);
            list = true;
            pieces.append(plainValue(piece));
            piece.clear();
            pieceQuoted = false;
            ++i;
            skipBlanks();
            chopLimit = 0;
            continue;
        }
        // The search starts after the current byte, so a quoted comma is taken as text and the
        // loop always advances. The bytes it stops at are ASCII, so a multi-byte character is
        // never split.
        qsizetype j = i + 1;
        while (j < str.size() && str.at(j) != '\\' && str.at(j) != '"' && str.at(j) != ',')
            ++j;
        piece += fromUtf8Kept(str.sliced(i, j - i));
        i = j;
    }
    if (!pieceQuoted)
        chopTrailingBlanks(piece, chopLimit);
    if (!list)
        return plainValue(piece);
    // After a comma the last piece counts even when it is empty, so "a," keeps its comma.
    pieces.append(plainValue(piece));
    return pieces.join(QLatin1Char(','));
}

RecordText::RecordText(QByteArray bytes)
    : bytes_(std::move(bytes))
{
    parse();
}

void RecordText::parse()
{
    const char* d = bytes_.constData();
    const qsizetype n = bytes_.size();
    // Must be set before the lines are visited: line() only ever turns the flag off.
    plain_ = QByteArrayView(bytes_).isValidUtf8()
        && std::none_of(d, d + n, [](char c) { return uchar(c) < 0x20 && c != '\t' && c != '\n' && c != '\r'; });
    newline_ = forEachIniLine(bytes_, [this](const IniLine& l) { line(l); });
    section_.clear();
}

void RecordText::line(const IniLine& l)
{
    const Insert after{l.next, l.endsFile()};
    switch (l.kind) {
    case IniLine::Kind::Stray:
        plain_ = false; // a stray line spoils nothing else
        return;
    case IniLine::Kind::Group:
        if (l.unclosed)
            plain_ = false; // read all the same, as the settings library does
        // [General] in any case means the top of the file, while [%General] is a group really
        // called "general".
        section_ = unescapedKey(l.name);
        if (section_.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
            section_.clear();
        else if (section_.compare(QLatin1String("%general"), Qt::CaseInsensitive) == 0)
            section_ = QStringLiteral("general");
        sectionSlot_ = slotOfSection(section_);
        sectionMayHold_ = section_.isEmpty() || sectionSlot_ != 0;
        // Later lines of the group overwrite this, so missing keys end up after its last entry, or
        // right after the header of a group without entries.
        if (sectionSlot_)
            inserts_[std::size_t(sectionSlot_)] = after;
        return;
    case IniLine::Kind::Entry:
        break;
    }

    const QByteArrayView rawKey = l.name;
    if (rawKey.isEmpty())
        plain_ = false;
    else if (section_ == QLatin1String(kSettingsGroup) || section_ == QLatin1String(kLimitsGroup))
        hasSettings_ = true;
    // Set only inside a record's own group. A record kept at the top as "player2/..." has no such
    // place, and its missing keys go to a new group at the end.
    if (sectionSlot_)
        inserts_[std::size_t(sectionSlot_)] = after;
    // The length check comes before decoding, so an overlong key costs no conversion.
    if (!sectionMayHold_ || rawKey.size() > kLongestKey)
        return;

    const QString key = unescapedKey(rawKey);
    int slot = sectionSlot_;
    QStringView name = key;
    if (slot == 0) {
        // At the top, a record's value is named "playerN/key".
        if (key.size() < 9 || key.at(7) != QLatin1Char('/'))
            return;
        slot = slotOfSection(QStringView(key).first(7));
        name = QStringView(key).sliced(8);
        if (slot == 0)
            return;
    }
    for (int k = 0; k < kRecordKeyCount; ++k) {
        if (name == QLatin1StringView(kRecordKeys[std::size_t(k)].name)) {
            // A later entry replaces an earlier one, whether it was spelt in a group or at the
            // top. The range is raw and includes blanks and any comment after the value.
            entries_[std::size_t(slot)][std::size_t(k)] = {l.valueStart, l.end};
            hasRecords_ = true;
            return;
        }
    }
}

std::optional<QString> RecordText::value(int slot, int key) const
{
    if (slot < 1 || slot > kPlayerSlots || key < 0 || key >= kRecordKeyCount)
        return std::nullopt;
    const Entry& e = entries_[std::size_t(slot)][std::size_t(key)];
    // An entry with nothing after its '=' is still an entry and gives an empty text, not nullopt.
    if (e.valueStart < 0)
        return std::nullopt;
    return unescapedValue(QByteArrayView(bytes_).sliced(e.valueStart, e.valueEnd - e.valueStart));
}

RecordText::Edit RecordText::withRecord(int slot, const std::array<QString, kRecordKeyCount>& texts) const
{
    Edit out;
    if (slot < 1 || slot > kPlayerSlots) {
        out.bytes = bytes_;
        return out;
    }
    struct Piece {
        qsizetype from;
        qsizetype to;
        QByteArray with;
    };
    std::vector<Piece> pieces;
    QByteArray missing;
    for (int k = 0; k < kRecordKeyCount; ++k) {
        const QByteArray v = escapedValue(texts[std::size_t(k)]);
        const Entry& e = entries_[std::size_t(slot)][std::size_t(k)];
        if (e.valueStart < 0) {
            missing += kRecordKeys[std::size_t(k)].name;
            missing += '=' + v + newline_;
            continue;
        }
        const QByteArrayView old = QByteArrayView(bytes_).sliced(e.valueStart, e.valueEnd - e.valueStart);
        // Equal bytes are left out, so saving an unchanged record yields no pieces and `changed`
        // stays false.
        if (old == v)
            continue;
        if (!ownForm(k, old))
            out.replacesForeign = true;
        pieces.push_back({e.valueStart, e.valueEnd, v});
    }
    const qsizetype n = bytes_.size();
    if (!missing.isEmpty()) {
        const Insert& in = inserts_[std::size_t(slot)];
        if (in.at >= 0) {
            pieces.push_back({in.at, in.at, (in.needsBreak ? newline_ : QByteArray()) + missing});
        } else {
            pieces.push_back({n, n, groupAtEnd(bytes_, newline_, recordSection(slot).toLatin1(), missing)});
        }
    }
    if (pieces.empty()) {
        out.bytes = bytes_;
        return out;
    }
    // The splice below walks forward only, while the pieces come in key order. The sort must be
    // stable: in a file that ends in "key=", the new value and the added lines share position n,
    // and the value, pushed first, has to stay first.
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.from < b.from; });
    qsizetype grow = 0;
    // An insertion has from == to and adds its full length; a shorter value makes the sum smaller,
    // so n + grow is the exact final size.
    for (const Piece& p : pieces)
        grow += p.with.size() - (p.to - p.from);
    out.bytes.reserve(n + grow);
    qsizetype cursor = 0;
    for (const Piece& p : pieces) {
        // Copies the untouched bytes up to the piece, then the new text, and skips the old range.
        out.bytes.append(bytes_.constData() + cursor, p.from - cursor);
        out.bytes += p.with;
        cursor = p.to;
    }
    out.bytes.append(bytes_.constData() + cursor, n - cursor);
    out.changed = true;
    return out;
}

} // namespace zandore
