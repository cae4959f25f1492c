#pragma once
// The text of the records file, read line by line: a line that cannot be read
// spoils nothing but itself, and a save rewrites only the values of the record
// it stores, leaving every other byte where it was.
//
// Values use the settings library's INI forms (quotes, backslash escapes, a
// leading '@' doubled), so files written by either read the same. Unlike that
// library, an unclosed quote or a trailing backslash never swallows the lines
// after it.

#include "players/recordkeys.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>

namespace zandore {

// How the settings library writes a text value.
QByteArray escapedValue(const QString& text);
// How it reads a key or a group name: UTF-8, '\\' for '/', %XX and %UXXXX
// for any other character.
QString unescapedKey(QByteArrayView raw);
// UTF-8 as stored: unlike QString::fromUtf8, a leading U+FEFF is a character
// of the text, not a byte order mark to drop.
QString fromUtf8Kept(QByteArrayView bytes);

// A line of INI text that means something to a reader: blanks and comment
// lines are none.
struct IniLine {
    enum class Kind { Group, Entry, Stray };
    Kind kind = Kind::Stray;
    qsizetype end = 0;  // where the line ends, before its break
    qsizetype next = 0; // where the line after it starts
    // Group: the name between the brackets; Entry: the key; both trimmed and
    // as written.
    QByteArrayView name;
    qsizetype valueStart = -1; // Entry: just after its '='
    bool unclosed = false;     // Group: no ']'
    bool endsFile() const { return next == end; }
};

// Calls `visit` with every line of `bytes` that means something, the way the
// settings library splits them: after a UTF-8 byte order mark, at "\r\n",
// "\n" or "\r". Returns the file's first line break ("\n" when it has none),
// the one that lines added to it take.
template <class Visit>
QByteArray forEachIniLine(const QByteArray& bytes, Visit&& visit)
{
    const char* d = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype pos = 0;
    if (n >= 3 && uchar(d[0]) == 0xEF && uchar(d[1]) == 0xBB && uchar(d[2]) == 0xBF)
        pos = 3;
    QByteArray newline("\n");
    bool sawBreak = false;
    while (pos < n) {
        qsizetype end = pos;
        while (end < n && d[end] != '\n' && d[end] != '\r')
            ++end;
        qsizetype next = end;
        if (end < n) {
            const bool crlf = d[end] == '\r' && end + 1 < n && d[end + 1] == '\n';
            if (!sawBreak) {
                newline = crlf ? QByteArray("\r\n") : QByteArray(1, d[end]);
                sawBreak = true;
            }
            next += crlf ? 2 : 1;
        }
        qsizetype s = pos;
        while (s < end && (d[s] == ' ' || d[s] == '\t'))
            ++s;
        pos = next;
        if (s == end || d[s] == ';' || d[s] == '#')
            continue;
        IniLine l;
        l.end = end;
        l.next = next;
        if (d[s] == '[') {
            qsizetype close = s + 1;
            while (close < end && d[close] != ']')
                ++close;
            l.kind = IniLine::Kind::Group;
            l.unclosed = close == end;
            l.name = QByteArrayView(d + s + 1, d + close).trimmed();
        } else {
            qsizetype eq = s;
            while (eq < end && d[eq] != '=')
                ++eq;
            if (eq < end) {
                l.kind = IniLine::Kind::Entry;
                l.name = QByteArrayView(d + s, d + eq).trimmed();
                l.valueStart = eq + 1;
            }
        }
        visit(l);
    }
    return newline;
}

// What adding a group at the end of `bytes` appends: a blank line to part it
// from what is there, the header, then `body`, lines ending in `newline`.
QByteArray groupAtEnd(const QByteArray& bytes, const QByteArray& newline, QByteArrayView name, const QByteArray& body);
// How it reads one: quotes, escapes, pieces split by unquoted commas joined
// with ',' again; an unquoted ';' starts a comment.
QString unescapedValue(QByteArrayView raw);

class RecordText {
public:
    explicit RecordText(QByteArray bytes = {});

    const QByteArray& bytes() const { return bytes_; }
    // The stored text of kRecordKeys[key] of `slot` (1..6); nothing when the
    // file has no such entry. The last entry wins, as in the settings library.
    std::optional<QString> value(int slot, int key) const;

    // Whether any of the 42 record entries is in the file.
    bool hasRecords() const { return hasRecords_; }
    // Whether the user's own settings group holds an entry: such a file is
    // the store too, records or not.
    bool hasSettings() const { return hasSettings_; }
    // Whether every line is a blank, a comment, a [group] or a key=value line
    // of UTF-8 text without control characters.
    bool plainText() const { return plain_; }

    struct Edit {
        QByteArray bytes;
        bool changed = false;
        // A value the program did not write (out of range, hand-formatted,
        // with a comment after it) is replaced.
        bool replacesForeign = false;
    };
    // The file with the record of `slot` set to `texts` (in key order):
    // entries rewritten where they stand, missing ones added to the record's
    // group, or a new group at the end.
    Edit withRecord(int slot, const std::array<QString, kRecordKeyCount>& texts) const;

private:
    struct Entry {
        qsizetype valueStart = -1; // -1: no entry
        qsizetype valueEnd = -1;
    };
    struct Insert {
        qsizetype at = -1;      // where missing keys go; -1: the group is not in the file
        bool needsBreak = false; // the line before it ends the file without a line break
    };

    void parse();
    void line(const IniLine& l);

    QByteArray bytes_;
    std::array<std::array<Entry, kRecordKeyCount>, kPlayerSlots + 1> entries_{};
    std::array<Insert, kPlayerSlots + 1> inserts_{};
    bool hasRecords_ = false;
    bool hasSettings_ = false;
    bool plain_ = true;
    QByteArray newline_{"\n"};

    // While parsing: the group of the lines being read ("" for the top).
    QString section_;
    int sectionSlot_ = 0; // 1..6 when the group is a record's, else 0
    bool sectionMayHold_ = true; // "" or a record's group
};

} // namespace zandore
