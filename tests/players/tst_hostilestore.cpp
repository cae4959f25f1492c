// The record store against files a player, an editor or another program may
// leave: every record that can be read is read, a save loses nothing on disk,
// and a file is set aside only when nothing in it reads as records.

#include "players/recordstore.h"
#include "players/settings.h"
#include "storecheck.h"
#include "storefixture.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace zandore;
using namespace zandore::test;

namespace {

// Bytes with NULs in them, taken whole.
template <std::size_t N>
QByteArray bytesOf(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

QByteArray readAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

AppState player(int32_t bank, const std::string& name, const std::string& slot)
{
    return test::record(10, 0, 0, 0, bank, 0, name, slot);
}

} // namespace

class TestHostileStore : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(store_.start()); }
    void init() { store_.clear(); }

    void hostileFiles_data();
    void hostileFiles();
    void setAsideIsToldOnce();
    void copiesNeverOverwriteEachOther();
    void ownFilesNeedNoCopy();
    void oldFilesReadAlike_data();
    void oldFilesReadAlike();
    void links_data();
    void links();
    void linkToAFileIsWrittenThrough();
    void changesAreNoticed();

private:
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

    const QByteArray two = "[player2]\nbank=7\ncurrentplayer=Bo\n";
    QTest::newRow("stray lines above the first group")
        << "two lines of\nstray text\n[player1]\nbank=40\ncurrentplayer=Ann\n" + two << 40 << "Ann" << 7 << false << false;
    QTest::newRow("NUL in a name") << bytesOf("[player1]\nbank=40\ncurrentplayer=A\0n\n") + two << 40
                                   << QString::fromUtf16(u"A\u0000n", 3) << 7 << false << true;
    QTest::newRow("invalid UTF-8 in a name") << "[player1]\nbank=40\ncurrentplayer=Caf\xe9\n" + two << 40
                                             << QString::fromUtf16(u"Caf\uFFFD") << 7 << false << true;
    QTest::newRow("a line of 1 MB without =") << "[player1]\nbank=40\n" + QByteArray(1 << 20, 'x') + "\n" + two << 40
                                             << "" << 7 << false << false;
    QTest::newRow("key ending in /") << "[General]\nnote/=hello\n[player1]\nbank=40\n" + two << 40 << "" << 7 << false
                                    << false;
    QTest::newRow("empty key") << "[General]\n=hello\n[player1]\nbank=40\n" + two << 40 << "" << 7 << false << false;
    QTest::newRow("unclosed group") << "[player1\nbank=40\n" + two << 40 << "" << 7 << false << false;
    QTest::newRow("unclosed quote") << "[player1]\ncurrentplayer=\"Ann\nbank=40\n" + two << 40 << "Ann" << 7 << false
                                   << true;
    QTest::newRow("comment after a value") << "[player1]\nbank=40 ; mine\n" + two << 40 << "" << 7 << false << true;
    QTest::newRow("both kinds of comment") << "; one\n# two\n[player1]\nbank=40\n" + two << 40 << "" << 7 << false
                                          << false;
    QTest::newRow("CRLF line ends") << QByteArray("[player1]\r\nbank=40\r\n[player2]\r\nbank=7\r\n") << 40 << "" << 7 << false
                                   << false;
    QTest::newRow("old Mac line ends") << QByteArray("[player1]\rbank=40\r[player2]\rbank=7\r") << 40 << "" << 7 << false << false;
    QTest::newRow("byte order mark") << "\xEF\xBB\xBF[player1]\nbank=40\n" + two << 40 << "" << 7 << false << false;
    QTest::newRow("duplicated group, last wins") << "[player1]\nbank=10\n" + two + "[player1]\nbank=40\n" << 40 << ""
                                                 << 7 << false << false;
    QTest::newRow("records named from the top") << QByteArray("player1/bank=40\nplayer2/bank=7\n") << 40 << "" << 7 << false
                                               << false;
    QTest::newRow("bank past 32 bits") << "[player1]\nbank=99999999999\n" + two << 0 << "" << 7 << false << true;
    QTest::newRow("blanks around =") << "[player1]\nbank = 40\n" + two << 40 << "" << 7 << false << true;
    QTest::newRow("only comments") << QByteArray("; my notes\n") << 0 << "" << 0 << false << false;
    QTest::newRow("binary junk") << bytesOf("\x00\x01\x02\xff\xfe junk") << 0 << "" << 0 << true << false;
    QTest::newRow("UTF-16 records") << bytesOf("\xff\xfe[\0p\0l\0a\0y\0e\0r\0\x31\0]\0\n\0b\0=\0\x31\0") << 0 << ""
                                   << 0 << true << false;
}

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
        QCOMPARE(readAll(rs.setAsideFile()), bytes);
        QVERIFY(backups().isEmpty());
    } else {
        QVERIFY(store_.setAsideFiles().isEmpty());
        QVERIFY2(onlyValuesChangedOrLinesAdded(bytes, after), after.left(300).constData());
        QCOMPARE(backups(), copied ? QStringList{"Zandor.ini.bak"} : QStringList());
        QCOMPARE(rs.backupFile().isEmpty(), !copied);
        if (copied)
            QCOMPARE(readAll(rs.backupFile()), bytes);
    }

    // What was written reads back, and so does every other record.
    RecordStore next;
    AppState back;
    QCOMPARE(next.loadrecord(back, 1), 0);
    QCOMPARE(back.bank, 555);
    QCOMPARE(back.currentplayer, std::string("New"));
    QCOMPARE(back.reelspeed, int16_t(10));
    AppState other;
    next.loadrecord(other, 2);
    QCOMPARE(other.bank, bank2);
    QVERIFY(next.setAsideFile().isEmpty());
}

