#include "presentation/zandore.h"

#include "engine/payout.h"
#include "presentation/accessible.h"
#include "presentation/fixedsize.h"
#include "presentation/identity.h"
#include "presentation/style.h"
#include "presentation/twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace zandore {

namespace {

using style::comic;
using style::kBlue;
using style::kPurple;
using style::kSilver;
using style::kWindowText;
using style::kYellow;

QString indexed(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

// Timer interval of the EXTRA BALLS button's flash.
constexpr int kFlashIntervalMs = 100;

} // namespace

// ------------------------------------------------------------------- Zandore

Zandore::Zandore(Services services, TableCoordinator& table, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      s_(services), table_(table), imageList1_(loadImageList1()), imageList2_(loadImageList2())
{
    // Before any widget of the table is made: a screen reader's view of
    // each is made when first asked for, and then kept.
    access::install();
    setObjectName(QStringLiteral("zandore"));
    setFont(comic(14.25, true));
    setWindowTitle(QStringLiteral("                             K      E      N       O             K      E       N      O"));
    setWindowIcon(QIcon(artwork(QStringLiteral("icon"))));
    exitAction_ = [] { QCoreApplication::exit(0); };
    buildMenus();
    buildLayout();
    connect(extraballtimer_, &QTimer::timeout, this, &Zandore::extraTick);
    connect(extraballs_, &PictureBox::clicked, this, &Zandore::extraballsClick);
    connect(&table_, &TableCoordinator::playDue, this, &Zandore::playClick);
    connect(&table_, &TableCoordinator::extraBallsDue, this, &Zandore::extraballsClick);
    connect(&table_, &TableCoordinator::autoProgress, this,
            [this](int game, int games) { autostatus_->setCaption(autoProgressText(game, games)); });
    connect(&table_, &TableCoordinator::autoLastGame, this, [this] { autostatus_->setCaption(QStringLiteral("LAST GAME")); });
    connect(&table_, &TableCoordinator::autoPlayChanged, this, &Zandore::autoPlayChanged);
    connect(&table_, &TableCoordinator::autoFinished, this, &Zandore::autoFinished);
    connect(&table_, &TableCoordinator::replayStarted, this, &Zandore::replayStarted);
    connect(&table_, &TableCoordinator::replayEnded, this, &Zandore::replayEnded);
    qApp->installEventFilter(this);
    buildKeys();
    setFixedSize(sizeHint());
    keepFixedSize(*this);
}

Zandore::~Zandore() = default;

void Zandore::buildMenus()
{
    auto add = [this](const char* name, const QString& text) {
        QAction* a = menuBar()->addAction(text);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    mnuabout_ = add("mnuabout", QStringLiteral("&About"));
    mnuexit_ = add("mnuexit", QStringLiteral("&Exit"));
    mnupay_ = add("mnupay", QStringLiteral("&Payout Schedule"));
    mnudetails_ = add("mnudetails", QStringLiteral("Options"));
    mnuGame_ = menuBar()->addMenu(QStringLiteral("&Game"));
    mnuGame_->setObjectName(QStringLiteral("mnuGame"));
    auto item = [this](const char* name, const QString& text) {
        QAction* a = mnuGame_->addAction(text);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    mnuSound_ = item("mnuSound", QStringLiteral("&Sound"));
    mnuSound_->setCheckable(true);
    mnuSound_->setChecked(true);
    mnuKeepCredit_ = item("mnuKeepCredit", QStringLiteral("&Keep Credit Between Runs"));
    mnuKeepCredit_->setCheckable(true);
    mnuAutoPlay_ = item("mnuAutoPlay", QStringLiteral("&Auto Play..."));
    mnuHistory_ = item("mnuHistory", QStringLiteral("&History"));
    mnuhelp_ = add("mnuhelp", QStringLiteral("&Help"));
    connect(mnuexit_, &QAction::triggered, this, &Zandore::exitNow);
}

void Zandore::buildLayout()
{
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(twipSize(kClientWidthTwips, kClientHeightTwips));
    client_->setAutoFillBackground(true);
    QPalette pal = client_->palette();
    pal.setColor(QPalette::Window, kPurple);
    client_->setPalette(pal);
    setCentralWidget(client_);

    // Listed from the top of the stacking order down; lowered in this order
    // at the end so the first ends on top.
    std::vector<QWidget*> stacking;

    extraballs_ = placePictureBox(client_, "extraballs", QRect(10430, 5150, 1500, 1050), QStringLiteral("extraballs"));
    extraballs_->hide();
    extraback_ = placePictureBox(client_, "extraback", QRect(10380, 5100, 1575, 1125), QStringLiteral("extraback"));
    extraback_->hide();
    goodluck_ = placePictureBox(client_, "goodluck", QRect(4440, 7260, 3000, 450), QStringLiteral("goodluck"));
    goodluck_->hide();
    // Where GOOD LUCK shows, while a run of auto-play goes on.
    autostatus_ = new Panel3D(client_);
    autostatus_->setObjectName(QStringLiteral("autostatus"));
    autostatus_->setGeometry(twipRect(4440, 7260, 3000, 450));
    autostatus_->setFont(comic(14.25, true));
    autostatus_->setColors(kYellow, kPurple);
    autostatus_->hide();
    coinsin_ = placePictureBox(client_, "coinsin", QRect(10400, 100, 1500, 1050), QStringLiteral("coins"));
    connect(coinsin_, &PictureBox::clicked, this, &Zandore::coinsinClick);
    stacking.insert(stacking.end(), {extraballs_, extraback_, goodluck_, autostatus_, coinsin_});

    for (int h = 10; h >= 2; --h) {
        const int i = panelForHits(h);
        auto* p = new Panel3D(client_);
        p->setObjectName(QStringLiteral("SSPanel%1").arg(i));
        p->setGeometry(twipRect(1065, 6840 - 600 * h, 1470, 600));
        p->setFont(comic(18, true));
        p->setColors(kYellow, kBlue);
        p->setCaption(QStringLiteral(" "));
        SSPanel_[std::size_t(i)] = p;
    }
    for (int i : {9, 8, 7, 6, 5, 4, 3, 2, 1})
        stacking.push_back(SSPanel_[std::size_t(i)]);

    extraballtimer_ = new QTimer(this);
    extraballtimer_->setObjectName(QStringLiteral("extraballtimer"));
    extraballtimer_->setInterval(kFlashIntervalMs);

    coinsbet_ = placePictureBox(client_, "coinsbet", QRect(1100, 6360, 900, 450), QStringLiteral("bet"));
    stacking.push_back(coinsbet_);
    stacking.push_back(placePictureBox(client_, "Picture4", QRect(1200, 0, 1380, 780), QStringLiteral("luckyballs")));

    struct Button {
        bool play;
        int index;
        int left, top, width, height;
        const char* art;
    };
    static constexpr Button buttons[] = {
        {true, 10, 7680, 7500, 1350, 450, "play10"}, {false, 4, 7680, 7020, 1350, 450, "bet10"},
        {true, 5, 6120, 7500, 1350, 450, "play5"},   {false, 3, 6120, 7020, 1200, 450, "bet5"},
        {true, 3, 4560, 7500, 1200, 450, "play3"},   {false, 2, 4500, 7020, 1200, 450, "bet2"},
        {true, 1, 3000, 7500, 1350, 450, "play1"},   {false, 1, 3000, 7020, 1200, 450, "bet1"},
    };
    for (const Button& b : buttons) {
        auto* box = placePictureBox(client_, "", QRect(b.left, b.top, b.width, b.height), QLatin1String(b.art));
        box->setObjectName(indexed(b.play ? "PLAY" : "btnBET", b.index));
        box->setFocusPolicy(Qt::ClickFocus);
        const int i = b.index;
        if (b.play) {
            PLAY_[i] = box;
            connect(box, &PictureBox::clicked, this, [this, i] { playClick(i); });
        } else {
            btnBET_[std::size_t(i)] = box;
            connect(box, &PictureBox::clicked, this, [this, i] { betClick(i); });
        }
        stacking.push_back(box);
    }

    stacking.push_back(placePictureBox(client_, "Picture7", QRect(10600, 3420, 1200, 450), QStringLiteral("win")));
    stacking.push_back(placePictureBox(client_, "Picture6", QRect(10600, 2400, 900, 450), QStringLiteral("bet")));
    stacking.push_back(placePictureBox(client_, "Picture5", QRect(10400, 1140, 1650, 450), QStringLiteral("credit")));
    RUBBER_ = placePictureBox(client_, "RUBBER", QRect(1020, 6840, 1500, 1050), QStringLiteral("erase"));
    connect(RUBBER_, &PictureBox::clicked, this, &Zandore::rubberClick);
    AUTOSELECT_ = placePictureBox(client_, "AUTOSELECT", QRect(10400, 6800, 1500, 1050), QStringLiteral("autoselect"));
    connect(AUTOSELECT_, &PictureBox::clicked, this, &Zandore::autoselectClick);
    stacking.insert(stacking.end(), {RUBBER_, AUTOSELECT_});

    // The ball area; its balls and bursts are the ball view's.
    ballplay_ = new BallArea(client_);
    ballplay_->setObjectName(QStringLiteral("ballplay"));
    ballplay_->setAutoSize(false);
    ballplay_->setGeometry(twipRect(2520, 0, 7840, 7005));
    ballplay_->setBackColor(kPurple);
    // Its backdrop comes with the first game, which always chooses one.
    ballplay_->setFont(style::sansSerif(13.5));
    ballplay_->hide();
    stacking.push_back(ballplay_);

    for (int k = 10; k >= 1; --k) {
        auto* b = placePictureBox(client_, "", QRect(240, 6720 - 600 * k, 600, 600), QString());
        b->setObjectName(indexed("ball", k));
        b->setAutoSize(false);
        b->resize(twipSize(600, 600));
        b->setBackColor(kSilver);
        b->setTextColor(kWindowText);
        b->setEnabled(false);
        b->hide();
        ball_[std::size_t(k)] = b;
        stacking.push_back(b);
    }

    stacking.push_back(placePictureBox(client_, "Picture2", QRect(0, 120, 1080, 7050), QStringLiteral("tube")));

    Picture1_ = placePictureBox(client_, "Picture1", QRect(3000, 120, 6630, 6585), QStringLiteral("board"));
    for (int n = 1; n <= kBoardNumbers; ++n) {
        const int r = (n - 1) / 10;
        const int c = (n - 1) % 10;
        const int top = n <= 40 ? 300 + 600 * r : 3930 + 600 * (r - 4);
        auto* cellBox = placePictureBox(Picture1_, "", QRect(360 + 600 * c, top, 600, 600), QString());
        cellBox->setObjectName(indexed("a", n));
        cellBox->setAutoSize(false);
        cellBox->resize(twipSize(600, 600));
        cellBox->setFont(comic(14.25, n != 58));
        connect(cellBox, &PictureBox::clicked, this, [this, n] { cellClick(n); });
        a_[std::size_t(n)] = cellBox;
    }
    placePictureBox(Picture1_, "Picture3", QRect(0, 3100, 6645, 525), QStringLiteral("banner"))->lower();
    stacking.push_back(Picture1_);

    auto panel = [this](const char* name, int left, int top, int w, int h, const QString& caption) {
        auto* p = new Panel3D(client_);
        p->setObjectName(QLatin1String(name));
        p->setGeometry(twipRect(left, top, w, h));
        p->setFont(comic(20.25, true));
        p->setColors(kYellow, kPurple);
        p->setCaption(caption);
        return p;
    };
    credit_ = panel("credit", 10600, 1680, 1185, 405, QStringLiteral("credit"));
    winnings_ = panel("winnings", 10600, 3960, 600, 405, QString());
    betpan_ = panel("betpan", 10600, 2880, 660, 405, QString());
    stacking.insert(stacking.end(), {credit_, winnings_, betpan_});

    for (QWidget* w : stacking)
        w->lower();

    balls_ = new BallView(BallViewParts{*ballplay_, ball_, imageList1_, imageList2_, s_.sound, s_.messages, s_.clock},
                          table_.table(), this);
}

PictureBox* Zandore::playButton(int flutes) const
{
    const auto it = PLAY_.find(flutes);
    return it == PLAY_.end() ? nullptr : it->second;
}

void Zandore::showCredit(const QString& caption) { credit_->setCaption(caption); }

void Zandore::load(const std::function<void(AppState&)>& readRecord)
{
    move(0, 0);
    show();
    table_.load(readRecord);
    setWindowTitle(playerTitle(QString::fromStdString(table_.app().currentplayer)));
    showCredit(QString::number(table_.app().bank));
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    PLAY_[1]->setFocus();
    s_.sound.play(sound104);

    balls_->makeDropBalls();

    for (int n = 1; n <= kBoardNumbers; ++n) {
        PictureBox* c = a_[std::size_t(n)];
        c->setBackColor(Qt::black);
        c->setFont(comic(14, n != 58));
        drawOnBall(c, n, kBallWhite, kWindowText);
    }

    coinsbet_->setPicture(btnBET_[1]->picture());
}

void Zandore::drawOnBall(PictureBox* box, int n, int image, const QColor& text)
{
    box->setPicture(imageList1_.image(image));
    box->setTextColor(text);
    ballnumber(*box, n);
}

void Zandore::exitNow()
{
    s_.sound.stop();
    if (exitAction_)
        exitAction_();
}

void Zandore::closeEvent(QCloseEvent* e)
{
    e->accept();
    exitNow();
}

// ----------------------------------------------------------- credit and bet

void Zandore::coinsinClick()
{
    switch (table_.insertCoins()) {
    case CoinInsert::Busy:
        return;
    case CoinInsert::Full:
        s_.messages.show(this, QString::fromLatin1(kCreditLimitText), MessageIcon::Information, QString());
        return;
    case CoinInsert::Inserted:
        break;
    }
    s_.sound.play(sound103);
    showCredit(QString::number(table_.app().bank));
}

void Zandore::betClick(int i)
{
    table_.chooseBet(i);
    coinsbet_->setPicture(btnBET_[std::size_t(i)]->picture());
    refreshPanels();
    const int16_t totalbet = table_.table().totalbet;
    betpan_->setCaption(totalbet == 0 ? QString() : QString::number(totalbet));
}

void Zandore::refreshPanels()
{
    const PanelView v = payoutpanels(table_.table());
    for (int i = 1; i <= 9; ++i) {
        SSPanel_[std::size_t(i)]->setCaption(QString::fromStdString(v.text[std::size_t(i)]));
        SSPanel_[std::size_t(i)]->setColors(v.black[std::size_t(i)] ? QColor(Qt::black) : kYellow, kBlue);
    }
    if (v.stopline)
        ballplay_->setStopVisible(v.stopline, true);
    syncMarks();
}

// ------------------------------------------------------------ spot selection

void Zandore::showSpotColumn()
{
    const TableState& t = table_.table();
    for (int k = 1; k <= t.spotcount; ++k) {
        PictureBox* b = ball_[std::size_t(k)];
        b->show();
        drawOnBall(b, t.spots[std::size_t(k)], kBallWhite, b->textColor());
    }
}

void Zandore::cellClick(int n)
{
    const TableState& t = table_.table();
    const int before = t.spotcount;
    switch (table_.clickCell(n)) {
    case CellClick::NoCredit:
        s_.messages.show(this, QStringLiteral("YOU HAVE NO CREDIT...PLEASE INSERT SOME COINS\r CLICK ON COINS BUTTON"),
                         MessageIcon::Critical, QString());
        return;
    case CellClick::Full:
        return;
    case CellClick::Unmarked:
        drawOnBall(a_[std::size_t(n)], n, kBallWhite, Qt::black);
        for (int k = 1; k <= before; ++k)
            ball_[std::size_t(k)]->hide();
        showSpotColumn();
        refreshPanels();
        return;
    case CellClick::Marked:
        s_.sound.play(sound108);
        drawOnBall(a_[std::size_t(n)], n, kBallRed, kYellow);
        ball_[std::size_t(t.spotcount)]->show();
        drawOnBall(ball_[std::size_t(t.spotcount)], n, kBallWhite, kWindowText);
        refreshPanels();
        return;
    }
}

void Zandore::autoselectClick()
{
    s_.sound.play(sound102);
    const TableState& t = table_.table();
    for (int j = 1; j <= kBoardNumbers; ++j)
        if (t.marked[std::size_t(j)] == 1)
            drawOnBall(a_[std::size_t(j)], j, kBallWhite, Qt::black);
    table_.autoSelect();
    for (int i = 1; i <= t.spotcount; ++i) {
        const int n = t.spots[std::size_t(i)];
        drawOnBall(a_[std::size_t(n)], n, kBallRed, kYellow);
        ball_[std::size_t(i)]->clearDrawing();
    }
    showSpotColumn();
    refreshPanels();
}

void Zandore::rubberClick()
{
    s_.sound.play(sound102);
    balls_->hideStopLines();
    for (int i = 1; i <= 9; ++i)
        SSPanel_[std::size_t(i)]->setCaption(QString());
    ballplay_->hide();
    for (int k = 1; k <= kMaxSpots; ++k) {
        const int n = table_.table().spots[std::size_t(k)];
        if (n >= 1 && n <= kBoardNumbers)
            drawOnBall(a_[std::size_t(n)], n, kBallWhite, Qt::black);
    }
    table_.erase();
    for (int k = 1; k <= kMaxSpots; ++k)
        ball_[std::size_t(k)]->hide();
    syncMarks();
}

} // namespace zandore
