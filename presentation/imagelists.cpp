#include "presentation/imagelists.h"

#include "assets/pictures.h"

#include <QGuiApplication>
#include <QHash>

namespace zandore {

namespace {

// Every picture artwork() handed out, by the key its copies share.
QHash<qint64, QString>& names()
{
    static auto* byKey = new QHash<qint64, QString>;
    return *byKey;
}

// The large pictures made for a table shown larger than its own size, by name.
QHash<QString, QPixmap>& large()
{
    // Kept to the end, never destroyed after the application object.
    static auto* byName = new QHash<QString, QPixmap>;
    return *byName;
}

QPixmap named(const QString& name, QImage image)
{
    QPixmap p = QPixmap::fromImage(std::move(image));
    if (!p.isNull())
        names().insert(p.cacheKey(), name);
    return p;
}

} // namespace

QPixmap artwork(const QString& name)
{
    // Between one and two device pixels a pixel, the large picture scaled
    // down still looks sharper than the small one scaled up.
    if (qApp && qApp->devicePixelRatio() > 1.0) {
        QImage image = assets::picture(name, 2);
        if (!image.isNull())
            return named(name, std::move(image));
    }
    return named(name, assets::picture(name));
}

QString pictureName(const QPixmap& packed) { return names().value(packed.cacheKey()); }

QPixmap pictureFor(const QPixmap& packed, qreal deviceScale)
{
    // The large picture is the largest packed.
    if (deviceScale <= packed.devicePixelRatio() || packed.devicePixelRatio() >= 2.0)
        return packed;
    const QString name = pictureName(packed);
    if (name.isEmpty())
        return packed;
    auto it = large().find(name);
    if (it == large().end()) {
        QPixmap p = QPixmap::fromImage(assets::picture(name, 2));
        it = large().insert(name, p.isNull() ? packed : p);
    }
    return *it;
}

SharperPictures& sharperPictures()
{
    static SharperPictures* pictures = new SharperPictures;
    return *pictures;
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
