#include "players/recordstore.h"

#include "players/recordtext.h"
#include "players/safefile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

} // namespace

namespace {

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



QString setAsideMessage(const QString& file, const QString& kept, bool tooLarge)
{
    // One arg() call for all the values: a chained call would read a "%3" in
    // the path put in by the first as a place for the next value.
    const QString shown = QDir::toNativeSeparators(file);
    const QString keptShown = QDir::toNativeSeparators(kept);
    if (tooLarge)
        //: A message box: %1 is the records file, %2 the name it was kept under, %3 a size in megabytes.
        return QCoreApplication::translate("PlayerFiles", "The player records file\r%1\ris larger than %3 MB, far more than "
                                                          "records can hold, so it was kept as\r%2\rand the game starts with "
                                                          "new records.")
            .arg(shown, keptShown, QString::number(kLargestStore / (1024 * 1024)));
    //: A message box: %1 is the records file, %2 the name it was kept under.
    return QCoreApplication::translate("PlayerFiles", "Nothing in the player records file\r%1\rcould be read, so it was kept "
                                                      "as\r%2\rand the game starts with new records.")
        .arg(shown, keptShown);
}

namespace {

// The user's configuration folder by the XDG rules, which Qt applies only in
// part: a relative XDG_CONFIG_HOME is invalid and ignored, or the records
// would follow whatever folder the game was started from. A relative HOME is
// no home either. Empty when neither names a folder: a path starting at the
// root folder, which root could write, is no place of the user's own.
QString configHome()
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QDir::isAbsolutePath(config))
        return QDir::cleanPath(config);
    const QString home = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(home))
        return QDir::cleanPath(home) + QStringLiteral("/.config");
    return {};
}

QString recordsFileName()
{
    const QString config = configHome();
    if (config.isEmpty())
        return {};
    return config + QLatin1Char('/') + QLatin1String(kSettingsName) + QLatin1Char('/') + QLatin1String(kSettingsName)
        + QStringLiteral(".ini");
}

} // namespace

QString noHomeMessage()
{
    //: XDG_CONFIG_HOME and HOME are the names of environment variables and stay as they are.
    return QCoreApplication::translate("PlayerFiles", "Neither XDG_CONFIG_HOME nor HOME names a folder (as a full path), so "
                                                      "there is no folder to keep the records in.");
}

RecordStore::RecordStore() : file_(recordsFileName())
{
    // Anything at the name, a dangling link or a folder too, is a store the
    // player had; no name at all is no store.
    struct stat st {};
    new_ = !file_.isEmpty() && ::lstat(QFile::encodeName(file_).constData(), &st) != 0 && errno == ENOENT;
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
    problem_.clear();
    if (file_.isEmpty()) {
        problem_ = noHomeMessage();
        return kNothing;
    }
    if (::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        // Nothing there, or nothing that is ours to read.
        text_.reset();
        id_.reset();
        stuck_.clear();
        struct stat link {};
        if (::lstat(path.constData(), &link) == 0)
            problem_ = describeFailure({FileResult::Kind::NotAFile, 0}, file_);
        return kNothing;
    }
    const FileId id = idOf<FileId>(st);
    if (!text_ || id_ != id || !stuck_.isEmpty()) {
        QByteArray bytes;
        const FileResult read = readFileSafely(file_, bytes);
        const bool tooLarge = read.kind == FileResult::Kind::TooLarge;
        if (!read.ok() && !tooLarge) {
            text_.reset();
            id_.reset();
            //: Why the player records could not be saved; "it" is the records file.
            stuck_ = QCoreApplication::translate("PlayerFiles", "It cannot be read, and a save would lose what it holds.");
            problem_ = stuck_;
            return kNothing;
        }
        text_ = std::make_unique<RecordText>(std::move(bytes));
        id_ = id;
        stuck_.clear();
        // Only a file of which nothing reads as the store, or one too large to
        // be one, is moved aside; the records and settings in any other file
        // are read line by line.
        if (tooLarge
            || (!text_->bytes().isEmpty() && !text_->hasRecords() && !text_->hasSettings() && !text_->plainText())) {
            const QString aside = freeAsideName(file_);
            if (::rename(path.constData(), QFile::encodeName(aside).constData()) == 0) {
                setAside_ = aside;
                setAsideTooLarge_ = tooLarge;
                untold_ = true;
                text_.reset();
                id_.reset();
                return kNothing;
            }
            text_.reset();
            id_.reset();
            stuck_ = QCoreApplication::translate("PlayerFiles",
                                                 "The file cannot be read as player records and could not be moved aside.");
            problem_ = stuck_;
            return kNothing;
        }
    }
    return *text_;
}

QString RecordStore::whyUnusable() const
{
    current();
    return problem_;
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

QString backUpBeside(const QString& file, const QByteArray& original)
{
    for (int n = 1; n <= 1000; ++n) {
        const QString name = file + QStringLiteral(".bak") + (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        const FileResult made = createFileSafely(name, original);
        if (made.kind == FileResult::Kind::Exists)
            continue; // an earlier copy is never overwritten
        return made.ok() ? name : QString();
    }
    return {};
}

bool RecordStore::saverecord(const AppState& a)
{
    saveError_.clear();
    const int slot = slotNumber(a.playerslot);
    if (slot == 0) {
        saveError_ = QCoreApplication::translate("PlayerFiles", "No player slot is active.");
        return false;
    }
    if (file_.isEmpty()) {
        saveError_ = noHomeMessage();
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
    if (exists && (::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))) {
        saveError_ = describeFailure({FileResult::Kind::NotAFile, 0}, file_);
        return false;
    }

    const RecordText::Edit edit = text.withRecord(slot, textsOf(a));
    if (exists && !edit.changed)
        return true;
    const bool covered = coveredByBackup_ && id_ && *coveredByBackup_ == *id_;
    const bool backUp = edit.replacesForeign && !covered;
    if (backUp) {
        backup_ = backUpBeside(file_, text.bytes());
        if (backup_.isEmpty()) {
            //: Why a file of the game was not written; "it" is that file, which holds text the game did not write.
            saveError_ = QCoreApplication::translate("PlayerFiles",
                                                     "No copy of it could be made beside it, so it was left as it was.");
            return false;
        }
    }
    if (const FileResult written = replaceFileSafely(file_, edit.bytes); !written.ok()) {
        saveError_ = describeFailure(written, file_);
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
