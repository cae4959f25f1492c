#include "shell/placement.h"

#include "presentation/twips.h"
#include "presentation/zandore.h"

#include <algorithm>

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <QWindow>

namespace zandore {

// A window larger than the area gives a negative offset: one 1000 wide in an area 800 wide starts
// 100 pixels left of it.
QPoint centredTopLeft(const QRect& area, const QSize& window)
{
    // C++ integer division already truncates toward zero.
    const int left = (area.width() - window.width()) * kTwipsPerPixel / 2;
    const int top = (area.height() - window.height()) * kTwipsPerPixel / 2;
    return area.topLeft() + twipPoint(left, top);
}

QPoint keptInside(const QRect& area, const QRect& frame)
{
    const int left = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    return {left, top};
}

namespace {

qint64 areaOf(const QRect& r) { return r.isEmpty() ? 0 : qint64(r.width()) * r.height(); }

// The room of `area` over the owner that covers none of `keep` and keeps
// most of `wanted`, of those that hold `least` when any does; placed at the
// corner of that room where it hides the least of `owner`. Every room worth
// having is bounded by the area's edges and the kept places' edges, so those
// few lines are all that is tried.
QRect freeRoom(const QRect& area, const QRect& owner, const QSize& wanted, const QSize& least, std::span<const QRect> keep)
{
    std::vector<int> xs{area.left(), area.right() + 1};
    std::vector<int> ys{area.top(), area.bottom() + 1};
    for (const QRect& k : keep) {
        const QRect in = k.intersected(area);
        if (in.isEmpty())
            continue;
        xs.insert(xs.end(), {in.left(), in.right() + 1});
        ys.insert(ys.end(), {in.top(), in.bottom() + 1});
    }
    for (auto* edges : {&xs, &ys}) {
        std::sort(edges->begin(), edges->end());
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    struct Best {
        bool holdsLeast = false;
        qint64 kept = -1;
        qint64 hidden = 0;
        QRect place;
    } best;
    for (std::size_t x1 = 0; x1 < xs.size(); ++x1)
        for (std::size_t x2 = x1 + 1; x2 < xs.size(); ++x2)
            for (std::size_t y1 = 0; y1 < ys.size(); ++y1)
                for (std::size_t y2 = y1 + 1; y2 < ys.size(); ++y2) {
                    const QRect room(QPoint(xs[x1], ys[y1]), QPoint(xs[x2] - 1, ys[y2] - 1));
                    if (std::any_of(keep.begin(), keep.end(), [&room](const QRect& k) { return room.intersects(k); }))
                        continue;
                    const QSize size = wanted.boundedTo(room.size());
                    const bool holds = size.width() >= least.width() && size.height() >= least.height();
                    const qint64 kept = qint64(size.width()) * size.height();
                    const QPoint corners[] = {
                        {room.right() + 1 - size.width(), room.top()},
                        {room.right() + 1 - size.width(), room.bottom() + 1 - size.height()},
                        {room.left(), room.bottom() + 1 - size.height()},
                        room.topLeft(),
                    };
                    for (const QPoint& c : corners) {
                        const QRect place(c, size);
                        const qint64 hidden = areaOf(place.intersected(owner));
                        const bool better = holds != best.holdsLeast ? holds
                            : kept != best.kept                       ? kept > best.kept
                                                                      : hidden < best.hidden;
                        if (best.kept < 0 || better)
                            best = {holds, kept, hidden, place};
                    }
                }
    return best.kept > 0 ? best.place : QRect();
}

} // namespace

QRect besideOwner(const QRect& area, const QRect& owner, const QSize& wanted, const QSize& least,
                  std::span<const QRect> keep)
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
    if (!keep.empty())
        if (const QRect room = freeRoom(area, owner, fitted, least.boundedTo(fitted), keep); !room.isEmpty())
            return room;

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
    std::vector<QRect> keep;
    if (const auto* table = qobject_cast<const Zandore*>(top))
        keep = tableKeeps(*table);
    const QRect placed = besideOwner(area, frame, window.size() + extra, least + extra, keep);
    // Placed by its inside, which every platform honours alike whether the
    // window was made natively yet or not, and whatever it resizes to once
    // shown.
    window.setGeometry(QRect(placed.topLeft() + QPoint(margins.left(), margins.top()), placed.size() - extra));
}

std::vector<QRect> tableKeeps(const Zandore& table)
{
    // Enough room that a window's edge does not touch a button's rim.
    constexpr int kRoom = 4;
    // The menu bar too: its entries stay within reach.
    std::vector<const QWidget*> controls{table.control("coinsin"), table.control("credit"), table.menuBar()};
    for (int i = 1; i <= 4; ++i)
        controls.push_back(table.betButton(i));
    for (int flutes : {1, 3, 5, 10})
        controls.push_back(table.playButton(flutes));
    // Cut to the table's frame: the room beside it stays free.
    const QRect frame = table.frameGeometry();
    std::vector<QRect> keep;
    for (const QWidget* c : controls)
        if (c)
            keep.push_back(QRect(c->mapToGlobal(QPoint(0, 0)), c->size()).adjusted(-kRoom, -kRoom, kRoom, kRoom).intersected(frame));
    return keep;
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
    // An owner that has no native window yet gets no tie, and nothing reports it.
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
    const QRect centred(centredTopLeft(screen->geometry(), form.frameGeometry().size()), form.frameGeometry().size());
    form.move(keptInside(screen->availableGeometry(), centred));
}

} // namespace zandore
