#include "shell/placement.h"

#include "presentation/twips.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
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

QRect besideOwner(const QRect& area, const QRect& owner, const QSize& wanted, const QSize& least)
{
    const QSize fitted = wanted.boundedTo(area.size());
    struct Room {
        QRect room;
        QPoint (*at)(const QRect& owner, const QRect& room, const QSize& size);
    };
    const Room rooms[] = {
        {QRect(QPoint(owner.right() + 1, area.top()), area.bottomRight()),
         [](const QRect& o, const QRect& r, const QSize& s) {
             return QPoint(r.left(), std::max(r.top(), std::min(o.top(), r.bottom() + 1 - s.height())));
         }},
        {QRect(QPoint(area.left(), owner.bottom() + 1), area.bottomRight()),
         [](const QRect& o, const QRect& r, const QSize& s) {
             return QPoint(std::max(r.left(), std::min(o.left(), r.right() + 1 - s.width())), r.top());
         }},
        {QRect(area.topLeft(), QPoint(owner.left() - 1, area.bottom())),
         [](const QRect& o, const QRect& r, const QSize& s) {
             return QPoint(r.right() + 1 - s.width(), std::max(r.top(), std::min(o.top(), r.bottom() + 1 - s.height())));
         }},
        {QRect(area.topLeft(), QPoint(area.right(), owner.top() - 1)),
         [](const QRect& o, const QRect& r, const QSize& s) {
             return QPoint(std::max(r.left(), std::min(o.left(), r.right() + 1 - s.width())), r.bottom() + 1 - s.height());
         }},
    };
    QRect best;
    qint64 bestArea = -1;
    for (const Room& r : rooms) {
        if (r.room.width() <= 0 || r.room.height() <= 0)
            continue;
        const QSize size = fitted.boundedTo(r.room.size());
        if (size.width() < std::min(least.width(), fitted.width()) || size.height() < std::min(least.height(), fitted.height()))
            continue;
        const qint64 kept = qint64(size.width()) * size.height();
        if (kept > bestArea) {
            bestArea = kept;
            best = QRect(r.at(owner, r.room, size), size);
        }
    }
    if (bestArea >= 0)
        return best;

    // No side has room: as small as it may be, in the corner of the area
    // where it hides the least.
    const QSize small = least.boundedTo(fitted);
    const QPoint corners[] = {
        {area.right() + 1 - small.width(), area.top()},
        {area.left(), area.bottom() + 1 - small.height()},
        {area.right() + 1 - small.width(), area.bottom() + 1 - small.height()},
        area.topLeft(),
    };
    qint64 leastHidden = -1;
    for (const QPoint& c : corners) {
        const QRect r(c, small);
        const QRect hidden = r.intersected(owner);
        const qint64 covered = hidden.isEmpty() ? 0 : qint64(hidden.width()) * hidden.height();
        if (leastHidden < 0 || covered < leastHidden) {
            leastHidden = covered;
            best = r;
        }
    }
    return best;
}

void placeBeside(QWidget& window, const QWidget& owner, const QSize& least)
{
    const QWidget* top = owner.window();
    const QScreen* screen = top->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        window.resize(window.size().boundedTo(area.size()));
        return;
    }
    // The window has no frame until it is shown; the table's frame is the
    // best guess of the one it will get.
    const QRect frame = top->frameGeometry();
    const QRect inside = top->geometry();
    const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                           frame.bottom() - inside.bottom());
    const QSize extra(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QRect placed = besideOwner(area, frame, window.size() + extra, least + extra);
    window.resize(placed.size() - extra);
    window.move(placed.topLeft());
}

void closeOnEscape(QWidget& window)
{
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    esc->setContext(Qt::WindowShortcut);
    QObject::connect(esc, &QShortcut::activated, &window, &QWidget::close);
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

void centreform(QWidget& form, const QWidget& mainwindow)
{
    if (mainwindow.isMinimized() || mainwindow.isMaximized())
        return;
    const QScreen* screen = mainwindow.screen();
    if (!screen)
        return;
    form.move(centredTopLeft(screen->geometry(), form.frameGeometry().size()));
}

} // namespace zandore
