#include "shell/singleinstance.h"

#include "players/recordkeys.h"
#include "shell/startguard.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace zandore {
namespace {

constexpr char kRaise[] = "raise\n";
// How long a start waits for a game that holds the lock but does not answer
// yet: it may be starting at this very moment (a double click).
constexpr int kPatienceMs = 3000;
// The most a caller's line may hold before it is dropped.
constexpr qsizetype kLongestLine = 64;

// The address of the socket at `path`; false when the path is too long for one.
bool addressOf(const QByteArray& path, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

// Waits up to `ms` for `events` on `fd`.
bool await(int fd, short events, int ms)
{
    pollfd p{fd, events, 0};
    int n;
    do
        n = ::poll(&p, 1, ms);
    while (n < 0 && errno == EINTR);
    return n == 1 && (p.revents & events);
}

} // namespace

SingleInstance::SingleInstance(const QString& folder) : folder_(folder) {}

SingleInstance::~SingleInstance()
{
    for (auto& [fd, caller] : callers_) {
        delete caller.notifier;
        ::close(fd);
    }
    if (server_ >= 0) {
        delete serverNotifier_;
        ::close(server_);
        ::unlink(serverPath_.constData());
    }
    if (lock_)
        lock_->unlock();
}

QString SingleInstance::socketPath(const QString& folder)
{
    // Where Qt's local sockets put a socket of that name, so that a game of
    // an earlier build answers this one and the other way round.
    return QDir::tempPath() + QLatin1Char('/') + serverName(folder);
}

QString SingleInstance::serverName(const QString& folder)
{
    const QByteArray key = QFile::encodeName(QDir(folder).absolutePath());
    return QStringLiteral("zandore-%1-%2")
        .arg(::getuid())
        .arg(QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16)));
}

QString SingleInstance::lockFileName(const QString& folder)
{
    return folder + QLatin1Char('/') + QLatin1String(kSettingsName) + QStringLiteral(".lock");
}

SingleInstance::Role SingleInstance::claim()
{
    if (folder_.isEmpty() || !QDir().mkpath(folder_))
        return Role::Unguarded;
    lock_ = std::make_unique<QLockFile>(lockFileName(folder_));
    // Only a lock whose process is gone is stale, never an old one: a game
    // may stay open for days.
    lock_->setStaleLockTime(0);
    // The lock's reader would wait for ever on a pipe in its place, and
    // nothing but a file is a lock a game made: anything else under its name
    // is removed, but for a folder, which says so below.
    const QByteArray path = QFile::encodeName(lockFileName(folder_));
    struct stat st {};
    if (::lstat(path.constData(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        ::unlink(path.constData());
    const QDeadlineTimer deadline(kPatienceMs);
    for (;;) {
        // The running game answering is the surest sign that it runs.
        if (askFirstToRaise())
            return Role::Handed;
        if (lock_->tryLock(0)) {
            listen();
            return Role::First;
        }
        if (lock_->error() != QLockFile::LockFailedError)
            return Role::Unguarded;
        const LockOwner owner = readLockOwner(lockFileName(folder_));
        holderPid_ = owner.pid;
        holderHost_ = owner.host;
        if (owner.kind == LockOwner::Kind::Elsewhere)
            return Role::Elsewhere;
        // The file cannot be removed while a game holds it, so a start that
        // is writing its lock at this moment keeps it.
        if (owner.kind == LockOwner::Kind::Stale && lock_->removeStaleLockFile())
            continue;
        if (deadline.hasExpired())
            return owner.kind == LockOwner::Kind::Stale ? Role::Stuck : Role::Unanswered;
        QThread::msleep(50);
    }
}

SingleInstance::Role SingleInstance::takeOver()
{
    if (!lock_)
        return Role::Stuck;
    if (!lock_->tryLock(0) && !(lock_->removeStaleLockFile() && lock_->tryLock(0)))
        return Role::Stuck;
    listen();
    return Role::First;
}

bool SingleInstance::askFirstToRaise() const
{
    sockaddr_un address;
    if (!addressOf(QFile::encodeName(socketPath(folder_)), address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    bool sent = false;
    int r;
    do
        r = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    while (r < 0 && errno == EINTR);
    // A game whose queue of callers is full takes this one a moment later.
    const bool connected = r == 0 || (errno == EAGAIN && await(fd, POLLOUT, 500));
    if (connected) {
        const qsizetype length = qsizetype(sizeof kRaise - 1);
        qsizetype done = 0;
        while (done < length) {
            const ssize_t n = ::send(fd, kRaise + done, size_t(length - done), MSG_NOSIGNAL);
            if (n > 0)
                done += n;
            else if (n < 0 && errno == EINTR)
                continue;
            else if (n < 0 && errno == EAGAIN && await(fd, POLLOUT, 1000))
                continue;
            else
                break;
        }
        sent = done == length;
    }
    ::close(fd);
    return sent;
}

void SingleInstance::listen()
{
    if (server_ >= 0)
        return;
    const QByteArray path = QFile::encodeName(socketPath(folder_));
    sockaddr_un address;
    if (!addressOf(path, address))
        return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    // Bound inside a folder only this user may enter, made the user's alone
    // and only then moved to its name, so no other user ever reaches it. A
    // socket left by a game that crashed is replaced: the lock says no game
    // answers on it.
    QTemporaryDir privateDir(QDir::tempPath() + QStringLiteral("/zandore-XXXXXX"));
    sockaddr_un bound;
    const QByteArray boundPath = QFile::encodeName(privateDir.filePath(QStringLiteral("s")));
    if (!privateDir.isValid() || !addressOf(boundPath, bound)
        || ::bind(fd, reinterpret_cast<const sockaddr*>(&bound), sizeof bound) != 0
        || ::chmod(boundPath.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 16) != 0
        || ::rename(boundPath.constData(), path.constData()) != 0) {
        ::close(fd);
        return;
    }
    server_ = fd;
    serverPath_ = path;
    serverNotifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(serverNotifier_, &QSocketNotifier::activated, this, &SingleInstance::accept);
}

void SingleInstance::accept()
{
    for (;;) {
        const int fd = ::accept4(server_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            return; // none left waiting (EAGAIN), or nothing to be done
        }
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        callers_[fd] = Caller{notifier, {}};
        connect(notifier, &QSocketNotifier::activated, this, [this, fd] { readFrom(fd); });
        readFrom(fd);
    }
}

void SingleInstance::readFrom(int fd)
{
    const auto it = callers_.find(fd);
    if (it == callers_.end())
        return;
    char buffer[64];
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            it->second.heard.append(buffer, n);
            if (it->second.heard.contains('\n')) {
                drop(fd);
                emit raiseRequested();
                return;
            }
            if (it->second.heard.size() > kLongestLine) {
                drop(fd);
                return;
            }
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN)
            return; // the rest of the line is still on its way
        drop(fd); // the caller left without a whole line
        return;
    }
}

void SingleInstance::drop(int fd)
{
    const auto it = callers_.find(fd);
    if (it == callers_.end())
        return;
    it->second.notifier->setEnabled(false);
    it->second.notifier->deleteLater();
    callers_.erase(it);
    ::close(fd);
}

} // namespace zandore
