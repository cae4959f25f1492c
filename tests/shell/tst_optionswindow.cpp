// The options window: its layout, what it shows on opening and on slot
// selection, name entry, quick credit, delete, speed, O.K. and closing, and
// what it tells the player when the records cannot be saved.

#include "tests/fakes/recordingstore.h"
#include "presentation/savereport.h"
#include "shell/optionswindow.h"
#include "presentation/zandore.h"
#include "tests/players/storefixture.h"
#include "presentation/twips.h"
#include "tests/fakes/fakes.h"
#include "tests/layoutcheck.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <limits>

using namespace zandore;
using namespace zandore::test;

namespace {

// The captions under test are padded with runs of blanks whose length depends on what wrote them,
// so expected texts give the count instead of spelling out the spaces.
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// The caller passes the name already in upper case. For a vacant slot it passes an empty string,
// and the expected title then ends in the seven blanks.
QString expectedTitle(const QString& upper) { return QStringLiteral("Current Player") + blanks(7) + upper; }

// A whole stored record, as the game writes it.
QList<QPair<QString, QString>> fullRecord(const QString& speed, const QString& invested, const QString& wager,
                                          const QString& total, const QString& bank, const QString& games,
                                          const QString& name)
{
    // The order of the keys matters to callers: storedRecordOnSelection() drops games by its
    // index, 5.
    return {{"reelspeed", speed}, {"amountinvested", invested}, {"wager", wager}, {"total", total},
            {"bank", bank},       {"games", games},             {"currentplayer", name}};
}

} // namespace

// Drives a real OptionsWindow against a file fixture, a table and a main window. A test usually
// writes a file, calls startUp(), then openWindow(), and clicks or types. It then compares up to
// three places that may rightly differ: the record in memory through app(), the file through
// stored(), and the captions of both windows. Much of what is tested is when these agree, since
// some changes reach the file at once and others wait for the close.
class TestOptionsWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests. If the fixture cannot start, Qt Test skips the test functions,
    // so none of them runs on a store that is not ready.
    void initTestCase() { QVERIFY(store_.start()); }
    void init();
    void cleanup();

    void layout();
    void windowAndFixedTexts();
    void openingFirstRun();
    void openingStoredPlayer();
    void slotSelection();
    void storedRecordOnSelection_data();
    void storedRecordOnSelection();
    void nameEntry_data();
    void nameEntry();
    void quickCredit_data();
    void quickCredit();
    void switchingSlotsKeepsOnlyWhatWasSaved();
    void deleteDetails();
    void speedChoice();
    void okSavesTwiceAndCloses();
    void keyboardAlone();
    void closeBoxClosesOnce();
    void failedSaveWarnsOnceAndKeepsValues();
    void setAsideFileIsToldOnce();
    void captionsStayReadable_data();
    void captionsStayReadable();

private:
    // The state start-up leaves: slot 1 read, speed raised to 1.
    void startUp();
    void openWindow();
    // The whole caption, even where the widget shows it squeezed or cut.
    static QString caption(const QWidget* w)
    {
        // Widgets that may shorten their text carry the full wording in a "caption" property. An
        // invalid QVariant means there is no such property, and text() is then the whole caption.
        const QVariant whole = w->property("caption");
        if (whole.isValid())
            return whole.toString();
        if (auto* l = qobject_cast<const QLabel*>(w))
            return l->text();
        // The cast is unchecked, so a widget that has no "caption" property and is not a QLabel
        // must be a button.
        return static_cast<const QAbstractButton*>(w)->text();
    }
    // The label must exist: findChild() gives null for an unknown object name, and caption() uses
    // the pointer at once.
    QString text(const char* label) const { return caption(window_->findChild<QLabel*>(QLatin1String(label))); }
    QLineEdit* player1() const { return window_->findChild<QLineEdit*>(QStringLiteral("player1")); }
    Command3D* button(const char* name) const { return window_->findChild<Command3D*>(QLatin1String(name)); }
    // Asks the fixture, not records_, so a test sees the value as text, such as "0" for a bank,
    // and not a number already parsed.
    QString stored(int slot, const char* key) const { return store_.raw(slot, QLatin1String(key)); }
    QStringList stats() const;
    int checkedSpeed() const;

    // The table whose record the window works on.
    const AppState& app() const { return table_->app(); }
    // app() gives read access alone, so a change is made on a copy and the whole record is handed
    // back to the table.
    void edit(const std::function<void(AppState&)>& change)
    {
        AppState a = table_->app();
        change(a);
        table_->setRecord(a);
    }

    // The main window beside it, following the same table.
    QString mainTitle() const { return main_->windowTitle(); }
    QString mainCredit() const { return main_->control<Panel3D>("credit")->caption(); }

    // The fakes and the store come before the objects built on them, because members are
    // constructed in this order and destroyed in reverse.
    StoreFixture store_;
    ScriptedRandom random_;
    FakeClock clock_;
    FakeSound sound_;
    std::unique_ptr<TableCoordinator> table_;
    std::unique_ptr<RecordingStore> records_;
    HistoryStore history_;
    std::unique_ptr<SaveReporter> saves_;
    std::unique_ptr<RecordKeeper> keeper_;
    FakeMessages messages_;
    // What the main window is told goes to its own message boxes, not the
    // options window's.
    FakeMessages mainMessages_;
    std::unique_ptr<Zandore> main_;
    // Not owned here: the window deletes itself after closing, and the QPointer then turns null,
    // which the closing tests check.
    QPointer<OptionsWindow> window_;
};

