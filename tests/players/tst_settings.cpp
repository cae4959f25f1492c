// The sound setting: its own group of the settings file, remembered between
// runs, and never a danger to anything else the file holds.

#include "players/limits.h"
#include "players/recordstore.h"
#include "players/safefile.h"
#include "players/settings.h"
#include "storefixture.h"

#include <QTest>

using namespace zandore;
using zandore::test::StoreFixture;

namespace {

// Counts the files put on the disk: one flush for each one written.
class CountingFiles : public FileLayer {
public:
    // Installs itself and keeps the layer setFileLayer returns, which the destructor hands back.
    // Files synced before this object is built or after it is gone are not counted, and two of
    // them alive at once have to end in reverse order.
    CountingFiles() { before_ = setFileLayer(this); }
    ~CountingFiles() override { setFileLayer(before_); }
    // The count goes up before the call is passed on, so a sync that fails is counted too, and the
    // real one still takes place.
    int sync(int fd) override
    {
        ++written;
        return FileLayer::sync(fd);
    }
    int written = 0;

private:
    FileLayer* before_ = nullptr;
};

// Bank is the one number that varies; the rest are fixed, so a case can tell one save from another
// by bank, slot and name alone.
AppState player(const char* slot, const char* name, int32_t bank)
{
    return test::record(10, 200, 150, 120, bank, 12, name, slot);
}

} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once for each
// row. Most checks build a new Settings for each call, so a value has to come back from the file
// and not from the members of an object used earlier.
class TestSettings : public QObject {
    Q_OBJECT
private slots:
    // When this check fails, Qt Test runs none of the cases, so none of them works on a store that
    // did not start.
    void initTestCase() { QVERIFY(store_.start()); }
    // Runs before each case and again before each data row, so no row sees the file or the copies
    // left by the row before.
    void init() { store_.clear(); }

    void soundRememberedInItsOwnGroup();
    void onlyItsOwnLineChanges_data();
    void onlyItsOwnLineChanges();
    void recordsAndSettingShareTheFile();
    void storedText_data();
    void storedText();
    void onlyPlainFilesAreTouched();
    void realityCheckMinutes_data();
    void realityCheckMinutes();
    void limitsApartFromTheRecords();
    void bothLimitsInOneWrite_data();
    void bothLimitsInOneWrite();
    void everySetting_data();
    void everySetting();
    void wordsAndPercents_data();
    void wordsAndPercents();
    void limitsInOneWrite();

private:
    StoreFixture store_;
};

void TestSettings::soundRememberedInItsOwnGroup()
{
    QVERIFY(Settings().sound()); // nothing stored yet
    QVERIFY(Settings().setSound(false));
    QVERIFY(!Settings().sound());
    // The bytes are compared whole: a new file begins with the group header itself, without the
    // empty line that sets the group off from earlier text.
    QCOMPARE(store_.bytes(), QByteArray("[settings]\nsound=off\n"));
    QVERIFY(Settings().setSound(true));
    QVERIFY(Settings().sound());
    // The second call replaces the value on its line; a second sound line after the first would
    // show here.
    QCOMPARE(store_.bytes(), QByteArray("[settings]\nsound=on\n"));
}

