#pragma once
// The two picture lists the game takes balls and backdrops from, 1-based, and
// the one way a table's picture is painted at the size it is shown.

#include <QObject>
#include <QPixmap>
#include <QString>
#include <vector>

namespace zandore {

// The picture <name> of assets/images, or its twice-as-large <name>@2x when
// a screen has more than one device pixel to a pixel. Either way the picture
// covers the same number of pixels on the window at the table's own size.
QPixmap artwork(const QString& name);

// The name artwork() gave `packed` ("board", "ball3", "flutes1"), whatever
// copy of it is asked about; empty for a pixmap it never handed out.
QString pictureName(const QPixmap& packed);

// Every painting of a table picture goes through here: `packed` is what
// artwork() or an ImageList handed out, `deviceScale` the device pixels one
// layout pixel covers where it is painted (the table's scale times the
// screen's device pixel ratio). The picture returned is drawn over the area
// `packed` covers, resampled smoothly to it, so it may have any resolution.
// For now it is the nearest of the pictures packed into the program: the
// large one wherever a layout pixel covers more than one device pixel. It
// returns at once and never waits for a better one: once a sharper picture
// for some name is ready, sharperPictures() says so and the table is painted
// again, asking anew.
QPixmap pictureFor(const QPixmap& packed, qreal deviceScale);

class SharperPictures : public QObject {
    Q_OBJECT
signals:
    // A picture sharper than pictureFor() gave before is ready, on the
    // thread of the widgets.
    void ready();
};
SharperPictures& sharperPictures();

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
