#include "players/safefile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace zandore {
namespace {

using Kind = FileResult::Kind;

FileLayer systemLayer;
// Never null, since setFileLayer puts the system layer back when given null. There is no lock, so
// a swap must not overlap a write on another thread.
FileLayer* layer = &systemLayer;

// The default argument is evaluated at each call, so this has to run before another system call
// can change errno.
FileResult failed(int error = errno) { return {Kind::Failed, error}; }

// Opens without blocking on a pipe or a device, and only ever hands back a
// regular file: a link to /dev/zero must not be read for ever.
int openRegular(const QByteArray& path, int flags, FileResult& why)
{
    const int fd = ::open(path.constData(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        // Missing is kept apart from other failures so that a caller can tell an absent file from
        // an unreadable one.
        why = errno == ENOENT ? FileResult{Kind::Missing, ENOENT} : failed();
        return -1;
    }
    struct stat st {};
    // Checks the open descriptor and not the path, so the file that was checked is the one that
    // gets read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = {Kind::NotAFile, 0};
        ::close(fd);
        return -1;
    }
    return fd;
}

// With `tailOnly` a long file is read from `limit` bytes before its end, otherwise it is refused.
// A tail may begin in the middle of a line or of a character.
FileResult readPart(const QString& file, QByteArray& bytes, qint64 limit, bool tailOnly)
{
    bytes.clear();
    FileResult why;
    const int fd = openRegular(QFile::encodeName(file), O_RDONLY, why);
    if (fd < 0)
        return why;
    struct stat st {};
    FileResult result;
    if (::fstat(fd, &st) != 0) {
        result = failed();
    } else if (st.st_size > limit && !tailOnly) {
        result = {Kind::TooLarge, EFBIG};
    } else {
        if (st.st_size > limit)
            ::lseek(fd, off_t(st.st_size - limit), SEEK_SET);
        try {
            // The size is only a hint for the allocation; the loop reads until the end of the file
            // and checks the limit itself.
            bytes.reserve(qsizetype(qMin<qint64>(st.st_size, limit)));
            char buffer[1 << 16];
            for (;;) {
                const ssize_t n = ::read(fd, buffer, sizeof buffer);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0) {
                    result = failed();
                    break;
                }
                if (n == 0)
                    break;
                if (bytes.size() + n > limit) {
                    // It grew while being read.
                    result = {Kind::TooLarge, EFBIG};
                    break;
                }
                bytes.append(buffer, n);
            }
        } catch (const std::bad_alloc&) {
            result = failed(ENOMEM);
        }
    }
    ::close(fd);
    // A failed read hands back no partial content.
    if (!result.ok())
        bytes.clear();
    return result;
}