void TestSettings::onlyItsOwnLineChanges_data()
{
    // before is the whole file at the start, and off is the whole file expected after
    // setSound(false).
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("off");
    QTest::addColumn<bool>("copied"); // text the program did not write is replaced: kept in a copy first
    // A comment, a quoted name with a comma, spaces around an equals sign and a note after a
    // value: parsing this text and writing it out anew would be likely to change at least one of
    // them.
    const QByteArray players("; kept by hand\n[player1]\nbank=35\ncurrentplayer=\"Anna, the first\"\n\n[player4]\nwager = 7 ; odd\n");
    // The text already ends in a line break, so the one added here makes the empty line before the
    // new group.
    QTest::newRow("no group yet") << players << players + "\n[settings]\nsound=off\n" << false;
    // Two breaks are added here: the first ends the bank line, the second makes the empty line.
    // Without the first, the header would run on from bank=5.
    QTest::newRow("no line break at the end") << QByteArray("[player1]\nbank=5") << QByteArray("[player1]\nbank=5\n\n[settings]\nsound=off\n") << false;
    // Only the word is replaced. The spaces around the equals sign and the three after the value
    // are not part of it and stay.
    QTest::newRow("value in place") << QByteArray("[settings]\nsound = on   \n[player1]\nbank=5\n")
                                    << QByteArray("[settings]\nsound = off   \n[player1]\nbank=5\n") << false;
    // A missing key goes straight under its group's header, ahead of the keys already there, and
    // its line ends as the file's other lines do.
    QTest::newRow("group without the key, Windows line ends")
        << QByteArray("[settings]\r\nlanguage=fr\r\n[player1]\r\nbank=5\r\n")
        << QByteArray("[settings]\r\nsound=off\r\nlanguage=fr\r\n[player1]\r\nbank=5\r\n") << false;
    QTest::newRow("group header last") << QByteArray("[player1]\nbank=5\n[settings]")
                                       << QByteArray("[player1]\nbank=5\n[settings]\nsound=off\n") << false;
    // A key counts only inside its own group, so player 2's sound=on is neither read nor changed,
    // and a settings group is added.
    QTest::newRow("same key in a player's group") << QByteArray("[player2]\nsound=on\n")
                                                  << QByteArray("[player2]\nsound=on\n\n[settings]\nsound=off\n") << false;
    // The byte 0xff never occurs in UTF-8, so a trip through decoded text could alter this line.
    // Nothing is replaced here, only added, hence no copy.
    QTest::newRow("a file nothing can read")
        << QByteArray("\x01\x02\xff garbage") << QByteArray("\x01\x02\xff garbage\n\n[settings]\nsound=off\n") << false;
    // The value runs to the end of the line, so the note belongs to it and goes with it. That loss
    // is what the copy is for.
    QTest::newRow("comment after the value") << QByteArray("[settings]\nsound=on ; mine\n")
                                             << QByteArray("[settings]\nsound=off\n") << true;
    // 1 << 20 is 1,048,576 letters: a value of this length is still found, replaced whole and
    // copied aside.
    QTest::newRow("a value of 1 MB") << "[settings]\nsound=" + QByteArray(1 << 20, 'o') + "\n"
                                     << QByteArray("[settings]\nsound=off\n") << true;
}

// Hand-kept comments, odd spacing, other groups and lines no reader
// understands all stay byte for byte.
void TestSettings::onlyItsOwnLineChanges()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, off);
    QFETCH(bool, copied);
    QVERIFY(store_.write(before));
    QVERIFY(Settings().setSound(false));
    QCOMPARE(store_.bytes(), off);
    QVERIFY(!Settings().sound());
    QVERIFY(Settings().setSound(false)); // again: the file stays as it is
    QCOMPARE(store_.bytes(), off);
    QFile copy(store_.expectedFile() + ".bak");
    // Checked after both calls, so a row that expects no copy shows that neither the first write
    // nor the repeated one made one.
    QCOMPARE(copy.exists(), copied);
    if (copied) {
        QVERIFY(copy.open(QIODevice::ReadOnly));
        // The copy is the whole earlier file, not just the line that was replaced.
        QCOMPARE(copy.readAll(), before);
        QVERIFY(!QFile::exists(store_.expectedFile() + ".bak-2")); // its own text needs no second copy
    }
}

