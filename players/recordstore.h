#pragma once
// The six player records, kept between runs in the per-user settings file
// ($XDG_CONFIG_HOME/Zandor/Zandor.ini), one group "player1".."player6" each.
//
// The file is the player's: whatever else it holds (comments, other groups,
// lines this program cannot read) stays in it. A save changes only the lines
// of the record it writes, and copies the file aside first when that would
// replace text the program did not write itself.

#include "engine/gamestate.h"
#include "players/recordkeys.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zandore {




class RecordText;

class RecordStore {
public:
    RecordStore();
    virtual ~RecordStore();
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    // Reads the seven keys of `slot` into `a` in stored order. A value that
    // cannot be read leaves its field as it was. Returns how many reads failed.
    int readRecord(AppState& a, int slot) const;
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
    // Why the file cannot be used as the store (it cannot be read, it is not
    // a file, there is no home to keep it in); empty when it can, or when
    // there is none yet.
    QString whyUnusable() const;
    // Where a file in which nothing could be read as player records was moved
    // to, so that the first save does not destroy it; empty when that never
    // happened.
    QString setAsideFile() const { return setAside_; }
    // The same, but only the first time it is asked after the move: the
    // player is told once.
    QString takeSetAsideNotice();
    // Whether it was moved aside for its size rather than its contents.
    bool setAsideTooLarge() const { return setAsideTooLarge_; }
    // Where the copy of the file was made before a save replaced text this
    // program did not write; empty when none was needed.
    QString backupFile() const { return backup_; }

    QString fileName() const { return file_; }
    // Whether there was no records file when this store was made: a first
    // start in this folder, or a folder whose file was taken away.
    bool isNew() const { return new_; }

private:
    struct FileId {
        unsigned long long dev = 0, ino = 0;
        long long size = 0, mtimeNs = 0, ctimeNs = 0;
        bool operator==(const FileId&) const = default;
    };

    // The file as it stands, read again only when it changed on disk. A file
    // in which nothing can be read is moved aside first.
    const RecordText& current() const;

    QString file_;
    bool new_ = false;
    mutable std::unique_ptr<RecordText> text_;
    mutable std::optional<FileId> id_;
    // Why writing now would throw away what the file holds: it cannot be
    // read at all, or nothing in it reads as records and it could not be
    // moved aside. Empty when the file may be written.
    mutable QString stuck_;
    mutable QString setAside_;
    mutable bool setAsideTooLarge_ = false;
    mutable bool untold_ = false;
    mutable QString problem_;
    QString saveError_;
    QString backup_;
    // The file as this store last wrote it, while the original it came from
    // is safe in a backup: further saves need no new copy.
    std::optional<FileId> coveredByBackup_;
};

// Copies `original`, the text of `file`, beside it as file.bak (or .bak-2 and
// so on: an earlier copy is never overwritten). The copy's name, or empty
// when none could be made.
QString backUpBeside(const QString& file, const QByteArray& original);

// Why there is no records file at all: the environment names no folder.
QString noHomeMessage();

// What the player is told when `kept` holds a records file that could not be
// read, lines separated by a carriage return alone.
QString setAsideMessage(const QString& file, const QString& kept, bool tooLarge = false);

} // namespace zandore
