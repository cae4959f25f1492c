#include "presentation/sharppictures.h"

#include "art/artwork.h"
#include "art/painting.h"
#include "assets/pictures.h"
#include "players/recordkeys.h"
#include "players/safefile.h"
#include "presentation/language.h"
#include "presentation/picturewords.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <mutex>
#include <sys/time.h>

namespace zandore {

const char* artVersionOfBuild(); // written by the build (artversion.cmake)

QString artVersion() { return QString::fromLatin1(artVersionOfBuild()); }

namespace {

constexpr qreal kScaleSteps = 10000;
// The sizes kept on disk per language: a few window sizes and zoom steps
// a player goes back to, without a folder for every size a window once had.
constexpr int kKeptSizes = 8;
// 300 % on a screen of two device pixels a pixel is 6; far beyond it a
// backdrop alone would take hundreds of megabytes.
constexpr qreal kLargestScale = 8;

// A kept picture is the embedded form (assets/pictures.h) followed by what
// it was drawn for, a checksum over both and a mark, so that a file cut
// short, damaged or drawn for something else is known and drawn again:
//   <packed picture> <text: version, language, scale, name> <u32 text length>
//   <u64 checksum> "ZSHARP01"
constexpr char kMark[8] = {'Z', 'S', 'H', 'A', 'R', 'P', '0', '1'};
constexpr qsizetype kTrailer = 4 + 8 + 8;

// Four interleaved multiply-xor lanes: fast enough to check tens of
// megabytes in a few milliseconds, and any changed byte changes it.
quint64 checksum(const char* data, qsizetype size)
{
    constexpr quint64 kPrime = 0x100000001B3ull;
    quint64 lane[4] = {0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull, 0x27D4EB2F165667C5ull};
    qsizetype i = 0;
    for (; i + 32 <= size; i += 32)
        for (int k = 0; k < 4; ++k) {
            quint64 w;
            std::memcpy(&w, data + i + 8 * k, 8);
            lane[k] = (lane[k] ^ w) * kPrime;
            lane[k] ^= lane[k] >> 29;
        }
    quint64 h = quint64(size);
    for (quint64 l : lane)
        h = (h ^ l) * kPrime;
    for (; i < size; ++i)
        h = (h ^ uchar(data[i])) * kPrime;
    return h ^ (h >> 31);
}

QByteArray describe(const QString& version, const QString& language, int scale, const QString& name)
{
    return QStringLiteral("%1\n%2\n%3\n%4").arg(version, language).arg(scale).arg(name).toUtf8();
}

QByteArray keptForm(const QImage& image, const QByteArray& text)
{
    QByteArray bytes = assets::pack(image);
    bytes += text;
    char tail[kTrailer];
    qToLittleEndian<quint32>(quint32(text.size()), tail);
    qToLittleEndian<quint64>(checksum(bytes.constData(), bytes.size()), tail + 4);
    std::memcpy(tail + 12, kMark, 8);
    bytes.append(tail, kTrailer);
    return bytes;
}

// The picture in a kept file's bytes, when they are whole and were drawn for
// `text` at `device` pixels; a null image otherwise.
QImage fromKeptForm(QByteArray bytes, const QByteArray& text, QSize device)
{
    const qsizetype packed = 16 + qsizetype(device.width()) * device.height() * 4;
    if (bytes.size() != packed + text.size() + kTrailer)
        return {};
    const char* tail = bytes.constData() + bytes.size() - kTrailer;
    if (std::memcmp(tail + 12, kMark, 8) != 0 || qFromLittleEndian<quint32>(tail) != quint32(text.size())
        || std::memcmp(bytes.constData() + packed, text.constData(), size_t(text.size())) != 0
        || qFromLittleEndian<quint64>(tail + 4) != checksum(bytes.constData(), packed + text.size()))
        return {};
    bytes.truncate(packed);
    QImage image = assets::unpack(std::move(bytes));
    return image.size() == device ? image : QImage();
}

QString scaleFolderName(int scale) { return QStringLiteral("%1x").arg(scale / kScaleSteps, 0, 'f', 4); }

// The high-contrast pictures of a language are kept beside its normal ones,
// as a language of their own with its own bound on the sizes kept.
QString schemeFolderName(const QString& language, bool high) { return high ? language + QStringLiteral("-hc") : language; }

} // namespace

struct SharpPictures::Shared {
    struct Job {
        Size size;
        QString name;
    };
    Setup setup;
    std::mutex mutex;
    // guarded by the mutex
    std::deque<Job> jobs;
    int running = 0;
    bool stopping = false;
    int drawn = 0;
    int loaded = 0;
    QString versionFolder;           // the cache's folder of this art version
    bool pruned = false;             // other versions removed this run
    QSet<QString> scaleFoldersSeen;  // marked as used this run