void TestSettings::recordsAndSettingShareTheFile()
{
    RecordStore records;
    QVERIFY(records.saverecord(player("1", "Anna", 35)));
    QVERIFY(records.saverecord(player("4", "Bo, the second", -3)));
    const QByteArray before = store_.bytes();

    QVERIFY(Settings().setSound(false));
    // The two records must still be the first bytes of the file, unchanged; the new group can only
    // come after them.
    QVERIFY(store_.bytes().startsWith(before));
    AppState a;
    QCOMPARE(records.loadrecord(a, 4), 0);
    QCOMPARE(a.currentplayer, std::string("Bo, the second"));
    QCOMPARE(a.bank, -3);

    // Saving a record keeps the setting.
    QVERIFY(records.saverecord(player("1", "Anna", 40)));
    QVERIFY(!Settings().sound());
    // Saving slot 1 must leave slot 4 as it was, including the comma in its name.
    QCOMPARE(records.readslotname(4), QStringLiteral("Bo, the second"));
    QCOMPARE(store_.raw(1, QStringLiteral("bank")), QStringLiteral("40"));
}

void TestSettings::storedText_data()
{
    // The sound is off only for the word off, in capitals or quotes as well. An empty or unknown
    // value reads as on, the same as a missing one.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("on");
    QTest::newRow("off") << QByteArray("off") << false;
    QTest::newRow("OFF") << QByteArray("OFF") << false;
    QTest::newRow("quoted") << QByteArray("\"off\"") << false;
    QTest::newRow("on") << QByteArray("on") << true;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("anything else") << QByteArray("quiet") << true;
}

void TestSettings::storedText()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, on);
    QVERIFY(store_.write("[player1]\nbank=5\n[settings]\nsound=" + text + "\n"));
    QCOMPARE(Settings().sound(), on);
}

void TestSettings::onlyPlainFilesAreTouched()
{
    // A link to the file: the file changes, the link stays.
    const QString real = store_.folder() + QStringLiteral("/real.ini");
    {
        // The inner scope closes the file, which puts its buffered bytes on the disk before
        // Settings opens it through the link.
        QFile f(real);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[player1]\nbank=5\n");
    }
    QVERIFY(QFile::link(real, store_.expectedFile()));
    QVERIFY(Settings().setSound(false));
    // Renaming a finished file over the link's own path would leave a plain file here and the real
    // one unchanged, so the write has to follow the link first.
    QVERIFY(QFileInfo(store_.expectedFile()).isSymLink());
    QVERIFY(!Settings().sound());
    QFile f(real);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("[player1]\nbank=5\n\n[settings]\nsound=off\n"));

    // Anything else is left alone, and the sound stays on.
    QVERIFY(QFile::remove(store_.expectedFile()));
    // The path is a link again, but now to a device: what the link leads to decides, not the link
    // itself.
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), store_.expectedFile()));
    QVERIFY(!Settings().setSound(false));
    QVERIFY(Settings().sound());
    QVERIFY(QFile::remove(store_.expectedFile()));
    // mkpath makes a folder at the very path where the settings file belongs.
    QVERIFY(QDir().mkpath(store_.expectedFile()));
    QVERIFY(!Settings().setSound(false));
    QVERIFY(Settings().sound());
}

void TestSettings::realityCheckMinutes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("minutes");
    // A null text stands for no realitycheck line at all; the test tells it from an empty value
    // with isNull.
    QTest::newRow("missing") << QByteArray() << 0;
    QTest::newRow("offered") << QByteArray("30") << 30;
    QTest::newRow("any other positive number") << QByteArray(" 1 ") << 1;
    QTest::newRow("negative") << QByteArray("-5") << 0;
    QTest::newRow("junk") << QByteArray("soon") << 0;
    // The number is past 2,147,483,647, the largest 32-bit int. It has to read as 0, not wrap
    // round to some other count of minutes.
    QTest::newRow("beyond an int") << QByteArray("99999999999") << 0;
}

