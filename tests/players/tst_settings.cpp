// The sound setting: its own group of the settings file, remembered between
// runs, and never a danger to the player records it shares the file with.

#include "players/recordstore.h"
#include "players/settings.h"
#include "storefixture.h"

#include <QTest>

using namespace zandore;
using zandore::test::StoreFixture;

namespace {

AppState player(const char* slot, const char* name, int32_t bank)
{
    AppState a;
    a.playerslot = slot;
    a.currentplayer = name;
    a.bank = bank;
    a.amountinvested = 200;
    a.wager = 150;
    a.total = 120;
    a.games = 12;
    a.reelspeed = 10;
    return a;
}

// Every player key as the file holds it.
QStringList playerTexts(const StoreFixture& f)
{
    QStringList texts;
    for (int slot = 1; slot <= kPlayerSlots; ++slot)
        for (const char* key : {"reelspeed", "amountinvested", "wager", "total", "bank", "games", "currentplayer"})
            texts << f.raw(slot, QLatin1String(key));
    return texts;
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(store_.start()); }
    void init() { store_.clear(); }

    void soundRememberedInItsOwnGroup();
    void playerGroupsUntouched();
    void storedText_data();
    void storedText();
    void unreadableFileIsNeverWrittenOver();

private:
    StoreFixture store_;
};

void TestSettings::soundRememberedInItsOwnGroup()
{
    QVERIFY(Settings().sound()); // nothing stored yet
    QVERIFY(Settings().setSound(false));
    QVERIFY(!Settings().sound());
    QCOMPARE(store_.bytes(), QByteArray("[settings]\nsound=off\n"));
    QVERIFY(Settings().setSound(true));
    QVERIFY(Settings().sound());
    QCOMPARE(store_.bytes(), QByteArray("[settings]\nsound=on\n"));
}

void TestSettings::playerGroupsUntouched()
{
    RecordStore records;
    QVERIFY(records.saverecord(player("1", "Anna", 35)));
    QVERIFY(records.saverecord(player("4", "Bo, the second", -3)));
    const QStringList before = playerTexts(store_);

    QVERIFY(Settings().setSound(false));
    QCOMPARE(playerTexts(store_), before);
    AppState a;
    QCOMPARE(records.loadrecord(a, 4), 0);
    QCOMPARE(a.currentplayer, std::string("Bo, the second"));
    QCOMPARE(a.bank, -3);

    // And the other way round: saving a record keeps the setting.
    QVERIFY(records.saverecord(player("1", "Anna", 40)));
    QVERIFY(!Settings().sound());
    QCOMPARE(records.readslotname(4), QStringLiteral("Bo, the second"));
}

void TestSettings::storedText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("on");
    QTest::newRow("off") << QByteArray("off") << false;
    QTest::newRow("OFF") << QByteArray("OFF") << false;
    QTest::newRow("on") << QByteArray("on") << true;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("anything else") << QByteArray("quiet") << true;
}

void TestSettings::storedText()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, on);
    store_.write("[player1]\nbank=5\n[settings]\nsound=" + text + "\n");
    QCOMPARE(Settings().sound(), on);
}

void TestSettings::unreadableFileIsNeverWrittenOver()
{
    const QByteArray damaged("[player1]\nbank=70\n\x01\x02 not settings\n");
    store_.write(damaged);
    RecordStore records;

    // A guard that refuses leaves the file as it is.
    QVERIFY(!Settings([] { return false; }).setSound(false));
    QCOMPARE(store_.bytes(), damaged);

    // The record store's guard moves it aside first.
    QVERIFY(Settings([&] { return records.readyToWrite(); }).setSound(false));
    QCOMPARE(store_.setAsideFiles().size(), 1);
    QFile aside(store_.folder() + QLatin1Char('/') + store_.setAsideFiles().constFirst());
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), damaged);
    QVERIFY(!Settings().sound());
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
