/*
 * Bodies of the test doubles for sound and chance. A recording voice loads its WAV at
 * construction; start() empties what was heard and has read() append one pass of samples, which
 * rms() can then measure. Scripted fractions are used up before the seeded engine is drawn on.
 */
#include "tests/fakes/fakes.h"

#include <QFile>
#include <algorithm>
#include <cmath>

namespace zandore::test {

RecordingVoice::RecordingVoice(Sound s)
{
    QFile wav(QtSoundService::resourcePath(s));
    if (!wav.open(QIODevice::ReadOnly))
        return;
    const QByteArray file = wav.readAll();
    // The game's WAVs: a "fmt " chunk, then "data".
    const qsizetype fmt = file.indexOf("fmt ");
    const qsizetype data = file.indexOf("data");
    if (fmt < 0 || data < 0 || file.size() < data + 8)
        return;
    // The bit depth lies 22 bytes past the start of "fmt ": 8 for id and size, then 14 of other
    // fields.
    format_ = file[fmt + 22] == 8 ? SampleFormat::UInt8 : SampleFormat::Int16;
    samples_ = file.mid(data + 8);
}

void RecordingVoice::start(bool loop)
{
    heard.clear();
    at_ = 0;
    looped = loop;
    // Must precede read(), which copies only while this is true.
    sounding = true;
    read(samples_.size());
}

void RecordingVoice::read(qsizetype bytes)
{
    // An odd stretch, as an output may take, so a 16-bit sample is cut now and then.
    constexpr qsizetype kStretch = 1001;
    while (sounding && bytes > 0 && at_ < samples_.size()) {
        const qsizetype n = std::min({kStretch, bytes, samples_.size() - at_});
        const qsizetype was = heard.size();
        heard.resize(was + n);
        copyAtVolume(format_, samples_, at_, n, heard.data() + was, volume_);
        at_ += n;
        bytes -= n;
        // A loop wraps within the same call; a sound played once stays at its end, so later reads
        // add nothing.
        if (looped && at_ == samples_.size())
            at_ = 0;
    }
}

double RecordingVoice::rms(const QByteArray& samples, SampleFormat format)
{
    const auto* u = reinterpret_cast<const uchar*>(samples.constData());
    double sum = 0;
    qsizetype count = 0;
    if (format == SampleFormat::UInt8) {
        for (qsizetype i = 0; i < samples.size(); ++i, ++count)
            sum += double(u[i] - 128) * (u[i] - 128);
    } else {
        // Low byte first: 0x00 0x80 gives -32768. An odd last byte is left out.
        for (qsizetype i = 0; i + 1 < samples.size(); i += 2, ++count) {
            const double v = qint16(quint16(u[i] | u[i + 1] << 8));
            sum += v * v;
        }
    }
    return count ? std::sqrt(sum / double(count)) : 0;
}

std::vector<int> FakeSound::started() const
{
    std::vector<int> v;
    for (const auto& c : calls)
        if (c.kind != SoundCall::Stop)
            v.push_back(c.sound);
    return v;
}

double ScriptedRandom::fraction()
{
    // After queuePick(3, 10) this gives 0.25 and leaves the engine where it was.
    if (!queue_.empty()) {
        const double r = queue_.front();
        queue_.pop_front();
        return r;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

} // namespace zandore::test
