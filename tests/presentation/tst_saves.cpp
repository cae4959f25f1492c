// No save goes missing without the player being told: a file that cannot be
// written is said once, whichever flow failed on it, until a save of it works
// again; a history set aside is said too, and the next game is kept again
// once it can be.

#include "players/history.h"
#include "players/recordstore.h"
#include "players/settings.h"
#include "presentation/historykeeper.h"
#include "presentation/recordkeeper.h"
#include "presentation/savereport.h"
#include "presentation/tablecoordinator.h"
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

// The games a test saves differ in credit alone, so the credit tells which of them reached the
// file.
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

// Fills the disk `folder` lies on with a file `filler` in it.
bool fillDisk(const QString& filler)
{
    // Unbuffered, so the result of each write is the disk's own answer and not that of a buffer in
    // QFile, which would take bytes the disk has no room for.
    QFile f(filler);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(1024, 'f');
    while (f.write(block) > 0) {
    }
    // A refused block of 1024 bytes can still leave a smaller gap; single bytes use it up, so that
    // even a short line appended later finds no room.
    while (f.write("f", 1) > 0) {
    }
    return true;
}

// Reads the slot back through the store and keeps the order of the games, so a lost, doubled or
// misplaced game shows in one comparison.
std::vector<int32_t> credits(const HistoryStore& h, int slot)
{
    std::vector<int32_t> c;
    for (const GameRecord& g : h.read(slot))
        c.push_back(g.credit);
    return c;
}

} // namespace

// The tests run the stores and keepers on files in a temporary folder and put FakeMessages in
// place of the boxes, so `messages.shown.size()` is the running count of what the player was told.
class TestSaves : public QObject {
    Q_OBJECT
private slots:
    void failuresAreToldOnceAndTheNextGameIsKept_data();
    void failuresAreToldOnceAndTheNextGameIsKept();
    void unreadableHistoryIsKeptAsideAndTold();
    void oneWarningPerFileAcrossFlows();
};

void TestSaves::failuresAreToldOnceAndTheNextGameIsKept_data()
{
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QString>("says");
    QTest::newRow("full disk") << "full" << "The disk is full.";
    QTest::newRow("a folder in its place") << "folder" << "A folder is in the way of the file.";
}

void TestSaves::failuresAreToldOnceAndTheNextGameIsKept()
{
    QFETCH(QString, trouble);
    QFETCH(QString, says);
    QTemporaryDir dir;
    const QString folder = dir.path() + "/disk";
    QVERIFY(QDir().mkpath(folder));
    bool mounted = false;
    if (trouble == "full") {
        // A disk of 64k can be filled in a moment without touching the one the tests run on.
        // Mounting needs rights an ordinary user may lack, hence the skip.
        mounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k,mode=0700") == 0;
        if (!mounted)
            QSKIP("no tmpfs can be mounted here");
    }
    // Declared after `dir`, so it runs before the temporary folder is removed, on a failed check
    // too. MNT_DETACH takes the mount away even if something on it is still open.
    auto unmount = qScopeGuard([&] {
        if (mounted)
            ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
    });
    HistoryStore history(folder);
    FakeMessages messages;
    SaveReporter saves(messages);
    HistoryKeeper keeper(history, messages, saves);
    // One game is kept before the trouble starts, so the end of the test can show that the failed
    // saves left it intact.
    QVERIFY(keeper.keep(2, game(1), nullptr));

    const QString filler = folder + "/filler";
    if (trouble == "full") {
        QFile f(filler);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'f');
        while (f.write(block) > 0) {
        }
        while (f.write("f", 1) > 0) {
        }
    } else {
        // The real history moves aside and an empty folder takes its name, so the path exists but
        // cannot be written as a file.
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
        // rmdir removes an empty folder only, so this also checks that the failed saves left
        // nothing inside it.
        QVERIFY(QDir().rmdir(history.fileName(2)));
        QVERIFY(QFile::rename(folder + "/kept", history.fileName(2)));
    }
    // Games 2 and 3 are not made up for later: the file goes from 1 straight to 4. The save that
    // works adds no message of its own.
    QVERIFY(keeper.keep(2, game(4), nullptr));
    QCOMPARE(credits(history, 2), (std::vector<int32_t>{1, 4}));
    QCOMPARE(messages.shown.size(), std::size_t(1));
}

