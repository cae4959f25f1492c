/*
 * Builds the table's controls from the layout table, turns clicks into requests to the coordinator
 * and draws what the table state holds afterwards. The constructor makes the widgets and the ball
 * view, then connects the coordinator's signals; load comes later, shows the window and has the
 * stored record read. The handlers that mark and unmark numbers redraw cells, spot column and
 * prize panels from the coordinator's live state, and read the old marks before asking for a
 * change that would lose them. Changes to the record come back through recordChanged, which keeps
 * title and credit in step.
 */
#include "presentation/zandore.h"

#include "engine/payout.h"
#include "presentation/accessible.h"
#include "presentation/identity.h"
#include "presentation/language.h"
#include "presentation/pace.h"
#include "presentation/style.h"
#include "presentation/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

namespace zandore {

namespace {

using style::comic;
using style::kBlue;
using style::kPurple;
using style::kSilver;
using style::kWindowText;
using style::kYellow;

// Between the title's parts.
const QString kTitleGap = QStringLiteral("     ");

// The window's room under the menu bar, which tells the window when its size
// changes.
class Stage : public QWidget {
public:
    Stage(QWidget* parent, std::function<void()> resized) : QWidget(parent), resized_(std::move(resized)) {}

protected:
    // Called without a test for an empty function, so a Stage must be given a real one.
    void resizeEvent(QResizeEvent*) override { resized_(); }

private:
    std::function<void()> resized_;
};

} // namespace

// Joins the parts with five blanks and leaves out those that do not apply: with an ending and a
// replay the title reads name, gap, ending, gap, REPLAY; with neither it is the name alone.
QString tableTitle(const QString& player, const QString& autoEnding, bool replaying)
{
    QString title = playerTitle(player);
    if (!autoEnding.isEmpty())
        title += kTitleGap + autoEnding;
    if (replaying)
        //: Added to the main window's title while a kept game is shown again.
        title += kTitleGap + QCoreApplication::translate("zandore::Zandore", "REPLAY");
    return title;
}

// ------------------------------------------------------------------- Zandore

Zandore::Zandore(Services services, TableCoordinator& table, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint
                              | Qt::WindowCloseButtonHint),
      s_(services), table_(table), imageList1_(loadImageList1()), imageList2_(loadImageList2())
{
    // Before any widget of the table is made: a screen reader's view of
    // each is made when first asked for, and then kept.
    access::install();
    setObjectName(QStringLiteral("zandore"));
    setFont(comic(14.25, true));
    //: The main window's title before a player is chosen: the game's name, spaced out twice.
    setWindowTitle(tr("                             K      E      N       O             K      E       N      O"));
    setWindowIcon(QIcon(artwork(QStringLiteral("icon"))));
    // The default ending leaves the event loop with code 0; setExitAction can put another in its
    // place.
    exitAction_ = [] { QCoreApplication::exit(0); };
    // The controls come before follow(), which looks up the status panel once and keeps the
    // pointer in its connections.
    buildControls();
    follow();
    // Installed on the application, so eventFilter sees events of other windows too, not just the
    // table's. The controls it may meet exist by now.
    qApp->installEventFilter(this);
    buildKeys();
    placeTimer_ = new QTimer(this);
    placeTimer_->setObjectName(QStringLiteral("placetimer"));
    // Starting a running timer begins its second anew, so a string of restarts ends in one
    // placeSettled, a second after the last.
    placeTimer_->setSingleShot(true);
    placeTimer_->setInterval(1000);
    connect(placeTimer_, &QTimer::timeout, this, &Zandore::placeSettled);
    resize(sizeAt(1.0));
    setMinimumSize(sizeAt(kSmallestScale));
}

Zandore::~Zandore()
{
    // The look is the process's: a table made after this one starts as the
    // table always looked.
    style::setHighContrastTable(false);
    setHighContrastPictures(false);
}

void Zandore::buildControls()
{
    // The room around the table is the table's own purple.
    stage_ = new Stage(this, [this] { roomChanged(); });
    stage_->setObjectName(QStringLiteral("stage"));
    QPalette pal = stage_->palette();
    pal.setColor(QPalette::Window, kPurple);
    stage_->setPalette(pal);
    stage_->setAutoFillBackground(true);
    setCentralWidget(stage_);
    client_ = new QWidget(stage_);
    client_->setObjectName(QStringLiteral("client"));
    client_->setGeometry(QRect(QPoint(), twipSize(kClientWidthTwips, kClientHeightTwips)));
    client_->setAutoFillBackground(true);
    client_->setPalette(pal);
    buildStrip();

    // Null until the loop has made Picture1, so the layout table must list Picture1 before any
    // control that stands on the board.
    QWidget* board = nullptr;
    const QString language = gameLanguage();
    for (const ControlSpec& c : tableLayout()) {
        QWidget* parent = c.onBoard ? board : client_;
        const QRect r = c.twipsIn(language);
        QWidget* w = nullptr;
        switch (c.kind) {
        case ControlKind::Picture:
        case ControlKind::Button: {
            auto* box = placePictureBox(parent, c.name, r, QLatin1String(c.picture));
            // PLAY and BET keep the focus a click gives them.
            if (c.index != 0)
                box->setFocusPolicy(Qt::ClickFocus);
            w = box;
            break;
        }
        case ControlKind::SpotBall:
        case ControlKind::Cell: {
            // The name is left empty here because the object name, with its index, is set for
            // every kind after the switch.
            auto* box = placePictureBox(parent, "", r, QString());
            // Without this the box would take the size of the ball picture drawn on it later
            // instead of keeping its place in the layout.
            box->setAutoSize(false);
            if (c.kind == ControlKind::Cell) {
                box->setFont(comic(14.25, c.index != 58));
            } else {
                box->setBackColor(kSilver);
                // showSpotColumn draws the numbers in whatever text colour the box has, so the
                // colour set here lasts until another is given.
                box->setTextColor(kWindowText);
                // A disabled box takes no mouse clicks: the spot column shows the selection, and
                // the board's cells change it.
                box->setEnabled(false);
            }
            w = box;
            break;
        }
        case ControlKind::Status:
        case ControlKind::PrizePanel:
        case ControlKind::Figure: {
            auto* p = new Panel3D(parent);
            p->place(r);
            if (c.kind == ControlKind::PrizePanel) {
                p->setFont(comic(18, true));
                p->setColors(kYellow, kBlue);
                p->setCaption(QStringLiteral(" "));
            } else {
                p->setFont(comic(c.kind == ControlKind::Status ? 14.25 : 20.25, true));
                p->setColors(kYellow, kPurple);
                if (c.kind == ControlKind::Figure)
                    p->setCaption(QString());
            }
            w = p;
            break;
        }
        case ControlKind::BallArea: {
            // Its balls and bursts are the ball view's; its backdrop comes
            // with the first game, which always chooses one.
            auto* area = new BallArea(parent);
            area->setAutoSize(false);
            area->place(r);
            area->setBackColor(kPurple);
            area->setFont(style::sansSerif(13.5));
            w = area;
            break;
        }
        }
        w->setObjectName(c.objectName());
        if (c.hidden)
            w->hide();
        // The key holds a view of the layout's name, not a copy, so those characters must live as
        // long as the map. Name and index together must be unique, or the later control replaces
        // the earlier one here.
        controls_[{c.name, c.index}] = w;
        if (std::string_view(c.name) == "Picture1")
            board = w;
    }
    //: The credit panel's caption until the player's credit is shown in it.
    control<Panel3D>("credit")->setCaption(tr("credit"));

    // From the top of the stacking order down, so the first ends on top; on
    // the board, the banner lies under the numbers.
    for (const ControlSpec& c : tableLayout())
        if (!c.onBoard)
            control(c.name, c.index)->lower();
    control("Picture3")->lower();

    for (const ControlSpec& c : tableLayout()) {
        if (c.kind != ControlKind::Button && c.kind != ControlKind::Cell)
            continue;
        // control() casts without checking the type. The test above lets through just the two
        // kinds that were made as picture boxes.
        auto* box = control<PictureBox>(c.name, c.index);
        const std::string_view name(c.name);
        // Copied so that the handlers below keep their own index after the loop has moved on.
        const int i = c.index;
        // Stays empty for a button whose name has no branch below. Such a box is not connected,
        // since calling an empty std::function throws.
        std::function<void()> handler;
        if (name == "PLAY")
            handler = [this, i] { playClick(i); };
        else if (name == "btnBET")
            handler = [this, i] { betClick(i); };
        else if (name == "a")
            handler = [this, i] { cellClick(i); };
        else if (name == "coinsin")
            handler = [this] { coinsinClick(); };
        else if (name == "RUBBER")
            handler = [this] { rubberClick(); };
        else if (name == "AUTOSELECT")
            handler = [this] { autoselectClick(); };
        else if (name == "extraballs")
            handler = [this] { extraballsClick(); };
        if (handler)
            connect(box, &PictureBox::clicked, this, handler);
    }

    // Given its interval but not started here: nothing blinks until the timer is started.
    extraballtimer_ = new QTimer(this);
    extraballtimer_->setObjectName(QStringLiteral("extraballtimer"));
    extraballtimer_->setInterval(pace::kFlashIntervalMs);
    connect(extraballtimer_, &QTimer::timeout, this, &Zandore::extraTick);

    // Indexed by spot number from 1, like the layout's "ball" controls, so entry 0 stays null.
    std::array<PictureBox*, kMaxSpots + 1> spotBalls{};
    for (int k = 1; k <= kMaxSpots; ++k)
        spotBalls[std::size_t(k)] = spotBall(k);
    // Dereferences the ball area and takes the spot balls, so it has to follow the loop that makes
    // them.
    balls_ = new BallView(BallViewParts{*ballplay(), spotBalls, imageList1_, imageList2_, s_.sound, s_.messages, s_.clock},
                          table_.table(), this);
}

void Zandore::follow()
{
    auto* status = control<Panel3D>("autostatus");
    connect(&table_, &TableCoordinator::recordChanged, this, &Zandore::recordChanged);
    connect(&table_, &TableCoordinator::gameStarting, this, &Zandore::gameStarting);
    connect(&table_, &TableCoordinator::gameStarted, this, &Zandore::startDrop);
    connect(&table_, &TableCoordinator::playRefused, this, &Zandore::playRefused);
    connect(&table_, &TableCoordinator::extraBallsDropping, this, &Zandore::extraBallsDropping);
    connect(&table_, &TableCoordinator::autoProgress, this,
            [status](int game, int games) { status->setCaption(autoProgressText(game, games)); });
    connect(&table_, &TableCoordinator::autoLastGame, this, [status] {
        //: The table's status panel during the last game of an auto-play run.
        status->setCaption(tr("LAST GAME"));
    });
    // A new run takes away the ending of the one before. When a run stops, this does nothing, so
    // the ending that is then shown can stand.
    connect(&table_, &TableCoordinator::autoPlayChanged, this, [this](bool running) {
        if (running)
            showEnding({}, {});
    });
    connect(&table_, &TableCoordinator::autoFinished, this, &Zandore::autoFinished);
    connect(&table_, &TableCoordinator::replayStarted, this, &Zandore::replayStarted);
    connect(&table_, &TableCoordinator::replayEnded, this, &Zandore::replayEnded);
    connect(&table_, &TableCoordinator::gameEnded, this, &Zandore::announceGame);
}

void Zandore::load(const std::function<void(AppState&)>& readRecord)
{
    // The window is shown before the record is read, so title and credit are filled in on a window
    // already placed.
    showAtOpeningPlace();
    table_.load(readRecord);
    titleName_ = QString::fromStdString(table_.app().currentplayer);
    showTitle();
    showCredit(QString::number(table_.app().bank));
    // Override cursors are stacked, and one restore removes one of them. The loop empties the
    // stack however many were set.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    playButton(1)->setFocus();
    s_.sound.play(sound104);

    balls_->makeDropBalls();

    for (int n = 1; n <= kBoardNumbers; ++n) {
        PictureBox* c = cell(n);
        c->setBackColor(Qt::black);
        // Set before the number is drawn, because a text drawn on a box carries its own font and a
        // later setFont would not be the one it was drawn with.
        c->setFont(comic(14, n != 58));
        drawOnBall(c, n, kBallWhite, kWindowText);
    }

    // Shows the first bet's picture without choosing a bet: chooseBet is called from betClick, not
    // here.
    control<PictureBox>("coinsbet")->setPicture(betButton(1)->picture());
}

void Zandore::showTitle() { setWindowTitle(tableTitle(titleName_, autoEnding_, table_.replaying())); }

void Zandore::showCredit(const QString& caption) { control<Panel3D>("credit")->setCaption(caption); }

// Decides what a change of the record means for the window. A change of player or name renews
// title, strip note and credit; credit and coins renew the credit alone. There is no default case,
// so a compiler can point out a new kind of change that is not handled.
void Zandore::recordChanged(RecordChange change)
{
    const AppState& a = table_.app();
    switch (change) {
    case RecordChange::Slot:
    case RecordChange::Name:
        // Another player, or a new name: the title names them, and a run's
        // ending no longer stands.
        titleName_ = shownName(QString::fromStdString(a.currentplayer)).toUpper();
        autoEnding_.clear();
        autoNote_.clear();
        // showTitle reads titleName_ and autoEnding_, so both must have their new values first.
        showTitle();
        showNote();
        showCredit(QString::number(a.bank));
        return;
    case RecordChange::Credit:
    case RecordChange::Coins:
        showCredit(QString::number(a.bank));
        return;
    case RecordChange::Details:
        // Cleared, not a credit of 0: the panel stands empty until a coin.
        showCredit(QString());
        return;
    // The load handler shows the record it reads, and the drop shows each
    // payment as it reaches it.
    case RecordChange::Loaded:
    case RecordChange::Replaced:
    case RecordChange::Speed:
    case RecordChange::Payment:
        return;
    }
}

// Puts a ball picture with its number on a box, replacing the old one. The order matters:
// setPicture discards what was drawn, so the number comes last, and the colour must be set before
// the text that uses it. A 7 is written 100 twips in, a 42 at 0, both 80 down.
void Zandore::drawOnBall(PictureBox* box, int n, int image, const QColor& text)
{
    box->setPicture(imageList1_.image(image));
    box->setTextColor(text);
    ballnumber(*box, n);
}

void Zandore::exitNow()
{
    s_.sound.stop();
    // setExitAction may have stored an empty function; then the sound stops and nothing else
    // happens.
    if (exitAction_)
        exitAction_();
}

void Zandore::closeEvent(QCloseEvent* e)
{
    // Accepted first, so the window closes even when the exit action is one that returns without
    // ending the program.
    e->accept();
    exitNow();
}

// ----------------------------------------------------------- credit and bet

void Zandore::coinsinClick()
{
    // A busy table ignores the click without a word, and a full credit is explained in a message.
    // The credit panel is not touched here; recordChanged writes the bank there on a change of
    // coins.
    switch (table_.insertCoins()) {
    case CoinInsert::Busy:
        return;
    case CoinInsert::Full:
        s_.messages.show(this, creditLimitText(), MessageIcon::Information, QString());
        return;
    case CoinInsert::Inserted:
        break;
    }
    s_.sound.play(sound103);
}

void Zandore::betClick(int i)
{
    // Comes first, because the prize panels and the total below are read from the state this
    // choice leaves.
    table_.chooseBet(i);
    control<PictureBox>("coinsbet")->setPicture(betButton(i)->picture());
    refreshPanels();
    const int16_t totalbet = table_.table().totalbet;
    // A total of 0 leaves the panel blank; a total of 20 shows "20".
    control<Panel3D>("betpan")->setCaption(totalbet == 0 ? QString() : QString::number(totalbet));
}

void Zandore::refreshPanels()
{
    const PanelView v = payoutpanels(table_.table());
    // Panels are numbered 1 to 9 and the view's arrays use the same numbers, so their entry 0 is
    // not read.
    for (int i = 1; i <= 9; ++i) {
        payPanel(i)->setCaption(QString::fromStdString(v.text[std::size_t(i)]));
        payPanel(i)->setColors(v.black[std::size_t(i)] ? QColor(Qt::black) : kYellow, kBlue);
    }
    // Zero leaves the stop lines as they are rather than hiding them; rubberClick is what takes
    // them down.
    if (v.stopline)
        ballplay()->setStopVisible(v.stopline, true);
    syncMarks();
}

// ------------------------------------------------------------ spot selection

void Zandore::showSpotColumn()
{
    const TableState& t = table_.table();
    // Shows and redraws places 1 to spotcount but hides none, so a caller whose selection has
    // shrunk must hide the old balls first.
    for (int k = 1; k <= t.spotcount; ++k) {
        PictureBox* b = spotBall(k);
        b->show();
        drawOnBall(b, t.spots[std::size_t(k)], kBallWhite, b->textColor());
    }
}

void Zandore::cellClick(int n)
{
    const TableState& t = table_.table();
    // Copied, since t refers to the live state and clickCell changes it. When a number is taken
    // out of five, spotcount is already 4 afterwards; hiding 1 to 5 and showing 1 to 4 is what
    // makes the fifth ball go.
    const int before = t.spotcount;
    switch (table_.clickCell(n)) {
    case CellClick::NoCredit:
        //: COINS is the name of the table's coin button.
        s_.messages.show(this, tr("YOU HAVE NO CREDIT...PLEASE INSERT SOME COINS\r CLICK ON COINS BUTTON"),
                         MessageIcon::Critical, QString());
        return;
    case CellClick::Full:
        return;
    case CellClick::Unmarked:
        drawOnBall(cell(n), n, kBallWhite, Qt::black);
        for (int k = 1; k <= before; ++k)
            spotBall(k)->hide();
        showSpotColumn();
        refreshPanels();
        return;
    case CellClick::Marked:
        s_.sound.play(sound108);
        drawOnBall(cell(n), n, kBallRed, kYellow);
        // spotcount already includes the new number: the fifth spot marked goes on ball 5, and the
        // balls before it need no redrawing.
        spotBall(t.spotcount)->show();
        drawOnBall(spotBall(t.spotcount), n, kBallWhite, kWindowText);
        refreshPanels();
        return;
    }
}

void Zandore::autoselectClick()
{
    s_.sound.play(sound102);
    const TableState& t = table_.table();
    // The old marks are turned white before autoSelect, while the state still tells which they
    // are. Should the selection come back the same, the loop after it paints those cells red
    // again.
    for (int j = 1; j <= kBoardNumbers; ++j)
        if (t.marked[std::size_t(j)] == 1)
            drawOnBall(cell(j), j, kBallWhite, Qt::black);
    table_.autoSelect();
    for (int i = 1; i <= t.spotcount; ++i) {
        const int n = t.spots[std::size_t(i)];
        drawOnBall(cell(n), n, kBallRed, kYellow);
        spotBall(i)->clearDrawing();
    }
    showSpotColumn();
    refreshPanels();
}

// Takes the selection off the board and the prizes off their panels. The panels are emptied
// directly, without refreshPanels, so they keep their colours until it next runs.
void Zandore::rubberClick()
{
    s_.sound.play(sound102);
    balls_->hideStopLines();
    for (int i = 1; i <= 9; ++i)
        payPanel(i)->setCaption(QString());
    ballplay()->hide();
    for (int k = 1; k <= kMaxSpots; ++k) {
        const int n = table_.table().spots[std::size_t(k)];
        // The loop visits every place, not just the first spotcount, so a place holding no board
        // number must be passed over: there is no cell for it, and control() would return null.
        if (n >= 1 && n <= kBoardNumbers)
            drawOnBall(cell(n), n, kBallWhite, Qt::black);
    }
    // Comes after the cells are whitened, which needs the numbers that erasing is to remove.
    table_.erase();
    for (int k = 1; k <= kMaxSpots; ++k)
        spotBall(k)->hide();
    // refreshPanels, which ends with this call in the other selection handlers, is not used here,
    // so the marks are synchronised directly, once the state has been erased.
    syncMarks();
}

} // namespace zandore
