// The real sound service on a machine that may have no audio device at all
// (as here, headless): every call returns without waiting for the sound and
// nothing breaks, also for sounds that cannot be loaded. A hang would show as
// the test's time-out.

#include "presentation/messages.h"
#include "presentation/sound.h"
#include "tests/fakes/fakes.h"
#include "tests/presentation/soundmodules.h"

#include <QFile>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QTest>
#include <cmath>
#include <map>

using namespace zandore;

namespace {

// A voice that behaves as a QSoundEffect on a real audio sink: starting it
// again while it plays, or before the stop of its last run has come back from
// the sink, comes to nothing. Its sound loads when the test says so.
struct FakeVoice : Voice {
    State state_ = State::Ready;
    bool running = false;
    bool settling = false; // a stop is still on its way back
    int heard = 0;
    int volume = 100;
    std::function<void()> loadedCall;

    State state() const override { return state_; }
    void start(bool) override
    {
        if (!running && !settling)
            ++heard;
        running = true;
    }
    void stop() override
    {
        if (running)
            settling = true;
        running = false;
    }
    void setVolume(int percent) override { volume = percent; }
    void whenLoaded(std::function<void()> done) override { loadedCall = std::move(done); }
    void load(State to)
    {
        state_ = to;
        loadedCall();
    }
};

struct Voices {
    explicit Voices(QtSoundService::Prepare when = QtSoundService::Prepare::Now)
        : service{[this](Sound s) {
                      auto v = std::make_unique<FakeVoice>();
                      v->state_ = loadingFrom;
                      of[s].push_back(v.get());
                      return std::unique_ptr<Voice>(std::move(v));
                  },
                  when}
    {
    }
    std::map<Sound, std::vector<FakeVoice*>> of;
    // The state each voice is made in.
    Voice::State loadingFrom = Voice::State::Ready;
    QtSoundService service;

    int heard(Sound s)
    {
        int n = 0;
        for (const FakeVoice* v : of[s])
            n += v->heard;
        return n;
    }
    // The event loop turns: every stop has come back.
    void settle()
    {
        for (auto& [s, vs] : of)
            for (FakeVoice* v : vs)
                v->settling = false;
    }
    void setState(Sound s, Voice::State st)
    {
        for (FakeVoice* v : of[s])
            v->state_ = st;
    }
    void load(Sound s, Voice::State st)
    {
        for (FakeVoice* v : of[s])
            v->load(st);
    }
};

} // namespace

