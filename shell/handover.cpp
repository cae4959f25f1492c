#include "shell/handover.h"

#include "shell/sessionbus.h"
#include "shell/version.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <map>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace zandore {
namespace {

constexpr char kRaise[] = "raise";
constexpr char kWaylandToken[] = "xdg-activation=";
constexpr char kStartupId[] = "startup-id=";
// More than any token a desktop hands out; a longer line is cut there.
constexpr qsizetype kLongestRequest = 4096;

constexpr char kInterface[] = "org.freedesktop.Application";
constexpr char kTokenKey[] = "activation-token";
constexpr char kStartupIdKey[] = "desktop-startup-id";

QString folderDigest(const QString& folder)
{
    const QByteArray key = QFile::encodeName(QDir(folder).absolutePath());
    return QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16));
}

// Whoever is at the other end of a socket of this user's, and nobody else's:
// another user could answer for the game, or ask it to come forward.
bool sameUser(int fd)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

bool socketAddress(const QString& path, sockaddr_un& addr)
{
    const QByteArray bytes = QFile::encodeName(path);
    addr = {};
    addr.sun_family = AF_UNIX;
    if (bytes.isEmpty() || std::size_t(bytes.size()) >= sizeof addr.sun_path)
        return false;
    std::memcpy(addr.sun_path, bytes.constData(), std::size_t(bytes.size()));
    return true;
}

// Waits for `events` on `fd` until the deadline; false when it passed.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    for (;;) {
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, int(qMax<qint64>(0, deadline.remainingTime())));
        if (n > 0)
            return true;
        if (n == 0 || errno != EINTR)
            return false;
    }
}

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    void reset(int fd = -1)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

enum class Answer { Heard, Nobody, Silent };

// The request on the socket of a game that listens there. Nobody when no
// game of this user listens; Silent when one took the request and said
// nothing in time.
Answer askOnSocket(const QString& path, const Activation& activation, const QDeadlineTimer& deadline)
{
    sockaddr_un addr{};
    if (!socketAddress(path, addr))
        return Answer::Nobody;
    Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (fd.get() < 0)
        return Answer::Nobody;
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        // A stopped game's queue may be full: connecting then waits.
        if (errno != EAGAIN && errno != EINPROGRESS)
            return Answer::Nobody;
        int error = 0;
        socklen_t size = sizeof error;
        if (!waitFor(fd.get(), POLLOUT, deadline))
            return Answer::Silent;
        if (::getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
            return Answer::Nobody;
    }
    if (!sameUser(fd.get()))
        return Answer::Nobody;
    const QByteArray request = activation.request();
    qsizetype sent = 0;
    while (sent < request.size()) {
        const ssize_t n = ::send(fd.get(), request.constData() + sent, std::size_t(request.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (!waitFor(fd.get(), POLLOUT, deadline))
                return Answer::Silent;
        } else {
            return Answer::Silent;
        }
    }
    QByteArray answer;
    while (!answer.contains('\n') && answer.size() < 64) {
        char buffer[64];
        const ssize_t n = ::recv(fd.get(), buffer, sizeof buffer, 0);
        if (n > 0) {
            answer.append(buffer, n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (!waitFor(fd.get(), POLLIN, deadline))
                return Answer::Silent;
        } else {
            break; // closed, or failed, before a whole answer
        }
    }
    return answer == HandOver::kHeard ? Answer::Heard : Answer::Silent;
}

} // namespace

// ---------------------------------------------------------------- Activation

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

QVariantMap Activation::platformData() const
{
    QVariantMap data;
    if (!waylandToken.isEmpty())
        data.insert(QLatin1String(kTokenKey), waylandToken);
    if (!startupId.isEmpty())
        data.insert(QLatin1String(kStartupIdKey), startupId);
    return data;
}

Activation Activation::fromPlatformData(const QVariantMap& data)
{
    // A value of another type than a string is no token.
    const auto text = [&data](const char* key) {
        const QVariant v = data.value(QLatin1String(key));
        return v.typeId() == QMetaType::QString ? v.toString() : QString();
    };
    return {text(kTokenKey), text(kStartupIdKey)};
}

// ---------------------------------------------------------------- listeners

// The game on the session bus: org.freedesktop.Application at the game's
// path, under the folder's name. The bus sends the reply once Activate
// returns, so the later start hears it before the window comes forward.
class HandOverBus : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    HandOverBus(HandOver& owner, QString name) : owner_(owner), name_(std::move(name)) {}
    bool listen()
    {
        if (!sessionHasBus())
            return false;
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()
            || !bus.registerObject(HandOver::objectPath(), QLatin1String(kInterface), this,
                                   QDBusConnection::ExportScriptableSlots))
            return false;
        // Not queued: a game that holds the lock is the name's one owner.
        // Asked for without waiting for the answer, so that the start does
        // not wait for the bus: until the name is there, a later start finds
        // the game on its socket.
        QDBusMessage request = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
        request << name_ << uint(0x4); // DBUS_NAME_FLAG_DO_NOT_QUEUE
        bus.send(request);
        registered_ = true;
        return true;
    }
    ~HandOverBus() override
    {
        if (!registered_)
            return;
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterObject(HandOver::objectPath());
        bus.interface()->unregisterService(name_);
    }

