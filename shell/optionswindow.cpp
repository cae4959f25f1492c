#include "shell/optionswindow.h"

#include "engine/stats.h"
#include "presentation/identity.h"
#include "presentation/imagelists.h"
#include "presentation/language.h"
#include "presentation/savereport.h"
#include "presentation/style.h"
#include "presentation/twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>

namespace zandore {
namespace {

// The title of the boxes the options show; the game's name.
QString messageTitle() { return recordsTitle(); }

// The captions of lblcurrentplayer differ only in their run of blanks, and
// each moment of the window has its own; %1 is the player's name.
const char* const kPlayerOpening = QT_TRANSLATE_NOOP("zandore::OptionsWindow", "Current Player    %1");
const char* const kPlayerSelected = QT_TRANSLATE_NOOP("zandore::OptionsWindow", "Current Player   %1");
const char* const kPlayerNamed = QT_TRANSLATE_NOOP("zandore::OptionsWindow", "Current Player  %1");
const char* const kPlayerDeleted = kPlayerSelected;

using style::comic;
using style::sansSerif;

QLabel* makeLabel(QWidget* parent, const char* name, const QRect& r)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(r);
    // Names are shown as typed: a name that looks like markup must stay text.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

void colour(QLabel* l, const QColor& text, const QColor& back = {})
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, text);
    if (back.isValid()) {
        p.setColor(QPalette::Window, back);
        l->setAutoFillBackground(true);
    }
    l->setPalette(p);
}

// Captions keep their exact runs of blanks and a name can be long, while
// fonts differ in how wide they set them. A caption that does not fit shrinks
// from the widget's design font, but never below a readable size; then its
// longest run of blanks gives way, and what still does not fit ends in an
// ellipsis, with the whole text as its tooltip. The text is measured a few
// times at most, never once per step of size. The whole caption stays in the
// widget's "caption" property.
constexpr double kSmallestPoints = style::kSmallestCaptionPoints;

void setFittedCaption(QWidget* w, const QString& text, int room, const std::function<void(const QString&)>& setText)
{
    const QVariant design = w->property("designFont");
    QFont f = design.isValid() ? design.value<QFont>() : w->font();
    if (!design.isValid())
        w->setProperty("designFont", f);
    room = std::max(room, 0);
    f = fittedFont(f, text, room, kSmallestPoints);
    int width = QFontMetrics(f).horizontalAdvance(text);
    QString shown = text;
    bool elided = false;
    if (width > room) {
        const QFontMetrics m(f);
        qsizetype runStart = 0;
        qsizetype runLength = 0;
        for (qsizetype i = 0; i < text.size();) {
            qsizetype j = i;
            while (j < text.size() && text.at(j) == QLatin1Char(' '))
                ++j;
            if (j - i > runLength) {
                runStart = i;
                runLength = j - i;
            }
            i = j + 1;
        }
        // Blanks set at fractions of a pixel: take their width from the run,
        // and one more for what rounding leaves.
        const double blank = runLength > 0 ? m.horizontalAdvance(QString(runLength, QLatin1Char(' '))) / double(runLength) : 0;
        const qsizetype drop = blank > 0
            ? std::min<qsizetype>(runLength - 2, qsizetype(std::ceil((width - room) / blank)) + 1)
            : 0;
        if (drop > 0) {
            shown.remove(runStart, drop);
            width = m.horizontalAdvance(shown);
        }
        if (width > room) {
            shown = m.elidedText(shown, Qt::ElideRight, room);
            elided = true;
        }
    }
    w->setFont(f);
    w->setProperty("caption", text);
    w->setToolTip(elided ? text : QString());
    setText(shown);
}

void setFitted(QLabel* l, const QString& text)
{
    setFittedCaption(l, text, l->contentsRect().width() - 2 * l->margin() - 1, [l](const QString& t) { l->setText(t); });
}

void setFitted(Option3D* b, const QString& text)
{
    // Room beside the round mark the button paints at its left.
    setFittedCaption(b, text, b->width() - 22, [b](const QString& t) { b->setText(t); });
}

void setFitted(Command3D* b, const QString& text)
{
    setFittedCaption(b, text, b->width() - 8, [b](const QString& t) { b->setText(t); });
}

void singleBorder(QLabel* l)
{
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setLineWidth(1);
}

} // namespace

