/*
 * Works out how a table picture appears in a given language, joining the glossary's words to the
 * room the table's layout leaves for them. tablePicture() looks the words up, takes the width from
 * pictureWidth() and then settles one lettering share for the whole row. It works on whichever
 * glossary it is handed; builtGlossary() supplies the embedded one.
 */
#include "presentation/picturewords.h"

#include "presentation/tablelayout.h"
#include "presentation/twips.h"

#include <QFile>
#include <algorithm>

namespace zandore {

// Goes through every control showing the picture, since one picture may stand in several places
// and has to fit them all. With English artwork of 80 pixels in a 100-pixel control, a language
// that keeps 100 gets 80, and one that widens it to 130 gets 130.
int pictureWidth(const QString& language, const QString& name, QString* problem)
{
    const int designed = art::englishWidth(name);
    if (!designed)
        return 0;
    // Zero stands for "no place found yet", so the first match is never compared.
    int width = 0;
    for (const ControlSpec& c : tableLayout()) {
        if (!c.picture || name != QLatin1String(c.picture))
            continue;
        const int own = px(c.twipsIn(language).width());
        const int english = px(c.twips.width());
        // a control the English picture does not fill keeps it at its own size
        const int drawn = own == english ? designed : own;
        if (width && drawn != width) {
            if (problem)
                *problem = QStringLiteral("%1/%2: the table gives the picture %3 pixels in one place and %4 in another")
                               .arg(language, name).arg(width).arg(drawn);
            return 0;
        }
        width = drawn;
    }
    return width ? width : designed;
}

namespace {

// The pointer leads into `glossary` itself and is good only while that lives unchanged; null means
// no row or no cell.
const QStringList* wordsOf(const art::Glossary& glossary, const QString& language, const QString& name)
{
    const auto row = glossary.words.find(name);
    if (row == glossary.words.end())
        return nullptr;
    const auto cell = row->second.find(language);
    return cell == row->second.end() ? nullptr : &cell->second;
}

} // namespace

art::Picture tablePicture(const art::Glossary& glossary, const QString& language, const QString& name)
{
    art::Picture picture(name);
    const QStringList* words = wordsOf(glossary, language, name);
    if (language == QLatin1String("en") || !glossary.languages.contains(language) || !words || !art::englishWidth(name))
        return picture;
    picture.lines = *words;
    picture.width = pictureWidth(language, name);
    // The words of a row of buttons share the smallest size any of them needs.
    for (const QString& other : art::pictureRow(name))
        if (const QStringList* theirs = wordsOf(glossary, language, other))
            picture.share = std::min(picture.share, art::letteringShare(other, *theirs, pictureWidth(language, other)));
    return picture;
}

const art::Glossary& builtGlossary()
{
    // A local static is filled once even when threads race for it, and a failed read leaves it
    // empty for the rest of the run.
    static const art::Glossary glossary = [] {
        QFile file(QStringLiteral(":/art/glossary.tsv"));
        std::optional<art::Glossary> read;
        if (file.open(QIODevice::ReadOnly))
            read = art::parseGlossary(QString::fromUtf8(file.readAll()), nullptr);
        return read ? *read : art::Glossary{};
    }();
    return glossary;
}

} // namespace zandore