void TestHostileStore::setAsideIsToldOnce()
{
    store_.write(bytesOf("\x01\x02 not records"));
    RecordStore rs;
    QVERIFY(rs.takeSetAsideNotice().isEmpty()); // nothing read yet
    QVERIFY(rs.readslotname(1).isEmpty());
    const QString kept = rs.takeSetAsideNotice();
    QCOMPARE(kept, rs.setAsideFile());
    QVERIFY(QFile::exists(kept));
    QVERIFY(rs.takeSetAsideNotice().isEmpty());
    QVERIFY(rs.readslotname(2).isEmpty());
    QVERIFY(rs.takeSetAsideNotice().isEmpty());
    const QString message = setAsideMessage(rs.fileName(), kept);
    QVERIFY(message.contains(QDir::toNativeSeparators(kept)));
    QVERIFY(message.contains(QDir::toNativeSeparators(rs.fileName())));
}

// One copy per original: more saves of the same file add none, an earlier
// copy is never written over, and a file changed since gets a copy of its own.
void TestHostileStore::copiesNeverOverwriteEachOther()
{
    QVERIFY(QFile(store_.folder() + "/Zandor.ini.bak").open(QIODevice::WriteOnly));
    const QByteArray first = "[player1]\nbank=1e3\n[player2]\nbank=0x10\n";
    store_.write(first);
    RecordStore rs;
    QVERIFY(rs.saverecord(player(1, "A", "1")));
    QCOMPARE(rs.backupFile(), store_.folder() + "/Zandor.ini.bak-2");
    QVERIFY(rs.saverecord(player(2, "B", "2"))); // replaces foreign text too, but the original is safe
    QCOMPARE(backups(), QStringList({"Zandor.ini.bak", "Zandor.ini.bak-2"}));
    QCOMPARE(readAll(store_.folder() + "/Zandor.ini.bak-2"), first);
    QVERIFY(readAll(store_.folder() + "/Zandor.ini.bak").isEmpty());

    const QByteArray second = "[player3]\nbank=+5\n";
    store_.write(second);
    QVERIFY(rs.saverecord(player(3, "C", "3")));
    QCOMPARE(backups().size(), 3);
    QCOMPARE(readAll(rs.backupFile()), second);
}

