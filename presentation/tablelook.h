#pragma once
// What the table shows at one moment, kept so it can be put back: a replay
// borrows the table's pictures, panels and balls and must leave them as the
// player left them, resting balls and all.

#include "presentation/widgets.h"

#include <array>
#include <vector>

namespace zandore {

class BallArea;

class TableLook {
public:
    TableLook() = default;
    // Every picture box and panel inside `client`, and the stop lines of `area`.
    TableLook(QWidget& client, BallArea& area);
    void restore() const;

private:
    struct PanelLook {
        Panel3D* panel;
        QString caption;
        QColor text;
        QColor back;
        bool hidden;
    };
    std::vector<std::pair<PictureBox*, PictureBox::Look>> boxes_;
    std::vector<PanelLook> panels_;
    BallArea* area_ = nullptr;
    std::array<bool, 6> stops_{};
};

} // namespace zandore