void TestOptionsWindow::init()
{
    // The file is emptied before the new store is made, so no record from an earlier test can be
    // read.
    store_.clear();
    table_ = std::make_unique<TableCoordinator>(random_, random_, clock_);
    records_ = std::make_unique<RecordingStore>();
    saves_ = std::make_unique<SaveReporter>(messages_);
    // The keeper is built on the table, the store and the reporter, so those three must exist
    // first, and new ones need a new keeper.
    keeper_ = std::make_unique<RecordKeeper>(*table_, *records_, history_, *saves_);
    // Assigned in place and not replaced by another object, because the reporter made above
    // already reports to this one.
    messages_ = FakeMessages{};
    main_ = std::make_unique<Zandore>(Services{sound_, mainMessages_, clock_}, *table_);
    // With an empty exit action, an exit from the main window runs nothing in the test process.
    main_->setExitAction([] {});
}

void TestOptionsWindow::cleanup()
{
    // A closed window is still waiting for its deferred deletion. Running that now sets window_ to
    // null, so the delete below does nothing for it and frees a window that a test left open or
    // that failed half way.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete window_.data();
    // The options window was given main_ and the keeper, so both go after it. The keeper must not
    // survive until init(), which replaces the table and store beneath it before making a new one.
    main_.reset();
    keeper_.reset();
}

void TestOptionsWindow::startUp()
{
    // load() is given a function that fills the record, here from slot 1. With an empty file the
    // speed still ends at 1, as openingFirstRun() finds in the file afterwards.
    table_->load([this](AppState& a) { records_->readRecord(a, 1); });
}

void TestOptionsWindow::openWindow()
{
    // Disabled while the options are open, as the program does.
    main_->setEnabled(false);
    // A null icon is enough here; windowAndFixedTexts() builds its own window to check a real one.
    window_ = new OptionsWindow(*keeper_, messages_, main_.get(), QIcon());
    // Opening already stores the record in play and runs a slot selection, so startUp() must have
    // loaded the table before, and messages may already be waiting when this returns.
    window_->open();
}

QStringList TestOptionsWindow::stats() const
{
    // The order is fixed, and expected lists must follow it: games, wagered, won, winning or
    // losing, returned, invested.
    return {text("lblgames"), text("lblwager"), text("lbltotalwon"), text("lblwinlose"), text("lblreturned"),
            text("lblinvested")};
}

int TestOptionsWindow::checkedSpeed() const
{
    // Gives the index of the button, not the speed: a reelspeed of 60 is button 0 and 2 is button
    // 4. The result is -1 when none is checked, which is a proper state for a speed of 1, as no
    // button stands for it.
    for (int i = 0; i < 5; ++i)
        if (window_->setspeed(i)->isChecked())
            return i;
    return -1;
}

// Every control lies whole inside its frame and the window, and what a player
// clicks or types into lies apart from every other such control. Where each
// one sits is the layout's business; this is what must hold.
void TestOptionsWindow::layout()
{
    startUp();
    openWindow();
    // Pairs of a control and the object name its direct parent must have. A control moved into
    // another frame fails here even if it looks the same on screen.
    const std::vector<std::pair<QString, QString>> inside{
        {"Framemain", "frmzandoreoptions"}, {"Framespeed", "Framemain"},    {"lblplayername", "Framemain"},
        {"lblcurrentplayer", "Framemain"},  {"lblgames", "Framemain"},      {"lblinvested", "Framemain"},
        {"fastslow", "Framespeed"},         {"speedlab", "Framespeed"},     {"Picture1", "Framemain"},
    };
    QStringList controls{"player1", "quickmoney", "Btndeletedetails", "btnokplayer"};
    // Slot names count from 1 and speed names from 0, so the two loops have different bounds.
    for (int n = 1; n <= kPlayerSlots; ++n)
        controls << QStringLiteral("machine(%1)").arg(n);
    for (int i = 0; i < 5; ++i)
        controls << QStringLiteral("setspeed(%1)").arg(i);
    for (const auto& [name, container] : inside) {
        QWidget* w = window_->findChild<QWidget*>(name);
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(w->parentWidget()->objectName(), container);
        // geometry() is in the parent's coordinates and the parent's rect() starts at 0,0, so the
        // two can be compared without mapping.
        QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), qPrintable(name));
    }
    checkApartAndInside(window_, controls);
}

