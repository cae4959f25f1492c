#include "shell/firstruncard.h"

#include "players/settingtable.h"
#include "presentation/style.h"
#include "presentation/twips.h"
#include "shell/menubar.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace zandore {

namespace {

constexpr int kMarginTwips = 225;
constexpr int kGapTwips = 75;

const QColor kCardText(255, 255, 255);

QLabel* addText(QVBoxLayout& column, QWidget* card, const char* name, const QString& text, const QFont& font,
                const QColor& colour)
{
    auto* l = new QLabel(text, card);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFont(font);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    column.addWidget(l);
    return l;
}

bool inMenuBar(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (qobject_cast<const QMenuBar*>(w))
            return true;
    return false;
}

bool closesTheCard(int key)
{
    return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

} // namespace

QString FirstRunCard::title()
{
    const SettingRow& row = settingRow(SettingId::FirstRunSeen);
    return QCoreApplication::translate(row.context, row.label);
}

FirstRunCard::FirstRunCard(QWidget& window, QWidget& table, QAction& keepCredit)
    : QFrame(&window), window_(window), table_(table)
{
    setObjectName(QStringLiteral("firstruncard"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(2);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, style::kDarkBlue);
    pal.setColor(QPalette::WindowText, style::kYellow);
    pal.setColor(QPalette::ButtonText, kCardText);
    setPalette(pal);
    setFocusPolicy(Qt::StrongFocus);

    auto* column = new QVBoxLayout(this);
    const int margin = px(kMarginTwips);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(px(kGapTwips));
    const QFont body = style::comic(10.5);
    addText(*column, this, "firstRunTitle", title(), style::comic(15, true), style::kYellow)->setAlignment(Qt::AlignHCenter);
    // One text a step, as Help has them; the capitals are the table's buttons
    // by the words painted on them.
    //: The first of four steps on the card a new player sees. COINS and CREDIT are the table's button and panel,
    //: named by the words painted on them.
    addText(*column, this, "firstRunStep1", tr("1. Click COINS: each click puts five coins into your CREDIT."), body, kCardText);
    //: A step of the card. AUTO SELECT is the table's button that marks random numbers.
    addText(*column, this, "firstRunStep2", tr("2. Mark 3 to 10 numbers on the board, or click AUTO SELECT."), body, kCardText);
    //: A step of the card. BET 1 to BET 10 are the table's buttons; a flute is one column of the ball area, with its own
    //: draw of 20 balls.
    addText(*column, this, "firstRunStep3", tr("3. Choose BET 1, 2, 5 or 10: the coins you bet on each flute."), body,
            kCardText);
    //: A step of the card. PLAY 1 to PLAY 10 are the table's buttons.
    addText(*column, this, "firstRunStep4",
            tr("4. Press PLAY 1, 3, 5 or 10 to play that many flutes, each with its own draw of 20 balls."), body, kCardText);
    //: On the card: the line drawn across the flutes, and the rare wild ball with a W on it.
    addText(*column, this, "firstRunBalls",
            tr("A flute wins when its hits rise above the line drawn across the flutes. A ball marked W is wild: it "
               "counts as a hit and doubles most prizes."),
            body, style::kYellow);
    //: On the card. Options is the menu entry, O.K. the button that closes it saving; Keep Credit Between Runs is the
    //: switch below this text and in the Game menu.
    addText(*column, this, "firstRunCredit",
            tr("Your credit is kept when you close Options with O.K., or after every game with Keep Credit Between Runs. "
               "Without either, the next start brings back the credit last kept."),
            body, kCardText);

    // The menu's own words, without the menu's shortcut letter: on the card
    // it could clash with one of the menu bar's.
    const SettingRow& row = settingRow(SettingId::KeepCredit);
    keep_ = new QCheckBox(withoutShortcutMarks(QCoreApplication::translate(row.context, row.label)), this);
    keep_->setObjectName(QStringLiteral("firstRunKeepCredit"));
    keep_->setFont(style::comic(10.5, true));
    keep_->setChecked(keepCredit.isChecked());
    column->addWidget(keep_);
    connect(&keepCredit, &QAction::toggled, keep_, &QCheckBox::setChecked);
    connect(keep_, &QCheckBox::clicked, this, [&keepCredit](bool on) {
        if (keepCredit.isChecked() != on)
            keepCredit.trigger();
    });

    //: At the foot of the card: how to put it away, and that the Help menu shows it again.
    addText(*column, this, "firstRunClose", tr("Click, or press Enter, Space or Esc, to begin. Help shows this card again."),
            style::comic(9.75, true), style::kYellow);

    setAccessibleName(title());
    QStringList spoken;
    for (QLabel* l : findChildren<QLabel*>())
        if (l->objectName() != QLatin1String("firstRunTitle"))
            spoken << l->text();
    setAccessibleDescription(spoken.join(QLatin1Char(' ')));
    hide();
}

FirstRunCard::~FirstRunCard() { qApp->removeEventFilter(this); }

void FirstRunCard::place()
{
    const QSize room = table_.size();
    const int width = std::min(px(kWidthTwips), room.width());
    const int height = std::min(layout()->totalHeightForWidth(width), room.height());
    const QPoint centre = table_.mapTo(&window_, table_.rect().center());
    setGeometry(centre.x() - width / 2, centre.y() - height / 2, width, height);
}

void FirstRunCard::open()
{
    if (open_)
        return;
    open_ = true;
    focusBefore_ = window_.focusWidget();
    // Sees every event of the window first: the table's keys and clicks.
    qApp->installEventFilter(this);
    place();
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void FirstRunCard::dismiss()
{
    if (!open_)
        return;
    open_ = false;
    qApp->removeEventFilter(this);
    hide();
    if (focusBefore_ && focusBefore_->isVisible())
        focusBefore_->setFocus(Qt::OtherFocusReason);
    emit closed();
    deleteLater();
}

bool FirstRunCard::onTheWindow(QObject* o) const
{
    return o->isWidgetType() && static_cast<QWidget*>(o)->window() == &window_;
}

bool FirstRunCard::eventFilter(QObject* watched, QEvent* e)
{
    if (!open_)
        return false;
    if (watched == &table_ && (e->type() == QEvent::Resize || e->type() == QEvent::Move)) {
        place();
        return false;
    }
    if (!onTheWindow(watched))
        return false;
    auto* w = static_cast<QWidget*>(watched);
    const bool onCard = w == this || isAncestorOf(w);
    // The menu bar stays the player's, by the mouse and by the keyboard.
    if (inMenuBar(w))
        return false;
    switch (e->type()) {
    case QEvent::ShortcutOverride: {
        // Claimed for the card, so that no key of the table fires; Alt and
        // Ctrl keys and the function keys (F1 for Help) are the menu bar's.
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)
            || (k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F35))
            return false;
        e->accept();
        return true;
    }
    case QEvent::KeyPress:
        // A key that reached the table after all is the card's.
        if (onCard)
            return false;
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A click on the table puts the card away and does nothing else.
        if (onCard)
            return false;
        dismiss();
        return true;
    default:
        return false;
    }
}

void FirstRunCard::keyPressEvent(QKeyEvent* e)
{
    if (closesTheCard(e->key()) && !(e->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)))
        dismiss();
    // Every other key stops here.
    e->accept();
}

void FirstRunCard::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    dismiss();
}

bool FirstRunCard::focusNextPrevChild(bool)
{
    // Tab goes between the card and its switch, never to the table.
    if (keep_->hasFocus())
        setFocus(Qt::TabFocusReason);
    else
        keep_->setFocus(Qt::TabFocusReason);
    return true;
}

} // namespace zandore
