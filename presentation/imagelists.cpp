#include "presentation/imagelists.h"

namespace zandore {

QPixmap artwork(const QString& name)
{
    return QPixmap(QStringLiteral(":/images/%1.png").arg(name));
}

ImageList::ImageList(std::vector<QString> names, Filter filter)
    : names_(std::move(names)), filter_(std::move(filter)), cache_(names_.size()), loaded_(names_.size(), false)
{
}

QPixmap ImageList::image(int i) const
{
    if (i < 1 || i > count())
        return {};
    const auto at = std::size_t(i - 1);
    if (!loaded_[at]) {
        cache_[at] = filter_ ? filter_(artwork(names_[at])) : artwork(names_[at]);
        loaded_[at] = true;
    }
    return cache_[at];
}

namespace {
ImageList load(const char* stem, int n, ImageList::Filter filter = {})
{
    std::vector<QString> names;
    for (int i = 1; i <= n; ++i)
        names.push_back(QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(i));
    return ImageList(std::move(names), std::move(filter));
}
} // namespace

ImageList loadImageList1(ImageList::Filter filter) { return load("ball", 7, std::move(filter)); }
ImageList loadImageList2() { return load("flutes", 4); }

} // namespace zandore
