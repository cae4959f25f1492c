#pragma once
// The two picture lists the game takes balls and backdrops from, 1-based.

#include <QPixmap>
#include <QString>
#include <functional>
#include <vector>

namespace zandore {

QPixmap artwork(const QString& name); // ":/images/<name>.png"

// Pictures are decoded the first time they are asked for: the start-up only
// needs a few of them, and the large backdrops not before the first game.
class ImageList {
public:
    using Filter = std::function<QPixmap(QPixmap)>;
    ImageList() = default;
    explicit ImageList(std::vector<QString> names, Filter filter = {});
    // Picture i (1-based); a null pixmap for an index outside the list.
    QPixmap image(int i) const;
    int count() const { return int(names_.size()); }

private:
    std::vector<QString> names_;
    Filter filter_;
    mutable std::vector<QPixmap> cache_;
    mutable std::vector<bool> loaded_;
};

ImageList loadImageList1(ImageList::Filter filter = {}); // the seven balls
ImageList loadImageList2(); // the four ball-area backdrops

} // namespace zandore
