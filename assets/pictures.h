#pragma once
// The pictures as the program embeds them. Each PNG of images/ is unpacked
// when the program is built into the very pixels a pixmap of it holds, and
// embedded in that form: the ones the table shows before its first game as
// they are, shown straight from the program's bytes, the rest (a game's
// backdrops and balls, and the twice-as-large ones) compressed with zstd,
// which unpacks at memory speed. Showing a picture then costs an unpacking at most,
// never a PNG decode with its inflate, row filters and per-pixel conversion,
// which was half of the start-up's own work.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace zandore::assets {

// ":/pictures/<name>.pix", or ":/pictures/<name>@<scale>x.pix" with a device
// pixel ratio of `scale`; a null image when there is no such picture. When a
// picture language is set, that language's own picture
// (":/pictures/<code>/<name>.pix") comes first, and the English one stands in
// where the language has none: a language drawn for no picture, or a picture
// that carries no words.
QImage picture(const QString& name, int scale = 1);

// The language of the pictures' words from now on, a code such as "de"; "en"
// or an empty code for the English pictures alone. Set once at start-up,
// before the first picture is made: pictures already shown keep their words.
void setPictureLanguage(const QString& code);

// The embedded form: a 16-byte header ("ZPIX", then the QImage format,
// width and height as 32-bit little-endian numbers) and the rows, four bytes
// a pixel, without padding. `pack` gives the pixels the format a pixmap of
// the image keeps on a screen of 24 or 32 bits: opaque RGB32, or premultiplied
// ARGB32 when a pixel is see-through.
QByteArray pack(const QImage& image);
// A null image for anything that is not a whole packed picture.
QImage unpack(QByteArray bytes);

} // namespace zandore::assets
