// The sound module (zandore-sound.so): the game's voices on Qt Multimedia.
// Built apart from the game and loaded by QtSoundService when it makes its
// voices, so that Qt Multimedia and the sound server's libraries are not
// loaded with the program.
//
// The game's sounds are eleven short PCM WAVs of its own, and the service
// plays one cue at a time. So each voice reads its WAV into memory at once,
// and every voice plays through one audio output per sample format, which
// holds a stream to the sound server only while a cue sounds. Qt's sound
// effects would cost more for the same: each effect its own output, a thread
// that loads the files through a network access manager, and a stream that
// stays open between cues.

#include "presentation/sound.h"
#include "presentation/volume.h"

#include <QAudioFormat>
#include <QCoreApplication>
#include <QAudioSink>
#include <QFile>
#include <QIODevice>
#include <QMediaDevices>
#include <QPointer>
#include <QResource>
#include <QTimer>
#include <QUrl>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

namespace {

using zandore::Voice;

// A WAV's samples and their format; nothing when it is no plain PCM WAV.
struct Pcm {
    QAudioFormat format;
    QByteArray samples;
};

quint32 le32(const char* p)
{
    const auto* u = reinterpret_cast<const uchar*>(p);
    return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
}

quint16 le16(const char* p)
{
    const auto* u = reinterpret_cast<const uchar*>(p);
    return quint16(u[0] | u[1] << 8);
}

// `lasting`: the file's bytes live as long as the module (an embedded file),
// so the samples are a view of them rather than a copy.
std::optional<Pcm> readWav(const QByteArray& file, bool lasting)
{
    if (file.size() < 12 || std::memcmp(file.constData(), "RIFF", 4) != 0 || std::memcmp(file.constData() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::optional<QAudioFormat> format;
    qsizetype at = 12;
    while (at + 8 <= file.size()) {
        const char* chunk = file.constData() + at;
        const qsizetype size = qsizetype(le32(chunk + 4));
        const qsizetype body = at + 8;
        if (size > file.size() - body)
            return std::nullopt;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            const char* f = file.constData() + body;
            const int bits = le16(f + 14);
            if (le16(f) != 1 || (bits != 8 && bits != 16) || le16(f + 2) < 1 || le16(f + 2) > 2)
                return std::nullopt; // only plain PCM is the game's own
            QAudioFormat fmt;
            fmt.setChannelCount(le16(f + 2));
            fmt.setSampleRate(int(le32(f + 4)));
            fmt.setSampleFormat(bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
            format = fmt;
        } else if (std::memcmp(chunk, "data", 4) == 0 && format) {
            if (size == 0)
                return std::nullopt;
            return Pcm{*format, lasting ? QByteArray::fromRawData(file.constData() + body, size) : file.mid(body, size)};
        }
        at = body + size + (size & 1); // chunks are padded to even sizes
    }
    return std::nullopt;
}

// The samples of the cue that plays, once or round and round, at the
// player's volume. At the end of a cue it has no more to give, so the output
// falls idle and is let go.
class Feed : public QIODevice {
public:
    void begin(const Pcm& pcm, bool looped, int volume)
    {
        if (isOpen())
            close();
        samples_ = pcm.samples;
        format_ = pcm.format.sampleFormat() == QAudioFormat::UInt8 ? zandore::SampleFormat::UInt8
                                                                   : zandore::SampleFormat::Int16;
        looped_ = looped;
        volume_ = volume;
        at_ = 0;
        open(QIODevice::ReadOnly);
    }
    // Reaches what the output has not read yet.
    void setVolume(int volume) { volume_ = volume; }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        return (looped_ ? samples_.size() : samples_.size() - at_) + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 max) override
    {
        qint64 given = 0;
        while (given < max && !samples_.isEmpty()) {
            if (at_ == samples_.size()) {
                if (!looped_)
                    break;
                at_ = 0;
            }
            const qint64 n = qMin<qint64>(max - given, samples_.size() - at_);
            zandore::copyAtVolume(format_, samples_, at_, n, data + given, volume_);
            at_ += n;
            given += n;
        }
        return given;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray samples_;
    zandore::SampleFormat format_ = zandore::SampleFormat::Int16;
    bool looped_ = false;
    int volume_ = 100;
    qint64 at_ = 0;
};

// The one place every voice plays through. An output is made for a format
// when a cue of that format first plays, and its stream to the sound server
// is open only from a cue's start to its end or stop.
class Speaker : public QObject {
public:
    // Made with the first voice, and gone with the application, which takes
    // the outputs and their streams with it.
    static Speaker& instance()
    {
        if (!made())
            made() = new Speaker(QCoreApplication::instance());
        return *made();
    }
    static QPointer<Speaker>& made()
    {
        static QPointer<Speaker> speaker;
        return speaker;
    }

    // Each WAV is read once: the two voices of a cue share its samples. An
    // embedded one is not even copied, only its header read, so a sound
    // costs memory only once it has been heard.
    std::optional<Pcm> pcm(const QString& path)
    {
        auto it = read_.find(path);
        if (it == read_.end()) {
            std::optional<Pcm> pcm;
            if (const QResource embedded(path); path.startsWith(QLatin1Char(':')) && embedded.isValid()
                && embedded.compressionAlgorithm() == QResource::NoCompression) {
                pcm = readWav(QByteArray::fromRawData(reinterpret_cast<const char*>(embedded.data()),
                                                      qsizetype(embedded.size())),
                              true);
            } else if (QFile file(path); !path.isEmpty() && file.open(QIODevice::ReadOnly)) {
                pcm = readWav(file.readAll(), false);
            }
            it = read_.emplace(path, std::move(pcm)).first;
        }
        return it->second;
    }

    void play(const Voice* voice, const Pcm& pcm, bool looped, int volume)
    {
        stop();
        QAudioSink* sink = sinkFor(pcm.format);
        feed_.begin(pcm, looped, volume);
        playing_ = sink;
        owner_ = voice;
        sink->start(&feed_);
    }

    void setVolume(const Voice* voice, int volume)
    {
        if (playing_ && voice == owner_)
            feed_.setVolume(volume);
    }

    void stop(const Voice* voice = nullptr)
    {
        if (!playing_ || (voice && voice != owner_))
            return;
        QAudioSink* sink = playing_;
        playing_ = nullptr;
        owner_ = nullptr;
        sink->stop();
        feed_.close();
    }

private:
    explicit Speaker(QObject* parent) : QObject(parent) {}

    QAudioSink* sinkFor(const QAudioFormat& format)
    {
        const auto key = std::make_tuple(format.sampleRate(), format.channelCount(), int(format.sampleFormat()));
        auto& sink = sinks_[key];
        if (!sink) {
            sink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
            QAudioSink* s = sink.get();
            connect(s, &QAudioSink::stateChanged, this, [this, s](QAudio::State state) {
                // The cue has ended (or the device failed): the stream is let go
                // once the sink is done with this signal.
                if (s == playing_ && (state == QAudio::IdleState || state == QAudio::StoppedState))
                    QTimer::singleShot(0, this, [this, s] {
                        if (s == playing_)
                            stop();
                    });
            });
        }
        return sink.get();
    }

    std::map<QString, std::optional<Pcm>> read_;
    Feed feed_; // outlives the outputs that read it
    std::map<std::tuple<int, int, int>, std::unique_ptr<QAudioSink>> sinks_;
    QAudioSink* playing_ = nullptr;
    const Voice* owner_ = nullptr;
};

class PcmVoice : public Voice {
public:
    explicit PcmVoice(const QUrl& source)
        : path_(source.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + source.path() : source.toLocalFile())
    {
    }
    ~PcmVoice() override
    {
        if (Speaker* speaker = Speaker::made())
            speaker->stop(this);
    }
    // Never loading: the WAV is read the first time it is asked after, which
    // is when its cue first plays. Even its header is left unread till then,
    // since the kernel brings a page in with its neighbours and the eleven
    // headers would bring in nearly every sound at the start.
    State state() const override { return pcm() ? State::Ready : State::Failed; }
    void start(bool looped) override
    {
        if (const std::optional<Pcm> p = pcm())
            Speaker::instance().play(this, *p, looped, volume_);
    }
    void stop() override { Speaker::instance().stop(this); }
    void setVolume(int percent) override
    {
        volume_ = percent;
        if (Speaker* speaker = Speaker::made())
            speaker->setVolume(this, percent);
    }
    void whenLoaded(std::function<void()>) override {}

private:
    std::optional<Pcm> pcm() const { return Speaker::instance().pcm(path_); }

    QString path_;
    int volume_ = 100;
};

} // namespace

// The module's one entry; the caller owns the voice.
extern "C" Q_DECL_EXPORT Voice* zandoreEffectVoice(const QUrl& source)
{
    return new PcmVoice(source);
}
