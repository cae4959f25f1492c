#include "shell/help.h"

#include "presentation/messages.h"

namespace zandore {

QStringList helpLines()
{
    return {
        QStringLiteral("1:-Insert some credit via the coins button or the Fast credit button in "),
        QStringLiteral(" the 'Options' menu."),
        QStringLiteral("2:-Click on the numbered balls until"),
        QStringLiteral(" you have the desired amount of SPOTS marked,(from 3 to 10)"),
        QStringLiteral("3:-Click on desired BET(BET 1 through to BET 10), "),
        QStringLiteral(" This is the amount you will be betting on each FLUTE "),
        QStringLiteral("4:-Clicking on AUTO SELECT generates your numbers for you."),
        QStringLiteral("5:-Click on PLAY 1,Play 3,Play 5,or PLAY 10:-"),
        QStringLiteral(" PLAY 1 plays only the 1st.FLUTE."),
        QStringLiteral(" PLAY 3 plays the First 3 FLUTES and so on."),
        QStringLiteral("6:-If amount of HITS exceed the line by > 1  then you will be awarded 3 extra balls."),
        QStringLiteral("7:-Any WILD ball included in a win results in the prize being doubled."),
        QStringLiteral("8:-To change the amount of SPOTS marked click on ERASE then repeat process (2)."),
        QStringLiteral("9:-To change the numbers selected whilst retaining the same amount of SPOTS marked click on AUTOSELECT."),
        QStringLiteral("10:-To change speed of execution goto'Options'."),
        QStringLiteral("11:-To change the player goto 'Options'."),
        QStringLiteral("12:-To Gain entry to the SELECTION Screen click on ERASE."),
        QStringLiteral("13:-The 'Game' menu: Sound switches every sound off or on, and is remembered."),
        QStringLiteral(" Auto Play plays 5 to 100 games on your SPOTS, BET and last PLAY; Esc or a click stops it."),
        QStringLiteral(" History lists your last 200 games, newest first, and follows them while open."),
        QStringLiteral(" Select a game there and press Replay to watch its balls drop again; Esc or a click ends it."),
        QStringLiteral(" Statistics counts the numbers those games drew and tests whether the draw looks fair."),
        QStringLiteral("14:-Game menu, Keep Credit Between Runs: ticked, the player's credit and statistics are saved after "
                       "every game and when the game closes; not ticked, they are saved only from 'Options'."),
        QStringLiteral("15:-To check a game, find its line in the player's history file,"),
        QStringLiteral(" player1-history.jsonl (to player6) beside Zandor.ini, run"),
        QStringLiteral(" zandore-sim --replay FILE --game LINE and compare what it prints."),
        QStringLiteral("16:-Keys: Tab and Shift+Tab move through COINS, the board, the BET and PLAY buttons,"),
        QStringLiteral(" AUTO SELECT, ERASE and EXTRA BALLS; the arrow keys move on the board; Space or Enter"),
        QStringLiteral(" marks the number or presses the button. C COINS, A AUTO SELECT, E or Delete ERASE,"),
        QStringLiteral(" B the next BET, 1 3 5 0 PLAY 1 3 5 10, X EXTRA BALLS, Esc stops Auto Play."),
        QStringLiteral(" In 'Options' Enter is O.K. and Esc is Cancel."),
        QStringLiteral("17:-The strip below the table shows this sitting (since the game started or another player was chosen):"),
        QStringLiteral(" its time, games, coins wagered and won, and net; and a game that paid back less than it cost."),
        QStringLiteral(" Game menu, Reality Check: off unless you choose every 15, 30 or 60 minutes; then a box shows"),
        QStringLiteral(" your time and coins at the end of a game, and Auto Play waits for your answer."),
        QStringLiteral(" Game menu, Limits: none unless you set them; a loss limit (coins of net loss) and a time limit"),
        QStringLiteral(" (minutes) for a sitting. Once one is reached, PLAY and Auto Play stop for the rest of the sitting."),
        QStringLiteral(" A lower limit holds at once; a raised or removed one from the next start of the game."),
    };
}

QString helpText()
{
    QString text;
    for (const QString& line : helpLines())
        text += line + QLatin1Char('\r');
    return text;
}

void showHelp(MessageBoxes& messages, QWidget* parent)
{
    messages.show(parent, helpText(), MessageIcon::Information, QString());
}

} // namespace zandore
