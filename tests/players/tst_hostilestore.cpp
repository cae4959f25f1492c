// The record store against files a player, an editor or another program may
// leave: every record that can be read is read, a save loses nothing on disk,
// and a file is set aside only when nothing in it reads as records.

#include "players/history.h"
#include "players/recordstore.h"
#include "players/settings.h"
#include "shell/optionswindow.h"
#include "storecheck.h"
#include "storefixture.h"
#include "tests/fakes/fakefiles.h"
#include "tests/fakes/fakes.h"
#include "unprivileged.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zandore;
using namespace zandore::test;

namespace {

// Bytes with NULs in them, taken whole.
template <std::size_t N>
QByteArray bytesOf(const char (&text)[N])
{
    // N counts the NUL that ends the literal, so N - 1 leaves it out: "a\0b" has N = 4 and gives
    // three bytes. Without a length the array would end at the first NUL.
    return QByteArray(text, N - 1);
}

// A file that cannot be opened gives the same empty array as an empty file, so callers that care
// about the difference check for existence separately.
QByteArray readAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Only bank, name and slot vary. The leading 10 is the reel speed that hostileFiles expects to
// read back. The slot goes in as text, while the loading calls take a number.
AppState player(int32_t bank, const std::string& name, const std::string& slot)
{
    return test::record(10, 0, 0, 0, bank, 0, name, slot);
}

// The smallest useful history entry: one flute and no replay key. The credit tells one entry from
// another.
GameRecord game(int32_t credit)
{
    GameRecord g;
    g.time = QDateTime::currentDateTime();
    g.spots = {1, 2, 3};
    g.bet = 1;
    g.flutes = {FluteRecord{.hits = 1, .wild = false, .extraballs = false}};
    g.credit = credit;
    return g;
}

// Hidden and system entries are listed too, so a forgotten temporary file with a leading dot, a
// pipe or a dangling link shows up. Sorting by name lets the result be compared with a fixed list.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// Follows links, so it describes the file behind one. If the call fails, the structure stays all
// zero.
struct stat statOf(const QString& file)
{
    struct stat st {};
    ::stat(QFile::encodeName(file).constData(), &st);
    return st;
}

// Fills a file system to its last block.
void fill(const QString& folder)
{
    // Unbuffered, so each write reaches the file system and a full disk shows at that write. Use
    // it only on a file system of limited size, since it stops only when a write fails.
    QFile filler(folder + "/filler");
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(4096, 'f');
    while (filler.write(block) > 0) {
    }
    // When no whole block fits any more, single bytes take up what may still be free in the last
    // one.
    const QByteArray byte(1, 'f');
    while (filler.write(byte) > 0) {
    }
}

} // namespace

// The store_ fixture is shared by all tests: started once, then cleared before each test function
// and each data row, so a test may leave files behind without disturbing the next. If the start
// fails, Qt Test runs none of the tests.
class TestHostileStore : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(store_.start()); }
    void init() { store_.clear(); }

    void hostileFiles_data();
    void hostileFiles();
    void setAsideIsToldOnce();
    void setAsideMessageShowsPathsAsTheyAre_data();
    void setAsideMessageShowsPathsAsTheyAre();
    void copiesNeverOverwriteEachOther();
    void ownFilesNeedNoCopy();
    void oldFilesReadAlike_data();
    void oldFilesReadAlike();
    void links_data();
    void links();
    void linkToAFileStaysALink();
    void changesAreNoticed();
    void fullDiskLeavesEveryFile_data();
    void fullDiskLeavesEveryFile();
    void hugeFileIsSetAside();
    void unusableStoreIsTold_data();
    void unusableStoreIsTold();
    void configFolderFollowsTheXdgRules_data();
    void configFolderFollowsTheXdgRules();
    void modeAndOwnerAreKept_data();
    void modeAndOwnerAreKept();
    void crashLeftoversAreRemoved_data();
    void crashLeftoversAreRemoved();

private:
    // Finds the plain copy name as well as the numbered ones such as Zandor.ini.bak-2. Files set
    // aside as unreadable have another name and are not in this list.
    QStringList backups() const
    {
        return QDir(store_.folder()).entryList({QStringLiteral("Zandor.ini.bak*")}, QDir::Files, QDir::Name);
    }
    StoreFixture store_;
};