void TestHostileStore::ownFilesNeedNoCopy()
{
    RecordStore rs;
    QVERIFY(rs.saverecord(player(-20, "a, b ;\"c\"", "1")));
    QVERIFY(rs.saverecord(player(2147483647, "@x\\y\n", "2")));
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
    QTest::newRow("typed-value look-alike") << "@Variant(0)";
    QTest::newRow("backslashes") << "C:\\x\\";
    QTest::newRow("control characters") << QString::fromUtf16(u"a\u0000" "1\u0001f\t\r\n\u007f");
    QTest::newRow("accents and scripts") << QString::fromUtf8("Zoë Ελένη 名前");
    QTest::newRow("outside the basic plane") << QString::fromUtf8("\xF0\x9F\x8E\xB2 Dice");
    QTest::newRow("group look-alike") << "x\n[player1]\nbank=99";
}

void TestHostileStore::oldFilesReadAlike()
{
    QFETCH(QString, name);
    {
        QSettings old(store_.expectedFile(), QSettings::IniFormat);
        old.setValue("player1/currentplayer", name);
        old.setValue("player1/bank", "12");
        old.setValue("player2/bank", "7");
    }
    RecordStore rs;
    QCOMPARE(rs.readslotname(1), name);
    QVERIFY(rs.saverecord(player(13, name.toStdString(), "1")));
    QVERIFY(backups().isEmpty()); // the library's form is this store's own
    QVERIFY(rs.saverecord(player(8, name.toStdString(), "3")));

    QSettings now(store_.expectedFile(), QSettings::IniFormat);
    QCOMPARE(now.value("player1/currentplayer").toString(), name);
    QCOMPARE(now.value("player1/bank").toString(), QString("13"));
    QCOMPARE(now.value("player3/currentplayer").toString(), name);
    QCOMPARE(now.value("player2/bank").toString(), QString("7"));
}

void TestHostileStore::links_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("viaLink");
    QTest::newRow("link to a pipe") << "pipe" << true;
    QTest::newRow("link to a folder") << "folder" << true;
    QTest::newRow("link to nothing") << "nothing" << true;
    QTest::newRow("a pipe in its place") << "pipe" << false;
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
    if (viaLink)
        QVERIFY(QFile::link(thing, file));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);

    RecordStore rs;
    AppState a;
    QCOMPARE(rs.readRecord(a, 1), 6); // read as an empty store, without blocking on the pipe
    QVERIFY(!rs.saverecord(player(5, "A", "1")));
    QVERIFY(!rs.saveError().isEmpty());
    QVERIFY(rs.setAsideFile().isEmpty());

    const QFileInfo after(file);
    QCOMPARE(after.isSymLink(), viaLink);
    if (target == "pipe") {
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(viaLink ? thing : file).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
    }
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(),
             target == "nothing" ? 0 : 1);
    QCOMPARE(QDir(store_.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList{"Zandor.ini"});
}

// As editors do: the file the link names is written where it is.
void TestHostileStore::linkToAFileIsWrittenThrough()
{
    QTemporaryDir elsewhere;
    const QString real = elsewhere.path() + "/records.ini";
    {
        QFile f(real);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("; kept in my dotfiles\n[player2]\nbank=7\n");
    }
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(real).constData(), &before), 0);
    QVERIFY(QFile::link(real, store_.expectedFile()));

    RecordStore rs;
    QVERIFY2(rs.saverecord(player(40, "Ann", "1")), qPrintable(rs.saveError()));
    QVERIFY(QFileInfo(store_.expectedFile()).isSymLink());
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(real).constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino); // the same file, not a replacement
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"records.ini"});
    QVERIFY(readAll(real).startsWith("; kept in my dotfiles\n[player2]\nbank=7\n"));
    AppState back;
    RecordStore().loadrecord(back, 1);
    QCOMPARE(back.bank, 40);

    // The sound switch shares the file and writes it the same way.
    QVERIFY(Settings().setSound(false));
    QVERIFY(QFileInfo(store_.expectedFile()).isSymLink());
    QCOMPARE(::stat(QFile::encodeName(real).constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"records.ini"});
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
    QCOMPARE(rs.readslotname(1), QString("Bob"));
}

QTEST_GUILESS_MAIN(TestHostileStore)
#include "tst_hostilestore.moc"
