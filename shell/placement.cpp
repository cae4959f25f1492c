#include "shell/placement.h"

#include "presentation/twips.h"

#include <QWidget>
#include <QWindow>

namespace zandore {

QPoint centredTopLeft(const QRect& area, const QSize& window)
{
    // C++ integer division already truncates toward zero.
    const int left = (area.width() - window.width()) * kTwipsPerPixel / 2;
    const int top = (area.height() - window.height()) * kTwipsPerPixel / 2;
    return area.topLeft() + twipPoint(left, top);
}

void attachToOwner(QWidget& window, QWidget& owner)
{
    QWidget* top = owner.window();
    window.winId(); // the native window must exist to take a transient parent
    if (window.windowHandle() && top->windowHandle())
        window.windowHandle()->setTransientParent(top->windowHandle());
}

void bringForward(QWidget& window)
{
    window.showNormal();
    window.raise();
    window.activateWindow();
}

} // namespace zandore
