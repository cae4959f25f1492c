// makeassets <assets folder>
// Draws every picture and synthesises every sound of the catalogue into
// <assets folder>/images/<name>.png (and <name>@2x.png at twice the size),
// <assets folder>/icons/<size>.png and <assets folder>/sounds/RESOURCE_ID_<id>.wav.
// The output depends only on this code, the fonts and Qt, so running it
// again on the same system rewrites the same bytes.

#include "assets/catalog.h"
#include "tools/makeassets/artwork.h"
#include "tools/makeassets/sounds.h"
#include "tools/makeassets/wavfile.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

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