void TestSettings::realityCheckMinutes()
{
    QFETCH(QByteArray, text);
    QFETCH(int, minutes);
    QVERIFY(store_.write("[settings]\nsound=off\n" + (text.isNull() ? QByteArray() : "realitycheck=" + text + "\n")));
    QCOMPARE(Settings().realityCheck(), minutes);
    // Whatever the row stored, junk included, gives way to 15, and the sound line beside it stays
    // off.
    QVERIFY(Settings().setRealityCheck(15));
    QCOMPARE(Settings().realityCheck(), 15);
    QVERIFY(!Settings().sound());
}

void TestSettings::limitsApartFromTheRecords()
{
    RecordStore records;
    QVERIFY(records.saverecord(player("3", "Anna", 35)));
    QCOMPARE(readLimits(Settings(), 3), SittingLimits{});

    Settings settings;
    QVERIFY(writeLimits(settings, 3, SittingLimits{.loss = 20, .minutes = 90}));
    // A limit of 0 is written out as loss5=0, not left out, as the list of lines below expects.
    QVERIFY(writeLimits(settings, 5, SittingLimits{.loss = 0, .minutes = 15}));
    QCOMPARE(readLimits(Settings(), 3), (SittingLimits{.loss = 20, .minutes = 90}));
    QCOMPARE(readLimits(Settings(), 5), (SittingLimits{.loss = 0, .minutes = 15}));
    QCOMPARE(readLimits(Settings(), 4), SittingLimits{});
    const QByteArray bytes = store_.bytes();
    const QByteArray group = bytes.mid(bytes.indexOf("[limits]\n"));
    // Found after the limits header and just once in the whole file: together these show that no
    // limit was also written among the records before it.
    for (const char* line : {"loss3=20\n", "time3=90\n", "loss5=0\n", "time5=15\n"})
        QVERIFY2(group.contains(line) && bytes.count(line) == 1, bytes.constData());
    QCOMPARE(store_.raw(3, QStringLiteral("loss3")), QString());

    // The records are the records' still, and saving one keeps the limits.
    AppState a;
    QCOMPARE(records.loadrecord(a, 3), 0);
    QCOMPARE(a.bank, 35);
    QVERIFY(records.saverecord(player("3", "Anna", 40)));
    QCOMPARE(readLimits(Settings(), 3), (SittingLimits{.loss = 20, .minutes = 90}));

    // A file holding nothing but limits is the game's, not one to move aside.
    QVERIFY(store_.write("[limits]\nloss1=20\n"));
    QCOMPARE(RecordStore().readslotname(1), QString());
    QCOMPARE(store_.bytes(), QByteArray("[limits]\nloss1=20\n"));
    QCOMPARE(readLimits(Settings(), 1).loss, int64_t(20));
}

void TestSettings::bothLimitsInOneWrite_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::newRow("no file") << QByteArray();
    // Slot 2 has a time but no loss here, so a single write has to replace one line and add
    // another.
    QTest::newRow("other limits") << QByteArray("[limits]\nloss1=7\ntime2=30\n");
    // Both kinds of change can meet a group that is followed by another: time2 and loss2 are
    // replaced in place, ahead of the settings.
    QTest::newRow("old limits of the slot") << QByteArray("[limits]\nloss2=5\ntime2=30\n[settings]\nsound=off\n");
}

// What the Limits dialog's OK changes reaches the file in one write: with a
// write each, a crash between them kept the new loss limit and the old time.
void TestSettings::bothLimitsInOneWrite()
{
    QFETCH(QByteArray, before);
    if (!before.isNull())
        QVERIFY(store_.write(before));
    Settings settings;
    // Built after the starting file is written, so that only the flushes of writeLimits are
    // counted.
    CountingFiles files;
    QVERIFY(writeLimits(settings, 2, SittingLimits{.loss = 50, .minutes = 90}));
    QCOMPARE(files.written, 1);
    QCOMPARE(readLimits(Settings(), 2), (SittingLimits{.loss = 50, .minutes = 90}));
    // Slot 1 has a loss line and no time line; the missing time reads as 0.
    if (before.contains("loss1=7"))
        QCOMPARE(readLimits(Settings(), 1), (SittingLimits{.loss = 7, .minutes = 0}));
}

