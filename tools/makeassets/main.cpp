// makeassets <assets folder>
// Draws every picture and synthesises every sound of the catalogue into
// <assets folder>/images/<name>.png (and <name>@2x.png at twice the size),
// <assets folder>/icons/<size>.png and <assets folder>/sounds/RESOURCE_ID_<id>.wav,
// and the pictures that carry words again for every language of the glossary
// beside the assets folder (../translations/glossary.tsv) into
// <assets folder>/images/<code>/<name>.png, as wide as the table's layout
// makes each in that language. Words that would not fit their picture
// readably stop it before anything is written.
// The output depends only on this code, the fonts and Qt, so running it
// again on the same system rewrites the same bytes.

#include "assets/catalog.h"
#include "tools/makeassets/artwork.h"
#include "tools/makeassets/glossary.h"
#include "tools/makeassets/sounds.h"
#include "tools/makeassets/wavfile.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <algorithm>

using namespace zandore;

int main(int argc, char* argv[])
{
    // Drawing text needs a platform plugin but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: makeassets <assets folder>\n";
        return 2;
    }
    const QDir root(args.at(1));
    if (!root.mkpath(QStringLiteral("images")) || !root.mkpath(QStringLiteral("icons"))
        || !root.mkpath(QStringLiteral("sounds"))) {
        err << "cannot create the images, icons and sounds folders under " << root.absolutePath() << "\n";
        return 1;
    }

    // Every word of every language is checked before a file is touched, so a
    // word that does not fit never leaves half a set of pictures behind.
    const QString glossaryPath = root.filePath(QStringLiteral("../translations/glossary.tsv"));
    QFile glossaryFile(glossaryPath);
    if (!glossaryFile.open(QIODevice::ReadOnly)) {
        err << "cannot read the glossary " << QDir::cleanPath(glossaryPath) << "\n";
        return 1;
    }
    QString problem;
    const std::optional<makeassets::Glossary> glossary =
        makeassets::parseGlossary(QString::fromUtf8(glossaryFile.readAll()), &problem);
    if (!glossary) {
        err << problem << "\n";
        return 1;
    }
    QStringList problems;
    const std::map<QString, QStringList> english = makeassets::englishWords();
    for (const auto& [name, lines] : english) {
        const auto row = glossary->words.find(name);
        if (row == glossary->words.end())
            problems << QStringLiteral("the glossary has no row for the picture %1").arg(name);
        else if (row->second.at(QStringLiteral("en")) != lines)
            problems << QStringLiteral("the glossary's English for %1 is \"%2\", the picture reads \"%3\"")
                            .arg(name, row->second.at(QStringLiteral("en")).join(QLatin1Char('|')),
                                 lines.join(QLatin1Char('|')));
    }
    for (const auto& [name, row] : glossary->words) {
        if (!english.count(name)) {
            problems << QStringLiteral("the glossary names %1, which is no picture with words").arg(name);
            continue;
        }
        for (const auto& [language, lines] : row) {
            QString why;
            const int width = makeassets::pictureWidth(language, name, &why);
            if (why.isEmpty())
                why = makeassets::letteringProblem(language, name, lines, width);
            if (!why.isEmpty())
                problems << why;
        }
    }
    if (!problems.isEmpty()) {
        for (const QString& p : problems)
            err << p << "\n";
        return 1;
    }
    for (const QString& language : glossary->languages)
        if (!root.mkpath(QStringLiteral("images/%1").arg(language))) {
            err << "cannot create the folder images/" << language << " under " << root.absolutePath() << "\n";
            return 1;
        }

    int failures = 0;
    auto save = [&](const QImage& image, QSize size, const QString& file) {
        const QString path = root.filePath(file);
        if (image.isNull() || image.size() != size) {
            err << "no picture of the right size for " << file << "\n";
            ++failures;
        } else if (!image.save(path, "PNG")) {
            err << "cannot write " << path << "\n";
            ++failures;
        }
    };
    for (const assets::Image& entry : assets::kImages)
        for (int scale : assets::kImageScales) {
            const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
            save(makeassets::draw(entry, scale), QSize(entry.width, entry.height) * scale,
                 QStringLiteral("images/%1%2.png").arg(QLatin1String(entry.name), suffix));
        }
    for (const QString& language : glossary->languages)
        for (const assets::Image& entry : assets::kImages) {
            const auto row = glossary->words.find(QLatin1String(entry.name));
            if (row == glossary->words.end())
                continue;
            const QString name = QLatin1String(entry.name);
            const int width = makeassets::pictureWidth(language, name);
            // The words of a row of buttons share the smallest size any of them needs.
            qreal share = 1;
            for (const QString& other : makeassets::pictureRow(name))
                share = std::min(share, makeassets::letteringShare(other, glossary->words.at(other).at(language),
                                                                   makeassets::pictureWidth(language, other)));
            for (int scale : assets::kImageScales) {
                const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
                save(makeassets::drawWords(entry, row->second.at(language), scale, width, share),
                     QSize(width, entry.height) * scale,
                     QStringLiteral("images/%1/%2%3.png").arg(language, QLatin1String(entry.name), suffix));
            }
        }
    for (int size : assets::kAppIconSizes)
        save(makeassets::drawAppIcon(size), QSize(size, size), QStringLiteral("icons/%1.png").arg(size));
    for (const assets::Sound& entry : assets::kSounds) {
        const makeassets::Channels samples = makeassets::synthesise(entry);
        const QString path = root.filePath(QStringLiteral("sounds/RESOURCE_ID_%1.wav").arg(entry.id));
        QFile file(path);
        if (samples.empty()) {
            err << "no sound for " << entry.id << "\n";
            ++failures;
        } else if (!file.open(QIODevice::WriteOnly)
                   || file.write(makeassets::encodeWav(samples, entry.sampleRate, entry.bitsPerSample)) < 0) {
            err << "cannot write " << path << "\n";
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