void TestOptionsWindow::windowAndFixedTexts()
{
    startUp();
    // The icon needs real pixels, because an icon made from nothing is null and the check on
    // windowIcon() would fail.
    QPixmap mark(16, 16);
    mark.fill(Qt::red);
    window_ = new OptionsWindow(*keeper_, messages_, main_.get(), QIcon(mark));
    window_->open();
    QCOMPARE(window_->objectName(), QString("frmzandoreoptions"));
    QCOMPARE(window_->windowTitle(), QString("Zandore Options"));
    QVERIFY(!window_->windowIcon().isNull());
    QCOMPARE(window_->pos(), twipPoint(930, 1305));
    QCOMPARE(window_->size(), twipSize(7845, 4530));
    QVERIFY(!(window_->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(window_->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(window_->findChild<Frame3D*>("Framemain")->caption(), QString("Zandore Options"));
    QCOMPARE(window_->findChild<Frame3D*>("Framespeed")->caption(), QString("Reel Speed"));
    QCOMPARE(text("lblplayername"), QStringLiteral("Input Player Name") + blanks(40) + QStringLiteral("Then Enter"));
    QCOMPARE(text("fastslow"), QStringLiteral("<<<Faster") + blanks(30) + QStringLiteral("Slower>>>"));
    QCOMPARE(button("btnokplayer")->text(), QString("O.K. Close and save changes"));
    QVERIFY(button("quickmoney")->text().isEmpty());
}

void TestOptionsWindow::openingFirstRun()
{
    startUp();
    openWindow();
    QVERIFY(window_->isVisible());
    for (int n = 1; n <= kPlayerSlots; ++n)
        QCOMPARE(caption(window_->machine(n)), QString("Vacant"));
    QVERIFY(window_->machine(1)->isChecked());
    // The speed at start-up is 1, which matches none of the five buttons, so none is checked and
    // the speed label stays empty.
    QCOMPARE(checkedSpeed(), -1);
    QCOMPARE(text("speedlab"), QString());
    // The opening texts, although the opening ran a slot selection.
    QCOMPARE(stats(), QStringList({"Games Played" + blanks(6), "Total Wagered" + blanks(5), "Total Won" + blanks(6),
                                   "Winning/Losing" + blanks(5), "Returned To Player" + blanks(5),
                                   "Total Invested" + blanks(6)}));
    QCOMPARE(text("lblcurrentplayer"), "Current Player" + blanks(4));
    // The name goes between the brackets, so without a player they stand empty.
    QCOMPARE(caption(button("Btndeletedetails")), QString("Delete Currentplayer  () Details"));
    QCOMPARE(mainTitle(), expectedTitle(QString()));
    QCOMPARE(mainCredit(), QString("0"));
    // The opening stored the record of the active slot.
    QCOMPARE(stored(1, "reelspeed"), QString("1"));
    QCOMPARE(stored(1, "bank"), QString("0"));
}

void TestOptionsWindow::openingStoredPlayer()
{
    // Slot 5 holds a name and nothing else, which must be enough to caption its button; the ë also
    // checks that upper-casing goes beyond ASCII.
    QVERIFY(store_.write("[player1]\nreelspeed=4\namountinvested=200\nwager=100\ntotal=29\nbank=120\ngames=4\ncurrentplayer=Anna\n"
                 "[player5]\ncurrentplayer=zoë\n"));
    startUp();
    edit([](AppState& a) { a.bank = 130; }); // won since start-up: the opening must store it, not lose it
    openWindow();

    // The order inside the opening is what counts: the record in memory is stored first and the
    // slot read after it. Read first, the bank would fall back from 130 to the 120 in the file.
    QCOMPARE(stored(1, "bank"), QString("130"));
    QCOMPARE(app().bank, 130);
    QCOMPARE(caption(window_->machine(1)), QString("ANNA"));
    QCOMPARE(caption(window_->machine(5)), QString::fromUtf8("ZOË"));
    QCOMPARE(caption(window_->machine(2)), QString("Vacant"));
    // Winning/Losing matches bank less invested, 130 - 200 = -70; the older bank of 120 would give
    // -80. The return is 29 won of 100 wagered, yet 28 is expected: in floating point 0.29 * 100
    // lies just below 29, and the fraction is cut, not rounded.
    QCOMPARE(stats(), QStringList({"Games Played" + blanks(12) + "4", "Total Wagered" + blanks(11) + "100",
                                   "Total Won" + blanks(19) + "29", "Winning/Losing" + blanks(11) + "-70",
                                   "Returned To Player" + blanks(5) + "% 28", "Total Invested" + blanks(13) + "200"}));
    QCOMPARE(text("lblcurrentplayer"), "Current Player" + blanks(4) + "ANNA");
    // A reelspeed of 4 is the fourth button, index 3. The 4 in the speed label is that button's
    // position; that it equals the reelspeed is chance.
    QCOMPARE(checkedSpeed(), 3);
    QCOMPARE(text("speedlab"), "Current Speed =" + blanks(3) + "4");
    // This button shows the name as stored, while the slot, the label and the main title show it
    // in upper case.
    QCOMPARE(caption(button("Btndeletedetails")), QString("Delete Currentplayer  (Anna) Details"));
    QCOMPARE(mainTitle(), expectedTitle("ANNA"));
    QCOMPARE(mainCredit(), QString("130"));
}

void TestOptionsWindow::slotSelection()
{
    // Slot 1 has games played and slot 2 has none, which leads to two different forms of the
    // statistics.
    QVERIFY(store_.write("[player1]\nreelspeed=4\namountinvested=0\nwager=10\ntotal=5\nbank=7\ngames=2\ncurrentplayer=Anna\n"
                 "[player2]\nreelspeed=60\namountinvested=50\nwager=0\ntotal=0\nbank=50\ngames=0\ncurrentplayer=Bo\n"));
    startUp();
    openWindow();
    QCOMPARE(checkedSpeed(), 3);

    window_->machine(2)->click();
    QCOMPARE(app().playerslot, std::string("2"));
    QVERIFY(!window_->machine(1)->isChecked());
    QCOMPARE(text("lblcurrentplayer"), "Current Player" + blanks(4) + "BO");
    // With no games played the labels lose their numbers. Their padding also differs from the
    // opening texts, for example 10 blanks after Games Played and not 6, so this shows that the
    // selection rewrote them.
    QCOMPARE(stats(), QStringList({"Games Played" + blanks(10), "Total Wagered" + blanks(9), "Total Won" + blanks(10),
                                   "Winning/Losing" + blanks(6), "Returned To Player" + blanks(1),
                                   "Total Invested" + blanks(5)}));
    QCOMPARE(mainTitle(), expectedTitle("BO"));
    QCOMPARE(mainCredit(), QString("50"));
    QCOMPARE(caption(button("Btndeletedetails")), QString("Delete Currentplayer  (Bo) Details"));
    QCOMPARE(checkedSpeed(), 0);
    QCOMPARE(text("speedlab"), "Current Speed =" + blanks(3) + "1");

    // Selected from code, as a click: a slot with games shows its values.
    window_->machine(1)->setChecked(true);
    // The blanks tell which step wrote this label last: 4 after the opening or after choosing a
    // slot without games, 3 after choosing one with games or after a delete, 2 after a name entry.
    QCOMPARE(text("lblcurrentplayer"), "Current Player" + blanks(3) + "ANNA");
    QCOMPARE(text("lblgames"), "Games Played" + blanks(12) + "2");
    // 5 won of 10 wagered.
    QCOMPARE(text("lblreturned"), "Returned To Player" + blanks(5) + "% 50");
    QCOMPARE(checkedSpeed(), 3);

    // A vacant slot: speed 1, and the speed buttons keep the last selection.
    window_->machine(3)->click();
    // The speed in play and the speed shown part here: the record falls to 1, which has no button,
    // so the fourth button and its label stay from slot 1.
    QCOMPARE(app().reelspeed, int16_t(1));
    QCOMPARE(caption(window_->machine(3)), QString("Vacant"));
    QCOMPARE(mainTitle(), expectedTitle(QString()));
    QCOMPARE(mainCredit(), QString("0"));
    QCOMPARE(checkedSpeed(), 3);
    QCOMPARE(text("speedlab"), "Current Speed =" + blanks(3) + "4");
    QCOMPARE(caption(window_->machine(1)), QString("ANNA"));
}

void TestOptionsWindow::storedRecordOnSelection_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("bank");
    QTest::addColumn<QString>("games");
    QTest::addColumn<int>("wantSpeed");
    QTest::addColumn<int>("wantBank");

    QTest::newRow("all readable") << "30" << "40" << "2" << 30 << 40;
    // A speed below 1 is raised to 1, whether it was stored as 0 or as a negative number.
    QTest::newRow("speed 0 plays at 1") << "0" << "40" << "2" << 1 << 40;
    QTest::newRow("negative speed plays at 1") << "-5" << "40" << "2" << 1 << 40;
    QTest::newRow("bad speed") << "fast" << "40" << "2" << 1 << 40;
    // A field that cannot be read costs more than itself: the speed falls to 1 although its own
    // text, 30, is good, and the bank becomes 0.
    QTest::newRow("bad bank forces speed 1") << "30" << "abc" << "2" << 1 << 0;
    // One more than the largest 32-bit signed number, 2147483647, so it counts as unreadable and
    // does not wrap to a negative credit.
    QTest::newRow("bank out of range") << "30" << "2147483648" << "2" << 1 << 0;
    // A null QString marks a key to be left out of the file, which is not the same as a key with
    // an empty value. The bank of 40 is kept.
    QTest::newRow("missing games forces speed 1") << "30" << "40" << QString() << 1 << 40;
}

void TestOptionsWindow::storedRecordOnSelection()
{
    QFETCH(QString, speed);
    QFETCH(QString, bank);
    QFETCH(QString, games);
    QFETCH(int, wantSpeed);
    QFETCH(int, wantBank);
    auto keys = fullRecord(speed, "5", "6", "7", bank, games, "Cy");
    if (games.isNull())
        keys.removeAt(5);
    // The record goes into slot 2 because the opening stores slot 1, the one in play; the text
    // under test is thus still as written when the slot is chosen.
    QVERIFY(store_.writeRecord(2, keys));
    startUp();
    openWindow();
    window_->machine(2)->click();
    QCOMPARE(int(app().reelspeed), wantSpeed);
    QCOMPARE(app().bank, wantBank);
    // Fields that can be read survive a bad neighbour: the total and the name come through in each
    // row.
    QCOMPARE(app().total, 7);
    QCOMPARE(app().currentplayer, std::string("Cy"));
    QCOMPARE(mainCredit(), QString::number(wantBank));
}

void TestOptionsWindow::nameEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    // An empty message means that the name is accepted.
    QTest::addColumn<QString>("message");

    QTest::newRow("nothing") << "" << int(Qt::Key_Return) << "Nothing Entered";
    QTest::newRow("mixed case") << "Anna" << int(Qt::Key_Return) << "";
    QTest::newRow("keypad Enter") << "Bo" << int(Qt::Key_Enter) << "";
    QTest::newRow("12 characters") << "abcdefghijkl" << int(Qt::Key_Return) << "";
    QTest::newRow("13 characters") << "abcdefghijklm" << int(Qt::Key_Return) << "Name Too Long";
    // Blanks are not trimmed, so three of them are a name and not "Nothing Entered".
    QTest::newRow("blanks only") << "   " << int(Qt::Key_Return) << "";
    // Each of these characters takes two UTF-16 units, so the QString has size 24 and must still
    // pass. The limit of 12 counts characters, not units.
    QTest::newRow("12 beyond the basic plane")
        << QString::fromUtf8("\xF0\x9F\x8E\xB2").repeated(12) << int(Qt::Key_Return) << "";
}

void TestOptionsWindow::nameEntry()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, message);
    QVERIFY(store_.writeRecord(1, fullRecord("10", "0", "0", "0", "35", "0", "Old")));
    startUp();
    openWindow();
    QLineEdit* box = player1();
    // The window must take Enter for itself. If the key went on to the line edit, the signal would
    // be counted.
    QSignalSpy passedOn(box, &QLineEdit::returnPressed);
    // The Latin-1 and UTF-8 forms are equal for pure ASCII text, which can be sent as key clicks.
    // Other text is put in directly.
    if (typed.toLatin1() == typed.toUtf8())
        QTest::keyClicks(box, typed);
    else
        box->setText(typed);
    // The box itself must not cut the text; otherwise the 13-character name would arrive as 12 and
    // be accepted without a message.
    QCOMPARE(box->text(), typed);
    QTest::keyClick(box, Qt::Key(key));

    QCOMPARE(passedOn.count(), 0);
    // The box is emptied after a refusal too, so a name that was too long has to be typed again.
    QVERIFY(box->text().isEmpty());
    if (!message.isEmpty()) {
        QCOMPARE(messages_.shown.size(), std::size_t(1));
        QCOMPARE(messages_.shown[0].text, message);
        QCOMPARE(messages_.shown[0].icon, MessageIcon::Information);
        QCOMPARE(messages_.shown[0].title, QString("Slot_Zandore"));
        QCOMPARE(app().currentplayer, std::string("Old"));
        // The 2 blanks show that even a refused entry writes the label anew, with the old name.
        QCOMPARE(text("lblcurrentplayer"), "Current Player" + blanks(2) + "OLD");
        QCOMPARE(records_->readslotname(1), QString("Old"));
        QCOMPARE(mainTitle(), expectedTitle("OLD"));
        return;
    }
    QVERIFY(messages_.shown.empty());
    QCOMPARE(QString::fromStdString(app().currentplayer), typed);
    // The name is already in the store although the window is still open.
    QCOMPARE(records_->readslotname(1), typed); // stored as typed
    QCOMPARE(text("lblcurrentplayer"), "Current Player" + blanks(2) + typed.toUpper());
    QCOMPARE(mainTitle(), expectedTitle(typed.toUpper()));
    QCOMPARE(mainCredit(), QString("35"));
    QCOMPARE(caption(window_->machine(1)), typed.toUpper());
    QCOMPARE(caption(button("Btndeletedetails")), "Delete Currentplayer  (" + typed + ") Details");
}

