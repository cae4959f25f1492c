#include "presentation/autoplay.h"

#include "presentation/language.h"

#include <QCoreApplication>

namespace zandore {

AutoStop judgeAutoPlay(const AutoPlayOrder& order, int played, int32_t won, int32_t credit, int32_t nextBet)
{
    if (played >= order.games)
        return AutoStop::Done;
    if (order.winAtLeast && won >= *order.winAtLeast)
        return AutoStop::Won;
    if (order.creditBelow && credit < *order.creditBelow)
        return AutoStop::CreditBelow;
    if (credit < nextBet)
        return AutoStop::CreditShort;
    return AutoStop::None;
}

QString autoStopText(AutoStop why, const AutoPlayOrder& order, int played)
{
    // Each ending is one sentence with its count, so a language can bend its
    // words around the number of games.
    const QLocale figures = figureLocale();
    switch (why) {
    case AutoStop::None: return {};
    case AutoStop::Done:
        //: Added to the main window's title when an auto-play run has played all its games.
        return QCoreApplication::translate("AutoPlay", "AUTO PLAY: %n GAME(S) PLAYED", nullptr, played);
    case AutoStop::Won:
        //: %1 is the win, in coins, that the player chose to stop the run at.
        return QCoreApplication::translate("AutoPlay", "AUTO PLAY STOPPED AFTER %n GAME(S): A WIN OF %1 OR MORE", nullptr, played)
            .arg(figures.toString(order.winAtLeast.value_or(0)));
    case AutoStop::CreditBelow:
        //: %1 is the credit, in coins, that the player chose to stop the run below.
        return QCoreApplication::translate("AutoPlay", "AUTO PLAY STOPPED AFTER %n GAME(S): CREDIT BELOW %1", nullptr, played)
            .arg(figures.toString(order.creditBelow.value_or(0)));
    case AutoStop::CreditShort:
        return QCoreApplication::translate("AutoPlay", "AUTO PLAY STOPPED AFTER %n GAME(S): NOT ENOUGH CREDIT FOR THE NEXT GAME",
                                           nullptr, played);
    case AutoStop::Refused:
        //: A spot is a number the player marks on the board.
        return QCoreApplication::translate("AutoPlay", "AUTO PLAY STOPPED: MARK FROM 3 TO 10 SPOTS");
    case AutoStop::Player:
        //: The player ended the run.
        return QCoreApplication::translate("AutoPlay", "AUTO PLAY STOPPED AFTER %n GAME(S)", nullptr, played);
    case AutoStop::Limit:
        //: A limit the player set for the sitting (time or loss) was reached.
        return QCoreApplication::translate("AutoPlay", "AUTO PLAY STOPPED AFTER %n GAME(S): A LIMIT WAS REACHED", nullptr, played);
    }
    return {};
}

QString autoStopNote(AutoStop why, const AutoPlayOrder& order, int played)
{
    const QLocale figures = figureLocale();
    switch (why) {
    case AutoStop::None: return {};
    case AutoStop::Done:
        //: The strip below the table, after an auto-play run played all its games. Short: it shares the strip with
        //: the sitting's figures.
        return QCoreApplication::translate("AutoPlay", "Auto Play ended: %n game(s) played", nullptr, played);
    case AutoStop::Won:
        //: The strip below the table: %1 is the win, in coins, that the player chose to stop the run at.
        return QCoreApplication::translate("AutoPlay", "Auto Play stopped: a win of %1 or more")
            .arg(figures.toString(order.winAtLeast.value_or(0)));
    case AutoStop::CreditBelow:
        //: The strip below the table: %1 is the credit, in coins, that the player chose to stop the run below.
        return QCoreApplication::translate("AutoPlay", "Auto Play stopped: credit below %1")
            .arg(figures.toString(order.creditBelow.value_or(0)));
    case AutoStop::CreditShort:
        //: The strip below the table: the credit did not cover the run's next game.
        return QCoreApplication::translate("AutoPlay", "Auto Play stopped: not enough credit");
    case AutoStop::Refused:
        //: The strip below the table. A spot is a number the player marks on the board.
        return QCoreApplication::translate("AutoPlay", "Auto Play stopped: mark 3 to 10 spots");
    case AutoStop::Player:
        //: The strip below the table: the player ended the run.
        return QCoreApplication::translate("AutoPlay", "Auto Play stopped after %n game(s)", nullptr, played);
    case AutoStop::Limit:
        //: The strip below the table: a limit the player set for the sitting (time or loss) was reached.
        return QCoreApplication::translate("AutoPlay", "Auto Play stopped: a limit was reached");
    }
    return {};
}

QString autoProgressText(int game, int games)
{
    //: The table's status panel during an auto-play run: %1 is the game being played, %2 the games of the run.
    return QCoreApplication::translate("AutoPlay", "AUTO %1/%2").arg(game).arg(games);
}

} // namespace zandore
