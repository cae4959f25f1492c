// The table from the keyboard and through a screen reader. Every key ends in
// the very click handler the mouse reaches, through the control's own
// clicked(), so refusals, sounds and messages are the same; a key for a
// control the player could not click now (hidden, or during an auto-play
// run, when a click stops the run instead) does nothing.

#include "presentation/accessible.h"
#include "presentation/zandore.h"

#include "engine/payout.h"

#include <QKeyEvent>
#include <QShortcut>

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
    QString s = QStringLiteral("Flute %1: %2 hits").arg(flute).arg(f.hits);
    if (f.wild)
        s += QStringLiteral(", wild ball");
    if (f.extraballs)
        s += QStringLiteral(", extra balls");
    return s + QStringLiteral(", won %1").arg(f.won);
}

void Zandore::buildKeys()
{
    struct Key {
        PictureBox* box;
        const char* name;
        QKeySequence keys[2];
        const char* tip;
    };
    const Key keys[] = {
        {coinsin_, "COINS", {QKeySequence(Qt::Key_C), {}}, "C"},
        {btnBET_[1], "BET 1", {}, "B for the next bet"},
        {btnBET_[2], "BET 2", {}, "B for the next bet"},
        {btnBET_[3], "BET 5", {}, "B for the next bet"},
        {btnBET_[4], "BET 10", {}, "B for the next bet"},
        {PLAY_[1], "PLAY 1", {QKeySequence(Qt::Key_1), {}}, "1"},
        {PLAY_[3], "PLAY 3", {QKeySequence(Qt::Key_3), {}}, "3"},
        {PLAY_[5], "PLAY 5", {QKeySequence(Qt::Key_5), {}}, "5"},
        {PLAY_[10], "PLAY 10", {QKeySequence(Qt::Key_0), {}}, "0"},
        {AUTOSELECT_, "AUTO SELECT", {QKeySequence(Qt::Key_A), {}}, "A"},
        {RUBBER_, "ERASE", {QKeySequence(Qt::Key_E), QKeySequence(Qt::Key_Delete)}, "E or Delete"},
        {extraballs_, "EXTRA BALLS", {QKeySequence(Qt::Key_X), {}}, "X"},
    };
    auto shortcut = [this](const QKeySequence& k, std::function<PictureBox*()> target) {
        auto* s = new QShortcut(k, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, [this, target] {
            if (!table_.autoPlaying())
                target()->click();
        });
    };
    // Qt chains only widgets that take the focus: the board's cells too,
    // until the chain is made.
    for (int n = 1; n <= kBoardNumbers; ++n)
        a_[std::size_t(n)]->setFocusPolicy(Qt::TabFocus);
    QWidget* previous = nullptr;
    auto chain = [&previous](QWidget* w) {
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    };
    for (const Key& k : keys) {
        const QString name = QLatin1String(k.name);
        access::describe(k.box, access::Kind::Button, name);
        k.box->setToolTip(QStringLiteral("%1 (key: %2)").arg(name, QLatin1String(k.tip)));
        // PLAY and BET kept the focus a click gives them; the others take it
        // from the keyboard alone.
        k.box->setFocusPolicy(k.box->focusPolicy() == Qt::ClickFocus ? Qt::StrongFocus : Qt::TabFocus);
        for (const QKeySequence& seq : k.keys)
            if (!seq.isEmpty())
                shortcut(seq, [box = k.box] { return box; });
        chain(k.box);
        if (k.box == coinsin_)
            for (int n = 1; n <= kBoardNumbers; ++n)
                chain(a_[std::size_t(n)]);
    }
    shortcut(QKeySequence(Qt::Key_B), [this] {
        int i = 1;
        while (i < 4 && kBetSizes[std::size_t(i)] != table_.table().betsize)
            ++i;
        return btnBET_[std::size_t(i % 4 + 1)];
    });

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
        PictureBox* c = a_[std::size_t(n)];
        access::describe(c, access::Kind::Cell, QString::number(n));
        c->setFocusPolicy(n == boardFocus_ ? Qt::TabFocus : Qt::NoFocus);
        c->installEventFilter(arrows);
    }

    access::describe(credit_, access::Kind::Figure, QStringLiteral("Credit"));
    access::describe(betpan_, access::Kind::Figure, QStringLiteral("Bet"));
    access::describe(winnings_, access::Kind::Figure, QStringLiteral("Win"));
    access::describe(autostatus_, access::Kind::Figure, QStringLiteral("Auto play"));
    for (int h = 2; h <= 10; ++h)
        if (Panel3D* p = SSPanel_[std::size_t(panelForHits(h))])
            access::describe(p, access::Kind::Figure, QStringLiteral("%1 hits pays").arg(h));
    access::describe(ballplay_, access::Kind::Results, QStringLiteral("Flutes"));
    connect(&table_, &TableCoordinator::gameEnded, this, &Zandore::announceGame);
}

void Zandore::focusCell(int n)
{
    a_[std::size_t(boardFocus_)]->setFocusPolicy(Qt::NoFocus);
    boardFocus_ = n;
    a_[std::size_t(n)]->setFocusPolicy(Qt::TabFocus);
    // Moved by a key: the ring shows.
    a_[std::size_t(n)]->setFocus(Qt::TabFocusReason);
}

void Zandore::syncMarks()
{
    std::array<bool, kBoardNumbers + 1> marked{};
    const TableState& t = table_.table();
    for (int k = 1; k <= t.spotcount; ++k)
        marked[std::size_t(t.spots[std::size_t(k)])] = true;
    for (int n = 1; n <= kBoardNumbers; ++n)
        access::setChecked(a_[std::size_t(n)], marked[std::size_t(n)]);
}

void Zandore::announceGame(const GameRecord& record)
{
    QStringList items;
    for (std::size_t i = 0; i < record.flutes.size(); ++i)
        items << fluteResultText(int(i) + 1, record.flutes[i]);
    access::setItems(ballplay_, items);
    announce(QStringLiteral("Game over, won %1, credit %2. %3.").arg(record.won).arg(record.credit).arg(items.join(QStringLiteral(". "))));
}

void Zandore::announce(const QString& text) { access::announce(this, text); }

} // namespace zandore
