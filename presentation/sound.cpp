/*
 * Turns cues into sound by loading a separate voice module and starting the voices it makes. The
 * module is judged and loaded at most once. If it is missing, altered, refused by the system or
 * marked by an earlier crash, silent voices that report failure take its place, so callers need no
 * special case. prepare() makes two voices a cue. A start first stops what came before, then
 * plays, waits in the single pending slot, or is dropped when both voices have failed. The on/off
 * switch forwards to another service and holds back only new cues.
 */
#include "presentation/sound.h"

#include "players/recordkeys.h"
#include "players/recordstore.h"
#include "players/safefile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zandore {

QString QtSoundService::resourcePath(Sound s)
{
    return QStringLiteral(":/sounds/RESOURCE_ID_%1.wav").arg(int(s));
}

namespace {

// What stands in for every voice when the sound module cannot be loaded.
class SilentVoice : public Voice {
public:
    State state() const override { return State::Failed; }
    void start(bool) override {}
    void stop() override {}
    void setVolume(int) override {}
    void whenLoaded(std::function<void()>) override {}
};

// Whether `file` is the very file built: a regular file of `size` bytes with
// that SHA-256. Read a piece at a time, so that the check costs no memory
// the size of the module, most of which is its debugging information.
bool builtFile(const QString& file, qint64 size, const QByteArray& sha256)
{
    // Not blocking: a pipe in its place must not hang the start.
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    struct stat st {};
    qint64 read = 0;
    // Type and size are asked of the open descriptor, not the path, so they describe the same file
    // that is read below. A wrong size ends the check before a byte is hashed.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == size;
    char piece[16384];
    while (ok) {
        const ssize_t n = ::read(fd, piece, sizeof piece);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Zero is the end of the file, and a negative count is a real error, since an
            // interrupted read has already been retried.
            ok = n == 0;
            break;
        }
        read += n;
        // A file that grows during the reading stops the loop as soon as it passes the expected
        // size.
        ok = read <= size;
        hash.addData(QByteArrayView(piece, qsizetype(n)));
    }
    ::close(fd);
    // toHex() gives lower-case digits, so the expected digest must be lower-case hex text, not the
    // 32 raw bytes.
    return ok && read == size && hash.result().toHex() == sha256;
}

} // namespace

SoundModule::SoundModule(QStringList places, qint64 size, QByteArray sha256, QString marker)
    : places_(std::move(places)), size_(size), sha256_(std::move(sha256)), marker_(std::move(marker))
{
}

SoundModule& SoundModule::game()
{
    static SoundModule module = [] {
        QStringList places;
        // A place chosen through the environment replaces the usual two rather than going ahead of
        // them.
        if (const QString chosen = qEnvironmentVariable("ZANDORE_SOUND_MODULE"); !chosen.isEmpty())
            places << chosen;
        else
            places << QCoreApplication::applicationDirPath() + QStringLiteral("/../" ZANDORE_SOUND_MODULE_INSTALLED)
                   << QCoreApplication::applicationDirPath() + QStringLiteral("/zandore-sound.so");
        const QString records = RecordStore().fileName();
        const QString marker = records.isEmpty()
            ? QString()
            : QFileInfo(records).absolutePath() + QLatin1Char('/') + QLatin1String(kSettingsName)
                + QStringLiteral(".loading-sound");
        return SoundModule(places, builtSize(), builtSha256(), marker);
    }();
    return module;
}

QByteArray SoundModule::identityOf(const QString& file)
{
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0)
        return {};
    // Device, inode, size and modification time to the nanosecond: a fresh copy with the same
    // bytes still gets another identity.
    return QByteArray::number(qulonglong(st.st_dev)) + ' ' + QByteArray::number(qulonglong(st.st_ino)) + ' '
        + QByteArray::number(qlonglong(st.st_size)) + ' ' + QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + '.'
        + QByteArray::number(qlonglong(st.st_mtim.tv_nsec)) + '\n';
}

SoundModule::MakeEffect SoundModule::load()
{
    // The first outcome is final, so the voices made after the first get the same answer without
    // the file being hashed again. After a failure that answer is null.
    if (state_ != State::NotLoaded)
        return make_;
    file_ = places_.value(0);
    auto found = std::find_if(places_.begin(), places_.end(), [](const QString& p) { return QFileInfo::exists(p); });
    if (found == places_.end()) {
        state_ = State::Missing;
        return nullptr;
    }
    file_ = QFileInfo(*found).absoluteFilePath();
    const QByteArray identity = identityOf(file_);
    if (!marker_.isEmpty()) {
        QByteArray mark;
        if (readFileSafely(marker_, mark, 4096).ok()) {
            // The mark is left in place here, so later starts refuse this file too, until its
            // identity changes.
            if (mark == identity) {
                state_ = State::Crashed;
                return nullptr;
            }
            // Another file than the one that was being loaded.
            ::unlink(QFile::encodeName(marker_).constData());
        }
    }
    // The whole file is read and checked before the system maps any of it.
    if (!builtFile(file_, size_, sha256_)) {
        state_ = State::Altered;
        return nullptr;
    }
    // The mark has to be written before the load, because a crash inside it leaves no later
    // chance. If it cannot be written, the load goes ahead unmarked.
    const bool marked = !marker_.isEmpty() && replaceFileSafely(marker_, identity).ok();
    // Loaded, the module stays to the end: its voices live as long as the game.
    QLibrary module(file_);
    if (module.load())
        make_ = reinterpret_cast<MakeEffect>(module.resolve("zandoreEffectVoice"));
    // Reached whenever the load returns, even refused, so an ordinary failure is not taken for a
    // crash at the next start.
    if (marked)
        ::unlink(QFile::encodeName(marker_).constData());
    state_ = make_ ? State::Loaded : State::Failed;
    return make_;
}

