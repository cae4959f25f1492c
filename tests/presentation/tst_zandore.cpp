// The main window: its layout, its start-up, and the table controls between
// games (coins, bet, board, AUTO SELECT, ERASE).

#include "players/recordstore.h"
#include "players/recordkeys.h"
#include "presentation/imagelists.h"
#include "presentation/twips.h"
#include "presentation/widgets.h"
#include "presentation/zandore.h"
#include "tests/layoutcheck.h"
#include "tests/presentation/tablefixture.h"

#include <QPainter>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace zandore;
using namespace zandore::test;

namespace {

// Inherits the fixture's constructors, so a test can build the table plain or hand in a callable
// that fills the AppState first, as the start-up tests do with readRecord.
struct MainTable : test::Table {
    using test::Table::Table;
    // The caption of prize panel i, counted from 1; the tests below go up to 9.
    QString panel(int i) { return w.payPanel(i)->caption(); }
};

// Writes a player record by hand, as slot/key entries in the user's INI file. It relies on
// initTestCase() having moved the settings directory. Keys not named here are left as they are, so
// a fresh record depends on cleanup() having removed the file.
void writeRecord(const QString& slot, const QList<QPair<QString, QString>>& keys)
{
    QSettings s(QSettings::IniFormat, QSettings::UserScope, QLatin1String(kSettingsName), QLatin1String(kSettingsName));
    for (const auto& [k, v] : keys)
        s.setValue(slot + QLatin1Char('/') + k, v);
    // Puts the entries in the file before returning, so that a readRecord() that follows finds
    // them.
    s.sync();
}

} // namespace

class TestZandore : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the first test. The directory has to be redirected before any
    // QSettings is made, or the tests would read and delete the record of the user who runs them.
    void initTestCase()
    {
        // Without a directory the path would be empty, and an empty XDG_CONFIG_HOME means the
        // user's usual settings directory.
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    }
    // Qt Test runs this after each test function and each data row, so one row's record cannot
    // show up in the next. Tests that expect no file at all, such as exitEndsWithoutSaving(),
    // depend on it.
    void cleanup() { QFile::remove(RecordStore().fileName()); }

    void layout();
    void stackingAndStartState();
    void startPicturesAreEmbeddedTogether();
    void ballnumberOffsets_data();
    void ballnumberOffsets();
    void startupWithoutRecord();
    void startupReadsRecord_data();
    void startupReadsRecord();
    void overlongNameKeptButTitleShort();
    void exitEndsWithoutSaving();

    void coinsAddFiveAndRefuseDuringGame();
    void betFollowsButtonAndLastGame();
    void panelsFollowSpotsAndBet();
    void markUnmarkAndRefusals();
    void noCreditRefusesCellClicks();
    void autoselectRedrawsBoardAndColumn();
    void eraseClearsEverything();
    void panelsShowTheirWholeValue_data();
    void panelsShowTheirWholeValue();
    void minimiseKeepsBallNumbers();

private:
    // Removes itself and whatever is left in it when the test object goes.
    QTemporaryDir config_;
};

// --------------------------------------------------------------- layout

// What a player clicks and reads lies whole inside the table and apart from
// every other such control: the buttons, the board's numbers and the panels.
// Where each one sits is the layout's business; this is what must hold at
// every scale.
void TestZandore::layout()
{
    MainTable t;
    QWidget* client = t.get(QStringLiteral("client"));
    QStringList names;
    for (const ControlSpec& c : tableLayout())
        if (c.kind == ControlKind::Button || c.kind == ControlKind::Figure || c.kind == ControlKind::PrizePanel
            || c.kind == ControlKind::Cell)
            names << c.objectName();
    // The layout holds every button, panel and number a player uses.
    QCOMPARE(names.size(), 4 + 4 + 4 + 3 + 9 + kBoardNumbers);
    // The count above would still hold if one button stood in twice for another, so the PLAY
    // buttons are also looked up by name, one for each choice of flutes.
    for (int f : kFlutesChoices)
        QVERIFY(names.contains(QStringLiteral("PLAY(%1)").arg(f)));
    checkApartAndInside(client, names);
}

