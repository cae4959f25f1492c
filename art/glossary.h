#pragma once
// The table's pictured words in every language, as kept in
// translations/glossary.tsv: comment lines start with #, then a header row
// (picture, en, then one language code a column) and one row a picture,
// tab-separated. A | in a cell ends a drawn line.

#include <QString>
#include <QStringList>
#include <map>
#include <optional>

namespace zandore::art {

struct Glossary {
    // The codes of the columns after English, in the file's order.
    QStringList languages;
    // picture -> language code ("en" included) -> the lines drawn.
    std::map<QString, std::map<QString, QStringList>> words;
};

// The glossary in `text`, or nothing with the reason (naming the line) in
// `error`: a missing or misnamed header, a language code that is not one, a
// row with too few or too many cells, an empty cell, a picture named twice.
std::optional<Glossary> parseGlossary(const QString& text, QString* error);

} // namespace zandore::art
