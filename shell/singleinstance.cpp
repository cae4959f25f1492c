#include "shell/singleinstance.h"

#include "players/recordkeys.h"
#include "shell/startguard.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <sys/stat.h>
#include <unistd.h>

namespace zandore {
namespace {

constexpr char kRaise[] = "raise";
constexpr char kWaylandToken[] = "xdg-activation=";
constexpr char kStartupId[] = "startup-id=";
// How long a start waits for a game that holds the lock but does not answer
// yet: it may be starting at this very moment (a double click).
constexpr int kPatienceMs = 3000;
// More than any token a desktop hands out; a longer line is cut there.
constexpr qint64 kLongestRequest = 4096;

} // namespace

Activation Activation::fromEnvironment()
{
    return {qEnvironmentVariable("XDG_ACTIVATION_TOKEN"), qEnvironmentVariable("DESKTOP_STARTUP_ID")};
}

void Activation::clearEnvironment()
{
    qunsetenv("XDG_ACTIVATION_TOKEN");
    qunsetenv("DESKTOP_STARTUP_ID");
}

QByteArray Activation::request() const
{
    // Percent-encoded: a token is the desktop's text, which may hold blanks.
    QByteArray line = kRaise;
    if (!waylandToken.isEmpty())
        line += ' ' + QByteArray(kWaylandToken) + waylandToken.toUtf8().toPercentEncoding();
    if (!startupId.isEmpty())
        line += ' ' + QByteArray(kStartupId) + startupId.toUtf8().toPercentEncoding();
    return line + '\n';
}

Activation Activation::fromRequest(const QByteArray& line)
{
    Activation a;
    const QList<QByteArray> words = line.trimmed().split(' ');
    for (const QByteArray& w : words) {
        if (w.startsWith(kWaylandToken))
            a.waylandToken = QString::fromUtf8(QByteArray::fromPercentEncoding(w.mid(int(sizeof kWaylandToken) - 1)));
        else if (w.startsWith(kStartupId))
            a.startupId = QString::fromUtf8(QByteArray::fromPercentEncoding(w.mid(int(sizeof kStartupId) - 1)));
    }
    return a;
}

SingleInstance::SingleInstance(const QString& folder) : folder_(folder) {}

SingleInstance::~SingleInstance()
{
    server_.close();
    if (lock_)
        lock_->unlock();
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
    QLocalSocket socket;
    socket.connectToServer(serverName(folder_));
    if (!socket.waitForConnected(500))
        return false;
    socket.write(activation_.request());
    const bool sent = socket.waitForBytesWritten(1000);
    if (sent)
        Activation::clearEnvironment(); // the running game uses them now
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(1000);
    return sent;
}

void SingleInstance::listen()
{
    const QString name = serverName(folder_);
    // A socket left by a game that crashed would refuse the name; the lock
    // says no game answers on it.
    QLocalServer::removeServer(name);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(name);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = server_.nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                if (!s->canReadLine())
                    return;
                const Activation a = Activation::fromRequest(s->readLine(kLongestRequest));
                s->readAll();
                emit raiseRequested(a);
            });
        }
    });
}

} // namespace zandore