// The pictures the table holds before its first game are embedded side by
// side, uncompressed (table_pictures in assets/CMakeLists.txt), so that a
// start reads them from one stretch of the program. One the list lacks lies
// among the game's compressed pictures and is unpacked at every start.
void TestZandore::startPicturesAreEmbeddedTogether()
{
    MainTable t;
    const QStringList listed = QStringLiteral(ZANDORE_TABLE_PICTURES).split(QLatin1Char(','));
    QStringList held;
    for (const PictureBox* box : t.w.findChildren<PictureBox*>())
        if (const QString name = pictureName(box->picture()); !name.isEmpty() && !held.contains(name))
            held << name;
    QVERIFY(held.size() > 10);
    for (const QString& name : held)
        QVERIFY2(listed.contains(name), qPrintable(name + QStringLiteral(" is held by the table but not listed")));
}

void TestZandore::stackingAndStartState()
{
    MainTable t;
    // Everything fits below the menu bar in a window 818 pixels wide.
    QWidget* client = t.get(QStringLiteral("client"));
    QCOMPARE(client->width(), 818);
    for (QWidget* c : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(client->rect().contains(c->geometry()) || c->objectName() == QLatin1String("ballplay"),
                 qPrintable(c->objectName()));

    // The ball area lies over the board and under the buttons and labels.
    const auto order = client->children();
    auto at = [&](const char* n) { return order.indexOf(t.get(QLatin1String(n))); };
    QVERIFY(at("ballplay") > at("Picture1"));
    QVERIFY(at("extraballs") > at("extraback"));
    QVERIFY(at("coinsin") > at("ballplay"));
    QVERIFY(at("betpan") < at("Picture1"));

    for (const char* hidden : {"extraballs", "extraback", "goodluck", "ballplay", "ball(1)", "dropball(1)"})
        QVERIFY2(t.get(QLatin1String(hidden))->isHidden(), hidden);
    for (int k = 1; k <= 10; ++k)
        QVERIFY(!t.w.spotBall(k)->isEnabled());
    QCOMPARE(t.get<QTimer>(QStringLiteral("ballflash"))->isActive(), false);
    // Each blinking timer ticks only when its picture changes: EXTRA BALLS
    // shows or hides at every tick, the winning balls every third of its.
    QCOMPARE(t.get<QTimer>(QStringLiteral("extraballtimer"))->interval(), 100);
    QCOMPARE(t.get<QTimer>(QStringLiteral("ballflash"))->interval(), 300);
    QVERIFY(t.w.dropball(60) && !t.w.dropball(61));

    QVERIFY(t.get(QStringLiteral("autostatus"))->isHidden());
}

// Both sides of the step from one digit to two, and both ends of the board: a single digit is
// moved 100 twips to the right, two digits start at 0.
void TestZandore::ballnumberOffsets_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("x");
    QTest::newRow("1") << 1 << 100;
    QTest::newRow("9") << 9 << 100;
    QTest::newRow("10") << 10 << 0;
    QTest::newRow("80") << 80 << 0;
}

void TestZandore::ballnumberOffsets()
{
    QFETCH(int, n);
    QFETCH(int, x);
    MainTable t;
    // The text has a leading space before the number, which is part of what is drawn and so of the
    // offset expected here.
    PictureBox* cell = t.w.cell(n);
    QCOMPARE(cell->drawnText(), QStringLiteral(" %1").arg(n));
    QCOMPARE(cell->drawnAtTwips(), QPoint(x, 80));
    // The board is drawn bold except for 58.
    QVERIFY(t.w.cell(n)->font().bold());
    QVERIFY(!t.w.cell(58)->font().bold());
}

