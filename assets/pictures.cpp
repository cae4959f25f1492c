#include "assets/pictures.h"

#include <QResource>
#include <QtEndian>
#include <cstring>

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

QImage unpack(QByteArray bytes)
{
    if (bytes.size() < kHeader || std::memcmp(bytes.constData(), kMagic, 4) != 0)
        return {};
    const auto format = QImage::Format(qFromLittleEndian<quint32>(bytes.constData() + 4));
    const quint32 width = qFromLittleEndian<quint32>(bytes.constData() + 8);
    const quint32 height = qFromLittleEndian<quint32>(bytes.constData() + 12);
    if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) || width == 0 || height == 0
        || width > kLargestSide || height > kLargestSide || bytes.size() != kHeader + qsizetype(width) * height * 4)
        return {};
    // The image keeps the bytes it was given for as long as it or a pixmap
    // made from it lives. An array still shared with the caller is copied
    // here (data() detaches it), so writing into the image never reaches
    // anyone else's bytes; one handed over whole is kept as it is.
    auto* holder = new QByteArray(std::move(bytes));
    auto* pixels = reinterpret_cast<uchar*>(holder->data()) + kHeader;
    return QImage(pixels, int(width), int(height), qsizetype(width) * 4, format,
                  [](void* h) { delete static_cast<QByteArray*>(h); }, holder);
}

QImage picture(const QString& name, int scale)
{
    const QResource resource(scale == 1 ? QStringLiteral(":/pictures/%1.pix").arg(name)
                                        : QStringLiteral(":/pictures/%1@%2x.pix").arg(name).arg(scale));
    if (!resource.isValid())
        return {};
    // A picture rcc left uncompressed is copied out of the program once; one
    // it compressed is unpacked straight into the array the image keeps.
    QImage image = unpack(resource.compressionAlgorithm() == QResource::NoCompression
                              ? QByteArray(reinterpret_cast<const char*>(resource.data()), resource.size())
                              : resource.uncompressedData());
    if (!image.isNull())
        image.setDevicePixelRatio(scale);
    return image;
}

} // namespace zandore::assets
