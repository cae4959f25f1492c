#include "presentation/imagelists.h"

namespace zandore {

QPixmap artwork(const QString& name)
{
    return QPixmap(QStringLiteral(":/images/%1.png").arg(name));
}

QPixmap ImageList::image(int i) const
{
    if (i < 1 || i > count())
        return {};
    return pictures_[std::size_t(i - 1)];
}

namespace {
ImageList load(const char* stem, int n)
{
    std::vector<QPixmap> v;
    for (int i = 1; i <= n; ++i)
        v.push_back(artwork(QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(i)));
    return ImageList(std::move(v));
}
} // namespace

ImageList loadImageList1() { return load("ball", 7); }
ImageList loadImageList2() { return load("flutes", 4); }

} // namespace zandore
