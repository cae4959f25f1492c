#pragma once
// The six player records, kept between runs in the per-user settings file
// ($XDG_CONFIG_HOME/Zandor/Zandor.ini), one group "player1".."player6" each.

#include "engine/gamestate.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace zandore {

inline constexpr int kPlayerSlots = 6;

// The reading rule: decimal digits with an optional leading '-', within the
// field's range; anything else (empty, junk, out of range) is no value.
std::optional<int16_t> parseInt16(const QString& text);
std::optional<int32_t> parseInt32(const QString& text);

class RecordStore {
public:
    RecordStore();
    virtual ~RecordStore() = default;

    // Reads the seven keys of `slot` into `a` in stored order. A value that
    // cannot be read leaves its field as it was. Returns how many reads failed.
    int readrecord(AppState& a, int slot) const;
    // Clears the record fields, then reads the slot: a vacant slot loads as
    // zeros and an empty name. Returns how many reads failed.
    int loadrecord(AppState& a, int slot) const;
    // Writes all seven keys of the active slot (a.playerslot).
    virtual void saverecord(const AppState& a);
    QString readslotname(int slot) const;

    static QString section(int slot) { return QStringLiteral("player%1").arg(slot); }
    QString fileName() const;
};

} // namespace zandore
