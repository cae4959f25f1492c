// The desktop's preferences as desktops state them: a settings portal on a
// bus of the test's own, answering as the real ones do (the older Read wraps
// its value twice, an unknown key is an error), and kdeglobals files.

#include "shell/desktoppreferences.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <set>

using namespace zandore;

// QTest's addColumn and QFETCH find a column's type through Qt's meta-type system, so the optional
// has to be declared there before the tables below can hold one.
Q_DECLARE_METATYPE(std::optional<bool>)

namespace {

constexpr char kPath[] = "/org/freedesktop/portal/desktop";
constexpr char kInterface[] = "org.freedesktop.portal.Settings";

// The portal's Settings on a bus: Read answers what `values` holds.
class FakePortal : public QDBusVirtualObject {
public:
    // Keyed by namespace and key together; a pair that is absent here is answered with an error.
    std::map<std::pair<QString, QString>, QVariant> values;
    // Keys answered with the value wrapped once, as ReadOne does.
    std::set<QString> wrappedOnce;
    // Counts each Read that arrives, those answered with an error included.
    int reads = 0;

    // True means a reply has been sent, the error reply included; false leaves the message to
    // QtDBus as not handled here.
    bool handleMessage(const QDBusMessage& m, const QDBusConnection& bus) override
    {
        if (m.interface() != QLatin1String(kInterface) || m.member() != QLatin1String("Read"))
            return false;
        ++reads;
        // value() gives an invalid QVariant past the end of the list, so a call with too few
        // arguments becomes empty strings and not an access out of range.
        const QString space = m.arguments().value(0).toString();
        const QString key = m.arguments().value(1).toString();
        const auto v = values.find({space, key});
        if (v == values.end()) {
            bus.send(m.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("no such key")));
            return true;
        }
        const QVariant once = QVariant::fromValue(QDBusVariant(v->second));
        // Chosen by key alone, whatever the namespace: a key in wrappedOnce goes out as
        // variant(value), any other as variant(variant(value)).
        bus.send(m.createReply(wrappedOnce.count(key) ? once : QVariant::fromValue(QDBusVariant(once))));
        return true;
    }
    QString introspect(const QString&) const override { return {}; }

    // Only sends the signal: `values` stays as it was, so a Read after it would still answer the
    // old value. The new value is wrapped once, unlike Read's usual reply.
    static void change(const QDBusConnection& bus, const QString& space, const QString& key, const QVariant& value)
    {
        QDBusMessage changed = QDBusMessage::createSignal(QLatin1String(kPath), QLatin1String(kInterface),
                                                          QStringLiteral("SettingChanged"));
        changed << space << key << QVariant::fromValue(QDBusVariant(value));
        bus.send(changed);
    }
};

// A bus of the test's own, gone with it.
struct PrivateBus {
    QProcess daemon;
    QString address;
    // False when there is no dbus-daemon to find, when it prints nothing within five seconds, or
    // when the line is blank. `address` is of use only after true.
    bool start()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (program.isEmpty())
            return false;
        // --nofork keeps the daemon our direct child, so that terminate() in the destructor
        // reaches it; --print-address puts the address on standard output, where it is read below.
        daemon.start(program, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (!daemon.waitForReadyRead(5000))
            return false;
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        return !address.isEmpty();
    }
    // Runs before the QProcess member is destroyed, which gives the daemon up to two seconds to
    // end by itself. After a start() that launched nothing both calls have nothing to do.
    ~PrivateBus()
    {
        daemon.terminate();
        daemon.waitForFinished(2000);
    }
};

// Gives the path of the written file, or an empty string if it could not be opened. The QFile
// closes on return, so the text is on disk before a reader opens it.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(text);
    return f.fileName();
}

// No bus the reader can reach.
const QString kNoBus = QStringLiteral("unix:path=/nonexistent/zandore-test-bus");

} // namespace

