// The player record store: where it lives, how stored texts read back, the
// text it writes, and what it does with a file it cannot read or write.

#include "engine/stats.h"
#include "players/recordstore.h"
#include "storefixture.h"
#include "unprivileged.h"

#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>
#include <optional>
#include <limits>

using namespace zandore;
using zandore::test::StoreFixture;

namespace {

using zandore::test::record;

// The ends of the 32-bit range. The rows below use them to check that the last value that fits
// still reads, that one step past it fails, and that sums on them do not wrap.
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();

} // namespace

// QtTest runs the private slots, and each function whose name has a _data twin runs once per row
// of that table. One store_ serves the whole run, so init() has to empty it or a row would see
// what the row before it stored. Expected values are checked two ways: through RecordStore, and
// through store_.raw(), which gives the text found under a slot and key.
class TestRecordStore : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this once before the other tests, and a failed check here keeps them from
    // running at all.
    void initTestCase() { QVERIFY(store_.start()); }
    // QtTest calls this before each test function and again before each data row.
    void init() { store_.clear(); }

    void emptyStoreLoadsAsZeros();
    void storedText_data();
    void storedText();
    void writtenText();
    void nameRoundTrip_data();
    void nameRoundTrip();
    void saveTouchesOnlyItsSlot();
    void figures_data();
    void figures();
    void unreadableFileIsSetAside_data();
    void unreadableFileIsSetAside();
    void setAsideNeverOverwrites();
    void failedSaveIsReported_data();
    void failedSaveIsReported();

private:
    StoreFixture store_;
};

void TestRecordStore::emptyStoreLoadsAsZeros()
{
    RecordStore rs;
    AppState start; // start-up reads into a state that is all zeros
    // The result counts the number fields that could not be read. There are six of them:
    // reelspeed, amountinvested, wager, total, bank and games. The name is not counted.
    QCOMPARE(rs.readRecord(start, 1), 6);
    QCOMPARE(start.bank, 0);
    QCOMPARE(start.games, 0);
    QCOMPARE(start.reelspeed, int16_t(1)); // a speed is never below the slowest
    QVERIFY(start.currentplayer.empty());

    AppState held = record(30, 5, 6, 7, 8, 9, "Anna", "2");
    // loadrecord also reports 6, but unlike readRecord it does not keep what the state held: the
    // values 30, 5, 6, 7, 8, 9 and the name all give way to the defaults.
    QCOMPARE(rs.loadrecord(held, 4), 6);
    QCOMPARE(held.amountinvested, 0);
    QCOMPARE(held.wager, 0);
    QCOMPARE(held.total, 0);
    QCOMPARE(held.bank, 0);
    QCOMPARE(held.games, 0);
    QCOMPARE(held.reelspeed, int16_t(1)); // the slowest speed
    QVERIFY(held.currentplayer.empty());

    for (int n = 1; n <= kPlayerSlots; ++n)
        QVERIFY(rs.readslotname(n).isEmpty());
    QVERIFY(!QFile::exists(store_.expectedFile())); // reading creates nothing
}

