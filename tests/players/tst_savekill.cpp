// A save killed at any moment, as by a crash or a power cut: the store reads
// as the record before or the record after, never a mix, and every other
// line stays. Run with --save-for-ever, this program is the game that gets
// killed: it saves player 1 again and again.

#include "players/recordstore.h"
#include "storecheck.h"
#include "storefixture.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <csignal>
#include <cstring>

using namespace zandore;
using namespace zandore::test;

namespace {

constexpr char kSaveForEver[] = "--save-for-ever";

// Each save writes a record whose every number is the save's count, so a
// record made of two saves shows at once; counted on from the stored one.
[[noreturn]] void saveForEver()
{
    RecordStore store;
    AppState stored;
    store.loadrecord(stored, 1);
    for (int32_t n = stored.bank + 1;; ++n)
        store.saverecord(record(int16_t(n % 30000), n, n, n, n, n, "Ann " + std::to_string(n), "1"));
}

// About 30 MB of lines the game did not write, after the record.
QByteArray largeStore()
{
    QByteArray text = "[player1]\nreelspeed=0\namountinvested=0\nwager=0\ntotal=0\nbank=0\ngames=0\ncurrentplayer=Ann 0\n"
                      "[notes]\n";
    const QByteArray filler(300, 'n');
    for (int i = 0; i < 100'000; ++i)
        text += "note" + QByteArray::number(i) + "=" + filler + "\n";
    return text;
}

QByteArray readAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestSaveKill : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(store_.start()); }
    void init() { store_.clear(); }
    void killedSaveLeavesOldOrNew_data();
    void killedSaveLeavesOldOrNew();

private:
    StoreFixture store_;
};

void TestSaveKill::killedSaveLeavesOldOrNew_data()
{
    QTest::addColumn<bool>("viaLink");
    QTest::newRow("the file itself") << false;
    QTest::newRow("through a link") << true;
}

void TestSaveKill::killedSaveLeavesOldOrNew()
{
    QFETCH(bool, viaLink);
    QTemporaryDir elsewhere;
    const QString real = viaLink ? elsewhere.path() + "/records.ini" : store_.expectedFile();
    const QByteArray original = largeStore();
    {
        QFile f(real);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(original), original.size());
    }
    if (viaLink)
        QVERIFY(QFile::link(real, store_.expectedFile()));

    int32_t last = 0;
    int saved = 0;
    for (int round = 0; round < 5; ++round) {
        QProcess game;
        game.start(QCoreApplication::applicationFilePath(), {kSaveForEver});
        QVERIFY(game.waitForStarted());
        // A save of this store takes from a tenth of a second to about one on
        // a busy machine, and the first comes after reading it.
        QTest::qWait(int(QRandomGenerator::global()->bounded(200, 1500)));
        ::kill(pid_t(game.processId()), SIGKILL);
        QVERIFY(game.waitForFinished());

        QVERIFY(QFileInfo(store_.expectedFile()).isSymLink() == viaLink);
        const QByteArray after = readAll(real);
        QVERIFY(onlyValuesChangedOrLinesAdded(original, after));
        QCOMPARE(lines(after).size(), lines(original).size());
        RecordStore store;
        AppState a;
        QCOMPARE(store.loadrecord(a, 1), 0);
        // Whole: every value from the same save, and no older than the last.
        const int32_t n = a.bank;
        QVERIFY(n >= last);
        QCOMPARE(a.amountinvested, n);
        QCOMPARE(a.wager, n);
        QCOMPARE(a.total, n);
        QCOMPARE(a.games, n);
        QCOMPARE(a.reelspeed, int16_t(n % 30000));
        QCOMPARE(a.currentplayer, "Ann " + std::to_string(n));
        saved += n > last;
        last = n;
    }
    // Killed at random, some rounds must have found a save to finish.
    QVERIFY(saved > 0);
}

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], kSaveForEver) == 0) {
        QCoreApplication app(argc, argv);
        saveForEver();
    }
    QCoreApplication app(argc, argv);
    TestSaveKill test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_savekill.moc"
