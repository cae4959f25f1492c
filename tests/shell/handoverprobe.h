#pragma once
// Whether a game hears later starts on a settings folder, seen from outside
// without asking it anything: its name on the session bus has an owner, or
// its socket takes a connection.

#include "shell/handover.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace zandore::test {

inline bool onTheBus(const QString& folder)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface()->isServiceRegistered(HandOver::busName(folder)).value();
}

inline bool onTheSocket(const QString& folder)
{
    const QByteArray path = QFile::encodeName(HandOver::socketPath(folder));
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (std::size_t(path.size()) >= sizeof addr.sun_path)
        return false;
    std::memcpy(addr.sun_path, path.constData(), std::size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool connected = fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
    if (fd >= 0)
        ::close(fd);
    return connected;
}

inline bool listening(const QString& folder) { return onTheBus(folder) || onTheSocket(folder); }

} // namespace zandore::test
