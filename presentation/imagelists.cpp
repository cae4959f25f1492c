#include "presentation/imagelists.h"

#include "assets/pictures.h"

#include <QGuiApplication>

namespace zandore {

QPixmap artwork(const QString& name)
{
    // Between one and two device pixels a pixel, the large picture scaled
    // down still looks sharper than the small one scaled up.
    if (qApp && qApp->devicePixelRatio() > 1.0) {
        QImage large = assets::picture(name, 2);
        if (!large.isNull())
            return QPixmap::fromImage(std::move(large));
    }
    return QPixmap::fromImage(assets::picture(name));
}

ImageList::ImageList(std::vector<QString> names)
    : names_(std::move(names)), cache_(names_.size()), loaded_(names_.size(), false)
{
}

QPixmap ImageList::image(int i) const
{
    if (i < 1 || i > count())
        return {};
    const auto at = std::size_t(i - 1);
    if (!loaded_[at]) {
        cache_[at] = artwork(names_[at]);
        loaded_[at] = true;
    }
    return cache_[at];
}

namespace {
ImageList load(const char* stem, int n)
{
    std::vector<QString> names;
    for (int i = 1; i <= n; ++i)
        names.push_back(QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(i));
    return ImageList(std::move(names));
}
} // namespace

ImageList loadImageList1() { return load("ball", 7); }
ImageList loadImageList2() { return load("flutes", 4); }
ImageList loadDropBalls() { return load("dropball", 7); }

} // namespace zandore