    // The name of this art version's folder. The fonts and Qt draw the
    // words and strokes too, so a change of either is another version.
    QString version()
    {
        std::lock_guard lock(mutex);
        if (versionFolder.isEmpty()) {
            const QString version = setup.artVersion.isEmpty() ? artVersion() : setup.artVersion;
            const QString fonts = QFontInfo(art::letteringFont(24)).family() + QLatin1Char('/')
                + QFontInfo(QFont(QStringLiteral("Liberation Sans"))).family();
            const QByteArray all = QStringLiteral("%1\n%2\n%3").arg(version, QLatin1String(qVersion()), fonts).toUtf8();
            versionFolder = QString::fromLatin1(QCryptographicHash::hash(all, QCryptographicHash::Sha256).toHex().left(16));
        }
        return versionFolder;
    }
    QString versionPath() { return setup.cacheFolder + QLatin1Char('/') + version(); }

    QString fileOf(const Size& size, const QString& name)
    {
        return QStringLiteral("%1/%2/%3/%4.pix")
            .arg(versionPath(), schemeFolderName(size.language, size.high), scaleFolderName(size.scale), name);
    }

    // The picture of `job` read back from the cache, or else drawn; `loaded`
    // says which. `text` receives what a kept file of it says it holds.
    QImage readOrDraw(const Job& job, bool& loaded, QByteArray& text)
    {
        const qreal scale = job.size.scale / kScaleSteps;
        const art::Picture picture = tablePicture(builtGlossary(), job.size.language, job.name);
        const QSize device = art::deviceSize(picture, scale);
        const bool keeping = !setup.cacheFolder.isEmpty() && !device.isEmpty();
        const QString file = keeping ? fileOf(job.size, job.name) : QString();
        const QString folder = QFileInfo(file).path();
        text = describe(keeping ? version() : QString(), schemeFolderName(job.size.language, job.size.high),
                        job.size.scale, job.name);
        QImage image;
        if (keeping) {
            QByteArray bytes;
            const qint64 limit = 16 + qint64(device.width()) * device.height() * 4 + text.size() + kTrailer;
            if (readFileSafely(file, bytes, limit).ok())
                image = fromKeptForm(std::move(bytes), text, device);
        }
        loaded = !image.isNull();
        if (loaded) {
            // the bound on the kept sizes removes the ones longest unused first
            if (!seen(folder))
                ::utimes(QFile::encodeName(folder).constData(), nullptr);
        } else if (!device.isEmpty()) {
            image = art::draw(picture, device, job.size.high ? art::highContrastPalette() : art::Palette());
        }
        {
            std::lock_guard lock(mutex);
            ++(loaded ? this->loaded : drawn);
        }
        if (!image.isNull())
            image.setDevicePixelRatio(scale);
        return image;
    }

    // Keeps a picture just drawn on disk; whether it is there now.
    bool keep(const Job& job, const QImage& image, const QByteArray& text)
    {
        if (setup.cacheFolder.isEmpty() || image.isNull())
            return false;
        const QString file = fileOf(job.size, job.name);
        const QString folder = QFileInfo(file).path();
        if (!seen(folder))
            makeRoom(QFileInfo(folder).path(), QFileInfo(folder).fileName());
        return replaceFileSafely(file, keptForm(image, text)).ok();
    }

