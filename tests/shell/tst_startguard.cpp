// A start meets whatever lock file the last game left: it starts the game or
// tells the player why not, and a game that crashed leaves nothing in the way.

#include "players/history.h"
#include "shell/singleinstance.h"
#include "shell/startguard.h"
#include "tests/fakes/fakes.h"
#include "tests/players/unprivileged.h"
#include "tests/shell/handoverprobe.h"
#include "tests/presentation/soundmodules.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace zandore;
using namespace zandore::test;

namespace {

// No process has this number: numbers stay below the system's largest.
QByteArray unusedPid()
{
    QFile f(QStringLiteral("/proc/sys/kernel/pid_max"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray("4194304");
}

bool answers(const QString& folder)
{
    return test::listening(folder);
}

void writeFile(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

class TestStartGuard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    void everyLockFileStartsOrTells_data();
    void everyLockFileStartsOrTells();
    void aKilledGameLeavesNothingInTheWay();
    void anUnusableLockInThePlayersFolder_data();
    void anUnusableLockInThePlayersFolder();
    void aStoppedGameIsNoHandOver();
    void aDamagedSoundModuleStillShowsTheTable_data();
    void aDamagedSoundModuleStillShowsTheTable();

private:
    QTemporaryDir config_;
};

void TestStartGuard::everyLockFileStartsOrTells_data()
{
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    QTest::addColumn<QString>("kind"); // "held": a lock of this very process; else what is in its place
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("startAnyway"); // the player's answer, when asked
    QTest::addColumn<int>("exitCode");     // -1: the game starts
    QTest::addColumn<QString>("says");

    // A kill while the lock is written leaves it empty.
    QTest::newRow("empty") << "file" << QByteArray() << false << -1 << "";
    QTest::newRow("junk") << "file" << QByteArray("not a lock at all\n") << false << -1 << "";
    QTest::newRow("binary") << "file" << QByteArray("\x00\xff\x13\x37\n\x80\n", 7) << false << -1 << "";
    QTest::newRow("a process that is gone") << "file" << unusedPid() + "\nzandore\n" + host + "\n" << false << -1 << "";
    QTest::newRow("cut after the number") << "file" << unusedPid() + "\n" << false << -1 << "";
    QTest::newRow("another host: quit") << "file" << QByteArray("4242\nzandore\nfaraway.example\n") << false << 1
                                        << "\"faraway.example\"";
    QTest::newRow("another host: start anyway")
        << "file" << QByteArray("4242\nzandore\nfaraway.example\n") << true << -1 << "\"faraway.example\"";
    QTest::newRow("a game that does not answer") << "held" << QByteArray() << false << 1 << "seems to be running";
    QTest::newRow("a folder") << "folder" << QByteArray() << false << 1 << "cannot be replaced";
    QTest::newRow("a pipe") << "pipe" << QByteArray() << false << -1 << "";
    QTest::newRow("a link to a pipe") << "link" << QByteArray() << false << -1 << "";
}

void TestStartGuard::everyLockFileStartsOrTells()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(bool, startAnyway);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QString lockFile = SingleInstance::lockFileName(folder);
    QLockFile held(lockFile);
    if (kind == "held")
        QVERIFY(held.tryLock(0));
    else if (kind == "folder")
        QVERIFY(QDir().mkpath(lockFile));
    else if (kind == "pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(lockFile).constData(), 0600), 0);
    else if (kind == "link") {
        QCOMPARE(::mkfifo(QFile::encodeName(folder + "/pipe").constData(), 0600), 0);
        QVERIFY(QFile::link(folder + "/pipe", lockFile));
    }
    else
        writeFile(lockFile, content);

    SingleInstance instance(folder);
    FakeMessages messages;
    messages.answers = {startAnyway};
    const std::optional<int> ended = admitStart(instance, messages);

    if (says.isEmpty()) {
        QCOMPARE(messages.shown.size(), std::size_t(0));
    } else {
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QVERIFY2(messages.shown[0].text.contains(says), qPrintable(messages.shown[0].text));
        QVERIFY2(messages.shown[0].text.contains(QDir::toNativeSeparators(lockFile)), qPrintable(messages.shown[0].text));
    }
    if (exitCode >= 0) {
        QCOMPARE(ended, std::optional<int>(exitCode));
        QVERIFY(!answers(folder));
        if (kind == "file") // the other host's lock is left as it was
            QCOMPARE([&] { QFile f(lockFile); return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(); }(), content);
        return;
    }
    QCOMPARE(ended, std::nullopt);
    // The lock is this start's now, and later starts are heard.
    const LockOwner owner = readLockOwner(lockFile);
    QCOMPARE(owner.kind, LockOwner::Kind::Here);
    QCOMPARE(owner.pid, qint64(::getpid()));
    QVERIFY(answers(folder));
}

// A game killed in a save and at its lock: the next start shows the table,
// and the new files the save left are gone, but only what a save of ours
// names and only what is clearly no save in progress.
void TestStartGuard::aKilledGameLeavesNothingInTheWay()
{
    const QString folder = config_.path() + "/Zandor";
    QVERIFY(QDir().mkpath(folder));
    writeFile(SingleInstance::lockFileName(folder), QByteArray());
    const QDateTime old = QDateTime::currentDateTime().addSecs(-10 * 60);
    const QStringList stale{".Zandor.ini.new-1x2y3z", ".player2-history.jsonl.new-abc"};
    const QStringList kept{".Zandor.ini.new-justnow", ".notes.txt.new-abc", "Zandor.ini.new-abc"};
    for (const QString& name : stale + kept) {
        QFile f(folder + '/' + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(64 * 1024, 'r'));
        if (name != ".Zandor.ini.new-justnow")
            QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
    }

    QProcess game;
    game.start(ZANDORE);
    QVERIFY(game.waitForStarted());
    auto stop = qScopeGuard([&] {
        ::kill(pid_t(game.processId()), SIGKILL);
        game.waitForFinished();
    });
    QTRY_VERIFY_WITH_TIMEOUT(answers(folder) || game.state() == QProcess::NotRunning, 20000);
    QCOMPARE(game.state(), QProcess::Running);
    for (const QString& name : stale)
        QVERIFY2(!QFile::exists(folder + '/' + name), qPrintable(name));
    for (const QString& name : kept)
        QVERIFY2(QFile::exists(folder + '/' + name), qPrintable(name));
}

void TestStartGuard::anUnusableLockInThePlayersFolder_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("rootsFile");   // else the player's
    QTest::addColumn<bool>("playersFolder"); // else root's
    QTest::addColumn<int>("exitCode");     // -1: the game starts
    QTest::newRow("mode 000") << 0000 << false << true << -1;
    QTest::newRow("mode 0444") << 0444 << false << true << -1;
    QTest::newRow("root's, 0644") << 0644 << true << true << -1;
    QTest::newRow("root's, 0444") << 0444 << true << true << -1;
    // Only where the player may not replace it does the box say so.
    QTest::newRow("root's, in root's folder") << 0444 << true << false << 1;
}

// A lock left unreadable or unwritable (a chmod, a start with sudo) by a game
// that is gone is taken over as a damaged one is, checked as the player:
// root may write anything.
void TestStartGuard::anUnusableLockInThePlayersFolder()
{
    QFETCH(int, mode);
    QFETCH(bool, rootsFile);
    QFETCH(bool, playersFolder);
    QFETCH(int, exitCode);
    if (::geteuid() != 0 && rootsFile)
        QSKIP("only root can leave a file of root's");
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QString lockFile = SingleInstance::lockFileName(folder);
    writeFile(lockFile, unusedPid() + "\nzandore\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    QCOMPARE(::chmod(QFile::encodeName(lockFile).constData(), mode_t(mode)), 0);
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    QStringList players;
    if (playersFolder)
        players << folder;
    if (!rootsFile)
        players << lockFile;
    std::optional<int> ended;
    FakeMessages messages;
    {
        test::Unprivileged player(players);
        if (!player.binding())
            QSKIP("cannot drop root's privileges here");
        SingleInstance instance(folder);
        ended = admitStart(instance, messages);
        if (!ended) {
            QCOMPARE(readLockOwner(lockFile).pid, qint64(::getpid()));
            QVERIFY(answers(folder));
        }
    }
    QCOMPARE(ended, exitCode < 0 ? std::nullopt : std::optional<int>(exitCode));
    QCOMPARE(messages.shown.size(), std::size_t(exitCode < 0 ? 0 : 1));
    if (exitCode >= 0)
        QVERIFY2(messages.shown[0].text.contains("cannot be replaced"), qPrintable(messages.shown[0].text));
}

// The game runs but is stopped (SIGSTOP, or hung): the bus or the socket
// takes the request into its queue and nobody reads it. The start says so and fails;
// it does not end as if the game had come forward.
void TestStartGuard::aStoppedGameIsNoHandOver()
{
    QTemporaryDir config;
    const QString folder = config.path() + "/Zandor";
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config.path());
    game.setProcessEnvironment(env);
    game.start(ZANDORE);
    QVERIFY(game.waitForStarted());
    auto stop = qScopeGuard([&] {
        ::kill(pid_t(game.processId()), SIGKILL);
        ::kill(pid_t(game.processId()), SIGCONT);
        game.waitForFinished();
    });
    QTRY_VERIFY_WITH_TIMEOUT(answers(folder), 20000);
    QCOMPARE(::kill(pid_t(game.processId()), SIGSTOP), 0);

    SingleInstance instance(folder);
    FakeMessages messages;
    QCOMPARE(admitStart(instance, messages), std::optional<int>(1));
    QCOMPARE(messages.shown.size(), std::size_t(1));
    QVERIFY2(messages.shown[0].text.contains("does not answer")
                 && messages.shown[0].text.contains(QString::number(game.processId())),
             qPrintable(messages.shown[0].text));
}

void TestStartGuard::aDamagedSoundModuleStillShowsTheTable_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("cut short") << "truncated";
    QTest::newRow("another file") << "wrong";
    QTest::newRow("missing") << "missing";
}

// The game installed with a damaged sound module beside it, as an
// interrupted upgrade leaves it: every start shows the table and stays up
// with the sound on, where loading the module would have killed it.
void TestStartGuard::aDamagedSoundModuleStillShowsTheTable()
{
    QFETCH(QString, kind);
    QTemporaryDir prefix;
    QVERIFY(QDir().mkpath(prefix.filePath("bin")));
    QVERIFY(QFile::copy(ZANDORE, prefix.filePath("bin/zandore")));
    QVERIFY(placeSoundModule(kind, prefix.filePath(ZANDORE_SOUND_MODULE_INSTALLED)));
    const QString folder = prefix.filePath("config/Zandor");
    for (int start = 0; start < 2; ++start) {
        QProcess game;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", prefix.filePath("config"));
        env.remove("ZANDORE_SOUND_MODULE");
        game.setProcessEnvironment(env);
        game.start(prefix.filePath("bin/zandore"));
        QVERIFY(game.waitForStarted());
        auto stop = qScopeGuard([&] {
            ::kill(pid_t(game.processId()), SIGKILL);
            game.waitForFinished();
        });
        QTRY_VERIFY_WITH_TIMEOUT(answers(folder) || game.state() == QProcess::NotRunning, 20000);
        // Past the first frame, when the module is loaded.
        QTest::qWait(1500);
        QCOMPARE(game.state(), QProcess::Running);
        QVERIFY(!QFile::exists(folder + "/Zandor.loading-sound"));
    }
}

QTEST_MAIN(TestStartGuard)
#include "tst_startguard.moc"
