#pragma once
// The pictures of the catalogue, drawn to their sizes.

#include "assets/catalog.h"

#include <QImage>
#include <QStringList>
#include <map>

namespace zandore::makeassets {

// The picture for a catalogue entry, `scale` times its listed size; a null
// image for a name the generator does not know.
QImage draw(const assets::Image& entry, int scale = 1);

// The window's icon redrawn at `size` x `size` pixels for the desktop's
// icon theme.
QImage drawAppIcon(int size);

// The pictures that carry words, by name, with the words the English table
// draws on each, one entry a line.
std::map<QString, QStringList> englishWords();

// How wide the picture `name` is drawn for `language`: the room the table's
// layout gives it there, or its English width where the layout gives that
// language no more. 0 for a picture without words, or (with the reason in
// `problem`) when the layout gives it two different widths.
int pictureWidth(const QString& language, const QString& name, QString* problem = nullptr);

// The pictures drawn side by side as one row with `name`, itself included:
// their words are drawn at one size, the smallest any of them needs, so that
// no button of a row reads smaller than its neighbours.
QStringList pictureRow(const QString& name);

// The share of its design size `lines` are drawn at on the picture `name`,
// `width` pixels wide (0: its English width); 1 when they fit unshrunk, 0 for
// a picture without words.
qreal letteringShare(const QString& name, const QStringList& lines, int width = 0);

// The picture `entry` with `lines` in place of its English words, `scale`
// times its listed size and `width` pixels wide (0: its listed width), its
// lettering at `share` of the design size or less where the words need it;
// a null image for a picture that carries no words.
QImage drawWords(const assets::Image& entry, const QStringList& lines, int scale = 1, int width = 0, qreal share = 1);

// Words too long for their picture are shrunk to fit it, but never below this
// share of the size the English lettering of that picture is designed at. At
// three quarters the smallest lettering of the table, the quick credit's two
// lines, keeps capitals about 10 px tall on an ordinary screen, still read at a
// glance among the larger words around them.
inline constexpr qreal kReadableShare = 0.75;

// Why `lines` cannot stand on the picture `name`, `width` pixels wide (0: its
// English width), for `language`: shrunk below the readable floor, or reaching
// past the picture's edge where it would be cut off (an accent above a capital,
// the shadow below). Empty when they fit; the reason names the language and
// the picture.
QString letteringProblem(const QString& language, const QString& name, const QStringList& lines, int width = 0);

} // namespace zandore::makeassets
