// Auto-play as the player sees it: the run's standing, its ending in the
// title and the strip below the table (and to a screen reader), and Esc or a
// click on the table to take it back (Esc, with nothing to take back, leaves
// full screen). The coordinator runs the games.

#include "presentation/zandore.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace zandore {

void Zandore::autoFinished(AutoStop why)
{
    // A game still under way shows GOOD LUCK again and gives the buttons back
    // when it is paid.
    showTableButtons();
    const QString ending = autoStopText(why, table_.autoOrder(), table_.autoPlayed());
    const QString note = autoStopNote(why, table_.autoOrder(), table_.autoPlayed());
    showEnding(ending, note);
    // The strip's words, which a screen reader speaks as a sentence rather
    // than the title's capitals.
    tell(note + QLatin1Char('.'));
}

void Zandore::showEnding(const QString& title, const QString& note)
{
    if (autoEnding_ == title && autoNote_ == note)
        return;
    autoEnding_ = title;
    autoNote_ = note;
    showTitle();
    showNote();
}

bool Zandore::eventFilter(QObject* watched, QEvent* e)
{
    if (keyHeldFromElsewhere(watched, e))
        return true;
    const auto type = e->type();
    if (type == QEvent::MouseButtonRelease && swallowRelease_) {
        swallowRelease_ = false;
        return true;
    }
    if (!watched->isWidgetType())
        return false;
    const bool escape = type == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape
        && static_cast<QWidget*>(watched)->window() == this;
    if (!(table_.autoPlaying() || table_.replaying())) {
        // Esc leaves full screen when there is no run or replay to end: one
        // Esc ends the run, the next leaves full screen. A menu bar holding
        // the keyboard (F10) takes its own Esc to give it back.
        const QWidget* bar = menuWidget();
        const bool inBar = bar && (watched == bar || bar->isAncestorOf(static_cast<QWidget*>(watched)));
        if (escape && isFullScreen() && !inBar) {
            setFullScreen(false);
            return true;
        }
        return false;
    }
    auto end = [this] {
        if (table_.replaying())
            table_.endReplay();
        else
            table_.stopAutoPlay();
    };
    auto* w = static_cast<QWidget*>(watched);
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        // The table only: the menu bar stays usable, so Sound and History
        // can be used without ending the run or the replay.
        if (w != client_ && !client_->isAncestorOf(w))
            return false;
        end();
        swallowRelease_ = true;
        return true;
    }
    if (escape) {
        end();
        return true;
    }
    return false;
}

} // namespace zandore
