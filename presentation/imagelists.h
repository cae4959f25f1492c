#pragma once
// The two picture lists the game takes balls and backdrops from, 1-based, and
// the one way a table's picture is painted at the size it is shown.

#include <QMetaObject>
#include <QPixmap>
#include <QString>
#include <functional>
#include <vector>

namespace zandore {

// The picture <name> of assets/images, or its twice-as-large <name>@2x when
// a screen has more than one device pixel to a pixel. Either way the picture
// covers the same number of pixels on the window at the table's own size.
QPixmap artwork(const QString& name);

// The one way a table picture is painted at a scale. `packed` is a picture
// as artwork() or an ImageList handed it out, `deviceScale` the device pixels
// a layout pixel where it is painted (the table's zoom times the screen's
// device pixel ratio). At 1 and 2 the embedded picture of that scale; at any
// other scale the picture drawn to its exact device pixels (its device pixel
// ratio is the scale) once it is ready, and `packed` itself until then, while
// it is drawn off this thread (presentation/sharppictures.h). Any other
// pixmap comes back as it is. Returns at once.
QPixmap pictureFor(const QPixmap& packed, qreal deviceScale);

// Whether pictureFor gives the high-contrast table's pictures
// (art::highContrastPalette), at every scale, instead of the embedded ones.
// Off, nothing of the renderer is made for it.
void setHighContrastPictures(bool on);
bool highContrastPictures();

// The name of the picture `pixmap` was handed out as by artwork() or an
// ImageList ("ball3"), or an empty string for any other pixmap.
QString pictureName(const QPixmap& pixmap);

// Calls `repaint` on `context`'s thread each time pictureFor holds a sharper
// picture than it gave before, until `context` goes.
QMetaObject::Connection whenPicturesSharpen(QObject* context, std::function<void()> repaint);

// Pictures are decoded the first time they are asked for: the start-up only
// needs a few of them, and the large backdrops not before the first game.
class ImageList {
public:
    ImageList() = default;
    explicit ImageList(std::vector<QString> names);
    // Picture i (1-based); a null pixmap for an index outside the list.
    QPixmap image(int i) const;
    int count() const { return int(names_.size()); }

private:
    std::vector<QString> names_;
    mutable std::vector<QPixmap> cache_;
    mutable std::vector<bool> loaded_;
};

ImageList loadImageList1(); // the seven balls
ImageList loadImageList2(); // the four ball-area backdrops
// The seven balls of the first list on a see-through ground, for the balls
// that fall into the flutes, lit or dark.
ImageList loadDropBalls();

} // namespace zandore