void TestSettings::everySetting_data()
{
    // The SettingId travels as an int and is cast back in the test.
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("file"); // the file the value alone makes
    QTest::addColumn<QByteArray>("foreign"); // a value this program never writes, read as the fallback
    // ON reads as on, which is the fallback, but it is not the exact text the program writes, so
    // replacing it still makes a copy.
    QTest::newRow("sound") << int(SettingId::Sound) << 0 << 0 << QByteArray("[settings]\nsound=off\n") << QByteArray("ON");
    QTest::newRow("keepcredit") << int(SettingId::KeepCredit) << 0 << 1 << QByteArray("[settings]\nkeepcredit=on\n")
                                << QByteArray("yes");
    QTest::newRow("realitycheck") << int(SettingId::RealityCheck) << 0 << 30
                                  << QByteArray("[settings]\nrealitycheck=30\n") << QByteArray("99999999999");
    // A limit's key ends in its slot: slot 3 gives loss3.
    QTest::newRow("loss") << int(SettingId::LossLimit) << 3 << 250 << QByteArray("[limits]\nloss3=250\n")
                          << QByteArray("-5");
    QTest::newRow("time") << int(SettingId::TimeLimit) << 6 << 90 << QByteArray("[limits]\ntime6=90\n")
                          << QByteArray("1h");
    QTest::newRow("motion") << int(SettingId::Motion) << 0 << 1 << QByteArray("[settings]\nmotion=reduced\n")
                            << QByteArray("slow");
    QTest::newRow("volume") << int(SettingId::Volume) << 0 << 50 << QByteArray("[settings]\nvolume=50\n")
                            << QByteArray("150");
    QTest::newRow("contrast") << int(SettingId::Contrast) << 0 << 0 << QByteArray("[settings]\ncontrast=normal\n")
                              << QByteArray("max");
    // The window's place: left of the first screen is below 0.
    QTest::newRow("window x") << int(SettingId::WindowX) << 0 << -1280 << QByteArray("[window]\nx=-1280\n")
                              << QByteArray("-12px");
    // The same minus sign that is fine for the window's x is refused for its height.
    QTest::newRow("window height") << int(SettingId::WindowHeight) << 0 << 849 << QByteArray("[window]\nheight=849\n")
                                   << QByteArray("-849");
    QTest::newRow("window full screen") << int(SettingId::WindowFullScreen) << 0 << 1
                                        << QByteArray("[window]\nfullscreen=on\n") << QByteArray("1");
}

// A look the player has not chosen follows the desktop, whatever else the
// file holds in its place; a volume is a share of the recording, never more.
void TestSettings::wordsAndPercents_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QByteArray>("text"); // null: no line at all
    QTest::addColumn<int>("value");
    QTest::newRow("motion missing") << int(SettingId::Motion) << QByteArray() << kFollowDesktop;
    // An empty but not null text writes the line motion= with nothing after it, unlike the row
    // above, which writes no file.
    QTest::newRow("motion empty") << int(SettingId::Motion) << QByteArray("") << kFollowDesktop;
    QTest::newRow("motion reduced") << int(SettingId::Motion) << QByteArray("Reduced") << 1;
    QTest::newRow("motion full") << int(SettingId::Motion) << QByteArray("FULL") << 0;
    // The value 1 means reduced in the program, but the file holds words: the digit is not
    // accepted as one.
    QTest::newRow("motion a number") << int(SettingId::Motion) << QByteArray("1") << kFollowDesktop;
    QTest::newRow("contrast high") << int(SettingId::Contrast) << QByteArray("high") << 1;
    QTest::newRow("volume missing") << int(SettingId::Volume) << QByteArray() << 100;
    QTest::newRow("volume silent") << int(SettingId::Volume) << QByteArray("0") << 0;
    QTest::newRow("volume whole") << int(SettingId::Volume) << QByteArray("100") << 100;
    QTest::newRow("volume over") << int(SettingId::Volume) << QByteArray("101") << 100;
    // A volume out of range gives the fallback, not the nearest end: -3 reads as 100, not 0.
    QTest::newRow("volume negative") << int(SettingId::Volume) << QByteArray("-3") << 100;
    QTest::newRow("volume in words") << int(SettingId::Volume) << QByteArray("half") << 100;
}

