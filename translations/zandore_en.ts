<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AutoPlay</name>
    <message numerus="yes">
        <source>AUTO PLAY: %n GAME(S) PLAYED</source>
        <extracomment>Added to the main window&apos;s title when an auto-play run has played all its games.</extracomment>
        <translation>
            <numerusform>AUTO PLAY: %n GAME PLAYED</numerusform>
            <numerusform>AUTO PLAY: %n GAMES PLAYED</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>AUTO PLAY STOPPED AFTER %n GAME(S): A WIN OF %1 OR MORE</source>
        <extracomment>%1 is the win, in coins, that the player chose to stop the run at.</extracomment>
        <translation>
            <numerusform>AUTO PLAY STOPPED AFTER %n GAME: A WIN OF %1 OR MORE</numerusform>
            <numerusform>AUTO PLAY STOPPED AFTER %n GAMES: A WIN OF %1 OR MORE</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>AUTO PLAY STOPPED AFTER %n GAME(S): CREDIT BELOW %1</source>
        <extracomment>%1 is the credit, in coins, that the player chose to stop the run below.</extracomment>
        <translation>
            <numerusform>AUTO PLAY STOPPED AFTER %n GAME: CREDIT BELOW %1</numerusform>
            <numerusform>AUTO PLAY STOPPED AFTER %n GAMES: CREDIT BELOW %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>AUTO PLAY STOPPED AFTER %n GAME(S): NOT ENOUGH CREDIT FOR THE NEXT GAME</source>
        <translation>
            <numerusform>AUTO PLAY STOPPED AFTER %n GAME: NOT ENOUGH CREDIT FOR THE NEXT GAME</numerusform>
            <numerusform>AUTO PLAY STOPPED AFTER %n GAMES: NOT ENOUGH CREDIT FOR THE NEXT GAME</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>AUTO PLAY STOPPED AFTER %n GAME(S)</source>
        <extracomment>The player ended the run.</extracomment>
        <translation>
            <numerusform>AUTO PLAY STOPPED AFTER %n GAME</numerusform>
            <numerusform>AUTO PLAY STOPPED AFTER %n GAMES</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>AUTO PLAY STOPPED AFTER %n GAME(S): A LIMIT WAS REACHED</source>
        <extracomment>A limit the player set for the sitting (time or loss) was reached.</extracomment>
        <translation>
            <numerusform>AUTO PLAY STOPPED AFTER %n GAME: A LIMIT WAS REACHED</numerusform>
            <numerusform>AUTO PLAY STOPPED AFTER %n GAMES: A LIMIT WAS REACHED</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Auto Play ended: %n game(s) played</source>
        <extracomment>The strip below the table, after an auto-play run played all its games. Short: it shares the strip with the sitting&apos;s figures.</extracomment>
        <translation>
            <numerusform>Auto Play ended: %n game played</numerusform>
            <numerusform>Auto Play ended: %n games played</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Auto Play stopped after %n game(s)</source>
        <extracomment>The strip below the table: the player ended the run.</extracomment>
        <translation>
            <numerusform>Auto Play stopped after %n game</numerusform>
            <numerusform>Auto Play stopped after %n games</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zandore::HistoryWindow</name>
    <message numerus="yes">
        <source>%n game(s)</source>
        <translation>
            <numerusform>%n game</numerusform>
            <numerusform>%n games</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zandore::RealityCheckDialog</name>
    <message numerus="yes">
        <source>Every %n minute(s)</source>
        <translation>
            <numerusform>Every minute</numerusform>
            <numerusform>Every %n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zandore::Sitting</name>
    <message numerus="yes">
        <source>%1 minute(s)</source>
        <extracomment>%1 is a number of minutes, written with its thousands grouped.</extracomment>
        <translation>
            <numerusform>%1 minute</numerusform>
            <numerusform>%1 minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 game(s)</source>
        <extracomment>%1 is a number of games, written with its thousands grouped.</extracomment>
        <translation>
            <numerusform>%1 game</numerusform>
            <numerusform>%1 games</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sitting %1:%2   %3 game(s)   wagered %4   won %5   net %6</source>
        <extracomment>The strip below the table. A sitting is the player&apos;s session at the table: %1:%2 its hours and minutes, %3 the games played (this number chooses the plural form), %4 the coins wagered, %5 won, %6 the net result.</extracomment>
        <translation>
            <numerusform>Sitting %1:%2   %3 game   wagered %4   won %5   net %6</numerusform>
            <numerusform>Sitting %1:%2   %3 games   wagered %4   won %5   net %6</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your time limit of %1 minute(s) for this sitting has been reached.</source>
        <extracomment>%1 is the limit, a number of minutes the player set, written with its thousands grouped.</extracomment>
        <translation>
            <numerusform>Your time limit of %1 minute for this sitting has been reached.</numerusform>
            <numerusform>Your time limit of %1 minutes for this sitting has been reached.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your loss limit of %1 coin(s) for this sitting has been reached.</source>
        <extracomment>%1 is the limit, a number of coins the player set, written with its thousands grouped.</extracomment>
        <translation>
            <numerusform>Your loss limit of %1 coin for this sitting has been reached.</numerusform>
            <numerusform>Your loss limit of %1 coins for this sitting has been reached.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zandore::StatisticsWindow</name>
    <message numerus="yes">
        <source>%1: drawn %2 time(s), expected %3</source>
        <extracomment>What a screen reader says of a number of the board: %1 the number, %2 how often it was drawn, %3 how often a fair draw would bring it.</extracomment>
        <translation>
            <numerusform>%1: drawn %2 time, expected %3</numerusform>
            <numerusform>%1: drawn %2 times, expected %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 spots: %2 % over %3 flute(s); the odds give %4 %, and 95 % of players would see %5 %–%6 %.</source>
        <extracomment>%1 how many spots (numbers marked), %2 the share of the bets won back in per cent, %3 the flutes played, %4 the share the odds give, %5 and %6 the range most players would see.</extracomment>
        <translation>
            <numerusform>%1 spots: %2 % over %3 flute; the odds give %4 %, and 95 % of players would see %5 %–%6 %.</numerusform>
            <numerusform>%1 spots: %2 % over %3 flutes; the odds give %4 %, and 95 % of players would see %5 %–%6 %.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The wild ball came among the first 20 balls of %1 flute(s) of %2; a fair draw brings it %3 times on average.</source>
        <extracomment>%1 how many flutes the wild ball came in, %2 the flutes played, %3 how many a fair draw would bring.</extracomment>
        <translation>
            <numerusform>The wild ball came among the first 20 balls of %1 flute of %2; a fair draw brings it %3 times on average.</numerusform>
            <numerusform>The wild ball came among the first 20 balls of %1 flutes of %2; a fair draw brings it %3 times on average.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>From %1 game(s) kept with their seeds, drawn again by the game&apos;s own replay.</source>
        <extracomment>A seed is what draws a game again; %1 is how many games.</extracomment>
        <translation>
            <numerusform>From %1 game kept with their seeds, drawn again by the game&apos;s own replay.</numerusform>
            <numerusform>From %1 games kept with their seeds, drawn again by the game&apos;s own replay.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 game(s) without a seed are left out.</source>
        <translation>
            <numerusform>%1 game without a seed is left out.</numerusform>
            <numerusform>%1 games without a seed are left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 game(s) whose seed does not draw what they recorded are left out.</source>
        <translation>
            <numerusform>%1 game whose seed does not draw what it recorded is left out.</numerusform>
            <numerusform>%1 games whose seed does not draw what they recorded are left out.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zandore::Zandore</name>
    <message numerus="yes">
        <source>Flute %1: %n hits</source>
        <extracomment>A flute is one column of the ball area, with its own draw of 20 balls; %1 is its number, %n the balls it caught that match the player&apos;s numbers. Read by a screen reader after a game.</extracomment>
        <translation>
            <numerusform>Flute %1: %n hits</numerusform>
            <numerusform>Flute %1: %n hits</numerusform>
        </translation>
    </message>
</context>
</TS>
