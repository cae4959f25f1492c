/*
 * Builds a modal form for an automatic run of games and turns what was entered into an
 * AutoPlayOrder. The constructor creates the widgets and wires each check box to the amount beside
 * it and the buttons to accept or reject; order() then reads the widgets directly, with no copy
 * kept in between. Because the dialog deletes itself once closed, order() has to be called while
 * it still exists.
 */
#include "shell/autoplaydialog.h"

#include "engine/table.h"
#include "shell/fixedsize.h"
#include "presentation/language.h"
#include "presentation/style.h"
#include "shell/placement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace zandore {

namespace {

// Starts disabled to match its check box, which starts unchecked: toggled fires only on a change,
// so nothing else would set the first state.
QSpinBox* coins(QWidget* parent, const char* name, int value)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    // The range has to come before the value. A new QSpinBox stops at 99, so setting 100 first
    // would leave 99.
    s->setRange(1, 1'000'000);
    s->setValue(value);
    //: After the number of coins in a box; its blank keeps them apart.
    s->setSuffix(QCoreApplication::translate("zandore::AutoPlayDialog", " coins"));
    s->setEnabled(false);
    return s;
}

} // namespace

// `bet` is narrowed to 16 bits for gameCost, so it must not exceed 32767 or the price shown would
// not match the bet shown.
AutoPlayDialog::AutoPlayDialog(QWidget& mainwindow, int flutes, int bet)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("autoplay"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Auto Play"));
    // A window without a parent inherits no icon, so it is taken from the top-level window that
    // holds `mainwindow`.
    setWindowIcon(mainwindow.window()->windowIcon());
    setWindowModality(Qt::ApplicationModal);
    setFont(style::sansSerif(10));
    style::keepSelectionReadable(*this);

    auto* grid = new QGridLayout(this);
    //: PLAY and BET are the table's buttons; %1 the flutes played, %2 the bet, %3 what a game costs.
    //: A spot is a number the player marks.
    auto* what = new QLabel(tr("PLAY %1 at BET %2: %3 coins a game, on the marked spots.")
                                .arg(flutes)
                                .arg(bet)
                                .arg(gameCost(int16_t(bet), flutes)),
                            this);
    what->setObjectName(QStringLiteral("what"));
    grid->addWidget(what, 0, 0, 1, 2);

    grid->addWidget(new QLabel(tr("Games to play"), this), 1, 0);
    games_ = new QComboBox(this);
    games_->setObjectName(QStringLiteral("games"));
    for (int n : kAutoPlayCounts)
        games_->addItem(figureLocale().toString(n), n);
    // 10 has to stay among kAutoPlayCounts. Without it findData gives -1, nothing is selected, and
    // order() would report 0 games.
    games_->setCurrentIndex(games_->findData(10));
    grid->addWidget(games_, 1, 1);

    stopOnWin_ = new QCheckBox(tr("Stop when one game wins at least"), this);
    stopOnWin_->setObjectName(QStringLiteral("stopOnWin"));
    winAtLeast_ = coins(this, "winAtLeast", 100);
    connect(stopOnWin_, &QCheckBox::toggled, winAtLeast_, &QWidget::setEnabled);
    grid->addWidget(stopOnWin_, 2, 0);
    grid->addWidget(winAtLeast_, 2, 1);

    stopOnCredit_ = new QCheckBox(tr("Stop when the credit falls below"), this);
    stopOnCredit_->setObjectName(QStringLiteral("stopOnCredit"));
    creditBelow_ = coins(this, "creditBelow", 50);
    connect(stopOnCredit_, &QCheckBox::toggled, creditBelow_, &QWidget::setEnabled);
    grid->addWidget(stopOnCredit_, 3, 0);
    grid->addWidget(creditBelow_, 3, 1);

    auto* hint = new QLabel(tr("Esc or a click on the table stops it before the next game."), this);
    grid->addWidget(hint, 4, 0, 1, 2);

    auto* buttons = new QDialogButtonBox(this);
    start_ = buttons->addButton(tr("Start"), QDialogButtonBox::AcceptRole);
    start_->setObjectName(QStringLiteral("start"));
    start_->setDefault(true);
    // The game's own word, so it follows its language even where Qt has no
    // translation of its own.
    buttons->addButton(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, 5, 0, 1, 2);
    // The layout sets the size from its contents, so longer translations widen the dialog instead
    // of being cut off.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    keepFixedSize(*this);

    games_->setFocus();
    attachToOwner(*this, mainwindow);
}

// A limit whose box is unchecked keeps AutoPlayOrder's own default, even though the disabled spin
// box still holds a number. With only the first box checked and 100 left in place, winAtLeast
// becomes 100 and creditBelow is untouched.
AutoPlayOrder AutoPlayDialog::order() const
{
    AutoPlayOrder o;
    // Read from the item's data, not its text, since the text is formatted for the language and
    // may contain group separators.
    o.games = games_->currentData().toInt();
    if (stopOnWin_->isChecked())
        o.winAtLeast = winAtLeast_->value();
    if (stopOnCredit_->isChecked())
        o.creditBelow = creditBelow_->value();
    return o;
}

} // namespace zandore