void TestSettings::wordsAndPercents()
{
    QFETCH(int, which);
    QFETCH(QByteArray, text);
    QFETCH(int, value);
    const auto id = SettingId(which);
    const SettingRow& row = settingRow(id);
    if (!text.isNull())
        QVERIFY(store_.write("[settings]\n" + QByteArray(row.key) + "=" + text + "\n"));
    QCOMPARE(Settings().value(id), value);
    if (row.type == SettingType::Word) {
        // chosen turns 1 into true and 0 into false, and gives no value when the desktop decides.
        QCOMPARE(Settings().chosen(id), value == kFollowDesktop ? std::nullopt : std::optional<bool>(value == 1));
        // Leaving it to the desktop again empties the line.
        QVERIFY(Settings().set(id, kFollowDesktop));
        QCOMPARE(Settings().chosen(id), std::nullopt);
        // The key stays with an empty value, even in the row that began without the line.
        QVERIFY(store_.bytes().contains("\n" + QByteArray(row.key) + "=\n"));
    }
}

// Each row round-trips through the store alone, and text it did not write is
// copied aside before it is replaced.
void TestSettings::everySetting()
{
    QFETCH(int, which);
    const auto id = SettingId(which);
    QFETCH(int, slot);
    QFETCH(int, value);
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, foreign);
    const SettingRow& row = settingRow(id);
    QCOMPARE(Settings().value(id, slot), row.fallback);
    QVERIFY(Settings().set(id, value, slot));
    QCOMPARE(store_.bytes(), file);
    QCOMPARE(Settings().value(id, slot), value);
    QVERIFY(!QFile::exists(store_.expectedFile() + ".bak"));

    // Drops the header line and splits the rest. From the loss row comes the line loss3=250 and
    // the key loss3, with the slot number that row.key alone may lack.
    const QByteArray line = file.mid(file.indexOf('\n') + 1);
    const QByteArray key = line.left(line.indexOf('='));
    const QByteArray byHand = "[player1]\nbank=5\n[" + QByteArray(row.group) + "]\n" + key + " = " + foreign + "\n";
    QVERIFY(store_.write(byHand));
    QCOMPARE(Settings().value(id, slot), row.fallback);
    QVERIFY(Settings().set(id, value, slot));
    // The spaces around the equals sign, put there by hand, outlive the new value: the loss row
    // ends as loss3 = 250.
    QCOMPARE(store_.bytes(), "[player1]\nbank=5\n[" + QByteArray(row.group) + "]\n" + key + " = "
                 + line.mid(line.indexOf('=') + 1));
    QFile copy(store_.expectedFile() + ".bak");
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), byHand);
}

// The Limits dialog's OK is one write: two hand-written values make one copy.
void TestSettings::limitsInOneWrite()
{
    const QByteArray byHand("[limits]\nloss2=lots\ntime2=ages\n");
    QVERIFY(store_.write(byHand));
    Settings settings;
    // Both old values are foreign text. Written one at a time, the second would find a file that
    // differs from the first copy and could need another.
    QVERIFY(writeLimits(settings, 2, SittingLimits{.loss = 40, .minutes = 45}));
    QCOMPARE(store_.bytes(), QByteArray("[limits]\nloss2=40\ntime2=45\n"));
    QFile copy(store_.expectedFile() + ".bak");
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), byHand);
    QVERIFY(!QFile::exists(store_.expectedFile() + ".bak-2"));
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
