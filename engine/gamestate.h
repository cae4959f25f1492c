#pragma once
// Everything the game remembers, under the names the whole program uses.
// Widths are part of the rules: credit and prizes are 32-bit, everything else
// 16-bit, so arithmetic stays in the same ranges the stored records use.

#include <array>
#include <cstdint>
#include <string>

namespace zandore {

// Numbering: board numbers 1..80, the wild ball is 81, flutes 1..10, rows 1..23.
inline constexpr int kBoardNumbers = 80;
inline constexpr int16_t kWildBall = 81;
inline constexpr int kFlutes = 10;
inline constexpr int kMainRows = 20;
inline constexpr int kRows = 23;          // 20 main draw + 3 extra balls
inline constexpr int kMinSpots = 3;
inline constexpr int kMaxSpots = 10;
inline constexpr int kDropBalls = 60;     // ball pictures inside the ball area
inline constexpr int kRestingRecords = 10; // dropslot/landed entries per flute
inline constexpr int32_t kCoinsPerInsert = 5;
inline constexpr int kWildsPerKeptWild = 8;

inline constexpr std::array<int16_t, 5> kBetSizes{0, 1, 2, 5, 10}; // btnBET(1..4)
inline constexpr std::array<int, 4> kFlutesChoices{1, 3, 5, 10};   // PLAY(i)

// The active player's record, as the table coordinator holds it, and the
// last game's win.
struct AppState {
    // The record, in stored key order.
    int16_t reelspeed = 0;
    int32_t amountinvested = 0;
    int32_t wager = 0;
    int32_t total = 0;
    int32_t bank = 0;
    int32_t games = 0;
    std::string currentplayer; // UTF-8, exactly as typed

    std::string playerslot; // "1".."6"
    int32_t gamewin = 0;
    bool operator==(const AppState&) const = default;
};

// The table's values, the coordinator's: the selection, the bet and the tables of the
// current game. Index 0 of every table is unused so indices read as the rules
// number things.
struct TableState {
    int16_t spotcount = 0;
    std::array<int16_t, 11> spots{};
    std::array<int16_t, 81> marked{};
    int16_t betsize = 0;
    int16_t flutesplayed = 0;
    int16_t totalbet = 0;
    int16_t line = 0;

    std::array<int16_t, 11> hits{};
    std::array<int16_t, 11> wildin{};
    std::array<int32_t, 11> prize{};
    // What each flute has won in the game so far, both payments: prize is
    // emptied into gamewin at each one.
    std::array<int32_t, 11> fluteWon{};
    std::array<int16_t, 11> extraflag{};
    std::array<std::array<int16_t, 25>, 11> drawn{};
    std::array<int16_t, 82> pool{};
    int16_t wildcount = 0;
    int16_t dropindex = 0;
    std::array<std::array<int16_t, 11>, 11> dropslot{};
    std::array<std::array<int16_t, 11>, 11> landed{};
    bool operator==(const TableState&) const = default;
};

} // namespace zandore
