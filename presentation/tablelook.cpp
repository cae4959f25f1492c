/*
 * Copies the look of pictures, panels and stop lines and writes it back on restore() through raw
 * pointers, so the widgets must still exist then. A default-constructed look restores nothing.
 */
#include "presentation/tablelook.h"

#include "presentation/ballview.h"

namespace zandore {

TableLook::TableLook(QWidget& client, BallArea& area) : area_(&area)
{
    for (PictureBox* b : client.findChildren<PictureBox*>())
        boxes_.emplace_back(b, b->look());
    // isHidden() reads the panel's own flag, which holds even while its window is not shown.
    for (Panel3D* p : client.findChildren<Panel3D*>())
        panels_.push_back(PanelLook{p, p->caption(), p->textColor(), p->backColor(), p->isHidden()});
    for (int n = 2; n <= 5; ++n)
        stops_[std::size_t(n)] = area.stopVisible(n);
}

void TableLook::restore() const
{
    for (const auto& [box, look] : boxes_)
        box->setLook(look);
    for (const PanelLook& p : panels_) {
        p.panel->setHidden(p.hidden);
        p.panel->setCaption(p.caption);
        p.panel->setColors(p.text, p.back);
    }
    if (area_)
        for (int n = 2; n <= 5; ++n)
            area_->setStopVisible(n, stops_[std::size_t(n)]);
}

} // namespace zandore
