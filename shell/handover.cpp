#include "shell/handover.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <unistd.h>

namespace zandore {
namespace {

constexpr char kRaise[] = "raise";
constexpr char kWaylandToken[] = "xdg-activation=";
constexpr char kStartupId[] = "startup-id=";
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

HandOver::~HandOver() { server_.close(); }

QString HandOver::serverName(const QString& folder)
{
    const QByteArray key = QFile::encodeName(QDir(folder).absolutePath());
    return QStringLiteral("zandore-%1-%2")
        .arg(::getuid())
        .arg(QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16)));
}

bool HandOver::ask(const Activation& activation, int patienceMs) const
{
    const QDeadlineTimer deadline(patienceMs);
    QLocalSocket socket;
    socket.connectToServer(serverName(folder_));
    if (!socket.waitForConnected(qMin(500, patienceMs)))
        return false;
    socket.write(activation.request());
    bool heard = socket.waitForBytesWritten(int(qMax<qint64>(1, deadline.remainingTime())));
    while (heard && !socket.canReadLine())
        heard = !deadline.hasExpired() && socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    heard = heard && socket.readLine(64) == kHeard;
    socket.abort();
    return heard;
}

void HandOver::listen()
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
                // Said before the window comes forward, which may take a while.
                s->write(kHeard);
                s->flush();
                emit asked(a);
            });
        }
    });
}

} // namespace zandore