void TestHostileStore::hostileFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("bank1");
    QTest::addColumn<QString>("name1");
    QTest::addColumn<int>("bank2");
    QTest::addColumn<bool>("setAside");
    QTest::addColumn<bool>("copied"); // saving slot 1 replaces text the program did not write

    // A sound second record that most rows place after the damage, to show that trouble in one
    // group does not cost the player the next.
    const QByteArray two = "[player2]\nbank=7\ncurrentplayer=Bo\n";
    QTest::newRow("stray lines above the first group")
        << "two lines of\nstray text\n[player1]\nbank=40\ncurrentplayer=Ann\n" + two << 40 << "Ann" << 7 << false << false;
    // The length of 3 is given because the name has a NUL in the middle, and without it the string
    // would end there.
    QTest::newRow("NUL in a name") << bytesOf("[player1]\nbank=40\ncurrentplayer=A\0n\n") + two << 40
                                   << QString::fromUtf16(u"A\u0000n", 3) << 7 << false << true;
    // The single byte e9 is not valid UTF-8 and reads as the replacement character. Writing the
    // name back could not restore that byte, so the save must keep a copy of the original.
    QTest::newRow("invalid UTF-8 in a name") << "[player1]\nbank=40\ncurrentplayer=Caf\xe9\n" + two << 40
                                             << QString::fromUtf16(u"Caf\uFFFD") << 7 << false << true;
    // The long line has no = and so carries no value. It stays in the file as it is, which is why
    // no copy is expected.
    QTest::newRow("a line of 1 MB without =") << "[player1]\nbank=40\n" + QByteArray(1 << 20, 'x') + "\n" + two << 40
                                             << "" << 7 << false << false;
    QTest::newRow("key ending in /") << "[General]\nnote/=hello\n[player1]\nbank=40\n" + two << 40 << "" << 7 << false
                                    << false;
    QTest::newRow("empty key") << "[General]\n=hello\n[player1]\nbank=40\n" + two << 40 << "" << 7 << false << false;
    // The header counts even without its bracket: bank=40 is still read as the first player's.
    QTest::newRow("unclosed group") << "[player1\nbank=40\n" + two << 40 << "" << 7 << false << false;
    // The open quote ends with its line. The name is Ann, and bank=40 on the next line is not
    // swallowed by it.
    QTest::newRow("unclosed quote") << "[player1]\ncurrentplayer=\"Ann\nbank=40\n" + two << 40 << "Ann" << 7 << false
                                   << true;
    // The bank reads as 40, but saving replaces the whole text after the =, the remark included,
    // so a copy is due.
    QTest::newRow("comment after a value") << "[player1]\nbank=40 ; mine\n" + two << 40 << "" << 7 << false << true;
    QTest::newRow("both kinds of comment") << "; one\n# two\n[player1]\nbank=40\n" + two << 40 << "" << 7 << false
                                          << false;
    QTest::newRow("CRLF line ends") << QByteArray("[player1]\r\nbank=40\r\n[player2]\r\nbank=7\r\n") << 40 << "" << 7 << false
                                   << false;
    QTest::newRow("old Mac line ends") << QByteArray("[player1]\rbank=40\r[player2]\rbank=7\r") << 40 << "" << 7 << false << false;
    QTest::newRow("byte order mark") << "\xEF\xBB\xBF[player1]\nbank=40\n" + two << 40 << "" << 7 << false << false;
    // The first player's group appears on both sides of the second's, with 10 and then 40, and the
    // later value counts. After the save 555 must read back, so the save has to reach the value
    // that wins.
    QTest::newRow("duplicated group, last wins") << "[player1]\nbank=10\n" + two + "[player1]\nbank=40\n" << 40 << ""
                                                 << 7 << false << false;
    // Keys above any group may name their group in the path. These two lines are the records of
    // slots 1 and 2.
    QTest::newRow("records named from the top") << QByteArray("player1/bank=40\nplayer2/bank=7\n") << 40 << "" << 7 << false
                                               << false;
    // 99999999999 is beyond 2147483647, the largest 32-bit value, so the bank reads as 0. The save
    // would wipe out the number the player wrote, hence the copy.
    QTest::newRow("bank past 32 bits") << "[player1]\nbank=99999999999\n" + two << 0 << "" << 7 << false << true;
    QTest::newRow("blanks around =") << "[player1]\nbank = 40\n" + two << 40 << "" << 7 << false << true;
    // Nothing here reads as a record either, but comments are ordinary text for such a file, so it
    // stays in place, unlike the binary rows below.
    QTest::newRow("only comments") << QByteArray("; my notes\n") << 0 << "" << 0 << false << false;
    QTest::newRow("binary junk") << bytesOf("\x00\x01\x02\xff\xfe junk") << 0 << "" << 0 << true << false;
    // With a NUL after each letter no group header can be recognised, so the file is set aside
    // whole. The digit 1 is written as \x31 because \0 followed by 1 would be read as one octal
    // escape.
    QTest::newRow("UTF-16 records") << bytesOf("\xff\xfe[\0p\0l\0a\0y\0e\0r\0\x31\0]\0\n\0b\0=\0\x31\0") << 0 << ""
                                   << 0 << true << false;
}