class TestSound : public QObject {
    Q_OBJECT

private slots:
    void everyCueIsHandedOnAndNothingBreaks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("embedded sounds") << "embedded";
        QTest::newRow("missing files") << "missing";
        QTest::newRow("not a sound") << "junk";
    }

    void everyCueIsHandedOnAndNothingBreaks()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QFile junk(dir.filePath(QStringLiteral("junk.wav")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("RIFF....WAVEnot really");
        junk.close();

        std::unique_ptr<QtSoundService> sound;
        if (kind == QLatin1String("embedded")) {
            sound = std::make_unique<QtSoundService>();
            sound->prepare();
        } else
            sound = std::make_unique<QtSoundService>([&](Sound) {
                return QUrl::fromLocalFile(kind == QLatin1String("junk") ? junk.fileName() : dir.filePath(QStringLiteral("none.wav")));
            });
        // Let any loading that happens in the background come back.
        QTest::qWait(50);

        for (int id = kFirstSound; id <= kLastSound; ++id) {
            sound->play(Sound(id));
            sound->play(Sound(id)); // again at once: restarts, never queues
        }
        sound->loop(sound107);
        // A cue without a sound leaves nothing waiting for ever.
        if (kind != QLatin1String("embedded"))
            QTRY_VERIFY(!sound->busy());
        sound->play(Sound(99)); // no such cue
        sound->stop();
        QVERIFY(!sound->busy());
        sound->stop();
        QVERIFY(!sound->busy());
    }

    // play() hands each cue to its voice and returns while it still sounds:
    // these voices never end, so a play that waited for its cue would never
    // come back.
    void playReturnsWhileTheCueSounds()
    {
        Voices v;
        for (int id = kFirstSound; id <= kLastSound; ++id) {
            v.service.play(Sound(id));
            QVERIFY(v.service.busy());
            QCOMPARE(v.heard(Sound(id)), 1);
            v.settle();
        }
    }

    // The voices come from the sound module: one that cannot be found would
    // leave every voice silent without a word.
    void theSoundModuleGivesVoices()
    {
        const auto voice = QtSoundService::effectVoice(QUrl(QStringLiteral("qrc") + QtSoundService::resourcePath(sound101)));
        QVERIFY(voice->state() != Voice::State::Failed);
        QTRY_COMPARE(voice->state(), Voice::State::Ready);
    }

    // Only the very module this build made is loaded, and a start that died
    // loading it does not load that file again.
    void moduleJudgedBeforeLoading_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("mark"); // what the last start left: "", "this file" or "another file"
        QTest::addColumn<SoundModule::State>("state");
        QTest::newRow("as built") << "good" << "" << SoundModule::State::Loaded;
        QTest::newRow("cut short") << "truncated" << "" << SoundModule::State::Altered;
        QTest::newRow("other bytes") << "wrong" << "" << SoundModule::State::Altered;
        QTest::newRow("missing") << "missing" << "" << SoundModule::State::Missing;
        QTest::newRow("died loading it") << "good" << "this file" << SoundModule::State::Crashed;
        QTest::newRow("died loading another") << "good" << "another file" << SoundModule::State::Loaded;
    }
    void moduleJudgedBeforeLoading()
    {
        QFETCH(QString, kind);
        QFETCH(QString, mark);
        QFETCH(SoundModule::State, state);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("lib/zandore-sound.so"));
        const QString marker = dir.filePath(QStringLiteral("Zandor.loading-sound"));
        QVERIFY(test::placeSoundModule(kind, file));
        if (!mark.isEmpty()) {
            QFile m(marker);
            QVERIFY(m.open(QIODevice::WriteOnly));
            m.write(mark == QLatin1String("this file") ? SoundModule::identityOf(file) : QByteArray("1 2 3 4.5\n"));
        }
        SoundModule module({dir.filePath(QStringLiteral("elsewhere.so")), file}, SoundModule::builtSize(),
                           SoundModule::builtSha256(), marker);
        const SoundModule::MakeEffect make = module.load();
        QCOMPARE(module.state(), state);
        QCOMPARE(make != nullptr, state == SoundModule::State::Loaded);
        QCOMPARE(module.unavailable(), state != SoundModule::State::Loaded);
        QCOMPARE(module.file(), kind == QLatin1String("missing") ? dir.filePath(QStringLiteral("elsewhere.so")) : file);
        QCOMPARE(QFile::exists(marker), state == SoundModule::State::Crashed);
        // The service on it stays silent and never waits.
        QtSoundService sound(module);
        sound.prepare();
        sound.play(sound101);
        if (state != SoundModule::State::Loaded)
            QVERIFY(!sound.busy());
    }

    // Marks in quick succession, each cutting off the last: every one heard.
    void aCueAgainBeforeTheLastEndsIsHeard()
    {
        Voices v;
        for (int mark = 0; mark < 14; ++mark) {
            v.service.play(sound108);
            v.settle();
        }
        QCOMPARE(v.heard(sound108), 14);
        // Another cue between two of the same changes nothing.
        v.settle();
        v.service.play(sound103);
        v.service.play(sound108);
        v.service.play(sound103);
        QCOMPARE(v.heard(sound103), 2);
        QCOMPARE(v.heard(sound108), 15);
    }

    void aCueDueWhileLoadingPlaysOnceLoaded()
    {
        Voices v;
        v.setState(sound108, Voice::State::Loading);
        v.service.play(sound108);
        QCOMPARE(v.heard(sound108), 0);
        v.load(sound108, Voice::State::Ready);
        QCOMPARE(v.heard(sound108), 1);

        // A later cue or a stop comes first: the one still loading stays silent.
        v.setState(sound102, Voice::State::Loading);
        v.service.play(sound102);
        v.service.play(sound103);
        v.load(sound102, Voice::State::Ready);
        QCOMPARE(v.heard(sound102), 0);
        QCOMPARE(v.heard(sound103), 1);
        v.setState(sound104, Voice::State::Loading);
        v.service.play(sound104);
        v.service.stop();
        v.load(sound104, Voice::State::Ready);
        QCOMPARE(v.heard(sound104), 0);

        // One voice that failed to load leaves the other to play.
        v.of[sound105][0]->state_ = Voice::State::Failed;
        v.service.play(sound105);
        QCOMPARE(v.heard(sound105), 1);
    }

    // The start-up's cue comes before the voices are made: it plays once
    // they are, or once its sound has loaded; a later cue or a stop before
    // then wins, as for a sound still loading.
    void aCueBeforeTheVoicesPlaysOnceTheyAreMade_data()
    {
        QTest::addColumn<bool>("loading");
        QTest::addColumn<QString>("then");
        QTest::addColumn<int>("heard104");
        QTest::addColumn<int>("heard103");
        QTest::newRow("voices ready") << false << "" << 1 << 0;
        QTest::newRow("sounds still loading") << true << "" << 1 << 0;
        QTest::newRow("another cue after it") << false << "play 103" << 0 << 1;
        QTest::newRow("a stop after it") << true << "stop" << 0 << 0;
    }

    void aCueBeforeTheVoicesPlaysOnceTheyAreMade()
    {
        QFETCH(bool, loading);
        QFETCH(QString, then);
        QFETCH(int, heard104);
        QFETCH(int, heard103);
        Voices v(QtSoundService::Prepare::Later);
        v.loadingFrom = loading ? Voice::State::Loading : Voice::State::Ready;
        v.service.play(sound104);
        if (then == QLatin1String("play 103"))
            v.service.play(sound103);
        else if (then == QLatin1String("stop"))
            v.service.stop();
        QVERIFY(v.of.empty());
        QCOMPARE(v.service.busy(), then != QLatin1String("stop"));
        v.service.prepare();
        QCOMPARE(int(v.of.size()), kLastSound - kFirstSound + 1);
        if (loading) {
            v.load(sound104, Voice::State::Ready);
            v.load(sound103, Voice::State::Ready);
        }
        QCOMPARE(v.heard(sound104), heard104);
        QCOMPARE(v.heard(sound103), heard103);
        // Made once: a second call changes nothing.
        v.service.prepare();
        QCOMPARE(int(v.of[sound104].size()), 2);
    }

    // The volume scales the very samples a voice hands its output: at 50 %
    // each is half the recorded one, rounded, 6 dB down, in every format the
    // game's sounds come in; at 100 % they are the recording itself.
    void volumeScalesTheSamples_data()
    {
        QTest::addColumn<int>("cue");
        QTest::addColumn<int>("percent");
        QTest::addColumn<double>("db");
        QTest::newRow("16-bit mono at 50 %") << int(sound101) << 50 << -6.02;
        QTest::newRow("8-bit mono at 50 %") << int(sound102) << 50 << -6.02;
        QTest::newRow("8-bit stereo at 25 %") << int(sound103) << 25 << -12.04;
        QTest::newRow("16-bit stereo at 10 %") << int(sound104) << 10 << -20.0;
        QTest::newRow("looped, 8-bit at 50 %") << int(sound107) << 50 << -6.02;
    }
    void volumeScalesTheSamples()
    {
        QFETCH(int, cue);
        QFETCH(int, percent);
        QFETCH(double, db);
        std::map<Sound, std::vector<test::RecordingVoice*>> voices;
        QtSoundService service([&](Sound s) {
            auto v = std::make_unique<test::RecordingVoice>(s);
            voices[s].push_back(v.get());
            return std::unique_ptr<Voice>(std::move(v));
        });
        const Sound s = Sound(cue);
        auto start = [&] {
            s == sound107 ? service.loop(s) : service.play(s);
            for (test::RecordingVoice* v : voices[s])
                if (v->sounding)
                    return v;
            return static_cast<test::RecordingVoice*>(nullptr);
        };
        test::RecordingVoice* full = start();
        QVERIFY(full);
        const QByteArray recorded = full->heard;
        const SampleFormat format = full->format();
        QFile wav(QtSoundService::resourcePath(s));
        QVERIFY(wav.open(QIODevice::ReadOnly));
        QVERIFY(wav.readAll().endsWith(recorded)); // 100 %: the samples as stored

        service.setVolume(percent);
        test::RecordingVoice* quiet = start();
        QVERIFY(quiet);
        QCOMPARE(quiet->heard.size(), recorded.size());
        const double measured = 20 * std::log10(test::RecordingVoice::rms(quiet->heard, format)
                                                / test::RecordingVoice::rms(recorded, format));
        QVERIFY2(std::abs(measured - db) < 0.1, qPrintable(QString::number(measured)));
        // Every sample as the whole sample scaled, also where the output's
        // reads cut one in two.
        const auto* in = reinterpret_cast<const uchar*>(recorded.constData());
        const auto* out = reinterpret_cast<const uchar*>(quiet->heard.constData());
        const int width = format == SampleFormat::UInt8 ? 1 : 2;
        for (qsizetype i = 0; i + width <= recorded.size(); i += width) {
            const int was = width == 1 ? in[i] - 128 : qint16(quint16(in[i] | in[i + 1] << 8));
            const int now = width == 1 ? out[i] - 128 : qint16(quint16(out[i] | out[i + 1] << 8));
            if (std::abs(now - was * percent / 100.0) > 0.5)
                QFAIL(qPrintable(QStringLiteral("sample %1: %2 from %3").arg(i / width).arg(now).arg(was)));
        }

        // At 0 % nothing but the format's silence.
        service.setVolume(0);
        test::RecordingVoice* silent = start();
        QVERIFY(silent);
        QCOMPARE(silent->heard, QByteArray(recorded.size(), format == SampleFormat::UInt8 ? char(128) : char(0)));
    }

    // Every voice plays at the player's volume: those made after it was set,
    // a cue that waited for its voice, and one sounding when it changes.
    void volumeReachesEveryVoice()
    {
        Voices v(QtSoundService::Prepare::Later);
        SoundSwitch player(v.service);
        player.setVolume(40);
        player.play(sound104);
        v.service.prepare();
        for (const auto& [s, voices] : v.of)
            for (const FakeVoice* voice : voices)
                QCOMPARE(voice->volume, 40);
        QCOMPARE(v.heard(sound104), 1);
        player.loop(sound107);
        player.setVolume(150); // beyond the recording: the recording
        QCOMPARE(player.volume(), 100);
        for (const FakeVoice* voice : v.of[sound107])
            QCOMPARE(voice->volume, 100);
        player.setVolume(-5);
        QCOMPARE(v.service.volume(), 0);
        // Off and on again, the volume stays.
        player.setOn(false);
        player.setOn(true);
        QCOMPARE(v.of[sound101][0]->volume, 0);

    }

    // However short the message, the box holds its whole title.
    void messageBoxHoldsItsTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("the options window's") << "Slot_Zandore";
        QTest::newRow("the default") << "";
        QTest::newRow("a link's") << "ExecuteLink";
    }

    void messageBoxHoldsItsTitle()
    {
        QFETCH(QString, title);
        QMessageBox box;
        QtMessageBoxes::prepare(box, QStringLiteral("Saved."), MessageIcon::Information, title);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QString shown = box.windowTitle();
        QVERIFY(!shown.isEmpty());
        QVERIFY2(box.width() >= QtMessageBoxes::titleRoom(shown), qPrintable(QString::number(box.width())));
        QVERIFY(QtMessageBoxes::titleRoom(shown) > QFontMetrics(box.font()).horizontalAdvance(shown) + 100);
    }

    void messageLinesBreakOnCarriageReturns()
    {
        QCOMPARE(QtMessageBoxes::displayText(QStringLiteral("a\rb\r\nc\r")), QStringLiteral("a\nb\nc\n"));
    }
};

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
