#pragma once
// The six player records, kept between runs in the per-user settings file
// ($XDG_CONFIG_HOME/Zandor/Zandor.ini), one group "player1".."player6" each.

#include "engine/gamestate.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace zandore {

inline constexpr int kPlayerSlots = 6;

// The reading rule: decimal digits with an optional leading '-', within the
// field's range; anything else (empty, junk, out of range) is no value.
std::optional<int16_t> parseInt16(const QString& text);
std::optional<int32_t> parseInt32(const QString& text);

// The slot number 1..6 that `playerslot` names, or 0 when it names none.
int slotNumber(const std::string& playerslot);

// Winning/losing figure: bank - amountinvested. Worked out wider than the
// fields so an extreme record shows its true figure instead of wrapping.
qint64 winninglosing(const AppState& a);

// Returned-to-player figure: total / wager * 100 in double precision, rounded
// down. Nothing when it cannot be worked out (nothing wagered).
std::optional<qint64> returnedtoplayer(const AppState& a);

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
    // Writes all seven keys of the active slot (a.playerslot). Returns false
    // when the record did not reach the file; saveError() then says why.
    virtual bool saverecord(const AppState& a);
    QString readslotname(int slot) const;

    // Why the last saverecord failed, in words for the player; empty after a
    // save that worked.
    QString saveError() const { return saveError_; }
    // Where a file that could not be read as player records was moved to, so
    // that the first save does not destroy it; empty when that never happened.
    QString setAsideFile() const { return setAside_; }

    static QString section(int slot) { return QStringLiteral("player%1").arg(slot); }
    QString fileName() const;

private:
    enum class FileState { Usable, Unusable };
    // Moves an unreadable file out of the way before anything reads or writes
    // over it. Unusable when such a file is still in place.
    FileState prepare() const;

    QString saveError_;
    mutable QString setAside_;
};

} // namespace zandore