// Each row goes through one round: read both slots, save slot 1, check what lies on disk, then
// read again with a new store. Slot 2 is never saved, so its bank must come through unchanged.
void TestHostileStore::hostileFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, bank1);
    QFETCH(QString, name1);
    QFETCH(int, bank2);
    QFETCH(bool, setAside);
    QFETCH(bool, copied);
    store_.write(bytes);

    RecordStore rs;
    AppState one; // as at start-up
    rs.readRecord(one, 1);
    QCOMPARE(one.bank, bank1);
    QCOMPARE(QString::fromStdString(one.currentplayer), name1);
    AppState two;
    rs.loadrecord(two, 2);
    QCOMPARE(two.bank, bank2);
    QCOMPARE(!rs.setAsideFile().isEmpty(), setAside);

    QVERIFY2(rs.saverecord(player(555, "New", "1")), qPrintable(rs.saveError()));
    const QByteArray after = store_.bytes();
    if (setAside) {
        // The file set aside holds the original byte for byte, so no further copy is made.
        QCOMPARE(readAll(rs.setAsideFile()), bytes);
        QVERIFY(backups().isEmpty());
    } else {
        QVERIFY(store_.setAsideFiles().isEmpty());
        QVERIFY2(onlyValuesChangedOrLinesAdded(bytes, after), after.left(300).constData());
        // A copy appears exactly when the save replaced text in a form the store would not write
        // itself. Then it has the original bytes; otherwise backupFile() stays empty.
        QCOMPARE(backups(), copied ? QStringList{"Zandor.ini.bak"} : QStringList());
        QCOMPARE(rs.backupFile().isEmpty(), !copied);
        if (copied)
            QCOMPARE(readAll(rs.backupFile()), bytes);
    }

    // What was written reads back, and so does every other record.
    RecordStore next;
    // Loaded through a new store object, so the values come from the file and not from anything
    // the first store remembers.
    AppState back;
    QCOMPARE(next.loadrecord(back, 1), 0);
    QCOMPARE(back.bank, 555);
    QCOMPARE(back.currentplayer, std::string("New"));
    QCOMPARE(back.reelspeed, int16_t(10));
    AppState other;
    next.loadrecord(other, 2);
    QCOMPARE(other.bank, bank2);
    // The save left a readable file in the usual place, so the next start has nothing to set
    // aside.
    QVERIFY(next.setAsideFile().isEmpty());
}

void TestHostileStore::setAsideIsToldOnce()
{
    store_.write(bytesOf("\x01\x02 not records"));
    RecordStore rs;
    QVERIFY(rs.takeSetAsideNotice().isEmpty()); // nothing read yet
    QVERIFY(rs.readslotname(1).isEmpty());
    // The first read sets the file aside and leaves a notice. Taking the notice clears it, while
    // setAsideFile() goes on naming the file.
    const QString kept = rs.takeSetAsideNotice();
    QCOMPARE(kept, rs.setAsideFile());
    QVERIFY(QFile::exists(kept));
    QVERIFY(rs.takeSetAsideNotice().isEmpty());
    // A second read after the notice was taken must not raise it again, or the player would be
    // told at every slot.
    QVERIFY(rs.readslotname(2).isEmpty());
    QVERIFY(rs.takeSetAsideNotice().isEmpty());
    const QString message = setAsideMessage(rs.fileName(), kept);
    QVERIFY(message.contains(QDir::toNativeSeparators(kept)));
    QVERIFY(message.contains(QDir::toNativeSeparators(rs.fileName())));
}

// A path is the player's own text: "%3" in it is not a place for a value.
void TestHostileStore::setAsideMessageShowsPathsAsTheyAre_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("tooLarge");
    QTest::newRow("unreadable, %3 in the path") << "/home/a%3b/Zandor.ini" << false;
    QTest::newRow("too large, %3 in the path") << "/home/a%3b/Zandor.ini" << true;
    // QString::arg knows the places %1 to %99. If the message were filled by one arg call after
    // another, the marks in the first path would take the later values.
    QTest::newRow("too large, %1 %2 %99") << "/home/%1 %2 %99/Zandor.ini" << true;
    QTest::newRow("unreadable, plain") << "/home/a/Zandor.ini" << false;
}

void TestHostileStore::setAsideMessageShowsPathsAsTheyAre()
{
    QFETCH(QString, file);
    QFETCH(bool, tooLarge);
    // Qt only prints a warning when arg finds no place for a value. This turns the warning into a
    // failed test.
    QTest::failOnWarning(QRegularExpression("QString::arg"));
    const QString kept = file + ".unreadable-20260101-120000";
    const QString message = setAsideMessage(file, kept, tooLarge);
    // The closing \r matters: the original path is the beginning of the set-aside path, so without
    // it a message showing only the latter would pass too.
    QVERIFY2(message.contains("\r" + file + "\r"), qPrintable(message));
    QVERIFY2(message.contains("\r" + kept + "\r"), qPrintable(message));
    QCOMPARE(message.contains("larger than 64 MB"), tooLarge);
}

// One copy per original: more saves of the same file add none, an earlier
// copy is never written over, and a file changed since gets a copy of its own.
void TestHostileStore::copiesNeverOverwriteEachOther()
{
    // An empty file already holds the first copy name, so the store has to move on to -2 and leave
    // this one empty.
    QVERIFY(QFile(store_.folder() + "/Zandor.ini.bak").open(QIODevice::WriteOnly));
    // Both banks are written in forms the store does not use itself, so the saves of slot 1 and
    // slot 2 each replace foreign text. Still one copy must do, as the first already holds the
    // whole original.
    const QByteArray first = "[player1]\nbank=1e3\n[player2]\nbank=0x10\n";
    store_.write(first);
    RecordStore rs;
    QVERIFY(rs.saverecord(player(1, "A", "1")));
    QCOMPARE(rs.backupFile(), store_.folder() + "/Zandor.ini.bak-2");
    QVERIFY(rs.saverecord(player(2, "B", "2"))); // replaces foreign text too, but the original is safe
    QCOMPARE(backups(), QStringList({"Zandor.ini.bak", "Zandor.ini.bak-2"}));
    QCOMPARE(readAll(store_.folder() + "/Zandor.ini.bak-2"), first);
    QVERIFY(readAll(store_.folder() + "/Zandor.ini.bak").isEmpty());

    // The file changes under a store that has already made its copy. It must notice that this is a
    // new original and keep it as well, making three copies with the empty one.
    const QByteArray second = "[player3]\nbank=+5\n";
    store_.write(second);
    QVERIFY(rs.saverecord(player(3, "C", "3")));
    QCOMPARE(backups().size(), 3);
    QCOMPARE(readAll(rs.backupFile()), second);
}