OptionsWindow::OptionsWindow(RecordKeeper& records, MessageBoxes& messages, QWidget* owner, const QIcon& icon,
                             QWidget* parent)
    // A dialog, not a plain window: only dialogs get the window manager's
    // transient hint, which keeps this above the disabled main window when a
    // player clicks there, and minimises and restores it with that window.
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
    , records_(records)
    , messages_(messages)
    , owner_(owner)
{
    setObjectName(QStringLiteral("frmzandoreoptions"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Zandore Options"));
    setWindowIcon(!icon.isNull() || !parent ? icon : parent->windowIcon());
    setFont(sansSerif());
    // The window's bevels, captions and artwork are drawn for a light face.
    setPalette(style::ownPalette());
    move(twipPoint(930, 1305));
    setFixedSize(twipSize(7845, 4530));
    build();
    // A click on the disabled main window would take the keyboard there, and
    // a name being typed would go nowhere: the keys stay here while open.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow*) {
        QWidget* active = QApplication::activeWindow();
        if (isVisible() && active && active != this && !active->isEnabled())
            activateWindow();
    });
}

OptionsWindow::~OptionsWindow() = default;

void OptionsWindow::build()
{
    framemain_ = new Frame3D(this);
    framemain_->setObjectName(QStringLiteral("Framemain"));
    framemain_->setGeometry(twipRect(0, 120, 7815, 4335));
    framemain_->setFont(comic(8.25));
    framemain_->setCaption(tr("Zandore Options"));
    QWidget* f = framemain_;

    lblplayername_ = makeLabel(f, "lblplayername", twipRect(240, 360, 3975, 255));
    //: The name box sits in the run of blanks, so the two parts must stay at either end.
    setFitted(lblplayername_, tr("Input Player Name                                        Then Enter"));

    player1_ = new QLineEdit(f);
    player1_->setObjectName(QStringLiteral("player1"));
    player1_->setGeometry(twipRect(1750, 240, 1455, 375));
    player1_->setMaxLength(32767);
    player1_->installEventFilter(this);

    lblcurrentplayer_ = makeLabel(f, "lblcurrentplayer", twipRect(100, 720, 3375, 300));
    singleBorder(lblcurrentplayer_);
    // Red on the colour of title-bar text, which is white on the desktops the
    // game was made for; a red a little deeper than pure red, which reads at
    // only 4:1 on white.
    colour(lblcurrentplayer_, style::kRedInk, Qt::white);

    machines_ = new QButtonGroup(this);
    machines_->setExclusive(true);
    const std::array<QLabel**, 6> stats{&lblgames_, &lblwager_, &lbltotalwon_, &lblwinlose_, &lblreturned_, &lblinvested_};
    const std::array<const char*, 6> statNames{"lblgames", "lblwager", "lbltotalwon", "lblwinlose", "lblreturned", "lblinvested"};
    for (int n = 1; n <= kPlayerSlots; ++n) {
        const int y = 1200 + 360 * (n - 1);
        auto* b = new Option3D(f);
        b->setObjectName(QStringLiteral("machine(%1)").arg(n));
        b->setGeometry(twipRect(100, y, 1500, 300));
        b->setFont(sansSerif());
        machines_->addButton(b, n);
        machine_[std::size_t(n)] = b;

        const std::size_t k = std::size_t(n - 1);
        QLabel* l = makeLabel(f, statNames[k], twipRect(2000, y, n == 1 ? 2505 : 2500, 300));
        singleBorder(l);
        l->setFont(comic(8.25));
        colour(l, style::kDarkBlue, Qt::white);
        *stats[k] = l;
    }
    // Only the button that becomes selected acts; the one losing the
    // selection stays quiet. Selecting from code goes the same way.
    connect(machines_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            slotSelected(id);
    });

    framespeed_ = new Frame3D(f);
    framespeed_->setObjectName(QStringLiteral("Framespeed"));
    framespeed_->setGeometry(twipRect(4620, 240, 3075, 1575));
    framespeed_->setFont(comic(9.75, true));
    framespeed_->setCaptionColor(Qt::blue);
    //: The speed at which the balls are drawn.
    framespeed_->setCaption(tr("Reel Speed"));

    speeds_ = new QButtonGroup(this);
    speeds_->setExclusive(true);
    for (int i = 0; i < int(kReelSpeeds.size()); ++i) {
        auto* b = new Option3D(framespeed_);
        b->setObjectName(QStringLiteral("setspeed(%1)").arg(i));
        b->setGeometry(twipRect(120 + 600 * i, 360, 375, 300));
        speeds_->addButton(b, i);
        setspeed_[std::size_t(i)] = b;
        // The buttons show no words, so a screen reader needs their names.
        //: The name a screen reader gives a speed button; %1 is the speed, 1 (fastest) to 5.
        b->setAccessibleName(tr("Speed %1").arg(figureLocale().toString(i + 1)));
    }
    connect(speeds_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            speedChosen(id);
    });

    fastslow_ = makeLabel(framespeed_, "fastslow", twipRect(120, 720, 2895, 255));
    fastslow_->setFont(comic(8.25));
    //: Under a row of speed buttons, fastest at the left: the two words stay at either end.
    setFitted(fastslow_, tr("<<<Faster                              Slower>>>"));

    speedlab_ = makeLabel(framespeed_, "speedlab", twipRect(120, 960, 2535, 375));
    speedlab_->setFont(comic(8.25));
    colour(speedlab_, Qt::blue);

    picture1_ = new PictureBox(f);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setAutoSize(false);
    picture1_->setGeometry(twipRect(4740, 2040, 750, 750));
    picture1_->setPicture(artwork(QStringLiteral("banknote")));

    quickmoney_ = new Command3D(f);
    quickmoney_->setObjectName(QStringLiteral("quickmoney"));
    quickmoney_->setGeometry(twipRect(5580, 2100, 1755, 675));
    quickmoney_->setPicture(artwork(QStringLiteral("fastmoney")));
    //: The name a screen reader gives the button, a picture, that fills the credit at once.
    quickmoney_->setAccessibleName(tr("Fast credit"));
    connect(quickmoney_, &QAbstractButton::clicked, this, &OptionsWindow::quickCredit);

    btndeletedetails_ = new Command3D(f);
    btndeletedetails_->setObjectName(QStringLiteral("Btndeletedetails"));
    btndeletedetails_->setGeometry(twipRect(120, 3600, 4335, 375));
    btndeletedetails_->setFont(comic(8.25));
    connect(btndeletedetails_, &QAbstractButton::clicked, this, &OptionsWindow::deleteDetails);

    btnokplayer_ = new Command3D(f);
    btnokplayer_->setObjectName(QStringLiteral("btnokplayer"));
    btnokplayer_->setGeometry(twipRect(4620, 3600, 2895, 375));
    btnokplayer_->setFont(comic(8.25));
    setFitted(btnokplayer_, tr("O.K. Close and save changes"));
    connect(btnokplayer_, &QAbstractButton::clicked, this, &OptionsWindow::okClicked);

    // The text box sits in the gap of blanks of its label, so it must be on top.
    player1_->raise();
}