class TestDesktopPreferences : public QObject {
    Q_OBJECT
private slots:
    void kdeGlobals_data();
    void kdeGlobals();
    void kdeFilesInTheirOrder();
    void portalValues_data();
    void portalValues();
    void portalAskedAndFollowed();
    void nothingAnswers();
};

// Three outcomes are told apart: a factor of 0 means reduced, a positive one not reduced, and
// nullopt that the file gives no usable answer. The last covers a missing key, the wrong group, a
// word and a negative figure.
void TestDesktopPreferences::kdeGlobals_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<std::optional<bool>>("reduced");
    QTest::newRow("animations off") << QByteArray("[General]\nName=x\n[KDE]\nAnimationDurationFactor=0\n") << std::optional(true);
    QTest::newRow("off, as a fraction") << QByteArray("[KDE]\nAnimationDurationFactor=0.0\n") << std::optional(true);
    QTest::newRow("faster") << QByteArray("[KDE]\nAnimationDurationFactor=0.5\n") << std::optional(false);
    // Carriage returns and the spaces around the equals sign must not become part of the group,
    // key or value.
    QTest::newRow("the usual") << QByteArray("[KDE]\r\nAnimationDurationFactor = 1\r\n") << std::optional(false);
    QTest::newRow("the last of two") << QByteArray("[KDE]\nAnimationDurationFactor=0\nAnimationDurationFactor=1\n")
                                     << std::optional(false);
    QTest::newRow("not said") << QByteArray("[KDE]\nSingleClick=false\n") << std::optional<bool>();
    QTest::newRow("another group") << QByteArray("[General]\nAnimationDurationFactor=0\n") << std::optional<bool>();
    QTest::newRow("no figure") << QByteArray("[KDE]\nAnimationDurationFactor=fast\n") << std::optional<bool>();
    QTest::newRow("below none") << QByteArray("[KDE]\nAnimationDurationFactor=-1\n") << std::optional<bool>();
    QTest::newRow("empty file") << QByteArray() << std::optional<bool>();
}

void TestDesktopPreferences::kdeGlobals()
{
    QFETCH(QByteArray, text);
    QFETCH(std::optional<bool>, reduced);
    QCOMPARE(SystemDesktopPreferences::reducedInKdeGlobals(text), reduced);
}

// The user's file wins where it says anything; the system's fills in; a
// missing file is no answer. Read at ask(), not before.
void TestDesktopPreferences::kdeFilesInTheirOrder()
{
    QTemporaryDir dir;
    const QString user = writeFile(dir, QStringLiteral("user"), "[KDE]\nAnimationDurationFactor=1\n");
    const QString silent = writeFile(dir, QStringLiteral("silent"), "[General]\nColorScheme=Breeze\n");
    const QString system = writeFile(dir, QStringLiteral("system"), "[KDE]\nAnimationDurationFactor=0\n");
    const QString missing = dir.filePath(QStringLiteral("missing"));

    // With no bus to reach, the files are the only source. The missing one stands first to show
    // that the search goes on past it; then the user's 1 gives false before the system's 0 is
    // considered.
    SystemDesktopPreferences overridden(kNoBus, {missing, user, system});
    QCOMPARE(overridden.look(), DesktopLook{});
    QSignalSpy told(&overridden, &DesktopPreferences::changed);
    overridden.ask();
    QCOMPARE(overridden.look().reducedMotion, std::optional(false));
    QCOMPARE(told.count(), 1);

    SystemDesktopPreferences filledIn(kNoBus, {silent, system});
    filledIn.ask();
    QCOMPARE(filledIn.look().reducedMotion, std::optional(true));
    // The KDE files say nothing of contrast, and that must stay unset and not turn into false.
    QCOMPARE(filledIn.look().highContrast, std::nullopt);
    // No event loop has run since ask(): with no bus to wait for, the answer is complete when
    // ask() returns.
    QVERIFY(filledIn.answered());
}

