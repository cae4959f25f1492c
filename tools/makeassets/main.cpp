// makeassets <assets folder>
// Draws every picture and synthesises every sound of the catalogue into
// <assets folder>/images/<name>.png (and <name>@2x.png at twice the size),
// <assets folder>/icons/<size>.png and <assets folder>/sounds/RESOURCE_ID_<id>.wav,
// and the pictures that carry words again for every language of the glossary
// beside the assets folder (../translations/glossary.tsv) into
// <assets folder>/images/<code>/<name>.png, as wide as the table's layout
// makes each in that language. Words that would not fit their picture
// readably stop it before anything is written.
// The drawing is the library art/, which the game also draws with at scales
// the embedded pictures do not cover; the words' fit is checked at every
// scale the game offers. The output depends only on that code, the fonts and
// Qt, so running it again on the same system rewrites the same bytes.

#include "art/artwork.h"
#include "art/glossary.h"
#include "assets/catalog.h"
#include "presentation/picturewords.h"
#include "tools/makeassets/sounds.h"
#include "tools/makeassets/wavfile.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <QtConcurrent>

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
    const std::optional<art::Glossary> glossary =
        art::parseGlossary(QString::fromUtf8(glossaryFile.readAll()), &problem);
    if (!glossary) {
        err << problem << "\n";
        return 1;
    }
    QStringList problems;
    const std::map<QString, QStringList> english = art::englishWords();
    for (const auto& [name, lines] : english) {
        const auto row = glossary->words.find(name);
        if (row == glossary->words.end())
            problems << QStringLiteral("the glossary has no row for the picture %1").arg(name);
        else if (row->second.at(QStringLiteral("en")) != lines)
            problems << QStringLiteral("the glossary's English for %1 is \"%2\", the picture reads \"%3\"")
                            .arg(name, row->second.at(QStringLiteral("en")).join(QLatin1Char('|')),
                                 lines.join(QLatin1Char('|')));
    }
    struct Words {
        QString language, name;
        QStringList lines;
    };
    QList<Words> checked;
    for (const auto& [name, row] : glossary->words) {
        if (!english.count(name)) {
            problems << QStringLiteral("the glossary names %1, which is no picture with words").arg(name);
            continue;
        }
        for (const auto& [language, lines] : row)
            checked.append({language, name, lines});
    }
    // Each word is drawn at every scale the game offers to see that nothing
    // is cut off, which takes a while; the words are checked side by side.
    const QStringList why = QtConcurrent::blockingMapped(checked, [](const Words& w) {
        QString problem;
        const int width = pictureWidth(w.language, w.name, &problem);
        return problem.isEmpty() ? art::letteringProblem(w.language, w.name, w.lines, width) : problem;
    });
    for (const QString& problem : why)
        if (!problem.isEmpty())
            problems << problem;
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
            save(art::draw(art::Picture{QLatin1String(entry.name)}, scale), QSize(entry.width, entry.height) * scale,
                 QStringLiteral("images/%1%2.png").arg(QLatin1String(entry.name), suffix));
        }
    for (const QString& language : glossary->languages)
        for (const assets::Image& entry : assets::kImages) {
            const QString name = QLatin1String(entry.name);
            if (!glossary->words.count(name))
                continue;
            const art::Picture picture = tablePicture(*glossary, language, name);
            for (int scale : assets::kImageScales) {
                const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
                save(art::draw(picture, scale), QSize(picture.width, entry.height) * scale,
                     QStringLiteral("images/%1/%2%3.png").arg(language, name, suffix));
            }
        }
    for (int size : assets::kAppIconSizes)
        save(art::drawAppIcon(size), QSize(size, size), QStringLiteral("icons/%1.png").arg(size));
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