Option3D* OptionsWindow::machine(int n) const
{
    return n >= 1 && n <= kPlayerSlots ? machine_[std::size_t(n)] : nullptr;
}

Option3D* OptionsWindow::setspeed(int i) const
{
    return i >= 0 && i < int(setspeed_.size()) ? setspeed_[std::size_t(i)] : nullptr;
}

// ------------------------------------------------------------------ helpers

QString OptionsWindow::upperName() const
{
    return shownName(QString::fromStdString(app().currentplayer)).toUpper();
}

void OptionsWindow::setCurrentPlayer(const char* caption)
{
    setFitted(lblcurrentplayer_, tr(caption).arg(upperName()));
}

void OptionsWindow::setDeleteCaption()
{
    //: %1 is the player's name.
    setFitted(btndeletedetails_, tr("Delete Currentplayer  (%1) Details").arg(shownName(QString::fromStdString(app().currentplayer))));
}

void OptionsWindow::setStats(StatsText kind)
{
    struct Row {
        QLabel* label;
        QString opening;
        QString selection;
        QString value;
    };
    const AppState& a = app();
    const auto returned = returnedToPlayer(a);
    // The captions keep their runs of blanks: each moment of the window
    // has its own, and the figures start where they always did.
    const QLocale figures = figureLocale();
    const auto figure = [&figures](qint64 n) { return figures.toString(n); };
    const Row rows[] = {
        {lblgames_, tr("Games Played      "), tr("Games Played          "),
         tr("Games Played            %1").arg(figure(a.games))},
        {lblwager_, tr("Total Wagered     "), tr("Total Wagered         "),
         tr("Total Wagered           %1").arg(figure(a.wager))},
        {lbltotalwon_, tr("Total Won      "), tr("Total Won          "),
         tr("Total Won                   %1").arg(figure(a.total))},
        {lblwinlose_, tr("Winning/Losing     "), tr("Winning/Losing      "),
         tr("Winning/Losing           %1").arg(figure(winningLosing(a)))},
        //: The share of the wagers paid back to the player, in per cent; %1 is that share.
        {lblreturned_, tr("Returned To Player     "), tr("Returned To Player "),
         tr("Returned To Player     % %1").arg(returned ? figure(*returned) : QString())},
        {lblinvested_, tr("Total Invested      "), tr("Total Invested     "),
         tr("Total Invested             %1").arg(figure(a.amountinvested))},
    };
    for (const Row& r : rows)
        setFitted(r.label, kind == StatsText::Opening ? r.opening : kind == StatsText::SlotSelection ? r.selection : r.value);
}