// Where reads is false the value column is not looked at, so its 0 is only a filler.
void TestRecordStore::storedText_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<qlonglong>("value");

    QTest::newRow("bank digits") << "bank" << "120" << true << 120LL;
    QTest::newRow("bank negative") << "bank" << "-80" << true << -80LL;
    QTest::newRow("bank leading zeros") << "bank" << "007" << true << 7LL;
    // The accepted range includes both ends: 2147483647 and -2147483648 read, and the next value
    // beyond either one fails instead of wrapping or being cut to the limit.
    QTest::newRow("bank top of range") << "bank" << "2147483647" << true << qlonglong(kMax32);
    QTest::newRow("bank bottom of range") << "bank" << "-2147483648" << true << qlonglong(kMin32);
    QTest::newRow("bank above range") << "bank" << "2147483648" << false << 0LL;
    QTest::newRow("bank below range") << "bank" << "-2147483649" << false << 0LL;
    QTest::newRow("bank twenty digits") << "bank" << "99999999999999999999" << false << 0LL;
    QTest::newRow("bank empty") << "bank" << "" << false << 0LL;
    QTest::newRow("bank letters") << "bank" << "abc" << false << 0LL;
    QTest::newRow("bank trailing junk") << "bank" << "12abc" << false << 0LL;
    QTest::newRow("bank fraction") << "bank" << "5.0" << false << 0LL;
    QTest::newRow("bank plus sign") << "bank" << "+5" << false << 0LL;
    QTest::newRow("bank lone minus") << "bank" << "-" << false << 0LL;
    QTest::newRow("bank grouped") << "bank" << "1,000" << false << 0LL;
    QTest::newRow("games quoted") << "games" << "\"12\"" << true << 12LL;
    // Zero and negative speeds count as good reads that are then raised to 1. This differs from a
    // text out of the 16-bit range, which is a failed read.
    QTest::newRow("reelspeed zero") << "reelspeed" << "0" << true << 1LL;
    QTest::newRow("reelspeed negative") << "reelspeed" << "-5" << true << 1LL;
    QTest::newRow("reelspeed 16-bit top") << "reelspeed" << "32767" << true << 32767LL;
    // Cut to 16 bits, 32768 would become -32768 and then load as 1. The row expects a failure
    // instead, so a speed of 77 already held stays 77.
    QTest::newRow("reelspeed past 16 bits") << "reelspeed" << "32768" << false << 0LL;
    QTest::newRow("reelspeed below 16 bits") << "reelspeed" << "-32769" << false << 0LL;
}

// How a stored text reads, at start-up (readRecord into zeros) and when a
// field already holds a value: a failed read leaves the field alone. A speed
// below the slowest, 1, loads as 1.
void TestRecordStore::storedText()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(bool, reads);
    QFETCH(qlonglong, value);
    QVERIFY(store_.writeRecord(1, {{key, text}}));

    // Widens the field under test so that one comparison serves both sizes. Any key other than
    // bank or games falls through to reelspeed, so a row for another field needs its own branch
    // here.
    auto field = [&](AppState& a) -> qlonglong {
        if (key == QLatin1String("bank"))
            return a.bank;
        if (key == QLatin1String("games"))
            return a.games;
        return a.reelspeed;
    };
    RecordStore rs;
    AppState start;
    // Only one key is stored, so the other five number fields always fail. A good text therefore
    // gives 5 and a bad one 6.
    QCOMPARE(rs.readRecord(start, 1), reads ? 5 : 6);
    // After a failed read the zero that start began with is left in place, except that a speed of
    // 0 is still raised to 1.
    const qlonglong floor = key == QLatin1String("reelspeed") ? 1 : 0;
    QCOMPARE(field(start), reads ? value : floor);

    // Every number starts at 77, a value no row expects, so a field that was kept can be told from
    // one that was reset or read.
    AppState held = record(77, 77, 77, 77, 77, 77, "x");
    rs.readRecord(held, 1);
    QCOMPARE(field(held), reads ? value : 77LL);
    QCOMPARE(held.wager, 77); // missing key: kept
    QVERIFY(held.currentplayer.empty()); // the name read cannot fail: missing is empty
}

void TestRecordStore::writtenText()
{
    RecordStore rs;
    // The arguments of record() run reelspeed, amountinvested, wager, total, bank, games, name,
    // and last the slot as text. Here the slot is "2", which is where the checks below look.
    QVERIFY(rs.saverecord(record(-1, kMax32, 2000000000, -300, kMin32, 0, "Anna", "2")));
    QCOMPARE(rs.saveError(), QString());
    // Saving does not apply the lower limit on speed. The -1 goes to the file unchanged and
    // becomes 1 only when it is loaded.
    QCOMPARE(store_.raw(2, "reelspeed"), QString("-1"));
    QCOMPARE(store_.raw(2, "amountinvested"), QString("2147483647"));
    QCOMPARE(store_.raw(2, "wager"), QString("2000000000"));
    QCOMPARE(store_.raw(2, "total"), QString("-300"));
    QCOMPARE(store_.raw(2, "bank"), QString("-2147483648"));
    QCOMPARE(store_.raw(2, "games"), QString("0"));
    QCOMPARE(store_.raw(2, "currentplayer"), QString("Anna")); // case as typed

    AppState back;
    QCOMPARE(rs.loadrecord(back, 2), 0);
    QCOMPARE(back.bank, kMin32);
    QCOMPARE(back.amountinvested, kMax32);
    QCOMPARE(back.reelspeed, int16_t(1)); // stored as written, loaded at the slowest speed
}

