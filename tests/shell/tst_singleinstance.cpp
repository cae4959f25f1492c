// One game per settings folder, as a player meets it: a second start brings
// the running game forward and ends; a game that crashed blocks nothing.

#include "shell/sessionbus.h"
#include "shell/singleinstance.h"
#include "shell/x11activation.h"
#include "tests/shell/handoverprobe.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <thread>

using namespace zandore;

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(config_.isValid());
        // The game started here finds its store where this test keeps it.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    void secondStartRaisesTheFirst_data();
    void secondStartRaisesTheFirst();
    void theDesktopActivatesTheGame();
    void staleLockDoesNotBlock();
    void aSessionWithoutABusIsNotGivenOne_data();
    void aSessionWithoutABusIsNotGivenOne();
    void startupNotificationCompleted_data();
    void startupNotificationCompleted();

private:
    QString folder() const { return config_.path() + "/Zandor"; }
    QTemporaryDir config_;
};

void TestSingleInstance::secondStartRaisesTheFirst_data()
{
    // Whether the second start reaches the session bus the game is on (run
    // under dbus-run-session) or none, as from a terminal outside the
    // desktop's session: either way it reaches the game.
    QTest::addColumn<bool>("withoutBus");
    QTest::newRow("as the game") << false;
    if (QDBusConnection::sessionBus().isConnected())
        QTest::newRow("outside the bus") << true;
}

void TestSingleInstance::secondStartRaisesTheFirst()
{
    QFETCH(bool, withoutBus);
    SingleInstance first(folder());
    QCOMPARE(first.claim(), SingleInstance::Role::First);
    QCOMPARE(test::onTheBus(folder()), QDBusConnection::sessionBus().isConnected());
    QVERIFY(test::onTheSocket(folder()));
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);

    // The desktop's tokens for the new start go to the window that comes
    // forward, whatever they hold.
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_ACTIVATION_TOKEN", "wl token %1 \u00e9");
    env.insert("DESKTOP_STARTUP_ID", "host;1234;0;_TIME5678");
    if (withoutBus)
        env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    second.setProcessEnvironment(env);
    second.start(ZANDORE);
    QVERIFY(second.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 20000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(raised.size(), 1);
    const auto handed = raised.takeFirst().constFirst().value<Activation>();
    QCOMPARE(handed.waylandToken, QString::fromUtf8("wl token %1 \u00e9"));
    QCOMPARE(handed.startupId, QStringLiteral("host;1234;0;_TIME5678"));

    // A request without tokens, as a start of an earlier build sends it on
    // Qt's local socket, still raises.
    QLocalSocket older;
    older.connectToServer(HandOver::socketPath(folder()));
    QVERIFY(older.waitForConnected(5000));
    older.write("raise\n");
    QVERIFY(older.waitForBytesWritten(5000));
    QTRY_COMPARE(raised.size(), 1);
    QCOMPARE(raised.takeFirst().constFirst().value<Activation>(), Activation());
    QTRY_VERIFY(older.bytesAvailable() > 0 || older.waitForReadyRead(100));
    QCOMPARE(older.readAll(), QByteArray(HandOver::kHeard));

    // The command line is answered without a look at the running game.
    QProcess version;
    version.start(ZANDORE, {"--version"});
    QVERIFY(version.waitForFinished(5000));
    QCOMPARE(version.exitCode(), 0);
    QVERIFY(version.readAllStandardOutput().startsWith("zandore "));
    QCOMPARE(raised.size(), 0);
}

// A desktop that activates a program on the bus itself calls the freedesktop
// interface with its platform data; anything else in them is ignored.
void TestSingleInstance::theDesktopActivatesTheGame()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        QSKIP("no session bus (the suite runs this again under dbus-run-session)");
    SingleInstance first(folder());
    QCOMPARE(first.claim(), SingleInstance::Role::First);
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    QDBusMessage call = QDBusMessage::createMethodCall(HandOver::busName(folder()), HandOver::objectPath(),
                                                       "org.freedesktop.Application", "Activate");
    call << QVariantMap{{"activation-token", "wayland-7"}, {"desktop-startup-id", "launcher_TIME9"},
                        {"something-else", 42}};
    // Called from a thread of its own, as another program would: the game
    // answers from its event loop.
    QDBusMessage reply;
    std::thread caller([&] { reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000); });
    QTRY_COMPARE(raised.size(), 1);
    caller.join();
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    QCOMPARE(raised.takeFirst().constFirst().value<Activation>(), (Activation{"wayland-7", "launcher_TIME9"}));

    // A token that is no string is none.
    QCOMPARE(Activation::fromPlatformData({{"activation-token", 7}, {"desktop-startup-id", QStringList{"x"}}}),
             Activation());
}

