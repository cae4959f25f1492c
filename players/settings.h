#pragma once
// The computer user's own choices, as opposed to a player slot's record: kept
// in the same settings file as the records, in groups of their own, and
// saved the moment they change. What each one is, is declared once in
// settingtable.h; this is the one reader and the one writer of them all.
//
// The file is shared with the records and may hold what this program never
// wrote, so a change here edits the lines it owns (or adds them) and leaves
// every other byte as it was.

#include "players/settingtable.h"

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <optional>
#include <vector>

namespace zandore {

class Settings {
public:
    // The records' settings file.
    Settings();
    explicit Settings(QString file);

    QString fileName() const { return file_; }

    // The setting as the file holds it, else its row's fallback; `slot`
    // (1..6) names the player for a player's own setting.
    int value(SettingId id, int slot = 0) const;
    // Several at once, in their order, from one reading of the file.
    std::vector<int> values(std::initializer_list<SettingId> ids, int slot = 0) const;

    struct Change {
        SettingId id;
        int value;
        int slot = 0;
    };
    // Every change at once, in one safe write of the file: false when they
    // did not reach it, and error() says why. They still hold for this run.
    bool set(std::initializer_list<Change> changes);
    bool set(SettingId id, int value, int slot = 0) { return set({Change{id, value, slot}}); }

    bool sound() const { return value(SettingId::Sound) != 0; }
    bool setSound(bool on) { return set(SettingId::Sound, on); }
    bool keepCredit() const { return value(SettingId::KeepCredit) != 0; }
    bool setKeepCredit(bool on) { return set(SettingId::KeepCredit, on); }
    int realityCheck() const { return value(SettingId::RealityCheck); }
    bool setRealityCheck(int minutes) { return set(SettingId::RealityCheck, minutes); }
    int volume() const { return value(SettingId::Volume); }
    bool setVolume(int percent) { return set(SettingId::Volume, percent); }
    // A Word row's choice, the second of its words being true ("reduced",
    // "high"); none when the file leaves it to the desktop.
    std::optional<bool> chosen(SettingId id) const;

    // Why the last change did not reach the file, in words for the player.
    QString error() const { return error_; }

    // The key a row is kept under for `slot`: "sound", "loss3".
    static QByteArray keyOf(const SettingRow& row, int slot);
    // What a row makes of the text stored, and the text it writes.
    static int parsed(const SettingRow& row, const QByteArray& stored);
    static QByteArray written(const SettingRow& row, int value);

private:
    QString file_;
    QString error_;
};

} // namespace zandore