// Slot 1 is read with no file present, so each value checked here is a default. The name is empty,
// which leaves the title ending in the spaces that follow "Current Player".
void TestZandore::startupWithoutRecord()
{
    MainTable t([](AppState& a) { RecordStore().readRecord(a, 1); });
    QCOMPARE(t.w.windowTitle(), QStringLiteral("Current Player       "));
    QCOMPARE(t.get<Panel3D>(QStringLiteral("credit"))->caption(), QStringLiteral("0"));
    // QCOMPARE wants both sides of the same type, hence the int16_t around the plain numbers here
    // and below.
    QCOMPARE(t.w.coordinator().app().reelspeed, int16_t(1));
    QCOMPARE(t.w.coordinator().app().playerslot, std::string("1"));
    QCOMPARE(t.w.coordinator().table().betsize, int16_t(1));
    QCOMPARE(t.sound.started(), std::vector<int>{sound104});
    QCOMPARE(t.get<PictureBox>(QStringLiteral("coinsbet"))->picture().size(), t.w.betButton(1)->picture().size());
    // The cost of a game stays blank until a PLAY button has set the number of flutes; see
    // betFollowsButtonAndLastGame().
    QCOMPARE(t.get<Panel3D>(QStringLiteral("betpan"))->caption(), QString());
}

// The first four columns are the text as stored, the last three what the start-up must make of it.
// A speed that cannot be read or lies outside 1 to 32767 becomes 1; a bank or number of games that
// cannot be read as a 32-bit number becomes 0. Negative values are kept for those two.
void TestZandore::startupReadsRecord_data()
{
    QTest::addColumn<QString>("reelspeed");
    QTest::addColumn<QString>("bank");
    QTest::addColumn<QString>("games");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("wantSpeed");
    QTest::addColumn<int>("wantBank");
    QTest::addColumn<int>("wantGames");

    QTest::newRow("good") << "30" << "1234" << "7" << "Anna" << 30 << 1234 << 7;
    QTest::newRow("negative bank") << "2" << "-80" << "0" << "bo" << 2 << -80 << 0;
    QTest::newRow("speed 0") << "0" << "5" << "1" << "" << 1 << 5 << 1;
    QTest::newRow("speed negative") << "-4" << "5" << "1" << "" << 1 << 5 << 1;
    // The whole text must be a number: "12x" gives 0, not 12.
    QTest::newRow("letters") << "abc" << "abc" << "12x" << "x" << 1 << 0 << 0;
    // 40000 is above the int16_t limit of 32767, and 2147483648 is one more than an int32_t holds.
    // Each falls back to its default instead of wrapping round or being cut to the limit.
    QTest::newRow("too large") << "40000" << "99999999999" << "2147483648" << "x" << 1 << 0 << 0;
    QTest::newRow("empty") << "" << "" << "" << "" << 1 << 0 << 0;
    QTest::newRow("binary junk") << QString::fromLatin1("\x01\x02\xff") << QString::fromLatin1("\x7f") << " 3" << "x" << 1 << 0
                                 << 0;
    // The outermost values that still fit are kept exactly. The LL is there because 2147483648
    // does not fit an int before the minus sign is applied.
    QTest::newRow("limits") << "32767" << "2147483647" << "-2147483648" << "x" << 32767 << 2147483647 << int(-2147483648LL);
}

void TestZandore::startupReadsRecord()
{
    QFETCH(QString, reelspeed);
    QFETCH(QString, bank);
    QFETCH(QString, games);
    QFETCH(QString, name);
    QFETCH(int, wantSpeed);
    QFETCH(int, wantBank);
    QFETCH(int, wantGames);
    // The wager is a good value in every row, which shows that an unreadable neighbour does not
    // spoil the rest of the record.
    writeRecord(QStringLiteral("player1"),
                {{"reelspeed", reelspeed}, {"bank", bank}, {"games", games}, {"currentplayer", name}, {"wager", "9"}});
    MainTable t([](AppState& a) { RecordStore().readRecord(a, 1); });
    QCOMPARE(int(t.w.coordinator().app().reelspeed), wantSpeed);
    QCOMPARE(t.w.coordinator().app().bank, wantBank);
    QCOMPARE(t.w.coordinator().app().games, wantGames);
    QCOMPARE(t.w.coordinator().app().wager, 9);
    // The title keeps the stored case.
    QCOMPARE(t.w.windowTitle(), QStringLiteral("Current Player       ") + name);
    QCOMPARE(t.get<Panel3D>(QStringLiteral("credit"))->caption(), QString::number(wantBank));
}