// Names with commas, quotes, a backslash, a line break and a leading @ have to be quoted or
// escaped, and the banks include a negative one and the largest 32-bit value. None of this may be
// mistaken for foreign text later.
void TestHostileStore::ownFilesNeedNoCopy()
{
    RecordStore rs;
    QVERIFY(rs.saverecord(player(-20, "a, b ;\"c\"", "1")));
    QVERIFY(rs.saverecord(player(2147483647, "@x\\y\n", "2")));
    // A new store has no memory of what the first one wrote, so it must recognise its own form
    // from the text alone.
    RecordStore next;
    QVERIFY(next.saverecord(player(5, "z", "1")));
    QVERIFY(next.saverecord(player(6, "", "2")));
    QVERIFY(backups().isEmpty());
}

// Files written by the settings library, as earlier versions of the game did,
// read the same; and the library reads what this store writes.
void TestHostileStore::oldFilesReadAlike_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Anna";
    QTest::newRow("comma") << "a,b";
    QTest::newRow("comma and blanks") << "a, b ,c";
    QTest::newRow("equals and semicolon") << "x=y;z";
    QTest::newRow("quotes") << "\"Al\" 'B'";
    QTest::newRow("outer blanks") << " Anna ";
    QTest::newRow("blanks only") << "   ";
    // QSettings writes typed values with a leading @ and escapes a plain string that starts with
    // one. The name must come back as text, not as a typed value.
    QTest::newRow("typed-value look-alike") << "@Variant(0)";
    QTest::newRow("backslashes") << "C:\\x\\";
    QTest::newRow("control characters") << QString::fromUtf16(u"a\u0000" "1\u0001f\t\r\n\u007f");
    QTest::newRow("accents and scripts") << QString::fromUtf8("Zoë Ελένη 名前");
    QTest::newRow("outside the basic plane") << QString::fromUtf8("\xF0\x9F\x8E\xB2 Dice");
    // If the line break were written raw, the rest of the name would become a group of its own
    // with a bank of 99.
    QTest::newRow("group look-alike") << "x\n[player1]\nbank=99";
}

void TestHostileStore::oldFilesReadAlike()
{
    QFETCH(QString, name);
    {
        // The block ends the life of this object, and its destructor writes the file. Only then
        // does the store read it.
        QSettings old(store_.expectedFile(), QSettings::IniFormat);
        old.setValue("player1/currentplayer", name);
        old.setValue("player1/bank", "12");
        old.setValue("player2/bank", "7");
    }
    RecordStore rs;
    QCOMPARE(rs.readslotname(1), name);
    QVERIFY(rs.saverecord(player(13, name.toStdString(), "1")));
    QVERIFY(backups().isEmpty()); // the library's form is this store's own
    // Slot 3 has no group yet, so this save has to add one, while the save before it replaced
    // values in an existing group.
    QVERIFY(rs.saverecord(player(8, name.toStdString(), "3")));

    QSettings now(store_.expectedFile(), QSettings::IniFormat);
    QCOMPARE(now.value("player1/currentplayer").toString(), name);
    QCOMPARE(now.value("player1/bank").toString(), QString("13"));
    QCOMPARE(now.value("player3/currentplayer").toString(), name);
    // The store never saved slot 2, so this is the value the library wrote, carried through two
    // saves.
    QCOMPARE(now.value("player2/bank").toString(), QString("7"));
}

void TestHostileStore::links_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("viaLink");
    QTest::newRow("link to a pipe") << "pipe" << true;
    QTest::newRow("link to a folder") << "folder" << true;
    QTest::newRow("link to nothing") << "nothing" << true;
    // Here the store's own path is the pipe and no link is involved. In the other rows the path is
    // a link and the odd thing lies in another folder.
    QTest::newRow("a pipe in its place") << "pipe" << false;
    QTest::newRow("link loop") << "loop" << true;
}

