// makeassets <assets folder>
// Draws every picture and synthesises every sound of the catalogue into
// <assets folder>/images/<name>.png and <assets folder>/sounds/RESOURCE_ID_<id>.wav.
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
    if (!root.mkpath(QStringLiteral("images")) || !root.mkpath(QStringLiteral("sounds"))) {
        err << "cannot create the images and sounds folders under " << root.absolutePath() << "\n";
        return 1;
    }

    int failures = 0;
    for (const assets::Image& entry : assets::kImages) {
        const QImage image = makeassets::draw(entry);
        const QString path = root.filePath(QStringLiteral("images/%1.png").arg(QLatin1String(entry.name)));
        if (image.isNull() || image.width() != entry.width || image.height() != entry.height) {
            err << "no picture of the right size for " << entry.name << "\n";
            ++failures;
        } else if (!image.save(path, "PNG")) {
            err << "cannot write " << path << "\n";
            ++failures;
        }
    }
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