// Each name holds something a settings file could take for its own syntax, or that a reader could
// trim or drop. All of them must come back character for character.
void TestRecordStore::nameRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("comma") << "a,b";
    QTest::newRow("comma and blanks") << "a, b ,c";
    QTest::newRow("equals and semicolon") << "x=y;z";
    QTest::newRow("section look-alike") << "[player1]";
    QTest::newRow("quotes") << "\"Al\" 'B'";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("outer blanks") << " Anna ";
    // QSettings gives a leading @ a meaning of its own, so a name that starts with one must not be
    // taken for an encoded value.
    QTest::newRow("settings escape") << "@Variant(0)";
    QTest::newRow("backslash") << "C:\\x\\";
    QTest::newRow("comment mark") << "#1;x";
    QTest::newRow("accents and scripts") << QString::fromUtf8("Zoë Ελένη 名前");
    QTest::newRow("outside the basic plane") << QString::fromUtf8("\xF0\x9F\x8E\xB2 Dice");
    // Written out raw, this name would open a player1 section with a bank of 99 inside slot 3's
    // record.
    QTest::newRow("line break") << "x\n[player1]\nbank=99";
    // The mark is added as a QChar because QString::fromUtf8 drops one at the start of its input,
    // which would leave plain "Anna" to test.
    QTest::newRow("starts with what looks like a byte order mark") << QChar(0xFEFF) + QStringLiteral("Anna");
}

void TestRecordStore::nameRoundTrip()
{
    QFETCH(QString, name);
    RecordStore rs;
    QVERIFY(rs.saverecord(record(10, 1, 2, 3, 4, 5, name.toStdString(), "3")));
    // This second save comes after the awkward name is in the file, so slot 3 must also survive a
    // write to another slot.
    QVERIFY(rs.saverecord(record(10, 0, 0, 0, 500, 0, "Other", "1")));

    QCOMPARE(rs.readslotname(3), name);
    AppState back;
    QCOMPARE(rs.loadrecord(back, 3), 0);
    QCOMPARE(back.currentplayer, name.toStdString());
    QCOMPARE(back.bank, 4);
    AppState first;
    rs.loadrecord(first, 1);
    QCOMPARE(first.bank, 500); // nothing in the name leaked into another record
    QCOMPARE(rs.readslotname(1), QString("Other"));
}

void TestRecordStore::saveTouchesOnlyItsSlot()
{
    QVERIFY(store_.writeRecord(1, {{"bank", "900"}, {"currentplayer", "Keep"}}));
    RecordStore rs;
    QVERIFY(rs.saverecord(record(2, 0, 0, 0, 5, 0, "", "6")));
    QCOMPARE(store_.raw(1, "bank"), QString("900"));
    QCOMPARE(store_.raw(6, "currentplayer"), QString("")); // a vacant slot is written with an empty name
    QCOMPARE(rs.readslotname(1), QString("Keep"));
    QVERIFY(rs.readslotname(6).isEmpty());

    // Slot 7 is refused: the call returns false, gives a reason, and leaves no bank text behind
    // for that slot.
    QVERIFY(!rs.saverecord(record(2, 0, 0, 0, 5, 0, "", "7")));
    QVERIFY(!rs.saveError().isEmpty());
    QVERIFY(store_.raw(7, "bank").isNull());
}

