// packpictures OUTDIR PNG...
// Writes OUTDIR/<name>.pix for every <name>.png given, in the form the
// program embeds (assets/pictures.h). Run by the build, not by hand.

#include "assets/pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fputs("usage: packpictures OUTDIR PNG...\n", stderr);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        const QString png = QString::fromLocal8Bit(argv[i]);
        const QByteArray packed = zandore::assets::pack(QImage(png));
        // The stem keeps its @2x: "ball1@2x.png" gives "ball1@2x.pix".
        const QString name = QFileInfo(png).fileName().chopped(4);
        QFile file(out + QLatin1Char('/') + name + QStringLiteral(".pix"));
        if (packed.isEmpty()) {
            std::fprintf(stderr, "packpictures: cannot read %s\n", qPrintable(png));
            ++failures;
        } else if (!file.open(QIODevice::WriteOnly) || file.write(packed) != packed.size() || !file.flush()) {
            std::fprintf(stderr, "packpictures: cannot write %s\n", qPrintable(file.fileName()));
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
