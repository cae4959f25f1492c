#include "shell/startguard.h"

#include "players/safefile.h"
#include "presentation/messages.h"
#include "shell/singleinstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace zandore {
namespace {

// A lock file holds three short lines; anything longer is not one.
constexpr qint64 kLargestLock = 4096;

std::optional<qint64> processNumber(const QByteArray& line)
{
    if (line.isEmpty() || line.size() > 10)
        return std::nullopt;
    qint64 pid = 0;
    for (const char c : line) {
        if (c < '0' || c > '9')
            return std::nullopt;
        pid = pid * 10 + (c - '0');
    }
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return std::nullopt;
    return pid;
}

bool processRuns(qint64 pid)
{
    // A process of another user answers "not permitted", but it runs.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

QString lockPath(const SingleInstance& instance)
{
    return QDir::toNativeSeparators(instance.lockFile());
}

} // namespace

LockOwner judgeLock(const QByteArray& content, const QString& thisHost, const std::function<bool(qint64)>& running)
{
    const QList<QByteArray> lines = content.split('\n');
    const std::optional<qint64> pid = processNumber(lines.value(0).trimmed());
    if (!pid)
        return {};
    // A file cut short after its first line names no other host.
    const QString host = QString::fromUtf8(lines.value(2).trimmed()).left(255);
    if (!host.isEmpty() && host != thisHost)
        return {LockOwner::Kind::Elsewhere, *pid, host};
    return {running(*pid) ? LockOwner::Kind::Here : LockOwner::Kind::Stale, *pid, QString()};
}

LockOwner readLockOwner(const QString& lockFile)
{
    QByteArray content;
    // A pipe, a folder or a file too large to be a lock says nothing of a game.
    if (!readFileSafely(lockFile, content, kLargestLock).ok())
        return {};
    return judgeLock(content, QSysInfo::machineHostName(), processRuns);
}

bool removeUnusableLock(const QString& lockFile)
{
    const QByteArray path = QFile::encodeName(lockFile);
    const QByteArray folder = QFile::encodeName(QFileInfo(lockFile).absolutePath());
    struct stat dir {};
    if (::stat(folder.constData(), &dir) != 0 || dir.st_uid != ::geteuid()
        || ::access(folder.constData(), W_OK | X_OK) != 0)
        return false;
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // A game that runs keeps its lock file locked; one this user may read
    // is asked. One it may not read was not made by a game of this user,
    // and no game answered for it.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd >= 0) {
        const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        ::close(fd);
        if (held)
            return false;
    }
    return ::unlink(path.constData()) == 0;
}

std::optional<int> admitStart(SingleInstance& instance, MessageBoxes& messages)
{
    const QString title = QString::fromLatin1(kAppTitle);
    SingleInstance::Role role = instance.claim();
    if (role == SingleInstance::Role::Handed)
        return 0;
    if (role == SingleInstance::Role::Elsewhere) {
        const bool anyway = messages.ask(
            nullptr,
            //: %1 is the other computer's name, %2 the lock file's name.
            QCoreApplication::translate("StartGuard",
                                        "The computer \"%1\" may be running the game on these player records: its "
                                        "lock file is\r%2\rIf the game runs there, playing here as well would save "
                                        "over its records.\rStart the game here anyway?")
                .arg(instance.holderHost(), lockPath(instance)),
            MessageIcon::Warning, title, QCoreApplication::translate("StartGuard", "Start Anyway"),
            QCoreApplication::translate("StartGuard", "Quit"));
        if (!anyway)
            return 1;
        role = instance.takeOver();
    }
    switch (role) {
    case SingleInstance::Role::Unanswered:
        messages.show(nullptr,
                      //: %1 is the other copy's process number, %2 the lock file's name.
                      QCoreApplication::translate("StartGuard",
                                                  "Another copy of the game seems to be running (process %1), but it "
                                                  "does not answer.\rIts lock file is\r%2\rIf no other copy runs, "
                                                  "delete that file and start again.")
                          .arg(QString::number(instance.holderPid()), lockPath(instance)),
                      MessageIcon::Warning, title);
        return 1;
    case SingleInstance::Role::Stuck:
        messages.show(nullptr,
                      //: %1 is the lock file's name.
                      QCoreApplication::translate("StartGuard",
                                                  "The game cannot start: its lock file\r%1\rcannot be replaced.\r"
                                                  "If no other copy of the game runs, delete that file and start again.")
                          .arg(lockPath(instance)),
                      MessageIcon::Warning, title);
        return 1;
    default:
        return std::nullopt;
    }
}

} // namespace zandore