// Only a hand-edited file holds such a name; the record keeps it whole.
void TestZandore::overlongNameKeptButTitleShort()
{
    // 100,004 characters in all. The title gets the first 40 of them, "Anna" and 36 times "n",
    // while the record in memory keeps the full length.
    const QString name = QStringLiteral("Anna") + QString(100'000, QLatin1Char('n'));
    writeRecord(QStringLiteral("player1"), {{"currentplayer", name}});
    MainTable t([](AppState& a) { RecordStore().readRecord(a, 1); });
    QCOMPARE(QString::fromStdString(t.w.coordinator().app().currentplayer), name);
    QCOMPARE(t.w.windowTitle(), QStringLiteral("Current Player       ") + name.left(40));
}

void TestZandore::exitEndsWithoutSaving()
{
    const QString file = RecordStore().fileName();
    MainTable t([](AppState& a) { RecordStore().readRecord(a, 1); });
    // Changes the bank, so that there is something a save would have written.
    t.click(QStringLiteral("coinsin"));
    t.w.exitNow();
    QVERIFY(t.exited);
    QCOMPARE(t.sound.calls.back().kind, SoundCall::Stop);
    QVERIFY(!QFile::exists(file));

    // Closing the window must end the program in the same way as exitNow(), again without leaving
    // a record.
    MainTable closed;
    closed.w.close();
    QVERIFY(closed.exited);
    QVERIFY(!QFile::exists(file));
}

// -------------------------------------------------- the table between games

void TestZandore::coinsAddFiveAndRefuseDuringGame()
{
    MainTable t;
    // Each click is worth 5, so three make 15 in both the bank and the amount invested. The
    // sound104 at the head of the list below comes from the start-up, not from a coin.
    for (int i = 0; i < 3; ++i)
        t.click(QStringLiteral("coinsin"));
    QCOMPARE(t.w.coordinator().app().bank, 15);
    QCOMPARE(t.w.coordinator().app().amountinvested, 15);
    QCOMPARE(t.get<Panel3D>(QStringLiteral("credit"))->caption(), QStringLiteral("15"));
    QCOMPARE(t.sound.started(), (std::vector<int>{sound104, sound103, sound103, sound103}));

    // A key press on the slot buys nothing.
    QTest::keyClick(t.get(QStringLiteral("coinsin")), Qt::Key_Space);
    QTest::keyClick(t.get(QStringLiteral("coinsin")), Qt::Key_Return);
    QCOMPARE(t.w.coordinator().app().bank, 15);

    QVERIFY(t.startGame());
    // Read after the start, so that whatever the game itself cost does not count as a change made
    // by the refused coin.
    const int32_t bank = t.w.coordinator().app().bank;
    t.sound.calls.clear();
    t.click(QStringLiteral("coinsin"));
    QCOMPARE(t.w.coordinator().app().bank, bank);
    QVERIFY(t.sound.calls.empty());
}

void TestZandore::betFollowsButtonAndLastGame()
{
    MainTable t;
    t.click(QStringLiteral("btnBET(3)"));
    QCOMPARE(t.w.coordinator().table().betsize, int16_t(5));
    // Equal cache keys mean the very same picture, a stricter check than comparing sizes.
    QCOMPARE(t.get<PictureBox>(QStringLiteral("coinsbet"))->picture().cacheKey(), t.w.betButton(3)->picture().cacheKey());
    // No game tried yet: the cost of one is unknown.
    QCOMPARE(t.get<Panel3D>(QStringLiteral("betpan"))->caption(), QString());

    // A refused PLAY 5 still sets the flutes the bet is for.
    t.click(QStringLiteral("PLAY(5)"));
    t.click(QStringLiteral("btnBET(4)"));
    // The flutes are kept from the refused PLAY 5, so the 50 is a bet of 10 on each of 5 flutes.
    QCOMPARE(t.w.coordinator().table().totalbet, int16_t(50));
    QCOMPARE(t.get<Panel3D>(QStringLiteral("betpan"))->caption(), QStringLiteral("50"));
}

void TestZandore::panelsFollowSpotsAndBet()
{
    MainTable t;
    t.click(QStringLiteral("coinsin"));
    for (int n : {5, 17, 23, 44, 60})
        t.click(t.w.cell(n));
    t.click(QStringLiteral("btnBET(2)"));
    // With five spots marked some panels have a prize and others stay blank, so both are checked,
    // along with the bet line that the second BET button selects.
    QCOMPARE(t.panel(2), QString());
    QCOMPARE(t.panel(6), QString());
    QCOMPARE(t.panel(1), QStringLiteral("200"));
    QCOMPARE(t.panel(7), QStringLiteral("36"));
    QCOMPARE(t.panel(8), QStringLiteral("6"));
    QCOMPARE(t.panel(9), QString());
    QCOMPARE(t.w.payPanel(8)->textColor(), QColor(Qt::black));
    QCOMPARE(t.w.payPanel(7)->textColor(), QColor(255, 255, 0));
    QVERIFY(t.w.ballplay()->stopVisible(3));
    QCOMPARE(t.w.coordinator().table().line, int16_t(2));

    // Down to two spots: the ladder empties, the stop line stays.
    for (int n : {5, 17, 23})
        t.click(t.w.cell(n));
    // Clicking a marked cell again unmarks it, so 5 - 3 = 2 spots are left, too few for any prize.
    // Nine panels must be blank, including those that had a value above.
    for (int i = 1; i <= 9; ++i)
        QCOMPARE(t.panel(i), QString());
    QVERIFY(t.w.ballplay()->stopVisible(3));
}

void TestZandore::markUnmarkAndRefusals()
{
    MainTable t;
    t.click(QStringLiteral("coinsin"));
    t.sound.calls.clear();
    for (int n : {5, 17, 23})
        t.click(t.w.cell(n));
    QCOMPARE(t.sound.started(), (std::vector<int>{sound108, sound108, sound108}));
    // Picture 2 of the list is the face of a marked cell, picture 1 that of an unmarked one; the
    // text turns from black to yellow along with it.
    QCOMPARE(t.w.cell(17)->picture().cacheKey(), t.w.imageList1().image(2).cacheKey());
    QCOMPARE(t.w.cell(17)->textColor(), QColor(255, 255, 0));

    t.sound.calls.clear();
    t.click(t.w.cell(5)); // unmarking is silent and closes the gap
    QVERIFY(t.sound.calls.empty());
    // With 5 gone, 17 and 23 each move up one place in the column and the third ball is hidden.
    // The column keeps the order of marking.
    QCOMPARE(t.w.coordinator().table().spotcount, int16_t(2));
    QCOMPARE(t.w.spotBall(1)->drawnText(), QStringLiteral(" 17"));
    QCOMPARE(t.w.spotBall(1)->drawnAtTwips(), QPoint(0, 80));
    QCOMPARE(t.w.spotBall(2)->drawnText(), QStringLiteral(" 23"));
    QVERIFY(t.w.spotBall(3)->isHidden());
    QCOMPARE(t.w.cell(5)->picture().cacheKey(), t.w.imageList1().image(1).cacheKey());
    QCOMPARE(t.w.cell(5)->textColor(), QColor(Qt::black));

    // Eight more on top of the two left make ten, the most a player can mark.
    for (int n : {1, 2, 3, 4, 6, 7, 8, 9})
        t.click(t.w.cell(n));
    QCOMPARE(t.w.coordinator().table().spotcount, int16_t(10));
    t.sound.calls.clear();
    t.click(t.w.cell(80)); // an eleventh spot: nothing at all
    QCOMPARE(t.w.coordinator().table().spotcount, int16_t(10));
    QCOMPARE(t.w.coordinator().table().marked[80], int16_t(0));
    QVERIFY(t.sound.calls.empty());
    QVERIFY(t.messages.shown.empty());
}

void TestZandore::noCreditRefusesCellClicks()
{
    MainTable t;
    t.click(t.w.cell(12));
    QCOMPARE(t.messages.shown.size(), std::size_t(1));
    // The carriage return is part of the text handed over; turning it into a line break is left to
    // the message box. The empty title likewise asks for the default one.
    QCOMPARE(t.messages.shown[0].text, QStringLiteral("YOU HAVE NO CREDIT...PLEASE INSERT SOME COINS\r CLICK ON COINS BUTTON"));
    QCOMPARE(t.messages.shown[0].icon, MessageIcon::Critical);
    QCOMPARE(t.messages.shown[0].title, QString());
    QCOMPARE(t.w.coordinator().table().spotcount, int16_t(0));

    // A marked cell stays marked when the credit has run out.
    t.edit([](AppState& a) { a.bank = 5; });
    // Marked while there is credit, then clicked again with none: this click would normally unmark
    // the cell, but it brings the second message and changes nothing.
    t.click(t.w.cell(12));
    t.edit([](AppState& a) { a.bank = 0; });
    t.click(t.w.cell(12));
    QCOMPARE(t.w.coordinator().table().marked[12], int16_t(1));
    QCOMPARE(t.messages.shown.size(), std::size_t(2));
}

void TestZandore::autoselectRedrawsBoardAndColumn()
{
    MainTable t;
    t.click(QStringLiteral("coinsin"));
    // One spot is fewer than three, so AUTO SELECT drops it and draws a full set. The number 40 is
    // not among those queued below, so its cell must go back to unmarked.
    t.click(t.w.cell(40));
    t.sound.calls.clear();
    // Fewer than three spots: ten new ones, in the order drawn.
    for (int k = 1; k <= 10; ++k)
        t.random.queuePick(1, 81 - k); // always the first of the pool: 1, 80, 79, ...
    t.click(QStringLiteral("AUTOSELECT"));
    QCOMPARE(t.sound.started(), std::vector<int>{sound102});
    QCOMPARE(t.w.coordinator().table().spotcount, int16_t(10));
    QCOMPARE(t.w.spotBall(1)->drawnText(), QStringLiteral(" 1"));
    QCOMPARE(t.w.spotBall(2)->drawnText(), QStringLiteral(" 80"));
    QCOMPARE(t.w.cell(40)->picture().cacheKey(), t.w.imageList1().image(1).cacheKey());
    QCOMPARE(t.w.cell(80)->picture().cacheKey(), t.w.imageList1().image(2).cacheKey());
    int marked = 0;
    // Counted over the whole board, so a mark left over from before would show as an eleventh.
    for (int n = 1; n <= 80; ++n)
        marked += t.w.coordinator().table().marked[std::size_t(n)];
    QCOMPARE(marked, 10);
    QCOMPARE(t.panel(2), QStringLiteral("10000"));
}

void TestZandore::eraseClearsEverything()
{
    MainTable t;
    t.click(QStringLiteral("coinsin"));
    for (int n : {3, 33, 63})
        t.click(t.w.cell(n));
    // Shown by hand, as no game has been played; otherwise the check that ERASE hides it would
    // pass without ERASE doing anything.
    t.w.ballplay()->show();
    t.click(QStringLiteral("RUBBER"));
    QVERIFY(t.w.ballplay()->isHidden());
    QCOMPARE(t.w.coordinator().table().spotcount, int16_t(0));
    for (int n : {3, 33, 63}) {
        QCOMPARE(t.w.coordinator().table().marked[std::size_t(n)], int16_t(0));
        QCOMPARE(t.w.cell(n)->picture().cacheKey(), t.w.imageList1().image(1).cacheKey());
    }
    for (int k = 1; k <= 10; ++k)
        QVERIFY(t.w.spotBall(k)->isHidden());
    for (int i = 1; i <= 9; ++i)
        QCOMPARE(t.panel(i), QString());
    // Unlike taking spots away one by one, which leaves the stop line standing (see
    // panelsFollowSpotsAndBet()), ERASE clears the stops too.
    for (int n = 2; n <= 5; ++n)
        QVERIFY(!t.w.ballplay()->stopVisible(n));
    // The one coin's worth is still there: erasing costs nothing and gives nothing back.
    QCOMPARE(t.w.coordinator().app().bank, 5);
}

namespace {

// The columns and rows where `image` differs from the panel's background
// and frame: the caption's ink.
QRect inkOf(const QImage& image, const QColor& back, const QRect& inside)
{
    // Starts empty and grows by each pixel of ink; it stays empty when there is none, which the
    // caller checks for. Coordinates are the image's own pixels, not scaled ones.
    QRect ink;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The differences of the three channels are added up, and faint ones are ignored.
            // Against a back of 192, 192, 192 a pixel of 180, 180, 180 differs by 36 and is
            // background; one of 160, 160, 160 differs by 96 and is ink.
            if (std::abs(c.red() - back.red()) + std::abs(c.green() - back.green()) + std::abs(c.blue() - back.blue()) > 60)
                ink |= QRect(x, y, 1, 1);
        }
    return ink;
}

QImage grabbed(QWidget& w)
{
    const qreal ratio = w.devicePixelRatioF();
    // Sized in device pixels: a widget of 100 by 30 at a ratio of 2 needs an image of 200 by 60.
    // Setting the ratio on the image then makes render() fill all of it; otherwise the widget
    // would be drawn small in one corner.
    QImage image(w.size() * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    w.render(&image);
    return image;
}

} // namespace

// Every panel holds the largest value it can show, whole: the caption's ink
// in the panel is as wide as the same text drawn in the same font with room
// to spare, and lies inside the sunken frame. 8 is the widest digit.
void TestZandore::panelsShowTheirWholeValue_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("value");
    // The value goes into the row's name as well, so a failure tells which text did not fit.
    for (const char* v : {"2147483647", "888888888", "123456", "0"})
        QTest::addRow("credit %s", v) << "credit" << v;
    for (const char* v : {"200000", "88888", "3000", "6"})
        QTest::addRow("win %s", v) << "winnings" << v;
    for (const char* v : {"100", "88", "5"})
        QTest::addRow("bet %s", v) << "betpan" << v;
    for (const char* v : {"100000", "88888", "20"})
        QTest::addRow("prize ladder %s", v) << "SSPanel9" << v;
    // The strip below the table: a long evening's figures, and the most a
    // losing game can say (it cost at most 100).
    QTest::addRow("sitting") << "sitting"
                             << QStringLiteral("Sitting 99:59   888,888 games   wagered 88,888,880   won 88,888,880   net ")
            + QChar(0x2212) + QStringLiteral("888,888");
    // 88 won for 100 is a net of 12 lost. The sign is the true minus, U+2212, which differs in
    // width from a hyphen, so the text has to use it for the measurement to mean anything.
    QTest::addRow("last game") << "lastgame" << QStringLiteral("last game: won 88 for 100, net ") + QChar(0x2212) + QStringLiteral("12");
}

