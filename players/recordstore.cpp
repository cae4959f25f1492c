#include "players/recordstore.h"

#include "players/recordtext.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace zandore {
namespace {

constexpr int kNameKey = kRecordKeyCount - 1;
static_assert(kRecordKeys[kNameKey].text == &AppState::currentplayer);


QString freeAsideName(const QString& file)
{
    const QString stem = file + QStringLiteral(".unreadable-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = stem + QStringLiteral("-%1").arg(n);
    return name;
}

QString whySaveFailed(const QString& file)
{
    const QFileInfo info(file);
    if (info.isSymLink() && !info.isFile())
        return QStringLiteral("It is a link to something other than a file.");
    if (info.exists() && info.isDir())
        return QStringLiteral("A folder is in the way of the file.");
    if (info.exists() && !info.isFile())
        return QStringLiteral("It is not an ordinary file.");
    if (info.exists() && !info.isWritable())
        return QStringLiteral("The file is read-only.");
    const QFileInfo folder(info.absolutePath());
    if (folder.exists() && !folder.isDir())
        return QStringLiteral("Its folder is taken by a file.");
    if (!folder.exists())
        return QStringLiteral("Its folder could not be made.");
    if (!folder.isWritable())
        return QStringLiteral("Its folder is read-only.");
    return QStringLiteral("The disk may be full, or another program may be holding the file.");
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, std::size_t(bytes.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Opens without blocking on a pipe or a device, and only ever hands back a
// regular file: a link to /dev/zero must not be read for ever.
int openRegular(const QByteArray& path, int flags)
{
    const int fd = ::open(path.constData(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool readWhole(const QByteArray& path, QByteArray& bytes)
{
    const int fd = openRegular(path, O_RDONLY);
    if (fd < 0)
        return false;
    bytes.clear();
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        bytes.append(buffer, n);
    }
    ::close(fd);
    return true;
}

// Through a link the target is written where it is, as editors do: replacing
// it would leave a file outside the store's folder, and a link never turns into
// a copy.
bool writeInPlace(const QByteArray& path, const QByteArray& bytes)
{
    const int fd = openRegular(path, O_WRONLY);
    if (fd < 0)
        return false;
    const bool ok = writeAll(fd, bytes) && ::ftruncate(fd, off_t(bytes.size())) == 0 && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// A new file beside the old one, renamed over it: a crash in the middle
// leaves the old file whole.
bool writeReplacing(const QString& file, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

// Which file, and whether it changed since it was read: the text is read
// again only then, so a large file is not read at every call.
template <class Id>
Id idOf(const struct stat& st)
{
    return Id{std::uint64_t(st.st_dev), std::uint64_t(st.st_ino), st.st_size,
              st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec,
              st.st_ctim.tv_sec * 1'000'000'000LL + st.st_ctim.tv_nsec};
}

std::array<QString, kRecordKeyCount> textsOf(const AppState& a)
{
    std::array<QString, kRecordKeyCount> texts;
    for (std::size_t k = 0; k < kRecordKeys.size(); ++k) {
        const RecordKey& key = kRecordKeys[k];
        texts[k] = key.narrow ? QString::number(a.*key.narrow)
            : key.wide        ? QString::number(a.*key.wide)
                              : fromUtf8Kept(a.*key.text);
    }
    return texts;
}

} // namespace

bool readRecordsFile(const QString& file, QByteArray& bytes)
{
    return readWhole(QFile::encodeName(file), bytes);
}

bool writeRecordsFile(const QString& file, const QByteArray& bytes)
{
    const QByteArray path = QFile::encodeName(file);
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0)
        return errno == ENOENT && writeReplacing(file, bytes);
    if (S_ISLNK(st.st_mode))
        return ::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && writeInPlace(path, bytes);
    return S_ISREG(st.st_mode) && writeReplacing(file, bytes);
}



QString setAsideMessage(const QString& file, const QString& kept)
{
    return QStringLiteral("Nothing in the player records file\r%1\rcould be read, so it was kept as\r%2\r"
                          "and the game starts with new records.")
        .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(kept));
}

RecordStore::RecordStore()
    : file_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
            + QLatin1String(kSettingsName) + QLatin1Char('/') + QLatin1String(kSettingsName) + QStringLiteral(".ini"))
{
}

RecordStore::~RecordStore() = default;

QString RecordStore::takeSetAsideNotice()
{
    if (!untold_)
        return {};
    untold_ = false;
    return setAside_;
}

const RecordText& RecordStore::current() const
{
    static const RecordText kNothing;
    const QByteArray path = QFile::encodeName(file_);
    struct stat st {};
    if (::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        // Nothing there, or nothing that is ours to read.
        text_.reset();
        id_.reset();
        stuck_.clear();
        return kNothing;
    }
    const FileId id = idOf<FileId>(st);
    if (!text_ || id_ != id || !stuck_.isEmpty()) {
        QByteArray bytes;
        if (!readWhole(path, bytes)) {
            text_.reset();
            id_.reset();
            stuck_ = QStringLiteral("It cannot be read, and a save would lose what it holds.");
            return kNothing;
        }
        text_ = std::make_unique<RecordText>(std::move(bytes));
        id_ = id;
        stuck_.clear();
        // Only a file of which nothing reads as the store is moved aside; the
        // records in any other file are read line by line.
        if (!text_->bytes().isEmpty() && !text_->hasRecords() && !text_->plainText()) {
            const QString aside = freeAsideName(file_);
            if (::rename(path.constData(), QFile::encodeName(aside).constData()) == 0) {
                setAside_ = aside;
                untold_ = true;
                text_.reset();
                id_.reset();
                return kNothing;
            }
            stuck_ = QStringLiteral("The file cannot be read as player records and could not be moved aside.");
        }
    }
    return *text_;
}

int RecordStore::readRecord(AppState& a, int slot) const
{
    const RecordText& text = current();
    int failed = 0;
    for (int k = 0; k < kRecordKeyCount; ++k) {
        const RecordKey& key = kRecordKeys[std::size_t(k)];
        const QString stored = text.value(slot, k).value_or(QString());
        if (key.text) {
            a.*key.text = stored.toStdString();
        } else if (key.narrow) {
            if (const auto v = parseInt16(stored))
                a.*key.narrow = *v;
            else
                ++failed;
        } else {
            if (const auto v = parseInt32(stored))
                a.*key.wide = *v;
            else
                ++failed;
        }
    }
    normaliseRecord(a);
    return failed;
}

int RecordStore::loadrecord(AppState& a, int slot) const
{
    for (const RecordKey& key : kRecordKeys) {
        if (key.narrow)
            a.*key.narrow = 0;
        else if (key.wide)
            a.*key.wide = 0;
        else
            (a.*key.text).clear();
    }
    return readRecord(a, slot);
}

QString RecordStore::readslotname(int slot) const
{
    return current().value(slot, kNameKey).value_or(QString());
}

bool RecordStore::makeBackup(const QByteArray& original)
{
    for (int n = 1; n <= 1000; ++n) {
        const QString name = file_ + QStringLiteral(".bak") + (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        const int fd = ::open(QFile::encodeName(name).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
        if (fd < 0 && errno == EEXIST)
            continue; // an earlier copy is never overwritten
        if (fd < 0)
            return false;
        const bool ok = writeAll(fd, original) && ::fsync(fd) == 0;
        if (::close(fd) != 0 || !ok) {
            ::unlink(QFile::encodeName(name).constData());
            return false;
        }
        backup_ = name;
        return true;
    }
    return false;
}

bool RecordStore::saverecord(const AppState& a)
{
    saveError_.clear();
    const int slot = slotNumber(a.playerslot);
    if (slot == 0) {
        saveError_ = QStringLiteral("No player slot is active.");
        return false;
    }
    const RecordText& text = current();
    if (!stuck_.isEmpty()) {
        saveError_ = stuck_;
        return false;
    }

    // Only a regular file, or a link to one, is ever written.
    const QByteArray path = QFile::encodeName(file_);
    struct stat st {};
    const bool exists = ::lstat(path.constData(), &st) == 0;
    const bool viaLink = exists && S_ISLNK(st.st_mode);
    if (viaLink && (::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))) {
        saveError_ = whySaveFailed(file_);
        return false;
    }
    if (exists && !S_ISREG(st.st_mode)) {
        saveError_ = whySaveFailed(file_);
        return false;
    }

    const RecordText::Edit edit = text.withRecord(slot, textsOf(a));
    if (exists && !edit.changed)
        return true;
    const bool covered = coveredByBackup_ && id_ && *coveredByBackup_ == *id_;
    const bool backUp = edit.replacesForeign && !covered;
    if (backUp && !makeBackup(text.bytes())) {
        saveError_ = QStringLiteral("No copy of it could be made beside it, so it was left as it was.");
        return false;
    }
    if (!writeRecordsFile(file_, edit.bytes)) {
        saveError_ = whySaveFailed(file_);
        return false;
    }

    // What was written is the file's text now; no need to read it back.
    const QByteArray written = edit.bytes;
    text_.reset();
    id_.reset();
    coveredByBackup_.reset();
    if (::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode)) {
        text_ = std::make_unique<RecordText>(written);
        id_ = idOf<FileId>(st);
        if (backUp || covered)
            coveredByBackup_ = id_;
    }
    return true;
}

} // namespace zandore
