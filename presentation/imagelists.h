#pragma once
// The two picture lists the game takes balls and backdrops from, 1-based.

#include <QPixmap>
#include <QString>
#include <vector>

namespace zandore {

QPixmap artwork(const QString& name); // ":/images/<name>.png"

class ImageList {
public:
    ImageList() = default;
    explicit ImageList(std::vector<QPixmap> pictures) : pictures_(std::move(pictures)) {}
    // Picture i (1-based); a null pixmap for an index outside the list.
    QPixmap image(int i) const;
    int count() const { return int(pictures_.size()); }

private:
    std::vector<QPixmap> pictures_;
};

ImageList loadImageList1(); // the seven balls
ImageList loadImageList2(); // the four ball-area backdrops

} // namespace zandore
