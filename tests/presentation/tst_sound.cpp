// The real sound service on a machine that may have no audio device at all
// (as here, headless): every call returns without waiting for the sound and
// nothing breaks, also for sounds that cannot be loaded. A hang would show as
// the test's time-out.

#include "presentation/messages.h"
#include "presentation/sound.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zandore;

class TestSound : public QObject {
    Q_OBJECT

private slots:
    void everyCueReturnsAtOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("embedded sounds") << "embedded";
        QTest::newRow("missing files") << "missing";
        QTest::newRow("not a sound") << "junk";
    }

    void everyCueReturnsAtOnce()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QFile junk(dir.filePath(QStringLiteral("junk.wav")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("RIFF....WAVEnot really");
        junk.close();

        std::unique_ptr<QtSoundService> sound;
        if (kind == QLatin1String("embedded"))
            sound = std::make_unique<QtSoundService>();
        else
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
        sound->play(Sound(99)); // no such cue
        sound->stop();
        sound->stop();
    }

    void messageLinesBreakOnCarriageReturns()
    {
        QCOMPARE(QtMessageBoxes::displayText(QStringLiteral("a\rb\r\nc\r")), QStringLiteral("a\nb\nc\n"));
    }
};

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