std::unique_ptr<Voice> QtSoundService::effectVoice(const QUrl& source, SoundModule& module)
{
    // A null from the load or from the maker falls through to the silent voice, so the result is
    // never null.
    if (const SoundModule::MakeEffect make = module.load())
        if (Voice* v = make(source))
            return std::unique_ptr<Voice>(v);
    return std::make_unique<SilentVoice>();
}

QtSoundService::QtSoundService() : QtSoundService(SoundModule::game()) {}

QtSoundService::QtSoundService(SoundModule& module)
    : QtSoundService([&module](Sound s) { return effectVoice(QUrl(QStringLiteral("qrc") + resourcePath(s)), module); },
                     Prepare::Later)
{
    module_ = &module;
}

QtSoundService::QtSoundService(const std::function<QUrl(Sound)>& source)
    : QtSoundService([source](Sound s) { return effectVoice(source(s)); })
{
}

QtSoundService::QtSoundService(MakeVoice makeVoice, Prepare when) : makeVoice_(std::move(makeVoice))
{
    if (when == Prepare::Now)
        prepare();
}

void QtSoundService::prepare()
{
    if (prepared_)
        return;
    // Set before the loop so that a nested call returns at once, and so that start() below uses
    // the voices instead of queuing the cue again.
    prepared_ = true;
    for (int id = kFirstSound; id <= kLastSound; ++id)
        for (auto& v : cues_[id - kFirstSound].voices) {
            v = makeVoice_(Sound(id));
            v->setVolume(volume_);
            v->whenLoaded([this, id] { loaded(Sound(id)); });
        }
    // The cue that came before the voices starts on one now, at once or once
    // its sound has loaded.
    if (pending_ && !pending_->voice) {
        // Copied first, because start() calls stop(), which empties pending_.
        const Pending p = *pending_;
        start(p.sound, p.looped);
    }
}

QtSoundService::~QtSoundService() = default;

void QtSoundService::start(Sound s, bool looped)
{
    if (s < kFirstSound || s > kLastSound)
        return;
    // This also drops a waiting cue, so of several cues due before prepare() only the last is
    // kept.
    stop();
    if (!prepared_) {
        pending_ = Pending{s, looped, nullptr};
        return;
    }
    Cue& cue = cues_[s - kFirstSound];
    Voice* voice = cue.voices[std::size_t(cue.next)].get();
    // With next at 0 and voice 0 failed, 1 - 0 picks voice 1. If that has failed too, the cue is
    // dropped below and next stays as it was.
    if (voice->state() == Voice::State::Failed)
        voice = cue.voices[std::size_t(1 - cue.next)].get();
    switch (voice->state()) {
    case Voice::State::Failed:
        return;
    case Voice::State::Loading:
        pending_ = Pending{s, looped, voice};
        break;
    case Voice::State::Ready:
        voice->start(looped);
        playing_ = voice;
        break;
    }
    // Points at the voice not used now: after voice 0 it becomes 1, after voice 1 it becomes 0.
    cue.next = voice == cue.voices[0].get() ? 1 : 0;
}

void QtSoundService::loaded(Sound s)
{
    // Both voices of a cue report here under the same sound, so the call may come from the one not
    // waited for. The cue goes on waiting while its own voice is still loading.
    if (!pending_ || pending_->sound != s || !pending_->voice || pending_->voice->state() == Voice::State::Loading)
        return;
    const Pending p = *pending_;
    // Cleared whether the voice is ready or failed, so a sound that could not be loaded does not
    // leave its cue waiting.
    pending_.reset();
    if (p.voice->state() == Voice::State::Ready) {
        p.voice->start(p.looped);
        playing_ = p.voice;
    }
}

void QtSoundService::setVolume(int percent)
{
    // Clamped, so 130 becomes 100 and -5 becomes 0. The value is kept because before prepare() the
    // voice pointers are null, and prepare() hands it to the voices it makes.
    volume_ = qBound(0, percent, 100);
    for (Cue& cue : cues_)
        for (auto& v : cue.voices)
            if (v)
                v->setVolume(volume_);
}

void QtSoundService::play(Sound s) { start(s, false); }
void QtSoundService::loop(Sound s) { start(s, true); }

void QtSoundService::stop()
{
    pending_.reset();
    if (playing_)
        playing_->stop();
    playing_ = nullptr;
}

void SoundSwitch::play(Sound s)
{
    // A cue that comes while the switch is off is dropped, not remembered, so turning it on again
    // starts nothing.
    if (on_)
        inner_.play(s);
}

void SoundSwitch::loop(Sound s)
{
    if (on_)
        inner_.loop(s);
}

void SoundSwitch::stop() { inner_.stop(); }

void SoundSwitch::setVolume(int percent)
{
    volume_ = qBound(0, percent, 100);
    inner_.setVolume(volume_);
}

void SoundSwitch::setOn(bool on)
{
    // Only the change from on to off stops the inner service; setting the same state again leaves
    // a playing cue alone.
    if (on_ && !on)
        inner_.stop();
    on_ = on;
}

} // namespace zandore
