// No game goes missing from History without the player being told: a
// history that cannot be written, or that was set aside, is said once, and
// the next game is kept again once it can be.

#include "players/history.h"
#include "shell/historykeeper.h"
#include "tests/fakes/fakes.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <sys/mount.h>

using namespace zandore;
using namespace zandore::test;

namespace {

// Each test breaks the slot's history file from outside, asks the HistoryKeeper to keep games, and
// then looks at two things: the messages caught by FakeMessages and the credits read back from the
// store. Every record built here differs only in its credit, so the list of credits tells which
// games reached the file and in what order. The store works on a temporary folder, so the tests
// can damage its files freely.
GameRecord game(int credit)
{
    GameRecord r;
    r.time = QDateTime(QDate(2026, 12, 17), QTime(1, 2, 3));
    r.spots = {5, 6, 7};
    r.bet = 1;
    r.flutes = {FluteRecord{.hits = 1}};
    r.credit = credit;
    return r;
}

std::vector<int32_t> credits(const HistoryStore& h, int slot)
{
    std::vector<int32_t> c;
    for (const GameRecord& g : h.read(slot))
        c.push_back(g.credit);
    return c;
}

} // namespace

class TestHistoryKeeper : public QObject {
    Q_OBJECT
private slots:
    void failuresAreToldOnceAndTheNextGameIsKept_data();
    void failuresAreToldOnceAndTheNextGameIsKept();
    void unreadableHistoryIsKeptAsideAndTold();
};

void TestHistoryKeeper::failuresAreToldOnceAndTheNextGameIsKept_data()
{
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QString>("says");
    QTest::newRow("full disk") << "full" << "The disk is full.";
    QTest::newRow("a folder in its place") << "folder" << "A folder is in the way of the file.";
}

void TestHistoryKeeper::failuresAreToldOnceAndTheNextGameIsKept()
{
    QFETCH(QString, trouble);
    QFETCH(QString, says);
    QTemporaryDir dir;
    const QString folder = dir.path() + "/disk";
    QVERIFY(QDir().mkpath(folder));
    bool mounted = false;
    if (trouble == "full") {
        // A tmpfs of 64 KB is a real file system that can be filled in a moment. Mounting needs
        // privileges, so a refusal skips the row instead of failing it.
        mounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k,mode=0700") == 0;
        if (!mounted)
            QSKIP("no tmpfs can be mounted here");
    }
    // Declared after `dir`, so it runs first and the mount is gone before the temporary folder is
    // removed. It also runs when a failed check returns early.
    auto unmount = qScopeGuard([&] {
        if (mounted)
            ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
    });
    HistoryStore history(folder);
    FakeMessages messages;
    HistoryKeeper keeper(history, messages);
    QVERIFY(keeper.keep(2, game(1), nullptr));

    const QString filler = folder + "/filler";
    if (trouble == "full") {
        QFile f(filler);
        // Unbuffered, so that a write reports the full disk at once; a buffer would go on
        // accepting bytes.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'f');
        // Blocks go in until one is refused, then single bytes take up whatever room is left.
        while (f.write(block) > 0) {
        }
        while (f.write("f", 1) > 0) {
        }
    } else {
        // The real file is moved away rather than deleted, so game 1 can be given back below.
        QVERIFY(QFile::rename(history.fileName(2), folder + "/kept"));
        QVERIFY(QDir().mkpath(history.fileName(2)));
    }

    QVERIFY(!keeper.keep(2, game(2), nullptr));
    QVERIFY(!keeper.keep(2, game(3), nullptr));
    QCOMPARE(messages.shown.size(), std::size_t(1)); // not after every game
    const QString text = messages.shown[0].text;
    QVERIFY2(text.contains(QDir::toNativeSeparators(history.fileName(2))) && text.contains(says), qPrintable(text));
    QCOMPARE(messages.shown[0].icon, MessageIcon::Warning);

    if (trouble == "full") {
        QVERIFY(QFile::remove(filler));
    } else {
        QVERIFY(QDir().rmdir(history.fileName(2)));
        QVERIFY(QFile::rename(folder + "/kept", history.fileName(2)));
    }
    QVERIFY(keeper.keep(2, game(4), nullptr));
    // Games 2 and 3 are lost, not queued for later, while game 1 has survived the failed writes.
    QCOMPARE(credits(history, 2), (std::vector<int32_t>{1, 4}));
    QCOMPARE(messages.shown.size(), std::size_t(1));
}

void TestHistoryKeeper::unreadableHistoryIsKeptAsideAndTold()
{
    QTemporaryDir dir;
    HistoryStore history(dir.path());
    // The length is given because the bytes contain zeros, at the first of which the constructor
    // would otherwise stop.
    const QByteArray foreign("\xff\xfe{\0\"\0t\0", 8);
    {
        // The inner block closes the file, so its bytes are on disk before the keeper opens it.
        QFile f(history.fileName(1));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(foreign);
    }
    FakeMessages messages;
    HistoryKeeper keeper(history, messages);
    // Keeping succeeds here, unlike on a full disk: the old file is moved aside and a new one is
    // begun.
    QVERIFY(keeper.keep(1, game(1), nullptr));
    QVERIFY(keeper.keep(1, game(2), nullptr));
    QCOMPARE(messages.shown.size(), std::size_t(1));
    const QStringList aside = QDir(dir.path()).entryList({"player1-history.jsonl.unreadable-*"});
    QCOMPARE(aside.size(), 1);
    const QString text = messages.shown[0].text;
    QVERIFY2(text.contains(QDir::toNativeSeparators(history.fileName(1))) && text.contains(dir.path() + '/' + aside[0]),
             qPrintable(text));
    QCOMPARE(credits(history, 1), (std::vector<int32_t>{1, 2}));
}

QTEST_MAIN(TestHistoryKeeper)
#include "tst_historykeeper.moc"
