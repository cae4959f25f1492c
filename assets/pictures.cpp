#include "assets/pictures.h"

#include <QResource>
#include <QtEndian>
#include <cstring>
#include <optional>

namespace zandore::assets {

namespace {

constexpr char kMagic[4] = {'Z', 'P', 'I', 'X'};
constexpr qsizetype kHeader = 16;
// Far more than any picture of the game; keeps a damaged header from asking
// for gigabytes.
constexpr quint32 kLargestSide = 16384;

bool opaque(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return true;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(row[x]) != 255)
                return false;
    }
    return true;
}

} // namespace

QByteArray pack(const QImage& image)
{
    if (image.isNull())
        return {};
    // What a pixmap made from the image keeps: see-through pictures
    // premultiplied, and a picture whose every pixel is opaque as RGB32 even
    // when it was stored with an alpha channel.
    const QImage pixels = image.convertToFormat(opaque(image) ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    const qsizetype row = qsizetype(pixels.width()) * 4;
    QByteArray out(kHeader + row * pixels.height(), Qt::Uninitialized);
    char* at = out.data();
    std::memcpy(at, kMagic, 4);
    qToLittleEndian<quint32>(quint32(pixels.format()), at + 4);
    qToLittleEndian<quint32>(quint32(pixels.width()), at + 8);
    qToLittleEndian<quint32>(quint32(pixels.height()), at + 12);
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(at + kHeader + row * y, pixels.constScanLine(y), size_t(row));
    return out;
}

namespace {

struct Header {
    QImage::Format format;
    int width;
    int height;
};

// The header of a whole packed picture, or nothing.
std::optional<Header> headerOf(const char* bytes, qsizetype size)
{
    if (size < kHeader || std::memcmp(bytes, kMagic, 4) != 0)
        return std::nullopt;
    const auto format = QImage::Format(qFromLittleEndian<quint32>(bytes + 4));
    const quint32 width = qFromLittleEndian<quint32>(bytes + 8);
    const quint32 height = qFromLittleEndian<quint32>(bytes + 12);
    if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) || width == 0 || height == 0
        || width > kLargestSide || height > kLargestSide || size != kHeader + qsizetype(width) * height * 4)
        return std::nullopt;
    return Header{format, int(width), int(height)};
}

} // namespace

QImage unpack(QByteArray bytes)
{
    const std::optional<Header> h = headerOf(bytes.constData(), bytes.size());
    if (!h)
        return {};
    // The image keeps the bytes it was given for as long as it or a pixmap
    // made from it lives. An array still shared with the caller is copied
    // here (data() detaches it), so writing into the image never reaches
    // anyone else's bytes; one handed over whole is kept as it is.
    auto* holder = new QByteArray(std::move(bytes));
    auto* pixels = reinterpret_cast<uchar*>(holder->data()) + kHeader;
    return QImage(pixels, h->width, h->height, qsizetype(h->width) * 4, h->format,
                  [](void* held) { delete static_cast<QByteArray*>(held); }, holder);
}

namespace {

// The folder of the pictures' language, "de/", or empty for English alone.
QString& languageFolder()
{
    static QString folder;
    return folder;
}

QString resourcePath(const QString& folder, const QString& name, int scale)
{
    return scale == 1 ? QStringLiteral(":/pictures/%1%2.pix").arg(folder, name)
                      : QStringLiteral(":/pictures/%1%2@%3x.pix").arg(folder, name).arg(scale);
}

} // namespace

void setPictureLanguage(const QString& code)
{
    languageFolder() = code.isEmpty() || code == QLatin1String("en") ? QString() : code + QLatin1Char('/');
}

QImage picture(const QString& name, int scale)
{
    // A QResource keeps the answer of its first look-up even when given
    // another name, so the language's picture and the English one are each
    // looked up afresh.
    const QString own = languageFolder().isEmpty() ? QString() : resourcePath(languageFolder(), name, scale);
    const QResource resource(!own.isEmpty() && QResource(own).isValid() ? own : resourcePath(QString(), name, scale));
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() != QResource::NoCompression) {
        // Unpacked straight into the array the image keeps.
        QImage image = unpack(resource.uncompressedData());
        if (!image.isNull())
            image.setDevicePixelRatio(scale);
        return image;
    }
    const auto* bytes = reinterpret_cast<const char*>(resource.data());
    const std::optional<Header> h = headerOf(bytes, resource.size());
    if (!h)
        return {};
    // Shown straight from the program's own bytes, read-only: Qt copies a
    // read-only image before anything draws into it or a pixmap made from it.
    // Only a ratio of 1 is left as it is (setting another copies as well),
    // and only rows on a four-byte boundary, as Qt's drawing expects.
    const auto* pixels = reinterpret_cast<const uchar*>(bytes + kHeader);
    if (scale == 1 && reinterpret_cast<quintptr>(pixels) % 4 == 0)
        return QImage(pixels, h->width, h->height, qsizetype(h->width) * 4, h->format);
    QImage image = unpack(QByteArray(bytes, resource.size()));
    if (!image.isNull())
        image.setDevicePixelRatio(scale);
    return image;
}

} // namespace zandore::assets
