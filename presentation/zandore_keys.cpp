// The table from the keyboard and through a screen reader. Every key ends in
// the very click handler the mouse reaches, through the control's own
// clicked(), so refusals, sounds and messages are the same; a key for a
// control the player could not click now (hidden, or during an auto-play
// run, when a click stops the run instead) does nothing.

#include "presentation/accessible.h"
#include "presentation/language.h"
#include "presentation/zandore.h"

#include "engine/table.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QTimer>
#include <algorithm>

namespace zandore {

namespace {

// The arrow keys on the board's cells.
class BoardArrows : public QObject {
public:
    BoardArrows(std::function<bool(int key)> move, QObject* parent) : QObject(parent), move_(std::move(move)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        return !(k->modifiers() & ~Qt::KeypadModifier) && move_(k->key());
    }

private:
    std::function<bool(int)> move_;
};

} // namespace

QString fluteResultText(int flute, const FluteRecord& f)
{
    // The English says "1 hits" as it always has; other languages choose
    // their own form by the count.
    //: A flute is one column of the ball area, with its own draw of 20 balls; %1 is its number, %n the balls
    //: it caught that match the player's numbers. Read by a screen reader after a game.
    QStringList parts{QCoreApplication::translate("zandore::Zandore", "Flute %1: %n hits", nullptr, f.hits).arg(flute)};
    if (f.wild)
        //: The flute caught the wild ball, the rare ball that doubles most prizes.
        parts << QCoreApplication::translate("zandore::Zandore", "wild ball");
    if (f.extraballs)
        //: The flute earned extra balls, three more balls the player drops with a button.
        parts << QCoreApplication::translate("zandore::Zandore", "extra balls");
    //: %1 is the number of coins the flute won.
    parts << QCoreApplication::translate("zandore::Zandore", "won %1").arg(figureLocale().toString(f.won));
    return parts.join(QStringLiteral(", "));
}

void Zandore::buildKeys()
{
    auto shortcut = [this](const QKeySequence& k, std::function<PictureBox*()> target) {
        auto* s = new QShortcut(k, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, [this, target] {
            if (!table_.autoPlaying())
                target()->click();
        });
    };

    // The controls Tab reaches, in its order; the board's numbers share one
    // place, and stay in their own order.
    std::vector<const ControlSpec*> stops;
    for (const ControlSpec& c : tableLayout())
        if (c.tab > 0)
            stops.push_back(&c);
    std::stable_sort(stops.begin(), stops.end(), [](const ControlSpec* x, const ControlSpec* y) { return x->tab < y->tab; });

    // Qt chains only widgets that take the focus: the board's cells too,
    // until the chain is made.
    for (int n = 1; n <= kBoardNumbers; ++n)
        cell(n)->setFocusPolicy(Qt::TabFocus);
    QWidget* previous = nullptr;
    for (const ControlSpec* c : stops) {
        auto* box = control<PictureBox>(c->name, c->index);
        if (c->kind == ControlKind::Button) {
            const QString name = c->spokenName();
            access::describe(box, access::Kind::Button, name);
            //: A button's tooltip: %1 is the button's name, %2 the key or keys that press it.
            box->setToolTip(tr("%1 (key: %2)").arg(name, c->keyTipText()));
            // PLAY and BET kept the focus a click gives them; the others take
            // it from the keyboard alone. Set before the chain is made, which
            // takes only widgets that take the focus.
            box->setFocusPolicy(box->focusPolicy() == Qt::ClickFocus ? Qt::StrongFocus : Qt::TabFocus);
            for (int key : c->keys)
                if (key != 0)
                    shortcut(QKeySequence(key), [box] { return box; });
        }
        if (previous)
            setTabOrder(previous, box);
        previous = box;
    }
    shortcut(QKeySequence(Qt::Key_B), [this] { return betButton(nextBetButton(table_.table().betsize)); });

    // The board is one stop of Tab: the number last reached takes the
    // focus, the arrows move it.
    auto* arrows = new BoardArrows(
        [this](int key) {
            int to = boardFocus_;
            switch (key) {
            case Qt::Key_Left: to -= 1; break;
            case Qt::Key_Right: to += 1; break;
            case Qt::Key_Up: to -= 10; break;
            case Qt::Key_Down: to += 10; break;
            default: return false;
            }
            if (to >= 1 && to <= kBoardNumbers)
                focusCell(to);
            return true;
        },
        this);
    for (int n = 1; n <= kBoardNumbers; ++n) {
        PictureBox* c = cell(n);
        access::describe(c, access::Kind::Cell, QString::number(n));
        c->setFocusPolicy(n == boardFocus_ ? Qt::TabFocus : Qt::NoFocus);
        c->installEventFilter(arrows);
    }

    // What the panels and the ball area are read as.
    for (const ControlSpec& c : tableLayout()) {
        QWidget* w = control(c.name, c.index);
        switch (c.kind) {
        case ControlKind::Status:
        case ControlKind::Figure:
            access::describe(w, access::Kind::Figure, c.spokenName());
            break;
        case ControlKind::PrizePanel:
            //: What a screen reader calls a prize panel, followed by the prize it shows; %1 is a number of hits,
            //: 2 or more: matches between the player's numbers and the balls that fell into one flute.
            access::describe(w, access::Kind::Figure, tr("%1 hits pays").arg(c.hits));
            break;
        case ControlKind::BallArea:
            access::describe(w, access::Kind::Results, c.spokenName());
            break;
        default:
            break;
        }
    }
}

bool Zandore::keyHeldFromElsewhere(QObject* watched, QEvent* e)
{
    // The shortcut override decides whether a key's shortcut (C, the
    // figures) is tried, the press then goes to the window and its focused
    // control: a held key's repeats are stopped at each.
    const auto type = e->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    QWindow* to = qobject_cast<QWindow*>(watched);
    if (!to && watched->isWidgetType())
        to = static_cast<QWidget*>(watched)->window()->windowHandle();
    auto* k = static_cast<QKeyEvent*>(e);
    if (!k->isAutoRepeat()) {
        pressedKey_ = k->key();
        pressedIn_ = to;
        return false;
    }
    if (!to || to != windowHandle() || (k->key() == pressedKey_ && pressedIn_ == to))
        return false;
    // Taken here, so no shortcut is tried and no control sees it.
    e->accept();
    return true;
}

void Zandore::focusCell(int n)
{
    cell(boardFocus_)->setFocusPolicy(Qt::NoFocus);
    boardFocus_ = n;
    cell(n)->setFocusPolicy(Qt::TabFocus);
    // Moved by a key: the ring shows.
    cell(n)->setFocus(Qt::TabFocusReason);
}

void Zandore::syncMarks()
{
    std::array<bool, kBoardNumbers + 1> marked{};
    const TableState& t = table_.table();
    for (int k = 1; k <= t.spotcount; ++k)
        marked[std::size_t(t.spots[std::size_t(k)])] = true;
    for (int n = 1; n <= kBoardNumbers; ++n)
        access::setChecked(cell(n), marked[std::size_t(n)]);
}

void Zandore::announceGame(const GameRecord& record)
{
    QStringList items;
    for (std::size_t i = 0; i < record.flutes.size(); ++i)
        items << fluteResultText(int(i) + 1, record.flutes[i]);
    access::setItems(ballplay(), items);
    //: Told to a screen reader after a game: %1 the coins it won, %2 the credit now, %3 each played flute's result.
    tell(tr("Game over, won %1, credit %2. %3.")
             .arg(figureLocale().toString(record.won), figureLocale().toString(record.credit), items.join(QStringLiteral(". "))));
}

void Zandore::tell(const QString& text)
{
    // A second announcement at once would replace the first before a screen
    // reader has read it.
    const bool first = toldThisTurn_.isEmpty();
    toldThisTurn_ = first ? text : toldThisTurn_ + QLatin1Char(' ') + text;
    access::announce(this, toldThisTurn_);
    if (first)
        QTimer::singleShot(0, this, [this] { toldThisTurn_.clear(); });
}

} // namespace zandore
