/*
 * Keeps the numbered how-to-play steps as translatable strings and shows them in a modal dialog.
 * The steps are looked up in the current language and cut into lines, joined again with carriage
 * returns, and passed through QtMessageBoxes::displayText into a wrapping label inside a scroll
 * area. Sizing comes last, because it measures the finished widgets to choose a size and a place
 * on the main window's screen. The dialog deletes itself when closed, so pointers to it or to its
 * widgets must not outlive that.
 */
#include "shell/help.h"

#include "shell/placement.h"

#include "presentation/identity.h"
#include "presentation/messages.h"
#include "presentation/style.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace zandore {

namespace {

// One text a step, so a translator words a step as a whole; its lines are
// apart by a line feed, and a line after the first starts with a blank.
//: A spot is a number the player marks; a flute is one round of the game, with its own 20-ball draw.
//: The words in capitals are the table's buttons and panels.
constexpr const char* kSteps[] = {
    QT_TRANSLATE_NOOP("Help", "1:-Insert some credit via the coins button or the Fast credit button in \n"
        " the 'Options' menu."),
    QT_TRANSLATE_NOOP("Help", "2:-Click on the numbered balls until\n"
        " you have the desired amount of SPOTS marked,(from 3 to 10)"),
    QT_TRANSLATE_NOOP("Help", "3:-Click on desired BET(BET 1 through to BET 10), \n"
        " This is the amount you will be betting on each FLUTE "),
    QT_TRANSLATE_NOOP("Help", "4:-Clicking on AUTO SELECT generates your numbers for you."),
    QT_TRANSLATE_NOOP("Help", "5:-Click on PLAY 1,Play 3,Play 5,or PLAY 10:-\n"
        " PLAY 1 plays only the 1st.FLUTE.\n"
        " PLAY 3 plays the First 3 FLUTES and so on."),
    QT_TRANSLATE_NOOP("Help", "6:-If amount of HITS exceed the line by > 1  then you will be awarded 3 extra balls."),
    QT_TRANSLATE_NOOP("Help", "7:-Any WILD ball included in a win results in the prize being doubled."),
    QT_TRANSLATE_NOOP("Help", "8:-To change the amount of SPOTS marked click on ERASE then repeat process (2)."),
    QT_TRANSLATE_NOOP("Help", "9:-To change the numbers selected whilst retaining the same amount of SPOTS marked click on AUTOSELECT."),
    QT_TRANSLATE_NOOP("Help", "10:-To change speed of execution goto'Options'."),
    QT_TRANSLATE_NOOP("Help", "11:-To change the player goto 'Options'."),
    QT_TRANSLATE_NOOP("Help", "12:-To Gain entry to the SELECTION Screen click on ERASE."),
    QT_TRANSLATE_NOOP("Help", "13:-The 'Game' menu: Sound switches every sound off or on, and is remembered.\n"
        " Auto Play plays 5 to 100 games on your SPOTS, BET and last PLAY; Esc or a click stops it.\n"
        " History lists your last 200 games, newest first, and follows them while open.\n"
        " Select a game there and press Replay to watch its balls drop again; Esc or a click ends it.\n"
        " Statistics counts the numbers those games drew and tests whether the draw looks fair."),
    QT_TRANSLATE_NOOP("Help", "14:-Game menu, Keep Credit Between Runs: ticked, the player's credit and statistics are saved after every game and when the game closes; not ticked, they are saved only from 'Options'."),
    QT_TRANSLATE_NOOP("Help", "15:-To check a game, find its line in the player's history file,\n"
        " player1-history.jsonl (to player6) beside Zandor.ini, run\n"
        " zandore-sim --replay FILE --game LINE and compare what it prints."),
    QT_TRANSLATE_NOOP("Help", "16:-Keys: Tab and Shift+Tab move through COINS, the board, the BET and PLAY buttons,\n"
        " AUTO SELECT, ERASE and EXTRA BALLS; the arrow keys move on the board; Space or Enter\n"
        " marks the number or presses the button. C COINS, A AUTO SELECT, E or Delete ERASE,\n"
        " B the next BET, 1 3 5 0 PLAY 1 3 5 10, X EXTRA BALLS, Esc stops Auto Play.\n"
        " In 'Options' Enter is O.K. and Esc is Cancel."),
    QT_TRANSLATE_NOOP("Help", "17:-The strip below the table shows this sitting (since the game started or another player was chosen):\n"
        " its time, games, coins wagered and won, and net; and a game that paid back less than it cost.\n"
        " Game menu, Reality Check: off unless you choose every 15, 30 or 60 minutes; then a box shows\n"
        " your time and coins at the end of a game, and Auto Play waits for your answer.\n"
        " Game menu, Limits: none unless you set them; a loss limit (coins of net loss) and a time limit\n"
        " (minutes) for a sitting. Once one is reached, PLAY and Auto Play stop for the rest of the sitting.\n"
        " A lower limit holds at once; a raised or removed one from the next start of the game."),
    QT_TRANSLATE_NOOP("Help", "18:-Game menu, Volume: every sound at 100% down to 10% of its loudness, remembered.\n"
        " Reduced Motion: the balls appear in their places instead of falling, EXTRA BALLS stays lit\n"
        " and the winning balls blink slowly. Until you choose, it follows the desktop's own setting."),
};

} // namespace

