#pragma once
// Whether this start may run the game, when the settings folder's lock file
// is already there: what the file says about the game that made it, and what
// the player is told or asked when that game cannot be handed the start.
//
// A kill while the lock is written leaves an empty file, and a file may be
// damaged or come from another computer sharing the home folder; none of
// them may keep the player out without a word.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace zandore {

class MessageBoxes;
class SingleInstance;

// Who a lock file says runs the game.
struct LockOwner {
    enum class Kind {
        Stale,     // nobody: empty, unreadable, or a process of this host that is gone
        Here,      // a process of this host that runs
        Elsewhere, // another host; whether its game runs cannot be seen from here
    };
    Kind kind = Kind::Stale;
    qint64 pid = 0;
    QString host; // the other host's name, for Elsewhere
};

// `content`: the lock file's text (process number, program, host, one a
// line). `running` tells whether a process of this host runs.
LockOwner judgeLock(const QByteArray& content, const QString& thisHost, const std::function<bool(qint64)>& running);
// The same for the file itself, on this host.
LockOwner readLockOwner(const QString& lockFile);

// A lock file this user can neither write nor perhaps read (mode 000 or
// 0444, or left by a start as root) says nothing a damaged one would not.
// When its folder is this user's own, the file may go all the same, unless a
// game holds it: true once it is gone.
bool removeUnusableLock(const QString& lockFile);

// Claims the folder for this start. Nothing when the game is to run here;
// otherwise the exit code: 0 when a running game was asked to come forward,
// 1 when the player was told why this start ends or chose to end it.
std::optional<int> admitStart(SingleInstance& instance, MessageBoxes& messages);

} // namespace zandore