void TestOptionsWindow::quickCredit_data()
{
    QTest::addColumn<int>("bank");
    QTest::addColumn<bool>("granted");
    QTest::newRow("from nothing") << 0 << true;
    // The grant is 500 and the credit may reach 5000 but not pass it: 4500 + 500 = 5000 is
    // granted, 4501 + 500 = 5001 is refused.
    QTest::newRow("4500 reaches 5000") << 4500 << true;
    QTest::newRow("4501 refused") << 4501 << false;
    QTest::newRow("negative stored credit") << -700 << true;
    // Adding 500 here would overflow 32 bits, so the limit has to be tested without forming that
    // sum in 32 bits.
    QTest::newRow("top of range refused") << std::numeric_limits<int32_t>::max() << false;
}

void TestOptionsWindow::quickCredit()
{
    QFETCH(int, bank);
    QFETCH(bool, granted);
    QVERIFY(store_.writeRecord(1, fullRecord("10", "100", "0", "0", QString::number(bank), "0", "Al")));
    startUp();
    openWindow();
    // A marker that no update would write. After a refusal it must still be there, which shows
    // that the credit display was not touched at all, not even with the same number.
    main_->control<Panel3D>("credit")->setCaption("before");
    button("quickmoney")->click();

    if (granted) {
        QVERIFY(messages_.shown.empty());
        QCOMPARE(app().bank, bank + 500);
        // A quick credit counts as money invested: the stored 100 plus 500.
        QCOMPARE(app().amountinvested, 600);
        QCOMPARE(mainCredit(), QString::number(bank + 500));
    } else {
        QCOMPARE(messages_.shown.size(), std::size_t(1));
        QCOMPARE(messages_.shown[0].text,
                 QString("Sorry... You've reached the limit, \rPlease lose some more first\r(Shouldn't take long !!!)"));
        QCOMPARE(messages_.shown[0].icon, MessageIcon::Information);
        QCOMPARE(messages_.shown[0].title, QString("Slot_Zandore"));
        QCOMPARE(app().bank, bank);
        QCOMPARE(app().amountinvested, 100);
        QCOMPARE(mainCredit(), QString("before"));
    }
    QCOMPARE(stored(1, "bank"), QString::number(bank)); // kept until the window closes
    QCOMPARE(text("lblinvested"), "Total Invested" + blanks(6)); // statistics not refreshed
}

