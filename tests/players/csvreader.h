#pragma once
// A strict reader of RFC 4180 CSV, written apart from the game's writer: CRLF
// after every record, a field quoted when it holds a comma, a quote or a line
// break, a quote inside doubled. Anything else reads as nothing.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zandore::test {

inline std::optional<std::vector<QStringList>> readCsv(const QByteArray& bytes)
{
    std::vector<QStringList> rows;
    QStringList row;
    QByteArray field;
    qsizetype i = 0;
    const qsizetype n = bytes.size();
    while (i < n) {
        field.clear();
        if (bytes[i] == '"') {
            for (++i;; ++i) {
                if (i >= n)
                    return std::nullopt; // unclosed
                if (bytes[i] == '"') {
                    if (i + 1 < n && bytes[i + 1] == '"') {
                        field += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += bytes[i];
            }
        } else {
            while (i < n && bytes[i] != ',' && bytes[i] != '\r' && bytes[i] != '\n') {
                if (bytes[i] == '"')
                    return std::nullopt; // a quote inside an unquoted field
                field += bytes[i++];
            }
        }
        row << QString::fromUtf8(field);
        if (i < n && bytes[i] == ',') {
            ++i;
            continue;
        }
        if (i + 1 < n && bytes[i] == '\r' && bytes[i + 1] == '\n') {
            i += 2;
            rows.push_back(row);
            row.clear();
            continue;
        }
        return std::nullopt; // a bare line break, or no CRLF at the end
    }
    if (!row.isEmpty())
        return std::nullopt;
    return rows;
}

} // namespace zandore::test
