#pragma once
// What a save may do to the records file: rewrite the value of a key where it
// stands, or add lines. Shared by the store's tests and its fuzzer.

#include <QByteArray>
#include <QByteArrayList>

namespace zandore::test {

inline QByteArrayList lines(const QByteArray& bytes)
{
    QByteArrayList out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || bytes[i] == '\r') {
            out << bytes.mid(start, i - start);
            start = i + 1;
        }
    }
    out << bytes.mid(start);
    return out;
}

// Whether every line of `before` is still in `after`, in order, whole or with
// only the text after its first '=' changed; `after` may have more lines.
inline bool onlyValuesChangedOrLinesAdded(const QByteArray& before, const QByteArray& after)
{
    const QByteArrayList old = lines(before);
    const QByteArrayList now = lines(after);
    qsizetype j = 0;
    for (const QByteArray& line : old) {
        const qsizetype eq = line.indexOf('=');
        for (;; ++j) {
            if (j >= now.size())
                return false;
            if (now[j] == line)
                break;
            if (eq >= 0 && now[j].size() > eq && now[j].first(eq + 1) == line.first(eq + 1))
                break;
        }
        ++j;
    }
    return true;
}

} // namespace zandore::test
