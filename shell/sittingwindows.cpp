/*
 * Puts the sitting's state on the main window's strip, and turns what the player picks in two
 * dialogs and one box into calls on Sitting and Settings. A menu entry builds a dialog from the
 * current values and shows it without blocking; the answer is read in the handler of its accepted
 * signal, which tells Sitting, has the result saved and reports that save. In the other direction,
 * signals from Sitting refresh the strip and bring up the boxes. The open windows delete
 * themselves on closing, and the QPointer members then turn null, which is how a second opening is
 * told from a first.
 */
#include "shell/sittingwindows.h"

#include "engine/sitting.h"
#include "players/settings.h"
#include "players/settingtable.h"
#include "presentation/identity.h"
#include "presentation/messages.h"
#include "presentation/savereport.h"
#include "presentation/sitting.h"
#include "presentation/style.h"
#include "presentation/tablecoordinator.h"
#include "presentation/zandore.h"
#include "shell/menus.h"
#include "shell/optionswindow.h"
#include "shell/placement.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

namespace zandore {

namespace {

// CustomizeWindowHint drops the default decorations, so only the title and the close button named
// here are asked for, with no minimise or maximise button.
const Qt::WindowFlags kDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// Both dialogs are built without a parent, so what a child would take from the main window, such
// as its icon, is set here by hand.
void prepareDialog(QDialog& d, QWidget& mainwindow, const char* name, const QString& title)
{
    d.setObjectName(QLatin1String(name));
    d.setAttribute(Qt::WA_DeleteOnClose);
    d.setWindowTitle(title);
    d.setWindowIcon(mainwindow.window()->windowIcon());
    // Window modality reaches other windows through the parent, and there is none here; only
    // application modality keeps the main window from being used meanwhile.
    d.setWindowModality(Qt::ApplicationModal);
    d.setFont(style::sansSerif(10));
    style::keepSelectionReadable(d);
}

QDialogButtonBox* okCancel(QDialog& d)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    // The game's own words, so they follow its language even where Qt has
    // no translation of its own.
    buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("zandore::SittingWindows", "OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("zandore::SittingWindows", "Cancel"));
    // The two ways out differ only in the signal: accepted is what SittingWindows listens to, so
    // after Cancel the choices are dropped with the dialog.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    return buttons;
}

// A limit as the note words it: "none", or its figure followed by `unit`,
// a text with %1 for the figure.
QString limitWords(int64_t value, const char* unit)
{
    // Zero and below both mean no limit. `unit` is looked up at run time, so callers must mark it
    // for translation in the LimitsDialog context.
    return value > 0 ? QCoreApplication::translate("zandore::LimitsDialog", unit).arg(sittingNumber(value))
                     : QCoreApplication::translate("zandore::LimitsDialog", "none");
}

} // namespace

// ------------------------------------------------------------ RealityCheckDialog

RealityCheckDialog::RealityCheckDialog(QWidget& mainwindow, int minutes) : QDialog(nullptr, kDialogFlags)
{
    prepareDialog(*this, mainwindow, "realitycheck", tr("Reality Check"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(tr("Show how long you have played, and what it has cost,\n"
                                    "at the end of a game once this much time has passed:"),
                                 this));
    const std::span<const int> choices = settingRow(SettingId::RealityCheck).choices;
    std::vector<int> offered(choices.begin(), choices.end());
    // A figure outside the usual ones gets a button of its own, so that pressing OK unchanged does
    // not alter the setting: 45 beside 0, 15, 30 and 60 is added last, as "Every 45 minutes".
    if (minutes > 0 && std::find(offered.begin(), offered.end(), minutes) == offered.end())
        offered.push_back(minutes);
    for (int m : offered) {
        //: How often the reality check shows; its singular reads without a figure: "Every minute".
        const QString text = m == 0 ? tr("Off") : tr("Every %n minute(s)", nullptr, m);
        auto* b = new QRadioButton(text, this);
        b->setObjectName(QStringLiteral("every%1").arg(m));
        b->setChecked(m == minutes);
        column->addWidget(b);
        choices_.emplace_back(m, b);
    }
    // No button matches a negative number, which is not added above, so the first choice is
    // checked instead. This relies on the setting's row offering at least one choice.
    if (!choice(minutes))
        choices_.front().second->setChecked(true);
    column->addWidget(okCancel(*this));
    column->setSizeConstraint(QLayout::SetFixedSize);
    attachToOwner(*this, mainwindow);
}

int RealityCheckDialog::minutes() const
{
    // The buttons share one parent, which makes them exclusive, so the first checked one found is
    // the only one. The fallback 0 is the value of Off.
    for (const auto& [m, b] : choices_)
        if (b->isChecked())
            return m;
    return 0;
}

QRadioButton* RealityCheckDialog::choice(int minutes) const
{
    for (const auto& [m, b] : choices_)
        if (m == minutes)
            return b;
    return nullptr;
}

// ------------------------------------------------------------------ LimitsDialog

LimitsDialog::LimitsDialog(QWidget& mainwindow, const QString& who, const SittingLimits& inForce, const SittingLimits& stored)
    : QDialog(nullptr, kDialogFlags), inForceLoss_(inForce.loss), inForceMinutes_(inForce.minutes)
{
    // The boxes start from the stored limits while the note speaks of those in force; the two
    // differ when a raised limit is waiting for the next start.
    prepareDialog(*this, mainwindow, "limits", tr("Limits"));
    auto* grid = new QGridLayout(this);
    //: %1 is the player's name; a sitting lasts from the game's start, or the choice of a player, to its end.
    //: PLAY is the table's button.
    grid->addWidget(new QLabel(tr("Limits for %1's sittings. Once one is reached, PLAY and auto-play\n"
                                  "stay closed until another player is chosen or the game starts again.")
                                   .arg(who),
                               this),
                    0, 0, 1, 2);
    auto spin = [this, grid](const char* name, int64_t value, SettingId id) {
        const SettingRow& row = settingRow(id);
        // The heading fills row 0, so the first call gets row 1 and the second row 2. The note and
        // the buttons sit at fixed rows 3 and 4, which must move if another box is added.
        const int line = grid->rowCount();
        grid->addWidget(new QLabel(QCoreApplication::translate(row.context, row.label), this), line, 0);
        auto* s = new QSpinBox(this);
        s->setObjectName(QLatin1String(name));
        s->setRange(0, row.most);
        //: Shown in a limit's box when it is 0: no limit.
        s->setSpecialValueText(tr("none"));
        s->setSuffix(QCoreApplication::translate(row.context, row.unit));
        // Clamped while still 64 bits wide, so a huge stored figure becomes the row's maximum
        // instead of wrapping, and a negative one becomes 0, shown as "none". The range must be
        // set first, because a spin box otherwise stops at 99.
        s->setValue(int(std::clamp<int64_t>(value, 0, row.most)));
        // Connected only after the value is set: updateNote() reads both boxes and the label, and
        // these pointers are still null while the boxes are being made.
        connect(s, &QSpinBox::valueChanged, this, &LimitsDialog::updateNote);
        grid->addWidget(s, line, 1);
        return s;
    };
    loss_ = spin("loss", stored.loss, SettingId::LossLimit);
    time_ = spin("time", stored.minutes, SettingId::TimeLimit);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("note"));
    grid->addWidget(note_, 3, 0, 1, 2);
    grid->addWidget(okCancel(*this), 4, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // The first text has to be asked for here, now that both boxes and the label exist.
    updateNote();
    loss_->setFocus();
    attachToOwner(*this, mainwindow);
}

SittingLimits LimitsDialog::limits() const { return {.loss = loss_->value(), .minutes = time_->value()}; }

void LimitsDialog::updateNote()
{
    // The limits are kept as two plain numbers because the header only declares SittingLimits, and
    // put together again here for limitsWait().
    const SittingLimits inForce{.loss = inForceLoss_, .minutes = inForceMinutes_};
    //: %1 is the loss limit, %2 the time limit, each "none" or a figure with its unit.
    QString text = tr("In force now: loss %1, time %2.")
                       .arg(limitWords(inForce.loss, QT_TRANSLATE_NOOP("zandore::LimitsDialog", "%1 coins")),
                            limitWords(inForce.minutes, QT_TRANSLATE_NOOP("zandore::LimitsDialog", "%1 minutes")));
    text += QLatin1Char('\n');
    // Judged from the boxes as they stand, so the second line changes while the player edits.
    // mnuLimitsClick() uses the same test on OK, which keeps its message in step with this note.
    text += limitsWait(inForce, limits())
        ? tr("A raised or removed limit takes effect the next time the game starts.")
        : tr("A lower limit holds at once; a raised or removed one waits for the next start.");
    note_->setText(text);
}

// ---------------------------------------------------------------- SittingWindows

SittingWindows::SittingWindows(Zandore& main, Menus& menus, TableCoordinator& table, Sitting& sitting, Settings& settings,
                               MessageBoxes& messages, SaveReporter& saves)
    : main_(main), table_(table), sitting_(sitting), settings_(settings), messages_(messages), saves_(saves)
{
    menus.setHandler("mnuRealityCheck", [this] { mnuRealityCheckClick(); });
    menus.setHandler("mnuLimits", [this] { mnuLimitsClick(); });
    connect(&sitting, &Sitting::changed, this, &SittingWindows::refreshStrip);
    connect(&sitting, &Sitting::realityCheckDue, this, &SittingWindows::showCheck);
    // After the game's own end has been shown: the box comes up over a table
    // at rest.
    connect(
        &sitting, &Sitting::limitBox, this,
        [this](const QString& text) {
            messages_.show(&main_, text, MessageIcon::Information,
                           QCoreApplication::translate("zandore::SittingWindows", kLimitTitle));
        },
        Qt::QueuedConnection);
    // The changed signal only tells of later changes, so the strip is filled once here.
    refreshStrip();
}

SittingWindows::~SittingWindows()
{
    // The two dialogs have no parent to delete them, and the check box belongs to the main window,
    // so it could stay open after this object. A window already closed has left a null pointer,
    // which delete accepts.
    delete checkBox_.data();
    delete realityDialog_.data();
    delete limitsDialog_.data();
}

void SittingWindows::refreshStrip() { main_.showSitting(sitting_.text(), sitting_.lastGame()); }

void SittingWindows::showCheck(const QString& text)
{
    // One box at a time; a check falling due while it is open waits for the
    // next.
    if (checkBox_)
        return;
    // With the main window as parent, window modality is enough to block the table.
    auto* box = new QMessageBox(&main_);
    QtMessageBoxes::prepare(*box, text, MessageIcon::Information,
                            QCoreApplication::translate("zandore::RealityCheckDialog", kRealityCheckTitle));
    box->setStandardButtons(QMessageBox::NoButton);
    QPushButton* keep = box->addButton(tr("Keep Playing"), QMessageBox::AcceptRole);
    keep->setObjectName(QStringLiteral("keepPlaying"));
    QPushButton* stop = box->addButton(tr("Stop Playing"), QMessageBox::RejectRole);
    stop->setObjectName(QStringLiteral("stopPlaying"));
    // Enter keeps playing, while Esc counts as a click on Stop Playing.
    box->setDefaultButton(keep);
    box->setEscapeButton(stop);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    connect(box, &QMessageBox::buttonClicked, this, [this, stop](QAbstractButton* b) {
        if (b == stop)
            sitting_.stopPlaying();
        else
            sitting_.keepPlaying();
    });
    // Stored before opening, so the guard above already sees this box. open() returns at once, and
    // the answer arrives through buttonClicked.
    checkBox_ = box;
    box->open();
}

void SittingWindows::mnuRealityCheckClick()
{
    if (realityDialog_)
        return;
    realityDialog_ = new RealityCheckDialog(main_, settings_.realityCheck());
    connect(realityDialog_, &QDialog::accepted, this, [this] {
        if (!realityDialog_)
            return;
        // The dialog goes away once closed, so its answer is copied out before the save and its
        // report.
        const int minutes = realityDialog_->minutes();
        // Sitting is told before the file is written, so it has the new interval even when the
        // save fails.
        sitting_.setRealityCheck(minutes);
        const bool saved = settings_.setRealityCheck(minutes);
        saves_.report(SaveReporter::Kind::Setting, settings_.fileName(), saved, settings_.error(), &main_);
    });
    realityDialog_->show();
}

void SittingWindows::mnuLimitsClick()
{
    if (limitsDialog_)
        return;
    const QString who = playerLabel(QString::fromStdString(table_.app().currentplayer), table_.slot());
    limitsDialog_ = new LimitsDialog(main_, who, sitting_.limits(), sitting_.storedLimits());
    connect(limitsDialog_, &QDialog::accepted, this, [this] {
        if (!limitsDialog_)
            return;
        const SittingLimits wanted = limitsDialog_->limits();
        // Compared before setLimits(), since a lowered limit can take hold in that call and change
        // what limits() returns. With loss 100 in force and 200 wanted, it is the old 100 that
        // shows the raise.
        const bool waits = limitsWait(sitting_.limits(), wanted);
        const bool saved = sitting_.setLimits(wanted);
        // Stops here unless report() returns true, because the box below says that the limits are
        // saved.
        if (!saves_.report(SaveReporter::Kind::Setting, settings_.fileName(), saved, settings_.error(), &main_))
            return;
        // Lowered limits hold at once, as the dialog's note has said, so only a waiting change
        // needs a further word.
        if (waits)
            messages_.show(&main_,
                           tr("The limits are saved. A limit you raised or removed takes effect the next time "
                              "the game starts;\runtil then the one in force still holds."),
                           MessageIcon::Information, tr("Limits"));
    });
    limitsDialog_->show();
}

} // namespace zandore
