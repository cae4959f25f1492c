#pragma once
// The one way the game reads and writes the files it keeps: the settings file
// with the records and the user's choices, the copies made beside it, and the
// histories.
//
// A file is never written in place. The new text goes to a file of its own in
// the same folder, reaches the disk, and only then takes the old one's name,
// so a full disk, a crash or a power cut leaves either the old text or the new
// one, never a mix or nothing.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <sys/types.h>

namespace zandore {

// Larger than any store the game could have written; a file this big is not
// read at all rather than read into memory.
inline constexpr qint64 kLargestStore = 64 * 1024 * 1024;

struct FileResult {
    enum class Kind {
        Ok,
        Missing,  // no such file (reading only)
        NotAFile, // a folder, a pipe, a device, or a link to none of them
        TooLarge, // larger than the limit asked for (reading only)
        Exists,   // a new file's name is taken (creating only)
        ReadOnly, // the file's owner may not write it
        Failed,   // the system refused; `error` says why
    };
    Kind kind = Kind::Ok;
    int error = 0; // errno of the step that failed
    bool ok() const { return kind == Kind::Ok; }
};

// The whole of `file` into `bytes`: only a regular file or a link to one, and
// never waiting on a pipe or a device. A file over `limit` bytes is not read.
FileResult readFileSafely(const QString& file, QByteArray& bytes, qint64 limit = kLargestStore);
// Only the last `tail` bytes of it at most, for files read for their end.
FileResult readFileTail(const QString& file, QByteArray& bytes, qint64 tail);

// Replaces the text of `file` (or creates it and its folder). Through a link,
// the file the link names is replaced beside itself, so the link stays a link.
// Anything but a regular file, and a file its owner may not write, is refused.
// The file's mode and, when run as root, its owner are kept. On failure the
// old file is left byte for byte and nothing new stays behind.
FileResult replaceFileSafely(const QString& file, const QByteArray& bytes);
// Writes a file that must not exist yet, mode 0600; never follows a link.
FileResult createFileSafely(const QString& file, const QByteArray& bytes);

// A crash between naming the new file and the rename, or anywhere on a file
// system without unnamed files, leaves the new file under a temporary name
// beside `file` (".NAME.new-..."). Removes those, once they are clearly no
// save in progress: a save takes seconds at the most. Every save does this
// after its rename, and the start before anything is saved.
inline constexpr int kLeftoverAgeS = 60;
void removeLeftovers(const QString& file);

// Why `r` failed for `file`, in words for the player.
QString describeFailure(const FileResult& r, const QString& file);

// A name beside `file` for keeping it when nothing in it can be read:
// file.unreadable-DATE-TIME, never one taken already.
QString freeAsideName(const QString& file);

// The calls that put bytes on the disk. Tests put a stand-in here that fails
// as a full disk or a failing device would.
class FileLayer {
public:
    virtual ~FileLayer() = default;
    virtual ssize_t write(int fd, const char* data, std::size_t size, off_t at);
    virtual int sync(int fd);
};
// Sets the layer every write goes through (null: the system's own) and
// returns the one set before.
FileLayer* setFileLayer(FileLayer* layer);

} // namespace zandore
