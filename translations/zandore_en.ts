<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
</TS>