// On false, errno holds the reason. A short write carries on from `done`, which is also passed as
// the file offset, so the layer need not keep a position.
bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = layer->write(fd, bytes.constData() + done, std::size_t(bytes.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of nothing sets no errno and could repeat for ever, so it is reported as a
            // full disk.
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

// "a" gives ".", "/a" gives "/" and "/x/a" gives "/x".
QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// Turns "/x/a" into "/x/.a.new-" and a random number. It stays in the target's folder because
// neither a link nor a rename can cross file systems, and removeLeftovers searches for this same
// pattern.
QByteArray freshName(const QByteArray& target)
{
    const qsizetype slash = target.lastIndexOf('/');
    return target.left(slash + 1) + '.' + target.mid(slash + 1) + ".new-"
        + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

// An unnamed file in the folder, so a crash before the rename leaves nothing
// behind; named only once its text is safe on the disk. Where the file system
// has no unnamed files, a named one is made and removed on failure.
struct Temp {
    int fd = -1;
    QByteArray name; // empty while unnamed
};

Temp openTemp(const QByteArray& target)
{
    Temp t;
    t.fd = ::open(folderOf(target).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    // These three errors say that unnamed files are not supported here; after any other error a
    // named file would not help, so it is returned with fd at -1.
    if (t.fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return t;
    for (int tries = 0; tries < 100; ++tries) {
        t.name = freshName(target);
        // O_EXCL refuses a name that is already there, links included, so a foreign file is never
        // opened; only that clash is worth another name.
        t.fd = ::open(t.name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
        if (t.fd >= 0 || errno != EEXIST)
            break;
    }
    if (t.fd < 0)
        t.name.clear();
    return t;
}

bool nameTemp(Temp& t, const QByteArray& target)
{
    if (!t.name.isEmpty())
        return true;
    // Linking through /proc gives the open file a name. linkat cannot replace an existing file, so
    // it gets a fresh name first and the caller's rename does the replacing.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(t.fd);
    for (int tries = 0; tries < 100; ++tries) {
        const QByteArray name = freshName(target);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
            t.name = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

} // namespace

ssize_t FileLayer::write(int fd, const char* data, std::size_t size, off_t at) { return ::pwrite(fd, data, size, at); }

int FileLayer::sync(int fd) { return ::fdatasync(fd); }

// Returns null for the system layer, so passing the result back restores what was set before. The
// layer is not owned and must outlive its use here.
FileLayer* setFileLayer(FileLayer* l)
{
    FileLayer* before = layer == &systemLayer ? nullptr : layer;
    layer = l ? l : &systemLayer;
    return before;
}

FileResult readFileSafely(const QString& file, QByteArray& bytes, qint64 limit)
{
    return readPart(file, bytes, limit, false);
}

FileResult readFileTail(const QString& file, QByteArray& bytes, qint64 tail)
{
    return readPart(file, bytes, tail, true);
}

FileResult replaceFileSafely(const QString& file, const QByteArray& bytes)
{
    const QByteArray path = QFile::encodeName(file);
    if (path.isEmpty())
        return failed(ENOENT);
    QByteArray target = path;
    struct stat st {};
    bool exists = false;
    if (::lstat(path.constData(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) {
            // A link to nothing is refused too: following it would make a
            // file outside the folder.
            char* real = ::realpath(path.constData(), nullptr);
            if (!real)
                return errno == ENOENT ? FileResult{Kind::NotAFile, 0} : failed();
            target = real;
            std::free(real);
            if (::stat(target.constData(), &st) != 0)
                return failed();
        }
        if (!S_ISREG(st.st_mode))
            return {Kind::NotAFile, 0};
        exists = true;
        // Renaming over it would write a file that its mode forbids writing,
        // even to root.
        if (!(st.st_mode & S_IWUSR) || ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
            return {Kind::ReadOnly, EACCES};
    } else if (errno != ENOENT) {
        return failed();
    } else if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
        return failed(EACCES);
    }

    Temp t = openTemp(target);
    if (t.fd < 0)
        return failed();
    auto fail = [&t](int error) {
        ::close(t.fd);
        if (!t.name.isEmpty())
            ::unlink(t.name.constData());
        return failed(error);
    };
    if (exists) {
        if (::geteuid() == 0 && (st.st_uid != ::geteuid() || st.st_gid != ::getegid()))
            (void)::fchown(t.fd, st.st_uid, st.st_gid);
        ::fchmod(t.fd, st.st_mode & 07777);
    }
    if (!writeAll(t.fd, bytes) || layer->sync(t.fd) != 0)
        return fail(errno);
    if (!nameTemp(t, target))
        return fail(errno);
    const int closed = ::close(t.fd);
    const int closeError = errno;
    t.fd = -1;
    if (closed != 0 || ::rename(t.name.constData(), target.constData()) != 0) {
        const int error = closed != 0 ? closeError : errno;
        ::unlink(t.name.constData());
        return failed(error);
    }
    // The folder is not synced too: that costs a second flush of the disk's
    // journal, and a power cut before the rename reaches it leaves the old
    // file, which is whole.
    removeLeftovers(file);
    return {};
}

namespace {

void removeLeftoversBeside(const QByteArray& target)
{
    const QFileInfo info(QFile::decodeName(target));
    const QDir folder = info.dir();
    const QDateTime now = QDateTime::currentDateTime();
    // Matched by hand rather than by a wildcard, which would compile a
    // regular expression at every save (and load its library at the
    // start), and would read a bracket in the name as a pattern.
    const QString prefix = QLatin1Char('.') + info.fileName() + QStringLiteral(".new-");
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!name.startsWith(prefix))
            continue;
        const QFileInfo f(folder, name);
        // A file dated ahead of the clock (a clock set back, a file copied
        // from elsewhere) is no save under way either.
        if (!f.isSymLink() && std::abs(f.lastModified().secsTo(now)) > kLeftoverAgeS)
            ::unlink(QFile::encodeName(f.absoluteFilePath()).constData());
    }
}

} // namespace

void removeLeftovers(const QString& file)
{
    const QByteArray path = QFile::encodeName(file);
    if (path.isEmpty())
        return;
    // Through a link the new file was made beside the file the link names;
    // one beside the link itself is left by a save from before it was a
    // link, or by a program that does not follow links.
    removeLeftoversBeside(path);
    if (char* real = ::realpath(path.constData(), nullptr)) {
        const QByteArray target = real;
        std::free(real);
        if (target != path)
            removeLeftoversBeside(target);
    }
}

FileResult createFileSafely(const QString& file, const QByteArray& bytes)
{
    const QByteArray path = QFile::encodeName(file);
    // O_CREAT with O_EXCL finds out and claims in one step whether the name is free, which is why
    // this writes under the final name and not through a temporary file. Only the owner gets
    // access.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0)
        return errno == EEXIST ? FileResult{Kind::Exists, EEXIST} : failed();
    const bool written = writeAll(fd, bytes) && layer->sync(fd) == 0;
    // Saved before close can overwrite it. The close below comes first in its condition, so it
    // runs even when the write failed.
    const int error = errno;
    if (::close(fd) != 0 || !written) {
        ::unlink(path.constData());
        return failed(written ? errno : error);
    }
    return {};
}

// Goes from the surest evidence to the weakest: the error code, then the kind, then what the path
// looks like now. The tests at the end rely on the earlier ones having ruled out their cases.
QString describeFailure(const FileResult& r, const QString& file)
{
    // Each reason follows a sentence naming the file, which "it" stands for.
    //: Why a file of the game could not be read or written. Here and in the reasons below, "it" is the file.
    switch (r.error) {
    case ENOSPC:
        return QCoreApplication::translate("PlayerFiles", "The disk is full.");
    case EDQUOT:
        return QCoreApplication::translate("PlayerFiles", "The disk quota is used up.");
    case EROFS:
        return QCoreApplication::translate("PlayerFiles", "The disk is mounted read-only.");
    case EIO:
        return QCoreApplication::translate("PlayerFiles", "The disk reported an error.");
    default:
        break;
    }
    if (r.kind == Kind::TooLarge)
        //: %1 is a size in megabytes.
        return QCoreApplication::translate("PlayerFiles", "It is larger than %1 MB.").arg(kLargestStore / (1024 * 1024));
    const QFileInfo info(file);
    // QFileInfo looks through links, so exists() is false for a dangling one; this test has to
    // come before those that ask exists().
    if (info.isSymLink() && !info.isFile())
        return QCoreApplication::translate("PlayerFiles", "It is a link to something other than a file.");
    if (info.exists() && info.isDir())
        return QCoreApplication::translate("PlayerFiles", "A folder is in the way of the file.");
    if (info.exists() && !info.isFile())
        return QCoreApplication::translate("PlayerFiles", "It is not an ordinary file.");
    if (r.kind == Kind::ReadOnly || (info.exists() && !info.isWritable()))
        return QCoreApplication::translate("PlayerFiles", "The file is read-only.");
    const QFileInfo folder(info.absolutePath());
    if (folder.exists() && !folder.isDir())
        return QCoreApplication::translate("PlayerFiles", "Its folder is taken by a file.");
    if (!folder.exists())
        return QCoreApplication::translate("PlayerFiles", "Its folder could not be made.");
    if (!folder.isWritable() || r.error == EACCES || r.error == EPERM)
        return QCoreApplication::translate("PlayerFiles", "Its folder is read-only.");
    return QCoreApplication::translate("PlayerFiles", "The disk may be full, or another program may be holding the file.");
}

QString freeAsideName(const QString& file)
{
    const QString stem = file + QStringLiteral(".unreadable-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = stem + QStringLiteral("-%1").arg(n);
    return name;
}

} // namespace zandore