void TestDesktopPreferences::portalValues_data()
{
    QTest::addColumn<QString>("space");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<std::optional<bool>>("reduced");
    QTest::addColumn<std::optional<bool>>("high");
    const QString gnome = QStringLiteral("org.gnome.desktop.interface");
    const QString a11y = QStringLiteral("org.gnome.desktop.a11y.interface");
    const QString appearance = QStringLiteral("org.freedesktop.appearance");
    const QString kde = QStringLiteral("org.kde.kdeglobals.KDE");
    const std::optional<bool> none;
    QTest::newRow("animations off") << gnome << "enable-animations" << QVariant(false) << std::optional(true) << none;
    QTest::newRow("animations on") << gnome << "enable-animations" << QVariant(true) << std::optional(false) << none;
    // The value handed over is itself a variant in a variant, and fromPortal has to open both
    // layers to reach the false.
    QTest::newRow("animations, wrapped twice")
        << gnome << "enable-animations" << QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(false))))
        << std::optional(true) << none;
    // The type matters for this key: the text "false" is no answer, while KDE's factor below is
    // taken both as text and as a number.
    QTest::newRow("animations as a word") << gnome << "enable-animations" << QVariant(QStringLiteral("false")) << none << none;
    QTest::newRow("KDE's speed 0") << kde << "AnimationDurationFactor" << QVariant(QStringLiteral("0")) << std::optional(true) << none;
    QTest::newRow("KDE's speed 1.5") << kde << "AnimationDurationFactor" << QVariant(1.5) << std::optional(false) << none;
    QTest::newRow("high contrast") << a11y << "high-contrast" << QVariant(true) << none << std::optional(true);
    QTest::newRow("usual contrast") << a11y << "high-contrast" << QVariant(false) << none << std::optional(false);
    QTest::newRow("appearance: more") << appearance << "contrast" << QVariant(1u) << none << std::optional(true);
    QTest::newRow("appearance: no preference") << appearance << "contrast" << QVariant(0u) << none << std::optional(false);
    // Only 0 and 1 are given a meaning; 7 leaves the contrast unset and is not counted as a wish
    // for more.
    QTest::newRow("appearance: unknown") << appearance << "contrast" << QVariant(7u) << none << none;
    QTest::newRow("a key not followed") << gnome << "color-scheme" << QVariant(QStringLiteral("prefer-dark")) << none << none;
}

// Both fields are compared on each row, so a key that sets one is also shown to leave the other
// alone.
void TestDesktopPreferences::portalValues()
{
    QFETCH(QString, space);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(std::optional<bool>, reduced);
    QFETCH(std::optional<bool>, high);
    const DesktopLook said = SystemDesktopPreferences::fromPortal(space, key, value);
    QCOMPARE(said.reducedMotion, reduced);
    QCOMPARE(said.highContrast, high);
}

