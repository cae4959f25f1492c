#pragma once
// The text of the records file, read line by line: a line that cannot be read
// spoils nothing but itself, and a save rewrites only the values of the record
// it stores, leaving every other byte where it was.
//
// Values use the settings library's INI forms (quotes, backslash escapes, a
// leading '@' doubled), so files written by either read the same. Unlike that
// library, an unclosed quote or a trailing backslash never swallows the lines
// after it.

#include "players/recordstore.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>

namespace zandore {

// How the settings library writes a text value.
QByteArray escapedValue(const QString& text);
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
    void line(qsizetype start, qsizetype end, qsizetype next);

    QByteArray bytes_;
    std::array<std::array<Entry, kRecordKeyCount>, kPlayerSlots + 1> entries_{};
    std::array<Insert, kPlayerSlots + 1> inserts_{};
    bool hasRecords_ = false;
    bool plain_ = true;
    QByteArray newline_{"\n"};

    // While parsing: the group of the lines being read ("" for the top).
    QString section_;
    int sectionSlot_ = 0; // 1..6 when the group is a record's, else 0
    bool sectionMayHold_ = true; // "" or a record's group
};

} // namespace zandore