void TestRecordStore::figures_data()
{
    QTest::addColumn<int>("bank");
    QTest::addColumn<int>("invested");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("wager");
    QTest::addColumn<qlonglong>("winlose");
    QTest::addColumn<bool>("hasReturned");
    QTest::addColumn<qlonglong>("returned");

    // Whole-number arithmetic would give 29 * 100 / 100 = 29. The 28 is what dividing first in
    // double gives: 0.29 * 100 comes out just under 29, and the fraction is dropped. Reordering
    // the calculation would change this figure.
    QTest::newRow("29 of 100 rounds down") << 0 << 0 << 29 << 100 << 0LL << true << 28LL;
    QTest::newRow("1 of 3") << 0 << 0 << 1 << 3 << 0LL << true << 33LL;
    QTest::newRow("0 of 50") << 0 << 0 << 0 << 50 << 0LL << true << 0LL;
    QTest::newRow("won more than wagered") << 0 << 0 << 250 << 100 << 0LL << true << 250LL;
    // Win or loss is bank minus amount invested: 120 - 200 = -80. The wager of 1 only keeps the
    // percentage defined.
    QTest::newRow("120 held of 200 put in") << 120 << 200 << 0 << 1 << -80LL << true << 0LL;
    // With a wager of 0 there is nothing to divide by, so returnedToPlayer gives an empty optional
    // and the last column is not checked.
    QTest::newRow("nothing wagered") << 5 << 0 << 7 << 0 << 5LL << false << 0LL;
    // The difference is 2147483647 + 2147483648 = 4294967295 and the percentage is 214748364700.
    // Neither fits in 32 bits, so both must be worked out in a wider type.
    QTest::newRow("extremes do not wrap") << kMax32 << kMin32 << kMax32 << 1 << (qlonglong(kMax32) - kMin32) << true
                                          << qlonglong(kMax32) * 100;
}

void TestRecordStore::figures()
{
    QFETCH(int, bank);
    QFETCH(int, invested);
    QFETCH(int, total);
    QFETCH(int, wager);
    QFETCH(qlonglong, winlose);
    QFETCH(bool, hasReturned);
    QFETCH(qlonglong, returned);
    const AppState a = record(1, invested, wager, total, bank, 1, "");
    QCOMPARE(qlonglong(winningLosing(a)), winlose);
    const std::optional<int64_t> r = returnedToPlayer(a);
    QCOMPARE(r.has_value(), hasReturned);
    if (hasReturned)
        QCOMPARE(qlonglong(*r), returned);
}

void TestRecordStore::unreadableFileIsSetAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("unreadable");
    // The length is given because the data begins with a zero byte, where a plain C string would
    // end. The 11 bytes include the literal's closing zero.
    QTest::newRow("binary junk") << QByteArray("\x00\x01\x02\xff\xfe junk", 11) << true;
    // One bad byte in the name does not condemn the file: the bank line beside it must still read
    // as 40.
    QTest::newRow("not UTF-8") << QByteArray("[player1]\nbank=40\ncurrentplayer=Caf\xe9\n") << false;
    // The header lacks its closing bracket, yet bank=40 must still be found under player 1.
    QTest::newRow("unclosed section") << QByteArray("[player1\nbank=40\n") << false;
    QTest::newRow("line without a key") << QByteArray("[player1]\nbank=40\nsome words\n") << false;
    QTest::newRow("UTF-16") << QByteArray("\xff\xfe[\0p\0", 6) << true;
    QTest::newRow("good file with comments") << QByteArray("; mine\n\n[player1]\nbank=40\r\n# note\n") << false;
    QTest::newRow("empty file") << QByteArray() << false;
}

// A file in which nothing reads as records is moved aside whole before the
// first save could write over it; any other file is read line by line.
void TestRecordStore::unreadableFileIsSetAside()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, unreadable);
    QVERIFY(store_.write(bytes));

    RecordStore rs;
    AppState start;
    rs.readRecord(start, 1);
    // An empty file gives 0 as well, but it holds nothing worth keeping and so is not set aside.
    QCOMPARE(start.bank, unreadable || bytes.isEmpty() ? 0 : 40);
    QVERIFY(rs.saverecord(record(1, 0, 0, 0, 15, 0, "New")));

    const QStringList aside = store_.setAsideFiles();
    if (!unreadable) {
        QVERIFY(aside.isEmpty());
        QVERIFY(rs.setAsideFile().isEmpty());
        return;
    }
    QCOMPARE(aside.size(), 1);
    QCOMPARE(rs.setAsideFile(), store_.folder() + QLatin1Char('/') + aside.first());
    QFile kept(rs.setAsideFile());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The file set aside must match the original byte for byte, so that its owner can still
    // recover it.
    QCOMPARE(kept.readAll(), bytes);
    QCOMPARE(store_.raw(1, "bank"), QString("15"));
    QCOMPARE(rs.readslotname(1), QString("New"));
}

