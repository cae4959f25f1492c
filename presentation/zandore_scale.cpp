// The table at the window's size: one scale for every control, picture, font
// and ball, the purple around it, the zoom steps and full screen, and the
// window's place as the shell keeps it between runs.

#include "presentation/zandore.h"

#include "presentation/sharppictures.h"
#include "presentation/twips.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace zandore {

namespace {

// The table with the strip below it, in twips.
constexpr int kTableWidthTwips = kClientWidthTwips;
constexpr int kTableHeightTwips = kClientHeightTwips + Zandore::kStripHeightTwips;

// A step or so of the zoom's rounding apart.
constexpr qreal kSameScale = 1e-3;

QList<QRect> screenAreas()
{
    QList<QRect> areas;
    for (const QScreen* s : QGuiApplication::screens())
        areas << s->geometry();
    return areas;
}

} // namespace

qreal Zandore::scaleFor(QSize room) const
{
    const qreal across = qreal(room.width()) * kTwipsPerPixel / kTableWidthTwips;
    const qreal down = qreal(room.height()) * kTwipsPerPixel / kTableHeightTwips;
    const qreal scale = std::max(kSmallestScale, std::min(across, down));
    // Within a pixel of a zoom step across the table (and the half pixel its
    // width rounds by): that step. The window a zoom step sizes shows the
    // step itself, and a window a pixel larger than the table's own size
    // shows the table pixel for pixel.
    for (qreal step : kZoomSteps)
        if (std::abs(scale - step) * kTableWidthTwips / kTwipsPerPixel <= 1.5 + 1e-9)
            return step;
    return scale;
}

QSize Zandore::sizeAt(qreal scale) const
{
    const int width = px(kTableWidthTwips, scale);
    int height = px(kClientHeightTwips, scale) + px(kStripHeightTwips, scale);
    // The bar may wrap onto more lines in a narrow window. One made after the
    // window was shown stays hidden, and takes no room.
    const QWidget* bar = menuWidget();
    const bool barShown = bar && (isVisible() ? bar->isVisible() : !bar->testAttribute(Qt::WA_WState_ExplicitShowHide) || !bar->isHidden());
    if (barShown) {
        const int h = bar->heightForWidth(width);
        height += h >= 0 ? h : bar->sizeHint().height();
    }
    return {width, height};
}

void Zandore::roomChanged()
{
    // A burst of resizes (a frame dragged, a maximising window manager)
    // lays the table out for its first size at once, so the next frame fits
    // the window, and for its last once the burst has been handled; the
    // sizes between are never laid out.
    if (relayoutQueued_)
        return;
    relayout();
    relayoutQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        relayoutQueued_ = false;
        if (stage_->size() != laidOutFor_)
            relayout();
    });
}

void Zandore::relayout()
{
    const QSize room = stage_->size();
    laidOutFor_ = room;
    const qreal scale = scaleFor(room);
    const QSize table(px(kClientWidthTwips, scale), px(kClientHeightTwips, scale));
    const int strip = px(kStripHeightTwips, scale);
    const int left = (room.width() - table.width()) / 2;
    const int top = std::max(0, (room.height() - table.height() - strip) / 2);
    client_->setGeometry(QRect(QPoint(left, top), table));
    if (scale != scale_) {
        scale_ = scale;
        // Painted once when every control has its new place, not once a
        // control.
        stage_->setUpdatesEnabled(false);
        for (ScaledWidget* w : client_->findChildren<ScaledWidget*>())
            w->setScale(scale);
        stage_->setUpdatesEnabled(true);
    }
    layoutStrip(QRect(0, top + table.height(), room.width(), strip), scale);
    // At a scale the embedded pictures miss, each is drawn anew to the table's
    // device pixels off this thread: the table shows it once it is there. At
    // 100 % nothing of that is made.
    if (!watchingSharper_ && !SharpPictures::embeddedCovers(scale * devicePixelRatioF())) {
        watchingSharper_ = true;
        whenPicturesSharpen(stage_, [this] { stage_->update(); });
    }
}

void Zandore::fitToMenuBar()
{
    setMinimumSize(sizeAt(kSmallestScale));
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        resize(sizeAt(scale_));
    // The bar takes its place now rather than at the next pass of events,
    // so the table is laid out under it before anything is shown.
    if (layout())
        layout()->activate();
}

void Zandore::zoomTo(qreal scale)
{
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    const QSize size = sizeAt(scale);
    resize(size);
    // Kept on its screen: a window grown past the screen's edge moves back
    // onto it, as far as it is able.
    if (const QScreen* s = screen(); s && isVisible()) {
        const QRect room = s->availableGeometry();
        const QSize frame = frameGeometry().size() - geometry().size() + size;
        QPoint at = frameGeometry().topLeft();
        at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - frame.width())));
        at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - frame.height())));
        if (at != frameGeometry().topLeft())
            move(at);
    }
}

void Zandore::zoomIn()
{
    const auto next = std::find_if(kZoomSteps.begin(), kZoomSteps.end(), [this](qreal s) { return s > scale_ + kSameScale; });
    if (next == kZoomSteps.end())
        return;
    // Capped by the screen: a step whose window the screen cannot hold, frame
    // and all, is not taken.
    if (const QScreen* s = screen()) {
        const QSize frame = frameGeometry().size() - geometry().size();
        const QSize wanted = sizeAt(*next) + frame;
        const QSize room = s->availableGeometry().size();
        if (wanted.width() > room.width() || wanted.height() > room.height())
            return;
    }
    zoomTo(*next);
}

void Zandore::zoomOut()
{
    const auto below = std::find_if(kZoomSteps.rbegin(), kZoomSteps.rend(), [this](qreal s) { return s < scale_ - kSameScale; });
    if (below != kZoomSteps.rend())
        zoomTo(*below);
}

void Zandore::setFullScreen(bool on)
{
    if (on == isFullScreen())
        return;
    // Leaving gives back the state it was entered from, maximised or not.
    setWindowState(on ? windowState() | Qt::WindowFullScreen : windowState() & ~Qt::WindowFullScreen);
}

WindowPlace Zandore::place() const
{
    return WindowPlace{normalGeometry(), isMaximized(), isFullScreen()};
}

bool Zandore::atFirstPlace() const
{
    return windowState() == Qt::WindowNoState && size() == sizeAt(1.0) && frameGeometry().topLeft() == QPoint(0, 0);
}

void Zandore::showAtOpeningPlace()
{
    const std::optional<WindowPlace> kept = opening_;
    opening_.reset();
    if (!kept || !placeFits(*kept, screenAreas(), sizeAt(kSmallestScale))) {
        resize(sizeAt(1.0));
        move(0, 0);
        show();
        return;
    }
    setGeometry(kept->normal);
    Qt::WindowStates state = Qt::WindowNoState;
    if (kept->maximized)
        state |= Qt::WindowMaximized;
    if (kept->fullScreen)
        state |= Qt::WindowFullScreen;
    setWindowState(state);
    show();
}

void Zandore::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) {
        emit fullScreenChanged(isFullScreen());
        placeChanged();
    }
}

void Zandore::moveEvent(QMoveEvent* e)
{
    QMainWindow::moveEvent(e);
    placeChanged();
}

void Zandore::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    placeChanged();
}

void Zandore::placeChanged()
{
    // A minimised window keeps the place it will come back to.
    if (placeTimer_ && isVisible() && !isMinimized())
        placeTimer_->start();
}

} // namespace zandore
