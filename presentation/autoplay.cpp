#include "presentation/autoplay.h"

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
    const QString games = played == 1 ? QStringLiteral("1 GAME") : QStringLiteral("%1 GAMES").arg(played);
    switch (why) {
    case AutoStop::None: return {};
    case AutoStop::Done: return QStringLiteral("AUTO PLAY: %1 PLAYED").arg(games);
    case AutoStop::Won:
        return QStringLiteral("AUTO PLAY STOPPED AFTER %1: A WIN OF %2 OR MORE").arg(games).arg(order.winAtLeast.value_or(0));
    case AutoStop::CreditBelow:
        return QStringLiteral("AUTO PLAY STOPPED AFTER %1: CREDIT BELOW %2").arg(games).arg(order.creditBelow.value_or(0));
    case AutoStop::CreditShort:
        return QStringLiteral("AUTO PLAY STOPPED AFTER %1: NOT ENOUGH CREDIT FOR THE NEXT GAME").arg(games);
    case AutoStop::Refused: return QStringLiteral("AUTO PLAY STOPPED: MARK FROM 3 TO 10 SPOTS");
    case AutoStop::Player: return QStringLiteral("AUTO PLAY STOPPED AFTER %1").arg(games);
    case AutoStop::Limit: return QStringLiteral("AUTO PLAY STOPPED AFTER %1: A LIMIT WAS REACHED").arg(games);
    }
    return {};
}

QString autoProgressText(int game, int games) { return QStringLiteral("AUTO %1/%2").arg(game).arg(games); }

} // namespace zandore
