/*
 * Turns tab-separated text into a Glossary in one pass over its lines. The first line that is
 * neither blank nor a comment becomes the header, which fixes the languages and the cell count
 * that later rows are checked against. The first fault ends the parse, so a caller gets a whole
 * glossary or none.
 */
#include "art/glossary.h"

#include <QRegularExpression>

namespace zandore::art {

std::optional<Glossary> parseGlossary(const QString& text, QString* error)
{
    // The reason is written only on failure, so a successful parse leaves *error as it was; a null
    // pointer is allowed.
    auto fail = [&](int line, const QString& why) -> std::optional<Glossary> {
        if (error)
            *error = QStringLiteral("glossary line %1: %2").arg(line).arg(why);
        return std::nullopt;
    };
    // A code names a folder of pictures, so nothing but a language (and
    // region) code may come through: no separators, no dots.
    static const QRegularExpression code(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));

    Glossary g;
    QStringList header;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // With CRLF line ends the last cell would otherwise keep a carriage return, and a last
        // column de would fail the code pattern.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (header.isEmpty()) {
            if (cells.size() < 2 || cells[0] != QLatin1String("picture") || cells[1] != QLatin1String("en"))
                return fail(i + 1, QStringLiteral("the header must start with the columns picture and en"));
            for (const QString& c : cells.mid(2)) {
                if (!code.match(c).hasMatch())
                    return fail(i + 1, QStringLiteral("\"%1\" is not a language code").arg(c));
                if (c == QLatin1String("en") || g.languages.contains(c))
                    return fail(i + 1, QStringLiteral("the language %1 has two columns").arg(c));
                g.languages.append(c);
            }
            header = cells;
            continue;
        }
        // Equal counts keep header[c] below in range. split keeps empty cells, so a trailing tab
        // counts as one more.
        if (cells.size() != header.size())
            return fail(i + 1, QStringLiteral("%1 cells where the header has %2").arg(cells.size()).arg(header.size()));
        // Must come before operator[] below, which creates the row.
        if (g.words.count(cells[0]))
            return fail(i + 1, QStringLiteral("the picture %1 has two rows").arg(cells[0]));
        auto& row = g.words[cells[0]];
        for (int c = 1; c < cells.size(); ++c) {
            if (cells[c].trimmed().isEmpty())
                return fail(i + 1, QStringLiteral("no %1 words for %2").arg(header[c], cells[0]));
            row[header[c]] = cells[c].split(QLatin1Char('|'));
        }
    }
    if (header.isEmpty())
        return fail(lines.size(), QStringLiteral("no header row"));
    return g;
}

} // namespace zandore::art
