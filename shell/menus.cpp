#include "shell/menus.h"

#include "presentation/zandore.h"
#include "shell/aboutwindow.h"
#include "shell/help.h"
#include "shell/paysheet.h"
#include "shell/placement.h"

#include <QAction>

namespace zandore {

Menus::Menus(Zandore& main, MessageBoxes& messages, LinkOpener& links)
    : main_(main), messages_(messages), links_(links)
{
    connect(main.mnuabout(), &QAction::triggered, this, &Menus::mnuaboutClick);
    connect(main.mnupay(), &QAction::triggered, this, &Menus::mnupayClick);
    connect(main.mnudetails(), &QAction::triggered, this, &Menus::mnudetailsClick);
    connect(main.mnuhelp(), &QAction::triggered, this, &Menus::mnuhelpClick);
}

Menus::~Menus()
{
    // The secondary windows are top-level windows of their own, so nothing
    // else would take them down with the main window.
    delete about_.data();
    delete paysheet_.data();
}

bool Menus::gameRunning() const { return main_.gameInProgress(); }

void Menus::mnuaboutClick()
{
    if (gameRunning())
        return;
    if (about_) {
        about_->raise();
        about_->activateWindow();
        return;
    }
    main_.setEnabled(false);
    about_ = new AboutZandore(main_, links_, messages_);
    connect(about_, &QDialog::finished, this, [this] { about_.clear(); });
    attachToOwner(*about_, main_);
    about_->show();
    centreform(*about_, main_);
}

void Menus::mnupayClick()
{
    if (gameRunning())
        return;
    if (paysheet_) {
        paysheet_->showNormal();
        paysheet_->raise();
        paysheet_->activateWindow();
        return;
    }
    paysheet_ = new PaySheet(main_);
    // Forget it as it closes, so the next choice loads and places it afresh
    // even before the deferred delete has run.
    connect(paysheet_, &PaySheet::closing, this, [this] { paysheet_.clear(); });
    paysheet_->show();
}

void Menus::mnudetailsClick()
{
    if (gameRunning() || !openOptions_)
        return;
    openOptions_();
}

void Menus::mnuhelpClick()
{
    if (gameRunning())
        return;
    showhelp(messages_, &main_);
}

} // namespace zandore