// Only a regular file is ever written; anything else is refused with the
// failed save's reason, and nothing is created or replaced.
void TestHostileStore::links()
{
    QFETCH(QString, target);
    QFETCH(bool, viaLink);
    QTemporaryDir elsewhere;
    const QString thing = elsewhere.path() + "/" + target;
    if (target == "pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(thing).constData(), 0600), 0);
    else if (target == "folder")
        QVERIFY(QDir().mkpath(thing));
    const QString file = store_.expectedFile();
    // This link points back to the store's path, where nothing exists yet. The link made next
    // closes the loop.
    if (target == "loop")
        QVERIFY(QFile::link(file, thing));
    if (viaLink)
        QVERIFY(QFile::link(thing, file));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);

    RecordStore rs;
    AppState a;
    QCOMPARE(rs.readRecord(a, 1), 6); // read as an empty store, without blocking on the pipe
    QVERIFY(!rs.saverecord(player(5, "A", "1")));
    QVERIFY(!rs.saveError().isEmpty());
    // Something that is not a regular file is not moved out of the way either; it stays where the
    // player put it.
    QVERIFY(rs.setAsideFile().isEmpty());

    const QFileInfo after(file);
    QCOMPARE(after.isSymLink(), viaLink);
    if (target == "pipe") {
        struct stat st {};
        // stat follows the link, so in both pipe rows it is the pipe itself that is looked at, and
        // it must still be one.
        QCOMPARE(::stat(QFile::encodeName(viaLink ? thing : file).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
    }
    // One entry, the pipe, folder or link made above, and none for the dangling link: a save that
    // followed it and created the target would show here.
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(),
             target == "nothing" ? 0 : 1);
    QCOMPARE(QDir(store_.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList{"Zandor.ini"});
}

// The file the link names is replaced beside itself: the link stays a link,
// nothing else appears in either folder, and the file keeps its mode.
void TestHostileStore::linkToAFileStaysALink()
{
    QTemporaryDir elsewhere;
    const QString real = elsewhere.path() + "/records.ini";
    {
        QFile f(real);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("; kept in my dotfiles\n[player2]\nbank=7\n");
    }
    // The flags make mode 0640, which a newly created file would hardly have by default. The later
    // check therefore shows that the mode was carried over.
    QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QVERIFY(QFile::link(real, store_.expectedFile()));

    // A failing check inside the lambda returns from the lambda only. The test is still marked as
    // failed but goes on with its next step.
    auto unchangedAround = [&] {
        QVERIFY(QFileInfo(store_.expectedFile()).isSymLink());
        QCOMPARE(QFileInfo(store_.expectedFile()).symLinkTarget(), real);
        QCOMPARE(entries(elsewhere.path()), QStringList{"records.ini"});
        QCOMPARE(entries(store_.folder()), QStringList{"Zandor.ini"});
        QCOMPARE(statOf(real).st_mode & 07777, mode_t(0640));
    };
    RecordStore rs;
    QVERIFY2(rs.saverecord(player(40, "Ann", "1")), qPrintable(rs.saveError()));
    unchangedAround();
    // The old text must stand unchanged at the front, comment included, with the new record added
    // behind it.
    QVERIFY(readAll(real).startsWith("; kept in my dotfiles\n[player2]\nbank=7\n"));
    AppState back;
    // A store made afresh reads through the link, so this also proves that the link still leads to
    // the saved file.
    RecordStore().loadrecord(back, 1);
    QCOMPARE(back.bank, 40);

    // The sound switch shares the file and writes it the same way.
    QVERIFY(Settings().setSound(false));
    unchangedAround();
    QVERIFY(readAll(real).endsWith("[settings]\nsound=off\n"));
    RecordStore().loadrecord(back, 1);
    QCOMPARE(back.bank, 40);
}

// The file is read again only when it changed, and every change is seen.
void TestHostileStore::changesAreNoticed()
{
    store_.writeRecord(1, {{"bank", "40"}, {"currentplayer", "Ann"}});
    RecordStore rs;
    QCOMPARE(rs.readslotname(1), QString("Ann"));
    // Another program replaces the text with one of the same size and time:
    // still a change, since the file's status time moved.
    const QByteArray text = store_.bytes();
    store_.write(QByteArray(text).replace("Ann", "Bob"));
    // The same store object answered Ann before, so a copy kept in memory without a look at the
    // file would give Ann again.
    QCOMPARE(rs.readslotname(1), QString("Bob"));
}

void TestHostileStore::fullDiskLeavesEveryFile_data()
{
    QTest::addColumn<QString>("disk");
    QTest::addColumn<QString>("what");
    // Three kinds of failure times three kinds of file give nine rows.
    for (const char* disk : {"full tmpfs", "failing write", "failing flush"})
        for (const char* what : {"records", "sound", "history"})
            QTest::addRow("%s, %s", disk, what) << QString(disk) << QString(what);
}

// A store this small would sit in a write buffer until the flush, where the
// full disk first shows. Whatever fails, every file stays byte for byte,
// nothing is left beside it, and the player is told.
void TestHostileStore::fullDiskLeavesEveryFile()
{
    QFETCH(QString, disk);
    QFETCH(QString, what);
    const QString folder = store_.folder();
    // A real full disk where the test may mount one; the stand-in elsewhere.
    bool mounted = disk == "full tmpfs"
        && ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k,mode=0700") == 0;
    // Runs on every way out, a failed check included, so no mount is left behind. Being declared
    // before the history store and the failing files, it runs after they are gone; MNT_DETACH
    // detaches the folder even if something in it is still open.
    auto unmount = qScopeGuard([&] {
        if (mounted)
            ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
    });
    // Written after the mount, so the records lie on the small file system. Every slot gets a
    // value, with banks of 100, 200 and so on, so damage to any of them would show.
    QByteArray records;
    for (int n = 1; n <= kPlayerSlots; ++n)
        records += "[player" + QByteArray::number(n) + "]\nbank=" + QByteArray::number(100 * n) + "\ncurrentplayer=P"
            + QByteArray::number(n) + "\n";
    store_.write(records + "[settings]\nsound=on\n");
    // Uses the store's folder, and two games are appended while there is room. The failing append
    // therefore meets an existing file that it could damage.
    HistoryStore history(folder);
    QVERIFY(history.append(1, game(1)));
    QVERIFY(history.append(1, game(2)));
    const QByteArray storeBefore = store_.bytes();
    const QByteArray historyBefore = readAll(history.fileName(1));

    // Stands in for the full disk when nothing was mounted, reporting ENOSPC at a write or at a
    // flush. The tmpfs row falls back to the failing write. It stays in force until the test ends.
    std::optional<FailingFiles> failing;
    if (mounted)
        fill(folder);
    else
        failing.emplace(disk == "failing flush" ? FailingFiles::At::Flush : FailingFiles::At::Write, ENOSPC);
    // Listed only after the disk was filled, so the filler file belongs to the expected entries.
    const QStringList filesBefore = entries(folder);

    QString error;
    if (what == "records") {
        RecordStore rs;
        QVERIFY(!rs.saverecord(player(555, "New", "1")));
        error = rs.saveError();
    } else if (what == "sound") {
        Settings settings;
        QVERIFY(!settings.setSound(false));
        error = settings.error();
    } else {
        QVERIFY(!history.append(1, game(3)));
        error = history.error();
    }
    // All three kinds of file have to name the cause in words the player understands, not just
    // report a failure.
    QVERIFY2(error.contains("full"), qPrintable(error));
    QCOMPARE(store_.bytes(), storeBefore);
    QCOMPARE(readAll(history.fileName(1)), historyBefore);
    QCOMPARE(entries(folder), filesBefore);
    // The file said on and the attempt to switch it off failed, so a new reader must still see on.
    QVERIFY(Settings().sound());
}

// Far larger than a store could be: refused unread, set aside, and told; the
// game starts afresh instead of running out of memory at every start.
void TestHostileStore::hugeFileIsSetAside()
{
    // 6 GiB, or 6442450944 bytes. The LL suffix matters, as the shift would overflow a 32-bit int.
    const qint64 size = 6LL << 30;
    {
        QFile f(store_.expectedFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file begins with good records. If any of it were read, the bank would be 40 and the
        // sound off, so the 0 and the sound left on below prove that it was not.
        f.write("[player1]\nbank=40\n[settings]\nsound=off\n");
        // Growing the file this way takes hardly any disk space where sparse files exist;
        // elsewhere the test is skipped.
        if (!f.resize(size))
            QSKIP("no sparse files here");
    }
    QVERIFY(Settings().sound()); // not read, so the default
    RecordStore rs;
    AppState a;
    rs.readRecord(a, 1);
    QCOMPARE(a.bank, 0);
    QVERIFY(rs.setAsideTooLarge());
    const QString kept = rs.takeSetAsideNotice();
    // The set-aside file keeps its full size, so it was renamed and not cut short. The same is
    // checked again after the save.
    QCOMPARE(QFileInfo(kept).size(), size);
    QVERIFY(setAsideMessage(rs.fileName(), kept, true).contains("larger than 64 MB"));
    QVERIFY2(rs.saverecord(player(5, "A", "1")), qPrintable(rs.saveError()));
    QCOMPARE(QFileInfo(kept).size(), size);
    QCOMPARE(RecordStore().readslotname(1), QString("A"));
}

void TestHostileStore::unusableStoreIsTold_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("says"); // empty: nothing to tell
    QTest::newRow("none yet") << "none" << "";
    QTest::newRow("records") << "records" << "";
    // A file without any record is still usable: nothing is told or set aside, and its sound
    // setting is read despite the stray line.
    QTest::newRow("only settings and a stray line") << "settings" << "";
    QTest::newRow("mode 000") << "mode 000" << "cannot be read";
    QTest::newRow("a folder") << "folder" << "folder";
    QTest::newRow("a pipe") << "pipe" << "not an ordinary file";
    QTest::newRow("a link loop") << "loop" << "link";
    QTest::newRow("no home at all") << "no home" << "HOME";
}

// Said once, at the start, instead of six empty slots and silence until a
// save fails.
void TestHostileStore::unusableStoreIsTold()
{
    QFETCH(QString, kind);
    QFETCH(QString, says);
    const QString file = store_.expectedFile();
    const QByteArray path = QFile::encodeName(file);
    std::optional<Unprivileged> unprivileged;
    if (kind == "records" || kind == "mode 000")
        store_.writeRecord(1, {{"bank", "40"}});
    if (kind == "settings")
        store_.write("[settings]\nsound=off\nnot a key, not a group\n");
    if (kind == "mode 000") {
        QVERIFY(QFile::setPermissions(file, {}));
        // Root may read a file whatever its mode, so the row has meaning only when run as another
        // user. Without one it is skipped.
        unprivileged.emplace(QStringList{store_.root(), store_.folder(), file});
        if (!unprivileged->binding())
            QSKIP("no unprivileged user to run as");
    }
    if (kind == "folder")
        QVERIFY(QDir().mkpath(file));
    if (kind == "pipe")
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    if (kind == "loop") {
        // Two links that name each other, so following either never reaches a file.
        QVERIFY(QFile::link(file + ".other", file));
        QVERIFY(QFile::link(file, file + ".other"));
    }
    const QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
    // The environment belongs to the whole process and later tests depend on it. The guard writes
    // both values back on every way out, including a failed check.
    auto restore = qScopeGuard([&] {
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", config);
    });
    if (kind == "no home") {
        qunsetenv("HOME");
        qunsetenv("XDG_CONFIG_HOME");
    }

    // Created after the variables are removed, so whenever it works out its folder, there is no
    // home to find.
    RecordStore rs;
    AppState a;
    rs.readRecord(a, 1); // as the start does
    test::FakeMessages messages;
    tellUnusable(rs, messages, nullptr);
    if (says.isEmpty()) {
        QVERIFY(messages.shown.empty());
        QVERIFY(rs.setAsideFile().isEmpty());
        if (kind == "settings")
            QVERIFY(!Settings().sound());
        return;
    }
    // One message for the whole start, not one per slot.
    QCOMPARE(messages.shown.size(), std::size_t(1));
    QVERIFY2(messages.shown[0].text.contains(says), qPrintable(messages.shown[0].text));
    // A file that cannot be used is neither written nor moved aside, so the player finds it where
    // it was.
    QVERIFY(!rs.saverecord(player(5, "A", "1")));
    QVERIFY(rs.setAsideFile().isEmpty());
    if (kind == "no home") {
        // Nothing is written anywhere, not even at the top of the disk.
        QVERIFY(rs.fileName().isEmpty());
        Settings settings;
        QVERIFY(!settings.setSound(false));
        QVERIFY(settings.error().contains("HOME"));
        // Made without a folder, so it has to find one by the same rules as the records, and must
        // fail with the same reason.
        HistoryStore history;
        QVERIFY(!history.append(1, game(1)));
        QVERIFY(history.error().contains("HOME"));
        // Every message says what is missing where a file name would stand.
        tellNotSaved(rs, messages, nullptr);
        tellSettingNotSaved(settings.fileName(), settings.error(), messages, nullptr);
        for (const test::ShownMessage& m : messages.shown) {
            QVERIFY2(m.text.contains("HOME"), qPrintable(m.text));
            // Paths stand between \r marks in these messages. An empty file name would leave two
            // in a row, or one at the very start.
            QVERIFY2(!m.text.contains("\r\r") && !m.text.startsWith('\r'), qPrintable(m.text));
        }
    }
}

void TestHostileStore::configFolderFollowsTheXdgRules_data()
{
    // "@" stands for a folder of the test's own; a null value unsets.
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("folder"); // empty: none at all
    QTest::newRow("absolute") << "@/xdg" << "@" << "@/xdg/Zandor";
    QTest::newRow("relative XDG_CONFIG_HOME") << "xdg" << "@" << "@/.config/Zandor";
    QTest::newRow("dot") << "." << "@" << "@/.config/Zandor";
    QTest::newRow("empty XDG_CONFIG_HOME") << "" << "@" << "@/.config/Zandor";
    // With no usable XDG_CONFIG_HOME and no HOME there is nowhere to store anything. The row below
    // shows that a relative HOME is no better.
    QTest::newRow("relative, and no home") << "xdg" << QString() << "";
    QTest::newRow("relative HOME") << QString() << "home" << "";
}

// A relative XDG_CONFIG_HOME is invalid and ignored: the records do not
// follow the folder the game was started from.
void TestHostileStore::configFolderFollowsTheXdgRules()
{
    QFETCH(QString, config);
    QFETCH(QString, home);
    QFETCH(QString, folder);
    // The guard below is declared later and so runs first: the process has left the temporary
    // folder before it is deleted.
    QTemporaryDir root, startedFrom;
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    const QString oldCurrent = QDir::currentPath();
    auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
        QDir::setCurrent(oldCurrent);
    });
    const auto set = [&](const char* name, const QString& value) {
        // Null and empty are different cases here: null removes the variable, while an empty
        // string leaves it set to nothing.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(QString(value).replace('@', root.path())));
    };
    set("XDG_CONFIG_HOME", config);
    set("HOME", home);
    // The test moves into an empty folder of its own, so if the relative value xdg were followed,
    // a folder would appear here.
    QVERIFY(QDir::setCurrent(startedFrom.path()));

    RecordStore rs;
    // For config xdg and home @ this gives the test folder followed by /.config/Zandor/Zandor.ini.
    // Where no folder is possible, the file name must be empty.
    const QString expected = folder.isEmpty() ? QString() : QString(folder).replace('@', root.path()) + "/Zandor.ini";
    QCOMPARE(rs.fileName(), expected);
    // Both the records and the history save when there is a folder and refuse when there is none.
    QCOMPARE(rs.saverecord(player(5, "A", "1")), !folder.isEmpty());
    QVERIFY(HistoryStore().append(1, game(1)) == !folder.isEmpty());
    QCOMPARE(QDir(startedFrom.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    if (!folder.isEmpty())
        QVERIFY(QFileInfo::exists(expected));
}

void TestHostileStore::modeAndOwnerAreKept_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("otherOwner");
    QTest::addColumn<bool>("hardLink");
    QTest::addColumn<bool>("saved");
    QTest::newRow("0640") << 0640 << false << false << true;
    QTest::newRow("0604, another user's") << 0604 << true << false << true;
    QTest::newRow("read-only 0444") << 0444 << false << false << false;
    QTest::newRow("read-only 0400, hard-linked") << 0400 << false << true << false;
}

// A save replaces the file, but as the same file to its owner: same mode,
// same owner; and a file its owner may not write is not written, not even by
// root.
void TestHostileStore::modeAndOwnerAreKept()
{
    QFETCH(int, mode);
    QFETCH(bool, otherOwner);
    QFETCH(bool, hardLink);
    QFETCH(bool, saved);
    const QString file = store_.expectedFile();
    const QByteArray path = QFile::encodeName(file);
    store_.writeRecord(1, {{"bank", "40"}});
    // A second name for the same file. Replacing the file would leave the twin with the old text
    // and lower the link count.
    if (hardLink)
        QCOMPARE(::link(path.constData(), QFile::encodeName(store_.folder() + "/twin.ini").constData()), 0);
    // The user check comes first, so chown is tried only by root. Other users skip this row.
    if (otherOwner && (::geteuid() != 0 || ::chown(path.constData(), 65534, 65534) != 0))
        QSKIP("only root can give a file away");
    // Set last, since the record had to be written first and the read-only modes would forbid that
    // to an ordinary user.
    QCOMPARE(::chmod(path.constData(), mode_t(mode)), 0);
    const QByteArray bytes = store_.bytes();
    const struct stat before = statOf(file);

    RecordStore rs;
    QCOMPARE(rs.saverecord(player(7, "A", "1")), saved);
    const struct stat after = statOf(file);
    QCOMPARE(after.st_mode & 07777, mode_t(mode));
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    if (saved) {
        QCOMPARE(store_.raw(1, "bank"), QString("7"));
        return;
    }
    QVERIFY2(rs.saveError().contains("read-only"), qPrintable(rs.saveError()));
    QCOMPARE(store_.bytes(), bytes);
    // The same inode and link count show that the file was not swapped for an equal one. In the
    // hard-linked row the count stays at 2.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_nlink, before.st_nlink);
}

// A new file a crash left under its temporary name goes with the next save,
// once it is too old to be a save in progress, or dated ahead of the clock.
// Through a link, both folders are cleaned: the link's and its target's.
void TestHostileStore::crashLeftoversAreRemoved_data()
{
    QTest::addColumn<bool>("viaLink");
    QTest::newRow("the file itself") << false;
    QTest::newRow("through a link") << true;
}

void TestHostileStore::crashLeftoversAreRemoved()
{
    QFETCH(bool, viaLink);
    QTemporaryDir elsewhere;
    const QString real = elsewhere.filePath("records.ini");
    if (viaLink) {
        // A link cannot be made where a file already stands, so the name is cleared first. The
        // target is created empty, because the link has to lead to a real file.
        QFile::remove(store_.expectedFile());
        QFile target(real);
        QVERIFY(target.open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(real, store_.expectedFile()));
    }
    const QDateTime now = QDateTime::currentDateTime();
    // One planted file: its path, the modification time it is given, and whether it should survive
    // the save.
    struct Leftover {
        QString name;
        QDateTime time;
        bool kept;
    };
    // Ten minutes old and 400 days ahead must both go, while a file dated now could belong to a
    // save in progress and must stay. The name is a dot, the file's own name and .new- with an
    // ending, so in the target's folder it is built from records.ini.
    std::vector<Leftover> leftovers{{store_.folder() + "/.Zandor.ini.new-crashed", now.addSecs(-600), false},
                                    {store_.folder() + "/.Zandor.ini.new-ahead", now.addDays(400), false},
                                    {store_.folder() + "/.Zandor.ini.new-saving", now, true}};
    if (viaLink) {
        leftovers.push_back({elsewhere.filePath(".records.ini.new-crashed"), now.addSecs(-600), false});
        leftovers.push_back({elsewhere.filePath(".records.ini.new-ahead"), now.addSecs(3600), false});
        leftovers.push_back({elsewhere.filePath(".records.ini.new-saving"), now, true});
    }
    for (const Leftover& l : leftovers) {
        QFile f(l.name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[player1]\nbank=1\n");
        // The text has to be on disk before the time is set. Written later, at closing, it would
        // move the time to now.
        QVERIFY(f.flush());
        QVERIFY(f.setFileTime(l.time, QFileDevice::FileModificationTime));
    }
    // A single save has to do the cleaning in both folders.
    QVERIFY(RecordStore().saverecord(player(5, "A", "1")));
    for (const Leftover& l : leftovers)
        QVERIFY2(QFile::exists(l.name) == l.kept, qPrintable(l.name));
    QVERIFY(QFileInfo(store_.expectedFile()).isSymLink() == viaLink);
}

// Creates a core application without a GUI. That is enough because the messages to the player go
// to a fake and no window is opened.
QTEST_GUILESS_MAIN(TestHostileStore)
#include "tst_hostilestore.moc"