void OptionsWindow::selectSpeedOf(int16_t reelspeed)
{
    for (std::size_t i = 0; i < kReelSpeeds.size(); ++i)
        if (kReelSpeeds[i] == reelspeed)
            setspeed_[i]->setChecked(true);
}

void OptionsWindow::tell(const QString& text)
{
    messages_.show(this, text, MessageIcon::Information, messageTitle());
}

bool OptionsWindow::save() { return records_.save(this); }

void OptionsWindow::giveBackOwner(bool andShow)
{
    if (!owner_)
        return;
    owner_->setEnabled(true);
    if (!andShow)
        return;
    owner_->show();
    owner_->raise();
    owner_->activateWindow();
}

// ----------------------------------------------------------------- handlers

void OptionsWindow::open()
{
    show();
    // Store the play since the last visit before anything is read back.
    const bool saved = save();
    tellSetAside(records_.store(), messages_, this);
    setDeleteCaption();
    for (int n = 1; n <= kPlayerSlots; ++n) {
        const QString name = records_.store().readslotname(n);
        setFitted(machine_[std::size_t(n)], name.isEmpty() ? tr("Vacant") : shownName(name).toUpper());
    }
    // Selecting the active slot reloads the record just stored; when that
    // store failed, the reload would bring back an older record and silently
    // throw away the credit in play, so the record in memory is kept.
    keepRecord_ = !saved;
    if (Option3D* active = machine(records_.table().slot()))
        active->setChecked(true);
    keepRecord_ = false;
    selectSpeedOf(app().reelspeed);
    setCurrentPlayer(kPlayerOpening);
    setStats(app().games == 0 ? StatsText::Opening : StatsText::Values);
}

void OptionsWindow::slotSelected(int n)
{
    // The main window shows the new player's credit and name as the keeper
    // hands the record to the table.
    records_.selectSlot(n, keepRecord_);
    player1_->setFocus();
    // Pending window events are not pumped here: they run after this handler.
    setCurrentPlayer(kPlayerSelected);
    setFitted(machine_[std::size_t(n)], app().currentplayer.empty() ? tr("Vacant") : upperName());
    setDeleteCaption();
    if (app().games == 0) {
        setCurrentPlayer(kPlayerOpening);
        setStats(StatsText::SlotSelection);
    } else {
        setCurrentPlayer(kPlayerSelected);
        setStats(StatsText::Values);
    }
    selectSpeedOf(app().reelspeed);
}

void OptionsWindow::nameEntered()
{
    const NameCheck check = records_.rename(player1_->text());
    if (check != NameCheck::Ok) {
        tell(check == NameCheck::Empty ? tr("Nothing Entered") : tr("Name Too Long"));
        player1_->clear();
        setCurrentPlayer(kPlayerNamed);
        return;
    }
    player1_->clear();
    setCurrentPlayer(kPlayerNamed);
    if (Option3D* active = machine(records_.table().slot()))
        setFitted(active, upperName());
    save();
    setDeleteCaption();
}

void OptionsWindow::deleteDetails()
{
    records_.clearDetails(this);
    setCurrentPlayer(kPlayerDeleted);
    setStats(StatsText::Values);
    // Nothing is returned of nothing wagered: the caption ends at "% ".
    //: The share of the wagers paid back to the player, in per cent.
    setFitted(lblreturned_, tr("Returned To Player     % "));
}

void OptionsWindow::quickCredit()
{
    if (records_.quickCredit() == QuickCredit::Full)
        tell(creditLimitText());
}

void OptionsWindow::speedChosen(int i)
{
    records_.chooseSpeed(i);
    //: %1 is the speed chosen, 1 (fastest) to 5.
    setFitted(speedlab_, tr("Current Speed =   %1").arg(figureLocale().toString(i + 1)));
}

void OptionsWindow::okClicked()
{
    save();
    player1_->clear();
    giveBackOwner(true);
    close();
}

void OptionsWindow::closing()
{
    giveBackOwner(false);
    save();
    player1_->clear();
    giveBackOwner(true);
}

void OptionsWindow::closeEvent(QCloseEvent* e)
{
    // Closing is never refused, and its steps run once however it comes about.
    if (!closed_) {
        closed_ = true;
        closing();
    }
    e->accept();
}

void OptionsWindow::keyPressEvent(QKeyEvent* e)
{
    // Esc is the close box, as Cancel is in other windows.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    // Enter anywhere else is O.K., as in a dialog; the name field and the
    // window's buttons take their own Enter first.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !(e->modifiers() & ~Qt::KeypadModifier)) {
        btnokplayer_->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool OptionsWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == player1_ && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            nameEntered();
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

} // namespace zandore