void TestSaves::unreadableHistoryIsKeptAsideAndTold()
{
    QTemporaryDir dir;
    HistoryStore history(dir.path());
    // The length is given because the bytes contain zeros, at the first of which a plain C string
    // would end.
    const QByteArray foreign("\xff\xfe{\0\"\0t\0", 8);
    {
        QFile f(history.fileName(1));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(foreign);
    }
    FakeMessages messages;
    SaveReporter saves(messages);
    HistoryKeeper keeper(history, messages, saves);
    // Keeping succeeds although the old file cannot be read, since that file is moved aside and a
    // new one begun. The second game finds the new file readable, so the count stays at one
    // message.
    QVERIFY(keeper.keep(1, game(1), nullptr));
    QVERIFY(keeper.keep(1, game(2), nullptr));
    QCOMPARE(messages.shown.size(), std::size_t(1));
    // The end of the name is not fixed, so a pattern finds the file; the message must then give
    // exactly the path found.
    const QStringList aside = QDir(dir.path()).entryList({"player1-history.jsonl.unreadable-*"});
    QCOMPARE(aside.size(), 1);
    const QString text = messages.shown[0].text;
    QVERIFY2(text.contains(QDir::toNativeSeparators(history.fileName(1))) && text.contains(dir.path() + '/' + aside[0]),
             qPrintable(text));
    QCOMPARE(credits(history, 1), (std::vector<int32_t>{1, 2}));
}

// A full disk under the records file and a history: a setting and a save of
// the record failing on the one file say so once, the history once more, and
// after a save that works a new failure is said again.
void TestSaves::oneWarningPerFileAcrossFlows()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/Zandor";
    QVERIFY(QDir().mkpath(folder));
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k,mode=0700") != 0)
        QSKIP("no tmpfs can be mounted here");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    auto restore = qScopeGuard([&] {
        ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
        qputenv("XDG_CONFIG_HOME", config);
    });
    // Has to come before the store and the settings are made: neither is given a path, and the
    // check of `store.fileName()` below proves that the records land on the small disk.
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());

    ScriptedRandom random;
    FakeClock clock;
    TableCoordinator table(random, random, clock);
    table.load({});
    RecordStore store;
    QCOMPARE(store.fileName(), folder + "/Zandor.ini");
    Settings settings;
    HistoryStore history(folder);
    FakeMessages messages;
    SaveReporter saves(messages);
    RecordKeeper records(table, store, history, saves);
    HistoryKeeper games(history, messages, saves);
    // Does what a change of the sound setting does: write it, then hand the outcome to the same
    // reporter the two keepers use, which is how failures from different flows can be counted
    // together.
    auto setSound = [&](bool on) {
        const bool saved = settings.setSound(on);
        return saves.report(SaveReporter::Kind::Setting, settings.fileName(), saved, settings.error(), nullptr);
    };
    // A save with something new to write.
    auto saveRecord = [&] {
        table.insertCoins();
        return records.save();
    };
    // Each flow saves once while there is room, so the failures that follow come from the full
    // disk and not from a first write.
    QVERIFY(records.save());
    QVERIFY(setSound(true));
    QVERIFY(games.keep(1, game(1), nullptr));

    const QString filler = folder + "/filler";
    QVERIFY(fillDisk(filler));
    // Three failures from two flows, setting, record, setting, but all on one file, hence one
    // message.
    QVERIFY(!setSound(false));
    QVERIFY(!saveRecord());
    QVERIFY(!setSound(false));
    QCOMPARE(messages.shown.size(), std::size_t(1));
    QVERIFY2(messages.shown[0].text.contains(QDir::toNativeSeparators(store.fileName()))
                 && messages.shown[0].text.contains("The disk is full."),
             qPrintable(messages.shown[0].text));
    QVERIFY(!games.keep(1, game(2), nullptr));
    QVERIFY(!games.keep(1, game(3), nullptr));
    QCOMPARE(messages.shown.size(), std::size_t(2));
    QVERIFY(messages.shown[1].text.contains(QDir::toNativeSeparators(history.fileName(1))));

    QVERIFY(QFile::remove(filler));
    // Only the record is saved while there is room. That ends the silence for its file, so the
    // next failed setting brings message 3, while the history, with no good save in between, stays
    // silent.
    QVERIFY(saveRecord());
    QVERIFY(fillDisk(filler));
    QVERIFY(!setSound(false));
    QCOMPARE(messages.shown.size(), std::size_t(3));
    QVERIFY(messages.shown[2].text.contains(QDir::toNativeSeparators(settings.fileName())));
    QVERIFY(!games.keep(1, game(4), nullptr)); // the history has not worked since
    QCOMPARE(messages.shown.size(), std::size_t(3));
}

QTEST_MAIN(TestSaves)
#include "tst_saves.moc"
