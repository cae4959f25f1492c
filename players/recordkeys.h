#pragma once
// What a player record is made of, declared once: its group name, its seven
// keys with their fields, and the rules that read their stored text. The
// record file's text layer and the store both read this; neither calls into
// the other for it.

#include "engine/gamestate.h"
#include "players/settingtable.h"

#include <QString>
#include <array>
#include <limits>
#include <optional>
#include <string>

namespace zandore {

// Organisation and application name of the settings file:
// $XDG_CONFIG_HOME/Zandor/Zandor.ini. Changing it loses every player's record.
inline constexpr char kSettingsName[] = "Zandor";

inline constexpr int kPlayerSlots = 6;

// The seven keys of a record in stored order, each with the field it holds:
// reading and saving both walk this table. A number is read within its
// field's range (16 or 32 bits); one below `least` is raised to it when the
// record is loaded, the one place the game's floors are kept. A missing value
// is 0 or an empty name.
struct RecordKey {
    const char* name;
    int16_t AppState::*narrow = nullptr;   // 16-bit number
    int32_t AppState::*wide = nullptr;     // 32-bit number
    std::string AppState::*text = nullptr; // text, taken as stored
    int32_t least = std::numeric_limits<int32_t>::min();
};
inline constexpr int kRecordKeyCount = 7;
inline constexpr std::array<RecordKey, kRecordKeyCount> kRecordKeys{{
    // 0 or less would drop the balls at once: the slowest speed is 1.
    {.name = "reelspeed", .narrow = &AppState::reelspeed, .least = 1},
    {.name = "amountinvested", .wide = &AppState::amountinvested},
    {.name = "wager", .wide = &AppState::wager},
    {.name = "total", .wide = &AppState::total},
    {.name = "bank", .wide = &AppState::bank},
    {.name = "games", .wide = &AppState::games},
    {.name = "currentplayer", .text = &AppState::currentplayer},
}};

// A name a player types: 1 to 12 characters as a player counts them (not
// UTF-16 units), blanks included and kept.
inline constexpr int kMaxNameLength = 12;
enum class NameCheck {
    Ok,
    Empty,   // "Nothing Entered"
    TooLong, // "Name Too Long"
};
NameCheck checkName(const QString& typed);

// Raises every number of `a` below its key's `least` to it.
void normaliseRecord(AppState& a);

// The group that holds the record of `slot`: "player1".."player6".
inline QString recordSection(int slot) { return QStringLiteral("player%1").arg(slot); }

// The reading rule: decimal digits with an optional leading '-', within the
// field's range; anything else (empty, junk, out of range) is no value.
std::optional<int16_t> parseInt16(const QString& text);
std::optional<int32_t> parseInt32(const QString& text);

// The slot number 1..6 that `playerslot` names, or 0 when it names none.
int slotNumber(const std::string& playerslot);

} // namespace zandore