void TestZandore::panelsShowTheirWholeValue()
{
    QFETCH(QString, panel);
    QFETCH(QString, value);
    MainTable t;
    t.w.show();
    auto* p = t.get<Panel3D>(panel);
    QVERIFY(p);
    p->setCaption(value);
    // The caption may be drawn smaller than the panel's own font to make it fit, but not below the
    // smallest readable size and never larger than that font.
    const QFont f = p->captionFont();
    QVERIFY2(f.pointSizeF() >= Panel3D::kSmallestPoints, qPrintable(QString::number(f.pointSizeF())));
    QVERIFY(f.pointSizeF() <= p->font().pointSizeF());

    const QImage shown = grabbed(*p);
    const qreal ratio = shown.devicePixelRatio();
    // Four units off each side, hence 8 off width and height, all scaled to device pixels. A panel
    // of 100 by 30 at a ratio of 2 gives a rectangle from 8, 8 that is 184 by 44.
    const QRect inner(QPoint(4, 4) * ratio, (p->size() - QSize(8, 8)) * ratio); // inside the sunken frame
    const QRect ink = inkOf(shown, p->backColor(), inner);
    QVERIFY(!ink.isEmpty());

    // The program's own drawing of the text, at the same scale, on a canvas
    // far larger than it.
    QImage free(QSize(p->width() * 4, p->height() * 2) * ratio, QImage::Format_ARGB32);
    free.setDevicePixelRatio(ratio);
    free.fill(p->backColor());
    {
        // The painter lives in its own block so that it has finished with the image before inkOf()
        // reads it.
        QPainter painter(&free);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(f);
        painter.setPen(p->textColor());
        // The painter works in unscaled units, so the rectangle must be the image's size divided
        // by its ratio; the raw pixel size would put the centre off the canvas on a scaled screen.
        painter.drawText(QRect(QPoint(), free.deviceIndependentSize().toSize()), Qt::AlignCenter, value);
    }
    const QRect freeInk = inkOf(free, p->backColor(), free.rect());
    // A caption cut off at the frame would leave less ink than the free drawing. One pixel either
    // way is allowed for rounding in where the glyphs fall.
    QVERIFY2(std::abs(ink.width() - freeInk.width()) <= 1 && std::abs(ink.height() - freeInk.height()) <= 1,
             qPrintable(QStringLiteral("ink %1x%2 in the panel, %3x%4 whole").arg(ink.width()).arg(ink.height()).arg(freeInk.width()).arg(freeInk.height())));
    // Centred: as much room on the left as on the right, within a pixel.
    const int left = ink.left() - inner.left();
    const int right = inner.right() - ink.right();
    // Room on both sides shows that the ink does not touch the frame. Shifting the text by one
    // pixel changes the difference of the two sides by two, hence the factor 2 in the tolerance.
    QVERIFY2(left > 0 && right > 0 && std::abs(left - right) <= 2 * ratio,
             qPrintable(QStringLiteral("%1 left, %2 right").arg(left).arg(right)));
}