// One RecordStore meets two unreadable files in turn, so it has to look at the file again on the
// second read and pick a name not already taken.
void TestRecordStore::setAsideNeverOverwrites()
{
    const QByteArray first("\x01 first");
    const QByteArray second("\x01 second");
    RecordStore rs;
    QVERIFY(store_.write(first));
    // Reading alone must move the file. If it stayed until a save, the write of second below would
    // destroy first.
    QVERIFY(rs.readslotname(1).isEmpty());
    QVERIFY(store_.write(second));
    QVERIFY(rs.readslotname(1).isEmpty());

    const QStringList aside = store_.setAsideFiles();
    QCOMPARE(aside.size(), 2);
    QList<QByteArray> contents;
    for (const QString& name : aside) {
        QFile f(store_.folder() + QLatin1Char('/') + name);
        QVERIFY(f.open(QIODevice::ReadOnly));
        contents << f.readAll();
    }
    // The contents are checked without regard to order, since the test does not rely on how the
    // files are named or listed.
    QVERIFY(contents.contains(first));
    QVERIFY(contents.contains(second));
}

void TestRecordStore::failedSaveIsReported_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder in the way") << "folder" << "folder";
    QTest::newRow("read-only file") << "read-only file" << "read-only";
    QTest::newRow("read-only folder") << "read-only folder" << "read-only";
    QTest::newRow("file that cannot be read") << "write-only file" << "cannot be read";
}

void TestRecordStore::failedSaveIsReported()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, reason);
    const QString file = store_.expectedFile();
    if (obstacle == QLatin1String("folder")) {
        // Puts a directory at the very path where the store expects its file.
        QVERIFY(QDir().mkpath(file));
    } else if (obstacle == QLatin1String("read-only file")) {
        QVERIFY(store_.writeRecord(1, {{"bank", "40"}}));
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadUser));
    } else if (obstacle == QLatin1String("write-only file")) {
        QVERIFY(store_.writeRecord(1, {{"bank", "40"}}));
        QVERIFY(QFile::setPermissions(file, QFile::WriteOwner | QFile::WriteUser));
    } else {
        QVERIFY(QFile::setPermissions(store_.folder(), QFile::ReadOwner | QFile::ExeOwner));
    }
    // Puts the permissions back on every way out, including a failed check or a skip, so that the
    // next row can clear the folder. It is declared before unprivileged, and locals are destroyed
    // in reverse order, so it runs after that object is gone.
    auto restore = qScopeGuard([&] {
        QFile::setPermissions(store_.folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    });
    // A read-only file is refused even to root; the rest binds only others.
    std::optional<test::Unprivileged> unprivileged;
    if (obstacle == QLatin1String("read-only folder") || obstacle == QLatin1String("write-only file")) {
        unprivileged.emplace(QStringList{store_.root(), store_.folder(), file});
        if (!unprivileged->binding())
            QSKIP("no unprivileged user to run as");
    }

    RecordStore rs;
    AppState a = record(10, 100, 50, 20, 70, 3, "Anna");
    QVERIFY(!rs.saverecord(a));
    QVERIFY2(rs.saveError().contains(reason), qPrintable(rs.saveError()));
    // A failed save leaves the caller's record as it was.
    QCOMPARE(a.bank, 70);
    rs.readRecord(a, 1); // reading stays quiet and keeps what it cannot read
    // The wager is checked, not the bank, because the read-only file can still be read and would
    // set bank to its stored 40. No obstacle leaves a stored wager, so 50 must remain in every
    // row.
    QCOMPARE(a.wager, 50);
}

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestRecordStore)
#include "tst_recordstore.moc"