    // Whether a size's folder was used this run already; marks it so.
    bool seen(const QString& folder)
    {
        std::lock_guard lock(mutex);
        if (scaleFoldersSeen.contains(folder))
            return true;
        scaleFoldersSeen.insert(folder);
        return false;
    }

    // Before the first picture of a run is kept: the pictures of other art
    // versions go, and so do the sizes of the language longest unused beyond
    // the bound.
    void makeRoom(const QString& languageFolder, const QString& keep)
    {
        bool first = false;
        {
            std::lock_guard lock(mutex);
            first = !std::exchange(pruned, true);
        }
        static const QRegularExpression versionName(QStringLiteral("^[0-9a-f]{16}$"));
        if (first) {
            const QString own = QFileInfo(versionPath()).fileName();
            const QDir root(setup.cacheFolder);
            for (const QString& entry : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
                if (entry != own && versionName.match(entry).hasMatch())
                    QDir(root.filePath(entry)).removeRecursively();
        }
        static const QRegularExpression sizeName(QStringLiteral("^[0-9]+\\.[0-9]{4}x$"));
        QFileInfoList sizes;
        for (const QFileInfo& f : QDir(languageFolder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                                                                     QDir::Time))
            if (sizeName.match(f.fileName()).hasMatch() && f.fileName() != keep)
                sizes << f;
        // newest first; the one being written counts as one of the bound
        for (qsizetype i = kKeptSizes - 1; i < sizes.size(); ++i)
            QDir(sizes[i].filePath()).removeRecursively();
    }
};

SharpPictures::SharpPictures(Setup setup, QObject* parent)
    : QObject(parent), setup_(setup), shared_(std::make_shared<Shared>())
{
    shared_->setup = std::move(setup);
    settleTimer_.setSingleShot(true);
    settleTimer_.setInterval(setup_.settleMs);
    connect(&settleTimer_, &QTimer::timeout, this, &SharpPictures::settle);
    // One core stays the window's: a drawing never slows the frames down.
    const int threads = setup_.threads > 0 ? setup_.threads : std::clamp(QThread::idealThreadCount() - 1, 1, 2);
    pool_.setMaxThreadCount(threads);
}

SharpPictures::~SharpPictures()
{
    {
        std::lock_guard lock(shared_->mutex);
        shared_->stopping = true;
        shared_->jobs.clear();
    }
    pool_.waitForDone();
}

void SharpPictures::setLanguage(const QString& code)
{
    // the code names a folder of the cache: a language code and nothing else
    if (code == language_)
        return;
    static const QRegularExpression language(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
    language_ = language.match(code).hasMatch() ? code : QStringLiteral("en");
}

bool SharpPictures::embeddedCovers(qreal deviceScale)
{
    return std::abs(deviceScale - 1) < 0.5 / kScaleSteps || std::abs(deviceScale - 2) < 0.5 / kScaleSteps;
}

QString SharpPictures::keyOf(const Size& size, const QString& name)
{
    return QStringLiteral("%1/%2/%3").arg(schemeFolderName(size.language, size.high)).arg(size.scale).arg(name);
}

QPixmap SharpPictures::nearestEmbedded(const QString& name, qreal deviceScale)
{
    // Between one and two device pixels a pixel, the large picture scaled
    // down looks sharper than the small one scaled up, as artwork() decides.
    const int scale = deviceScale > 1.0 + 0.5 / kScaleSteps ? 2 : 1;
    const QString key = QStringLiteral("%1/%2@%3").arg(language_, name).arg(scale);
    auto it = embedded_.find(key);
    if (it == embedded_.end())
        it = embedded_.insert(key, QPixmap::fromImage(assets::picture(name, scale)));
    return *it;
}

QPixmap SharpPictures::picture(const QString& name, qreal deviceScale, const QPixmap& packed)
{
    if (!std::isfinite(deviceScale) || deviceScale <= 0 || deviceScale > kLargestScale)
        return packed.isNull() && std::isfinite(deviceScale) ? nearestEmbedded(name, deviceScale) : packed;
    if (!high_ && embeddedCovers(deviceScale)) {
        const int scale = qRound(deviceScale);
        if (!packed.isNull() && packed.devicePixelRatio() == scale)
            return packed;
        const QPixmap embedded = nearestEmbedded(name, scale);
        return embedded.isNull() ? packed : embedded;
    }
    const Size size{language_, qRound(deviceScale * kScaleSteps), high_};
    const QString key = keyOf(size, name);
    ++asks_;
    if (const auto d = drawing_.find(size); d != drawing_.end())
        d->second = asks_;
    if (const auto h = held_.constFind(key); h != held_.constEnd())
        return h->pixmap;
    if (high_) {
        // Never the normal table's picture in a high-contrast one.
        const auto other = lastHigh_.constFind(name);
        if (other == lastHigh_.constEnd()) {
            const QPixmap now = drawNow(size, name, key);
            return now.isNull() ? packed : now;
        }
        ask(size, name, key);
        return *other;
    }
    ask(size, name, key);
    return packed.isNull() ? nearestEmbedded(name, deviceScale) : packed;
}

void SharpPictures::ask(const Size& size, const QString& name, const QString& key)
{
    const qint64 now = asks_;
    if (drawing_.count(size)) {
        // a size already settled draws what it is asked for at once
        if (!asked_.contains(key)) {
            asked_.insert(key);
            queue(size, {name});
        }
        return;
    }
    const auto [w, isNew] = waiting_.try_emplace(size);
    if (isNew) {
        // every new size puts the drawing off: a window being resized asks
        // for one each frame, and only the size it stops at is drawn
        newest_ = now;
        settleTimer_.start();
    }
    w->second.lastAsked = now;
    if (!asked_.contains(key)) {
        asked_.insert(key);
        w->second.names << name;
    }
}

void SharpPictures::settle()
{
    for (const auto& [size, w] : waiting_) {
        if (w.lastAsked >= newest_) {
            drawing_[size] = w.lastAsked;
            queue(size, w.names);
        } else {
            // a size passed through and not asked for since
            for (const QString& name : w.names)
                asked_.remove(keyOf(size, name));
        }
    }
    waiting_.clear();
    // Sizes no longer asked for since the newest came (the window left them)
    // stop drawing and give back the memory of what is kept on disk.
    for (auto it = drawing_.begin(); it != drawing_.end();) {
        if (it->second < newest_) {
            drop(it->first);
            it = drawing_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = held_.begin(); it != held_.end();) {
        if (it->kept && !drawing_.count(it->size)) {
            asked_.remove(it.key());
            it = held_.erase(it);
        } else {
            ++it;
        }
    }
}

void SharpPictures::drop(const Size& size)
{
    std::lock_guard lock(shared_->mutex);
    auto& jobs = shared_->jobs;
    for (auto it = jobs.begin(); it != jobs.end();) {
        if (it->size.language == size.language && it->size.scale == size.scale && it->size.high == size.high) {
            asked_.remove(keyOf(size, it->name));
            it = jobs.erase(it);
            --outstanding_;
        } else {
            ++it;
        }
    }
}

void SharpPictures::queue(const Size& size, const QStringList& names)
{
    if (names.isEmpty())
        return;
    outstanding_ += int(names.size());
    std::lock_guard lock(shared_->mutex);
    for (const QString& name : names)
        shared_->jobs.push_back({size, name});
    while (shared_->running < pool_.maxThreadCount() && qsizetype(shared_->running) < qsizetype(shared_->jobs.size())) {
        ++shared_->running;
        pool_.start([shared = shared_, owner = this] { run(shared, owner); });
    }
}

void SharpPictures::run(const std::shared_ptr<Shared>& shared, SharpPictures* owner)
{
    for (;;) {
        Shared::Job job;
        {
            std::lock_guard lock(shared->mutex);
            if (shared->stopping || shared->jobs.empty()) {
                --shared->running;
                return;
            }
            job = std::move(shared->jobs.front());
            shared->jobs.pop_front();
        }
        bool loaded = false;
        QByteArray text;
        const QImage image = shared->readOrDraw(job, loaded, text);
        QMetaObject::invokeMethod(
            owner, [owner, size = job.size, name = job.name, image] { owner->arrived(size, name, image); },
            Qt::QueuedConnection);
        // shown first, kept after: the disk never holds the table up
        if (loaded || shared->keep(job, image, text))
            QMetaObject::invokeMethod(owner, [owner, size = job.size, name = job.name] { owner->kept(size, name); },
                                      Qt::QueuedConnection);
    }
}

QPixmap SharpPictures::drawNow(const Size& size, const QString& name, const QString& key)
{
    const Shared::Job job{size, name};
    bool loaded = false;
    QByteArray text;
    QImage image = shared_->readOrDraw(job, loaded, text);
    if (image.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(image);
    asked_.insert(key);
    held_.insert(key, Held{size, pixmap, loaded});
    lastHigh_.insert(name, pixmap);
    // A size in use, like one settled, until the window leaves it.
    drawing_[size] = asks_;
    if (!loaded)
        pool_.start([shared = shared_, owner = this, job, image = std::move(image), text] {
            if (shared->keep(job, image, text))
                QMetaObject::invokeMethod(owner, [owner, size = job.size, name = job.name] { owner->kept(size, name); },
                                          Qt::QueuedConnection);
        });
    return pixmap;
}

void SharpPictures::arrived(const Size& size, const QString& name, QImage image)
{
    --outstanding_;
    // an unknown picture stays asked for, so that it is not tried again
    if (image.isNull())
        return;
    const QPixmap pixmap = QPixmap::fromImage(std::move(image));
    held_.insert(keyOf(size, name), Held{size, pixmap, false});
    if (size.high)
        lastHigh_.insert(name, pixmap);
    emit sharper(name, size.scale / kScaleSteps);
}

void SharpPictures::kept(const Size& size, const QString& name)
{
    if (const auto h = held_.find(keyOf(size, name)); h != held_.end())
        h->kept = true;
}

int SharpPictures::drawnCount() const
{
    std::lock_guard lock(shared_->mutex);
    return shared_->drawn;
}

int SharpPictures::loadedCount() const
{
    std::lock_guard lock(shared_->mutex);
    return shared_->loaded;
}

bool SharpPictures::idle() const
{
    std::lock_guard lock(shared_->mutex);
    return waiting_.empty() && outstanding_ == 0 && shared_->running == 0;
}

QString pictureCacheFolder()
{
    // As the XDG rules say: a relative XDG_CACHE_HOME is invalid and ignored.
    const QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    const QString home = qEnvironmentVariable("HOME");
    QString root;
    if (QDir::isAbsolutePath(cache))
        root = QDir::cleanPath(cache);
    else if (QDir::isAbsolutePath(home))
        root = QDir::cleanPath(home) + QStringLiteral("/.cache");
    else
        return {};
    return root + QLatin1Char('/') + QLatin1String(kSettingsName) + QStringLiteral("/pictures");
}

SharpPictures& sharpPictures()
{
    static QPointer<SharpPictures> one;
    if (!one) {
        SharpPictures::Setup setup;
        setup.cacheFolder = pictureCacheFolder();
        one = new SharpPictures(setup);
        // Gone before the application takes its fonts and screens down, so
        // that no drawing is under way then.
        qAddPostRoutine([] { delete one; });
    }
    one->setLanguage(gameLanguage());
    return *one;
}

} // namespace zandore
