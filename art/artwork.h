#pragma once
// The game's pictures, drawn from strokes at any size: the artwork generator
// draws them once at the sizes the program embeds, and the game draws them
// again at the exact device pixels of a scale the embedded ones miss. Both
// run this one code, so they draw the same picture.

#include "art/palette.h"

#include <QImage>
#include <QSize>
#include <QStringList>
#include <array>
#include <map>

namespace zandore::art {

// A picture of the catalogue as a language's table shows it.
struct Picture {
    Picture() = default;
    explicit Picture(QString name, QStringList lines = {}, int width = 0, qreal share = 1)
        : name(std::move(name)), lines(std::move(lines)), width(width), share(share)
    {
    }

    QString name;
    // The words drawn on it, one entry a line; none: its English words.
    QStringList lines;
    // Its width in layout pixels; 0: its English width. Only pictures that
    // carry words are ever drawn wider.
    int width = 0;
    // Its lettering at no more than this share of the design size, or less
    // where the words need it: a row of buttons shares the smallest.
    qreal share = 1;
};

// The size `picture` covers on the window, in layout pixels; an empty size
// for a name the art does not know.
QSize layoutSize(const Picture& picture);

// The device pixels `picture` needs at `scale` device pixels a layout pixel:
// its layout size times the scale, rounded.
QSize deviceSize(const Picture& picture, qreal scale);

// `picture` drawn to fill exactly `device` pixels, in `palette`'s colours; a
// null image for a name the art does not know or an empty size. Pictures on
// a solid ground come without an alpha channel (RGB32), the others
// premultiplied (ARGB32_Premultiplied). The image's device pixel ratio is 1.
QImage draw(const Picture& picture, QSize device, const Palette& palette = Palette());
// The same at `scale` device pixels a layout pixel (deviceSize).
QImage draw(const Picture& picture, qreal scale = 1, const Palette& palette = Palette());

// The window's icon redrawn at `size` x `size` pixels for the desktop's
// icon theme.
QImage drawAppIcon(int size);

// The pictures that carry words, by name, with the words the English table
// draws on each, one entry a line.
std::map<QString, QStringList> englishWords();

// The English width of the picture `name` if it carries words, else 0.
int englishWidth(const QString& name);

// The pictures drawn side by side as one row with `name`, itself included:
// their words are drawn at one size, the smallest any of them needs, so that
// no button of a row reads smaller than its neighbours.
QStringList pictureRow(const QString& name);

// The share of its design size `lines` are drawn at on the picture `name`,
// `width` pixels wide (0: its English width); 1 when they fit unshrunk, 0 for
// a picture without words.
qreal letteringShare(const QString& name, const QStringList& lines, int width = 0);

// Words too long for their picture are shrunk to fit it, but never below this
// share of the size the English lettering of that picture is designed at. At
// three quarters the smallest lettering of the table, the quick credit's two
// lines, keeps capitals about 10 px tall on an ordinary screen, still read at a
// glance among the larger words around them.
inline constexpr qreal kReadableShare = 0.75;

// The device scales the words are checked at: every zoom step the game offers
// (100 % to 300 %) on screens of one and two device pixels a pixel, and the
// in-between scales of a window maximised or full screen on common screens
// (1366 x 768, 1920 x 1080, 2560 x 1440, and 1920 x 1080 at two device
// pixels). The game draws at any scale; these are the ones a word's fit is
// proven at.
inline constexpr std::array kCheckedScales{1.0, 1.25, 1.37, 1.5, 1.87, 2.0, 2.5, 2.63, 3.0, 3.74, 4.0, 5.0, 6.0};

// Why `lines` cannot stand on the picture `name`, `width` pixels wide (0: its
// English width), for `language`: shrunk below the readable floor, or, at any
// of the checked scales, reaching past the picture's edge where it would be
// cut off (an accent above a capital, the shadow below). Empty when they fit;
// the reason names the language and the picture.
QString letteringProblem(const QString& language, const QString& name, const QStringList& lines, int width = 0);

} // namespace zandore::art
