#include "shell/fixedsize.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace zandore {

namespace {

constexpr Qt::WindowStates kNotForFixed = Qt::WindowMaximized | Qt::WindowFullScreen;

class FixedSizeGuard : public QObject {
public:
    explicit FixedSizeGuard(QWidget& window) : QObject(&window), window_(&window) { window.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == window_ && e->type() == QEvent::WindowStateChange && (window_->windowState() & kNotForFixed)) {
            // Not from inside the state change itself: the platform is still
            // applying it, and would apply it again over ours.
            QTimer::singleShot(0, this, [w = window_] {
                if (w && (w->windowState() & kNotForFixed))
                    w->setWindowState(w->windowState() & ~kNotForFixed);
            });
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
};

} // namespace

void keepFixedSize(QWidget& window) { new FixedSizeGuard(window); }

} // namespace zandore