// Minimising hides every widget of the window, from the window system; a
// ball at rest keeps its number through that, and through any repaint.
void TestZandore::minimiseKeepsBallNumbers()
{
    // A full game is played first, because the balls get their numbers only by coming to rest. The
    // window has to be shown for that, as isVisible() below is false for anything in a window that
    // is not.
    MainTable t;
    t.w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.w));
    t.coins(1);
    t.mark({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    t.click(t.w.playButton(1));
    t.runAnimation();
    QVERIFY(!t.w.coordinator().gameInProgress());
    // Each ball with the number it showed before minimising, to be compared afterwards.
    std::vector<std::pair<PictureBox*, QString>> resting;
    for (int i = 1; t.w.dropball(i); ++i)
        if (t.w.dropball(i)->isVisible() && !t.w.dropball(i)->drawnText().isEmpty())
            resting.emplace_back(t.w.dropball(i), t.w.dropball(i)->drawnText());
    // With no resting ball the loop at the end would check nothing and the test would pass empty.
    QVERIFY(!resting.empty());

    t.w.showMinimized();
    QTRY_VERIFY(t.w.isMinimized());
    // Lets the hide events that come with minimising reach the widgets before the window is
    // brought back.
    QCoreApplication::processEvents();
    t.w.showNormal();
    QTRY_VERIFY(!t.w.isMinimized());
    // repaint() draws at once instead of waiting for the event loop, so the checks below come
    // after a real redraw.
    t.w.repaint();
    for (const auto& [ball, text] : resting) {
        QVERIFY(ball->isVisible());
        QCOMPARE(ball->drawnText(), text);
    }
}

// The class with Q_OBJECT stands in a .cpp, so its moc output has to be included here, after the
// class is complete.
QTEST_MAIN(TestZandore)
#include "tst_zandore.moc"
