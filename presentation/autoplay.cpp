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

QString autoProgressText(int game, int games)
{
    //: The table's status panel during an auto-play run: %1 is the game being played, %2 the games of the run.
    return QCoreApplication::translate("AutoPlay", "AUTO %1/%2").arg(game).arg(games);
}

} // namespace zandore