void TestSingleInstance::staleLockDoesNotBlock()
{
    QProcess crashed;
    crashed.start(ZANDORE);
    QVERIFY(crashed.waitForStarted());
    // Up and listening.
    QTRY_VERIFY_WITH_TIMEOUT(test::listening(folder()), 20000);
    ::kill(pid_t(crashed.processId()), SIGKILL);
    QVERIFY(crashed.waitForFinished());
    QVERIFY(QFile::exists(SingleInstance::lockFileName(folder())));

    SingleInstance next(folder());
    QCOMPARE(next.claim(), SingleInstance::Role::First);
    // And it answers on the name the crashed game left behind.
    QSignalSpy raised(&next, &SingleInstance::raiseRequested);
    QProcess later;
    later.start(ZANDORE);
    QTRY_COMPARE_WITH_TIMEOUT(later.state(), QProcess::NotRunning, 20000);
    QCOMPARE(later.exitCode(), 0);
    QCOMPARE(raised.size(), 1);
}

// On X11 the running game completes the second start's startup notification
// in its name, and asks for the focus at the time of the click that started it.
// A terminal outside the desktop's session, or a bench under Xvfb, has no
// bus: asking for one there would start a daemon of the game's own and keep
// the start waiting for it. A bus the environment names is the session's,
// whether or not it answers.
void TestSingleInstance::aSessionWithoutABusIsNotGivenOne_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<bool>("runtimeBus");
    QTest::addColumn<bool>("hasBus");
    QTest::newRow("nothing") << QByteArray() << false << false;
    QTest::newRow("an address") << QByteArray("unix:path=/nonexistent/bus") << false << true;
    QTest::newRow("the user session's bus") << QByteArray() << true << true;
}

void TestSingleInstance::aSessionWithoutABusIsNotGivenOne()
{
    QFETCH(QByteArray, address);
    QFETCH(bool, runtimeBus);
    QFETCH(bool, hasBus);
    QTemporaryDir runtime;
    if (runtimeBus) {
        QFile bus(runtime.filePath("bus"));
        QVERIFY(bus.open(QIODevice::WriteOnly));
    }
    const QByteArray wasAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray wasRuntime = qgetenv("XDG_RUNTIME_DIR");
    address.isEmpty() ? qunsetenv("DBUS_SESSION_BUS_ADDRESS") : qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const bool has = sessionHasBus();
    // Without a bus the game still hears a later start, on its socket.
    bool heard = true;
    if (!hasBus) {
        SingleInstance first(folder());
        heard = first.claim() == SingleInstance::Role::First && test::onTheSocket(folder());
    }
    for (const auto& [name, was] : {std::pair{"DBUS_SESSION_BUS_ADDRESS", wasAddress}, std::pair{"XDG_RUNTIME_DIR", wasRuntime}})
        was.isNull() ? qunsetenv(name) : qputenv(name, was);
    QCOMPARE(has, hasBus);
    QVERIFY(heard);
}

void TestSingleInstance::startupNotificationCompleted_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<quint32>("time");
    QTest::newRow("launcher's id") << "menu-123-host-zandore-0_TIME4242" << QByteArray("remove: ID=\"menu-123-host-zandore-0_TIME4242\"")
                                   << quint32(4242);
    QTest::newRow("blank, quote and backslash") << "a b\"c\\d" << QByteArray("remove: ID=\"a b\\\"c\\\\d\"") << quint32(0);
    QTest::newRow("no time in it") << "x_TIMEy" << QByteArray("remove: ID=\"x_TIMEy\"") << quint32(0);
}

void TestSingleInstance::startupNotificationCompleted()
{
    QFETCH(QString, id);
    QFETCH(QByteArray, message);
    QFETCH(quint32, time);
    QCOMPARE(startupTime(id), time);
    const QList<QByteArray> pieces = startupRemovePieces(id);
    QByteArray joined;
    for (const QByteArray& p : pieces) {
        QCOMPARE(p.size(), 20);
        joined += p;
    }
    // The message, its terminating zero, then zeros to the end of the piece.
    QCOMPARE(pieces.size(), int(message.size() + 1 + 19) / 20);
    QCOMPARE(joined, message + QByteArray(joined.size() - message.size(), '\0'));
}

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
