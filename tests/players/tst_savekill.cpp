// A save killed at any moment, as by a crash or a power cut: the store reads
// as the record before or the record after, never a mix, and every other
// line stays. Run with --save-for-ever, this program is the game that gets
// killed: it saves player 1 again and again.

#include "players/recordstore.h"
#include "players/recordtext.h"
#include "storecheck.h"
#include "storefixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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

    // How long a start and a first save take on this machine and build: the
    // kills fall within the next few saves after it.
    QElapsedTimer timer;
    timer.start();
    QVERIFY(RecordStore().saverecord(record(1, 1, 1, 1, 1, 1, "Ann 1", "1")));
    const int firstSaveMs = int(qMax<qint64>(timer.elapsed(), 50));
    const qsizetype notes = original.indexOf("[notes]\n");
    const QByteArray notesText = original.mid(notes);

    int32_t last = 1;
    int saved = 0;
    for (int round = 0; round < 4; ++round) {
        QProcess game;
        game.start(QCoreApplication::applicationFilePath(), {kSaveForEver});
        QVERIFY(game.waitForStarted());
        QTest::qWait(int(QRandomGenerator::global()->bounded(firstSaveMs, 3 * firstSaveMs)));
        ::kill(pid_t(game.processId()), SIGKILL);
        QVERIFY(game.waitForFinished());

        QVERIFY(QFileInfo(store_.expectedFile()).isSymLink() == viaLink);
        const QByteArray after = readAll(real);
        // Every other line as it was, and the record read from what is before them.
        const qsizetype at = after.indexOf("[notes]\n");
        QVERIFY(at > 0);
        QVERIFY(after.mid(at) == notesText);
        const RecordText text(after.left(at));
        QVERIFY(onlyValuesChangedOrLinesAdded(original.left(notes), text.bytes()));
        std::array<std::optional<int32_t>, kRecordKeyCount> values;
        for (int k = 0; k < kRecordKeyCount - 1; ++k)
            values[std::size_t(k)] = parseInt32(text.value(1, k).value_or(QString()));
        // Whole: every value from the same save, and no older than the last.
        const int32_t n = values[4].value_or(-1); // bank
        QVERIFY(n >= last);
        QCOMPARE(values[0], std::optional<int32_t>(n % 30000));
        for (int k = 1; k < kRecordKeyCount - 1; ++k)
            QCOMPARE(values[std::size_t(k)], std::optional<int32_t>(n));
        QCOMPARE(text.value(1, kRecordKeyCount - 1), std::optional<QString>("Ann " + QString::number(n)));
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
