#include "shell/singleinstance.h"

#include "players/recordkeys.h"
#include "shell/startguard.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace zandore {
namespace {

// How long a start waits for a game that holds the lock but does not answer
// yet: it may be starting at this very moment (a double click).
constexpr int kPatienceMs = 3000;

} // namespace

SingleInstance::SingleInstance(const QString& folder) : folder_(folder) {}

SingleInstance::~SingleInstance()
{
    handOver_.close();
    if (lock_)
        lock_->unlock();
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
        const int patience = int(std::clamp<qint64>(deadline.remainingTime(), 200, 1000));
        if (lock_->tryLock(0)) {
            // A game that runs hears on its socket whatever became of its
            // lock file (deleted by hand): asked there, it is found all the
            // same, and a first start spends no call on the bus.
            if (askFirstToRaise(patience, HandOver::Reach::Socket)) {
                lock_->unlock();
                return Role::Handed;
            }
            listen();
            return Role::First;
        }
        if (lock_->error() != QLockFile::LockFailedError)
            return Role::Unguarded;
        // The running game answering is the surest sign that it runs.
        if (askFirstToRaise(patience, HandOver::Reach::Everywhere))
            return Role::Handed;
        const LockOwner owner = readLockOwner(lockFileName(folder_));
        holderPid_ = owner.pid;
        holderHost_ = owner.host;
        if (owner.kind == LockOwner::Kind::Elsewhere)
            return Role::Elsewhere;
        // The file cannot be removed while a game holds it, so a start that
        // is writing its lock at this moment keeps it.
        if (owner.kind == LockOwner::Kind::Stale
            && (lock_->removeStaleLockFile() || removeUnusableLock(lockFileName(folder_))))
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
    if (!lock_->tryLock(0)
        && !((lock_->removeStaleLockFile() || removeUnusableLock(lockFileName(folder_))) && lock_->tryLock(0)))
        return Role::Stuck;
    listen();
    return Role::First;
}

bool SingleInstance::askFirstToRaise(int patienceMs, HandOver::Reach reach) const
{
    if (!handOver_.ask(activation_, patienceMs, reach))
        return false;
    Activation::clearEnvironment(); // the running game uses them now
    return true;
}

void SingleInstance::listen()
{
    connect(&handOver_, &HandOver::asked, this, &SingleInstance::raiseRequested, Qt::UniqueConnection);
    handOver_.listen();
}

} // namespace zandore