// Quick credit and speed wait for the close to be stored, so switching slots
// loses them; a name and a delete are stored at once and survive.
void TestOptionsWindow::switchingSlotsKeepsOnlyWhatWasSaved()
{
    QVERIFY(store_.writeRecord(1, fullRecord("10", "300", "40", "20", "300", "4", "Al")));
    startUp();
    openWindow();

    button("quickmoney")->click();
    window_->setspeed(0)->click();
    // The stored 300 plus 500, so far in memory alone.
    QCOMPARE(app().bank, 800);
    window_->machine(2)->click();
    window_->machine(1)->click();
    // Coming back reads the stored record again: the 500 is gone from the bank and from the
    // invested sum, and the speed is 10 instead of the chosen 60.
    QCOMPARE(app().bank, 300);
    QCOMPARE(app().amountinvested, 300);
    QCOMPARE(app().reelspeed, int16_t(10));

    QTest::keyClicks(player1(), "Zed");
    QTest::keyClick(player1(), Qt::Key_Return);
    button("Btndeletedetails")->click();
    window_->machine(2)->click();
    window_->machine(1)->click();
    // The name and the zeros were stored when they were made, so the same round trip keeps them.
    QCOMPARE(app().currentplayer, std::string("Zed"));
    QCOMPARE(app().bank, 0);
    QCOMPARE(app().games, 0);
    QCOMPARE(app().reelspeed, int16_t(10));
    QCOMPARE(caption(window_->machine(1)), QString("ZED"));
}