public slots:
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData)
    {
        const Activation a = Activation::fromPlatformData(platformData);
        // After the reply: bringing the window forward may take a while.
        HandOver* owner = &owner_;
        QMetaObject::invokeMethod(owner, [owner, a] { emit owner->asked(a); }, Qt::QueuedConnection);
    }

private:
    HandOver& owner_;
    QString name_;
    bool registered_ = false;
};

// The game on its socket: each connection of this user's gives one line, and
// is answered that it was heard.
class HandOverSocket : public QObject {
public:
    HandOverSocket(HandOver& owner, QString path) : owner_(owner), path_(std::move(path)) {}
    ~HandOverSocket() override
    {
        clients_.clear();
        listener_.reset();
        if (fd_ >= 0) {
            ::close(fd_);
            // Only the socket made here: another may have taken the name since.
            struct stat st {};
            const QByteArray path = QFile::encodeName(path_);
            if (::lstat(path.constData(), &st) == 0 && st.st_dev == made_.st_dev && st.st_ino == made_.st_ino)
                ::unlink(path.constData());
        }
    }

    bool listen()
    {
        // Bound in a folder of its own first and given its mode there, then
        // moved to its name: nobody else can reach it on the way, and a
        // socket a crashed game left under the name is replaced at once.
        sockaddr_un addr{};
        const QByteArray final = QFile::encodeName(path_);
        QByteArray folder = final + ".XXXXXX";
        if (!::mkdtemp(folder.data()))
            return false;
        const QByteArray inside = folder + "/s";
        Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        const bool made = fd.get() >= 0 && socketAddress(QFile::decodeName(inside), addr)
            && ::bind(fd.get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0
            && ::chmod(inside.constData(), 0600) == 0 && ::listen(fd.get(), 16) == 0
            && ::rename(inside.constData(), final.constData()) == 0 && ::lstat(final.constData(), &made_) == 0;
        if (!made)
            ::unlink(inside.constData());
        ::rmdir(folder.constData());
        if (!made)
            return false;
        fd_ = fd.release();
        listener_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
        connect(listener_.get(), &QSocketNotifier::activated, this, [this] { acceptAll(); });
        return true;
    }

private:
    struct Client {
        Fd fd;
        QByteArray line;
        std::unique_ptr<QSocketNotifier> notifier;
    };

    void acceptAll()
    {
        for (;;) {
            const int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (c < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            if (!sameUser(c)) {
                ::close(c);
                continue;
            }
            auto client = std::make_unique<Client>();
            client->fd.reset(c);
            client->notifier = std::make_unique<QSocketNotifier>(c, QSocketNotifier::Read);
            connect(client->notifier.get(), &QSocketNotifier::activated, this, [this, c] { read(c); });
            clients_[c] = std::move(client);
        }
    }

    void read(int c)
    {
        Client& client = *clients_.at(c);
        for (;;) {
            char buffer[512];
            const ssize_t n = ::recv(c, buffer, sizeof buffer, 0);
            if (n > 0) {
                client.line.append(buffer, qsizetype(n));
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && errno == EAGAIN)
                break;
            // Gone before a whole line: nothing was asked.
            if (!client.line.contains('\n')) {
                drop(c);
                return;
            }
            break;
        }
        const qsizetype end = client.line.indexOf('\n');
        if (end < 0 && client.line.size() < kLongestRequest)
            return;
        const Activation a = Activation::fromRequest(client.line.left(qMin(end < 0 ? client.line.size() : end, kLongestRequest)));
        // Said before the window comes forward, which may take a while; all
        // that was sent is read first, so that the answer is not lost to it.
        (void)::send(c, HandOver::kHeard, sizeof HandOver::kHeard - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        drop(c);
        emit owner_.asked(a);
    }

    void drop(int c)
    {
        // Not while its notifier is still calling; and gone with the
        // listener at the latest, should no event loop come to it.
        auto it = clients_.find(c);
        if (it == clients_.end())
            return;
        QSocketNotifier* notifier = it->second->notifier.release();
        notifier->setEnabled(false);
        notifier->setParent(this);
        notifier->deleteLater();
        clients_.erase(it);
    }

    HandOver& owner_;
    QString path_;
    int fd_ = -1;
    struct stat made_ {};
    std::unique_ptr<QSocketNotifier> listener_;
    std::map<int, std::unique_ptr<Client>> clients_;
};

// ---------------------------------------------------------------- HandOver

HandOver::HandOver(QString folder) : folder_(std::move(folder)) {}

HandOver::~HandOver() { close(); }

QString HandOver::busName(const QString& folder)
{
    return QLatin1String(kAppId) + QStringLiteral(".folder_") + folderDigest(folder);
}

QString HandOver::objectPath()
{
    return QLatin1Char('/') + QString::fromLatin1(kAppId).replace(QLatin1Char('.'), QLatin1Char('/'));
}

QString HandOver::socketPath(const QString& folder)
{
    // Where the game's earlier versions listened, so that a start after an
    // upgrade still reaches a game that runs from before it.
    return QDir::tempPath() + QStringLiteral("/zandore-%1-%2").arg(::getuid()).arg(folderDigest(folder));
}

bool HandOver::ask(const Activation& activation, int patienceMs, Reach reach) const
{
    const QDeadlineTimer deadline(patienceMs);
    QDBusConnection bus(QString{});
    if (reach == Reach::Everywhere && sessionHasBus())
        bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(busName(folder_), objectPath(), QLatin1String(kInterface), QStringLiteral("Activate"));
        // Nothing on the bus may start a game for the call.
        call.setAutoStartService(false);
        call << activation.platformData();
        const QDBusMessage reply = bus.call(call, QDBus::Block, int(qMax<qint64>(1, deadline.remainingTime())));
        if (reply.type() == QDBusMessage::ReplyMessage)
            return true;
        // Owned but unanswered (a stopped or hung game): no hand-over. Not
        // owned: the game may listen on its socket alone, as one started
        // without the bus does, or one that has not had its name yet.
        const QString error = reply.errorName();
        if (error != QDBusError::errorString(QDBusError::ServiceUnknown)
            && error != QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
            return false;
    }
    return askOnSocket(socketPath(folder_), activation, deadline) == Answer::Heard;
}

void HandOver::listen()
{
    if (!socket_) {
        socket_ = std::make_unique<HandOverSocket>(*this, socketPath(folder_));
        if (!socket_->listen())
            socket_.reset();
    }
    if (!bus_) {
        bus_ = std::make_unique<HandOverBus>(*this, busName(folder_));
        if (!bus_->listen())
            bus_.reset();
    }
}

void HandOver::close()
{
    bus_.reset();
    socket_.reset();
}

} // namespace zandore

#include "handover.moc"
