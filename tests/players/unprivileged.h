#pragma once
// Runs the test as the unprivileged user "nobody" while it lives, when the
// test runs as root (as CI does): file permissions do not bind root, so a
// permission case checked as root would check nothing.

#include <QFile>
#include <QStringList>
#include <cerrno>
#include <pwd.h>
#include <unistd.h>

namespace zandore::test {

class Unprivileged {
public:
    // `owned`: paths handed to that user first, so it can reach and use them
    // as their owner would.
    explicit Unprivileged(const QStringList& owned)
    {
        if (::geteuid() != 0)
            return;
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody)
            return;
        for (const QString& path : owned)
            if (::lchown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid) != 0 && errno != ENOENT)
                return;
        active_ = ::setegid(nobody->pw_gid) == 0 && ::seteuid(nobody->pw_uid) == 0;
    }
    ~Unprivileged()
    {
        if (::geteuid() != 0 && ::seteuid(0) == 0)
            (void)::setegid(0);
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

    // Whether permissions now bind: as root, only when the switch worked.
    bool binding() const { return active_ || ::geteuid() != 0; }

private:
    bool active_ = false;
};

} // namespace zandore::test