void TestOptionsWindow::deleteDetails()
{
    QVERIFY(store_.writeRecord(1, fullRecord("30", "300", "40", "20", "280", "4", "Al")));
    startUp();
    openWindow();
    button("Btndeletedetails")->click();

    QCOMPARE(app().bank, 0);
    QCOMPARE(app().amountinvested, 0);
    QCOMPARE(app().wager, 0);
    QCOMPARE(app().total, 0);
    QCOMPARE(app().games, 0);
    // A delete clears the money and the games but keeps the speed and the name, so the slot does
    // not become vacant.
    QCOMPARE(app().reelspeed, int16_t(30));
    QCOMPARE(app().currentplayer, std::string("Al"));
    QCOMPARE(stored(1, "bank"), QString("0"));
    QCOMPARE(stored(1, "games"), QString("0"));
    QCOMPARE(stored(1, "reelspeed"), QString("30"));
    QCOMPARE(stored(1, "currentplayer"), QString("Al"));
    QCOMPARE(text("lblcurrentplayer"), "Current Player" + blanks(3) + "AL");
    // With nothing wagered there is no percentage to work out, so the number after the sign is
    // left off. The other figures read 0, unlike the bare labels of a slot chosen without games.
    QCOMPARE(stats(), QStringList({"Games Played" + blanks(12) + "0", "Total Wagered" + blanks(11) + "0",
                                   "Total Won" + blanks(19) + "0", "Winning/Losing" + blanks(11) + "0",
                                   "Returned To Player" + blanks(5) + "% ", "Total Invested" + blanks(13) + "0"}));
    // The credit display goes blank and does not show 0, although the bank is 0.
    QCOMPARE(mainCredit(), QString());
    QVERIFY(messages_.shown.empty());
}

void TestOptionsWindow::speedChoice()
{
    startUp();
    openWindow();
    // The speeds by button index, from faster to slower: a higher reelspeed is a faster reel. A
    // new value here must keep step with the order of the buttons.
    const int16_t values[] = {60, 30, 10, 4, 2};
    for (int i = 0; i < 5; ++i) {
        window_->setspeed(i)->click();
        QCOMPARE(app().reelspeed, values[i]);
        QCOMPARE(text("speedlab"), "Current Speed =" + blanks(3) + QString::number(i + 1));
        QCOMPARE(checkedSpeed(), i);
        // Slots and speeds must be separate exclusive groups; in a shared one, choosing a speed
        // would uncheck the slot.
        QVERIFY(window_->machine(1)->isChecked()); // the slot group is untouched
    }
    QCOMPARE(stored(1, "reelspeed"), QString("1")); // nothing stored until closing
}