// Every question goes out at once and is answered through the event loop;
// the portal's later changes are followed. Where sources differ the gentler
// look wins, and KDE's file counts beside the portal.
void TestDesktopPreferences::portalAskedAndFollowed()
{
    // Declared first and so destroyed last: the daemon outlives the reader and the portal that use
    // it.
    PrivateBus bus;
    if (!bus.start())
        QSKIP("no dbus-daemon to run a bus on");
    // The portal has a named connection of its own, apart from the reader's, so questions and
    // signals really cross the bus. The same name closes it at the end.
    QDBusConnection portalBus = QDBusConnection::connectToBus(bus.address, QStringLiteral("portal"));
    FakePortal portal;
    const QString gnome = QStringLiteral("org.gnome.desktop.interface");
    const QString appearance = QStringLiteral("org.freedesktop.appearance");
    portal.values[{gnome, QStringLiteral("enable-animations")}] = true;
    portal.values[{appearance, QStringLiteral("contrast")}] = 1u;
    // Contrast is answered wrapped once and the animations wrapped twice, so a single ask() meets
    // both forms.
    portal.wrappedOnce.insert(QStringLiteral("contrast"));
    // The object is in place before the service name is claimed, so whoever finds the name also
    // finds something that answers. Both come before ask().
    QVERIFY(portalBus.registerVirtualObject(QLatin1String(kPath), &portal));
    QVERIFY(portalBus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));

    QTemporaryDir dir;
    const QString kde = writeFile(dir, QStringLiteral("kdeglobals"), "[KDE]\nAnimationDurationFactor=1\n");
    SystemDesktopPreferences desktop(bus.address, {kde});
    QSignalSpy told(&desktop, &DesktopPreferences::changed);
    desktop.ask();
    // No event has been processed since ask(), so the replies are still outstanding; an ask() that
    // waited for them would fail here.
    QVERIFY(!desktop.answered());
    QTRY_VERIFY(desktop.answered());
    // `values` holds only two keys, so the four reads include questions answered with an error.
    // Those count as answered too, or answered() would not have become true.
    QCOMPARE(portal.reads, 4);
    QCOMPARE(desktop.look(), (DesktopLook{.reducedMotion = false, .highContrast = true}));
    // Replies arrive one by one and may change the look in more than one step, so only a lower
    // bound is checked.
    QVERIFY(told.count() >= 1);

    // The user turns the animations off: the game follows.
    told.clear();
    FakePortal::change(portalBus, gnome, QStringLiteral("enable-animations"), false);
    // KDE's file still says 1, which alone would give false; the portal's wish for less motion
    // outweighs it.
    QTRY_COMPARE(desktop.look().reducedMotion, std::optional(true));
    QCOMPARE(told.count(), 1);
    // Contrast back to no preference; a key the game does not follow changes nothing.
    FakePortal::change(portalBus, appearance, QStringLiteral("contrast"), 0u);
    // Waiting for this change before clearing the spy keeps its signal out of the count of zero
    // below.
    QTRY_COMPARE(desktop.look().highContrast, std::optional(false));
    told.clear();
    FakePortal::change(portalBus, gnome, QStringLiteral("color-scheme"), QStringLiteral("prefer-dark"));
    // Repeats the value already in force: the look stays equal, so changed() must not be emitted.
    FakePortal::change(portalBus, gnome, QStringLiteral("enable-animations"), false);
    // Nothing is expected to happen, so there is no condition to wait for; a fixed time lets both
    // signals arrive.
    QTest::qWait(100);
    QCOMPARE(told.count(), 0);
    // Asked once only.
    desktop.ask();
    QTest::qWait(50);
    QCOMPARE(portal.reads, 4);
    // Qt keeps named connections for the whole process, so this one would otherwise outlast the
    // test.
    QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
}

// A bus without a portal, and a session without a bus: no answer, no wait,
// and nothing started to ask.
void TestDesktopPreferences::nothingAnswers()
{
    PrivateBus bus;
    // Without a dbus-daemon only this half is left out; the half without a session bus still runs.
    if (bus.start()) {
        SystemDesktopPreferences desktop(bus.address, {});
        QSignalSpy told(&desktop, &DesktopPreferences::changed);
        desktop.ask();
        // Here a bus exists, so the failure comes back through the event loop, unlike the case
        // below where answered() holds at once.
        QTRY_VERIFY(desktop.answered());
        QCOMPARE(desktop.look(), DesktopLook{});
        QCOMPARE(told.count(), 0);
    }
    QTemporaryDir runtime;
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // An empty directory takes the place of the real one because D-Bus clients also look there for
    // the session's socket when the address variable is unset.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    SystemDesktopPreferences desktop(QString(), {});
    desktop.ask();
    QVERIFY(desktop.answered());
    QCOMPARE(desktop.look(), DesktopLook{});
    // The environment belongs to the whole process, so it is put back. qgetenv gives a null array
    // for a variable that was not set, which is unset again; one that was set but empty is
    // restored as empty.
    for (const auto& [name, was] : {std::pair{"DBUS_SESSION_BUS_ADDRESS", address}, std::pair{"XDG_RUNTIME_DIR", runtimeDir}})
        was.isNull() ? qunsetenv(name) : qputenv(name, was);
}

QTEST_MAIN(TestDesktopPreferences)
#include "tst_desktoppreferences.moc"
