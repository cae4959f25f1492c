#pragma once
// The two picture lists the game takes balls and backdrops from, 1-based.

#include <QPixmap>
#include <QString>
#include <vector>

namespace zandore {

// The picture <name> of assets/images, or its twice-as-large <name>@2x when
// a screen has more than one device pixel to a pixel. Either way the picture
// covers the same number of pixels on the window.
QPixmap artwork(const QString& name);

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