void TestOptionsWindow::okSavesTwiceAndCloses()
{
    QVERIFY(store_.writeRecord(2, fullRecord("0", "0", "0", "0", "10", "0", "Di")));
    startUp();
    openWindow();
    window_->machine(2)->click();
    // Typed without Enter, so O.K. finds text in the box that was never entered.
    QTest::keyClicks(player1(), "half typed");

    button("btnokplayer")->click();
    // A stored speed of 0 plays at the slowest speed, and is stored so.
    QCOMPARE(stored(2, "reelspeed"), QString("1"));
    QCOMPARE(app().reelspeed, int16_t(1));
    QCOMPARE(app().playerslot, std::string("2"));
    QVERIFY(main_->isEnabled()); // the main window is back
    QVERIFY(!window_->isVisible());
    QCOMPARE(stored(2, "currentplayer"), QString("Di")); // the half-typed name is not taken
    // Closing hides the window at once but deletes it through a posted event. The event has to be
    // run here before the pointer can be expected to be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window_.isNull());
}

// Tab reaches the slots and the speeds, Space chooses, Enter is O.K.
void TestOptionsWindow::keyboardAlone()
{
    startUp();
    openWindow();
    window_->activateWindow();
    // Focus moves by keyboard only in an active window, so the keys must wait for the activation.
    QVERIFY(QTest::qWaitForWindowActive(window_));
    auto focused = [this]() -> QWidget* {
        QWidget* f = QApplication::focusWidget();
        // Until something has the focus, the first Tab goes to the window itself.
        return f ? f : window_.data();
    };
    auto tabTo = [&focused](QWidget* target) {
        // The number of presses is bounded, so a control that Tab cannot reach fails the test and
        // does not hang it.
        for (int i = 0; i < 40 && !target->hasFocus(); ++i)
            QTest::keyClick(focused(), Qt::Key_Tab);
        return target->hasFocus();
    };
    // Tab reaches a group at its chosen button; the arrows move in it.
    auto arrowTo = [&focused](QWidget* target) {
        // The slots stand in a column and the speeds in a row.
        for (int i = 0; i < 8 && !target->hasFocus(); ++i)
            QTest::keyClick(focused(), i < 4 ? Qt::Key_Down : Qt::Key_Right);
        return target->hasFocus();
    };
    QVERIFY(tabTo(window_->machine(1)));
    QVERIFY(arrowTo(window_->machine(3)));
    QTest::keyClick(window_->machine(3), Qt::Key_Space);
    QVERIFY(window_->machine(3)->isChecked());
    QCOMPARE(app().playerslot, std::string("3"));
    auto onSpeed = [this] {
        for (int i = 0; i < 5; ++i)
            if (window_->setspeed(i)->hasFocus())
                return true;
        return false;
    };
    // No speed is checked for this new player, so which speed button Tab reaches first is left
    // open and any of them will do.
    for (int i = 0; i < 40 && !onSpeed(); ++i)
        QTest::keyClick(focused(), Qt::Key_Tab);
    QVERIFY(onSpeed());
    QVERIFY(arrowTo(window_->setspeed(2)));
    QTest::keyClick(window_->setspeed(2), Qt::Key_Space);
    QCOMPARE(app().reelspeed, int16_t(10));
    // Enter is pressed on a speed button, not on O.K., and must still store the record and close
    // the window.
    QTest::keyClick(window_->setspeed(2), Qt::Key_Return);
    QVERIFY(!window_->isVisible());
    QCOMPARE(stored(3, "reelspeed"), QString("10"));
    QVERIFY(main_->isEnabled());
}

void TestOptionsWindow::closeBoxClosesOnce()
{
    startUp();
    openWindow();
    button("quickmoney")->click();
    // The opening has already stored once; clearing the list leaves just what the closing stores
    // to be counted.
    records_->saved.clear();
    window_->close();
    // The object still exists here, as its deletion is only posted, so a second close can reach
    // it. It must not store the record again.
    window_->close();
    QCOMPARE(records_->saved.size(), std::size_t(1));
    QCOMPARE(stored(1, "bank"), QString("500"));
    QVERIFY(main_->isEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window_.isNull());
}

// A store that cannot be written: the player is told once, and the record in
// memory is neither lost nor replaced by the older stored one.
void TestOptionsWindow::failedSaveWarnsOnceAndKeepsValues()
{
    startUp();
    // A folder in the place of the records file makes every write fail. It is made after
    // startUp(), so the loading itself is not disturbed.
    QVERIFY(QDir().mkpath(store_.expectedFile()));
    // These values exist in memory alone, so reading the slot again after the failed save would
    // visibly lose them.
    edit([](AppState& a) {
        a.bank = 1234;
        a.currentplayer = "Eve";
    });
    openWindow();

    QCOMPARE(messages_.shown.size(), std::size_t(1));
    const ShownMessage warning = messages_.shown[0];
    QCOMPARE(warning.icon, MessageIcon::Warning);
    QVERIFY(warning.text.contains(QDir::toNativeSeparators(store_.expectedFile())));
    QVERIFY(warning.text.contains(QStringLiteral("folder")));
    QCOMPARE(app().bank, 1234);
    QCOMPARE(app().currentplayer, std::string("Eve"));
    QCOMPARE(mainCredit(), QString("1234"));
    // The slot caption also has to come from memory, since this name never reached the file.
    QCOMPARE(caption(window_->machine(1)), QString("EVE"));

    QTest::keyClicks(player1(), "Eva");
    QTest::keyClick(player1(), Qt::Key_Return);
    QCOMPARE(app().currentplayer, std::string("Eva"));
    button("btnokplayer")->click();
    // The name entry and O.K. both had to save as well and failed too, yet the count stays at the
    // one warning from the opening.
    QCOMPARE(messages_.shown.size(), std::size_t(1));
    QCOMPARE(app().bank, 1234);
}