// The table holds source texts that are merely marked for translation; the lookup happens here on
// each call, so the lines follow the translators installed at that moment. The context "Help" must
// stay the same as in the table, or no translation is found.
QStringList helpLines()
{
    QStringList lines;
    // A step with two line feeds gives three lines. A translation may break a step elsewhere, so
    // the count of lines can differ between languages; the order of the steps cannot.
    for (const char* step : kSteps)
        lines += QCoreApplication::translate("Help", step).split(QLatin1Char('\n'));
    return lines;
}

// Built anew from helpLines on each call, so it is in the current language too. The lines "a" and
// "b" come out as "a\rb\r".
QString helpText()
{
    QString text;
    for (const QString& line : helpLines())
        text += line + QLatin1Char('\r');
    return text;
}

// The widgets are built from the top down and sized at the end. The main window is the parent and
// so owns the dialog, and fitTo uses it to find the screen.
HelpWindow::HelpWindow(QWidget& mainwindow)
    : QDialog(&mainwindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("help"));
    // Closing deletes the object, so it has to be made with new, and a caller that keeps a pointer
    // needs one that notices the deletion, such as QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    // Modal as a message box is, and as a message box titled with the
    // application's title: the help has none of its own.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QString::fromLatin1(kAppTitle));

    auto* column = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* icon = new QLabel(this);
    // The style decides the icon's size, so the picture matches the platform's own message boxes.
    const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(side, side));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    row->addWidget(icon, 0, Qt::AlignTop);

    text_ = new QLabel(QtMessageBoxes::displayText(helpText()), this);
    text_->setObjectName(QStringLiteral("helptext"));
    text_->setTextFormat(Qt::PlainText);
    // Wrapping also gives the label a height that depends on its width, which fitTo asks for
    // through heightForWidth.
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Keeps the text a little away from the scroll bar. fitTo reads these margins back, so another
    // value here needs no change there.
    text_->setContentsMargins(0, 0, 6, 0);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("helpscroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    // The scroll area sets the label's width to its viewport's, so the text wraps at the visible
    // edge. Without this, and with no horizontal scroll bar, the ends of long lines could not be
    // reached.
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidget(text_);
    row->addWidget(scroll_, 1);
    column->addLayout(row, 1);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = buttons_->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("ok"));
    // The game's own word, as its other boxes show it.
    ok->setText(QCoreApplication::translate("zandore::SittingWindows", "OK"));
    ok->setDefault(true);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // OK has the accept role and comes in through accepted; this connection serves a button with
    // the reject role, should one be added to the box.
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons_);
    ok->setFocus();
    // Has to follow the last addWidget, since the size hints it reads cover just what is in the
    // layout by then.
    fitTo(mainwindow);
}

// Works from the size hints: the room that everything but the text takes is found by subtraction,
// then the text gets what the screen leaves. It adds nothing up between calls, so it can be
// repeated.
void HelpWindow::fitTo(const QWidget& mainwindow)
{
    const QScreen* screen = mainwindow.window()->screen();
    // Without a screen there is no room to measure against, and the dialog keeps its present size
    // and place.
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Until it is shown the window has no frame of its own: the table's is
    // the best guess of the one it will get.
    const QWidget* top = mainwindow.window();
    // The difference between the outer and the inner size is what the title bar and borders take,
    // for example 1002 x 740 less 1000 x 710 gives 2 x 30.
    const QSize frame = top->frameGeometry().size() - top->geometry().size();
    const QSize most = area.size() - frame;

    // As wide as its longest line, and as tall as the text is then; whatever
    // the room cuts off, the text scrolls (or breaks, across).
    int longest = 0;
    for (const QString& line : text_->text().split(QLatin1Char('\n')))
        longest = std::max(longest, text_->fontMetrics().horizontalAdvance(line));
    // What the width needs besides the text: the dialog's hint less the scroll area's leaves the
    // layout margins, the icon and the spacing. The vertical scroll bar is counted even when it
    // may not be needed, so that its appearing does not narrow the text.
    const int besideText = sizeHint().width() - scroll_->sizeHint().width() + scroll_->verticalScrollBar()->sizeHint().width()
        + text_->contentsMargins().left() + text_->contentsMargins().right();
    // With a longest line of 900 and 100 beside it the dialog becomes 1002 wide. If the screen has
    // room for just 800, it becomes 800, the text is left with 700 and its long lines wrap, which
    // the height below then takes into account.
    const int width = std::min(most.width(), longest + besideText + 2);
    const int textWidth = width - besideText;
    // The same subtraction for the height: the button row, the spacing and the layout margins.
    const int belowText = sizeHint().height() - scroll_->sizeHint().height();
    const int height = std::min(most.height(), text_->heightForWidth(textWidth) + belowText + 2);
    // The layout's smallest height wins over the screen's room, so that the buttons are not
    // squeezed on a very low screen.
    resize(width, std::max(height, minimumSizeHint().height()));
    // move() places the corner of the frame, not of the contents, so the frame is added to the
    // size here. The size is read back after the resize, in case the window did not take exactly
    // what was asked.
    const QRect placed(centredTopLeft(area, size() + frame), size() + frame);
    move(keptInside(area, placed));
}

} // namespace zandore
