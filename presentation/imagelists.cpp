#include "presentation/imagelists.h"

#include "assets/pictures.h"
#include "presentation/sharppictures.h"

#include <QGuiApplication>
#include <QHash>

namespace zandore {

namespace {

// The names of the pictures handed out, by the pixmaps' cache keys, which
// every copy of a pixmap shares and no other pixmap ever has.
QHash<qint64, QString>& handedOut()
{
    static QHash<qint64, QString> names;
    return names;
}

} // namespace

QPixmap artwork(const QString& name)
{
    // Between one and two device pixels a pixel, the large picture scaled
    // down still looks sharper than the small one scaled up.
    QPixmap pixmap;
    if (qApp && qApp->devicePixelRatio() > 1.0) {
        QImage large = assets::picture(name, 2);
        if (!large.isNull())
            pixmap = QPixmap::fromImage(std::move(large));
    }
    if (pixmap.isNull())
        pixmap = QPixmap::fromImage(assets::picture(name));
    if (!pixmap.isNull())
        handedOut().insert(pixmap.cacheKey(), name);
    return pixmap;
}

QString pictureName(const QPixmap& pixmap) { return pixmap.isNull() ? QString() : handedOut().value(pixmap.cacheKey()); }

namespace {
bool highContrast = false;
} // namespace

void setHighContrastPictures(bool on)
{
    if (on == highContrast)
        return;
    highContrast = on;
    sharpPictures().setHighContrast(on);
}

bool highContrastPictures() { return highContrast; }

QPixmap pictureFor(const QPixmap& packed, qreal deviceScale)
{
    // A start at 100 % and a screen the embedded pictures were made for pay
    // nothing: no renderer, no cache, no thread.
    if (!highContrast && SharpPictures::embeddedCovers(deviceScale) && packed.devicePixelRatio() == qRound(deviceScale))
        return packed;
    const QString name = pictureName(packed);
    if (name.isEmpty())
        return packed;
    return sharpPictures().picture(name, deviceScale, packed);
}

QMetaObject::Connection whenPicturesSharpen(QObject* context, std::function<void()> repaint)
{
    return QObject::connect(&sharpPictures(), &SharpPictures::sharper, context,
                            [repaint = std::move(repaint)](const QString&, qreal) { repaint(); });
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