// A records file of which nothing could be read was moved aside at start-up:
// the first opening names the kept copy, later ones say nothing more.
void TestOptionsWindow::setAsideFileIsToldOnce()
{
    QVERIFY(store_.write(QByteArray("\x01\x02\x03 not records")));
    startUp();
    // The file is moved aside by the read in startUp(), but the player hears of it when the
    // options open.
    QVERIFY(!records_->setAsideFile().isEmpty());
    openWindow();
    QCOMPARE(messages_.shown.size(), std::size_t(1));
    QCOMPARE(messages_.shown[0].icon, MessageIcon::Warning);
    QVERIFY(messages_.shown[0].text.contains(QDir::toNativeSeparators(records_->setAsideFile())));
    QCOMPARE(stored(1, "reelspeed"), QString("1")); // the new file holds the record in play
    window_->close();
    // The first window must be gone before window_ is pointed at a second one, or the test would
    // lose track of it. The keeper and the reporter stay the same, so what was already told
    // carries over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    openWindow();
    QCOMPARE(messages_.shown.size(), std::size_t(1));
}

void TestOptionsWindow::captionsStayReadable_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("twelve wide letters") << QString(12, QLatin1Char('W'));
    // Name entry refuses more than 12 characters, so names like this and the next can come only
    // from the file.
    QTest::newRow("a million characters") << QString(1'000'000, QLatin1Char('m'));
    QTest::newRow("long beyond the basic plane") << QString::fromUtf8("\xF0\x9F\x8E\xB2").repeated(500);
}

// Never below 8 pt: what does not fit is cut with an ellipsis and shown whole
// as a tooltip; runs of blanks give way before words do; a stored name of any
// length is kept as it is.
void TestOptionsWindow::captionsStayReadable()
{
    QFETCH(QString, name);
    // Three games are stored so that the statistics show numbers and the Total Won caption is at
    // its longer form.
    QVERIFY(store_.writeRecord(1, fullRecord("10", "5", "20", "7", "5", "3", name)));
    startUp();
    openWindow();

    const QList<QWidget*> captions{window_->findChild<QLabel*>("lblcurrentplayer"),
                                   window_->machine(1),
                                   button("Btndeletedetails"),
                                   window_->findChild<QLabel*>("lblplayername"),
                                   window_->findChild<QLabel*>("fastslow"),
                                   window_->findChild<QLabel*>("lbltotalwon")};
    for (QWidget* w : captions) {
        QVERIFY2(w->font().pointSizeF() >= 8.0, qPrintable(w->objectName()));
        const QString shown = qobject_cast<QLabel*>(w) ? static_cast<QLabel*>(w)->text()
                                                       : static_cast<QAbstractButton*>(w)->text();
        // Blanks are taken out before comparing, because squeezing them is allowed and losing
        // letters is not.
        auto words = [](QString t) { return t.remove(QLatin1Char(' ')); };
        if (shown.endsWith(QChar(0x2026))) {
            QCOMPARE(w->toolTip(), caption(w));
            // chopped(1) takes off the ellipsis. What remains must be the beginning of the whole
            // caption, not a piece from the middle.
            QVERIFY(words(caption(w)).startsWith(words(shown.chopped(1))));
        } else {
            QVERIFY(w->toolTip().isEmpty());
            QCOMPARE(words(shown), words(caption(w)));
        }
        // Even a name of a million characters must leave a short text in the widget, so that it is
        // not laid out in full.
        QVERIFY2(shown.size() < 100, qPrintable(w->objectName()));
    }
    // Fixed captions lose blanks, never words.
    QVERIFY(window_->findChild<QLabel*>("lblplayername")->text().endsWith("Then Enter"));
    QVERIFY(window_->findChild<QLabel*>("fastslow")->text().endsWith("Slower>>>"));
    // For a slot button the whole caption is limited too, not just the text shown.
    QVERIFY(caption(window_->machine(1)).size() <= 40);
    QVERIFY(mainTitle().size() < 100);
    QCOMPARE(text("lbltotalwon"), "Total Won" + blanks(19) + "7");

    // Shortening is for display alone. The name is checked before and after O.K., because the
    // closing writes the record again and could store a cut name.
    QCOMPARE(records_->readslotname(1), name);
    button("btnokplayer")->click();
    QCOMPARE(records_->readslotname(1), name);
    QCOMPARE(app().currentplayer, name.toStdString());
}

// The windows need the application object that this macro creates. The class is declared in a
// source file, so the moc output for its slots has to be included below it.
QTEST_MAIN(TestOptionsWindow)
#include "tst_optionswindow.moc"
