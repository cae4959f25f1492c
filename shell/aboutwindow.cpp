#include "shell/aboutwindow.h"

#include "presentation/fixedsize.h"
#include "presentation/imagelists.h"
#include "presentation/messages.h"
#include "presentation/style.h"
#include "presentation/twips.h"
#include "presentation/widgets.h"
#include "shell/placement.h"
#include "shell/url.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace zandore {

namespace {

using style::timesNewRoman;

QPalette withText(QPalette pal, const QColor& text)
{
    pal.setColor(QPalette::WindowText, text);
    return pal;
}

} // namespace

const QColor& AboutZandore::backColour()
{
    static const QColor c(128, 128, 255);
    return c;
}

AboutZandore::AboutZandore(QWidget& owner, LinkOpener& links, MessageBoxes& messages)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint),
      owner_(&owner), links_(links), messages_(messages)
{
    setObjectName(QStringLiteral("aboutzandore"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("About ") + QLatin1String(kAppTitle));
    setWindowIcon(artwork(QStringLiteral("abouticon")));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, backColour());
    setPalette(pal);
    setFixedSize(twipSize(kWidthTwips, kHeightTwips));
    keepFixedSize(*this);

    picIcon_ = new PictureBox(this);
    picIcon_->setObjectName(QStringLiteral("picIcon"));
    picIcon_->setAutoSize(false);
    picIcon_->setGeometry(twipRect(60, 120, 480, 480));
    picIcon_->setBackColor(backColour());
    picIcon_->setPicture(artwork(QStringLiteral("abouticon")));

    lblTitle_ = new QLabel(this);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setGeometry(twipRect(840, 120, 3465, 825));
    lblTitle_->setFont(timesNewRoman(12, false));
    lblTitle_->setPalette(withText(lblTitle_->palette(), Qt::black));
    lblTitle_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTitle_->setText(QStringLiteral("Slot_Zandore\nVersion %1").arg(kVersionMajor));

    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setGeometry(twipRect(4320, 360, 1260, 345));
    cmdOK_->setDefault(true);
    // Esc is the dialog's own reject; both end in done().
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);

    Label2_ = new QLabel(QStringLiteral("See More Slots At :-"), this);
    Label2_->setObjectName(QStringLiteral("Label2"));
    Label2_->setGeometry(twipRect(180, 960, 2175, 375));
    Label2_->setFont(timesNewRoman(12, true));
    Label2_->setPalette(withText(Label2_->palette(), QColor(0, 0, 255)));

    cmdsite_ = new Command3D(this);
    cmdsite_->setObjectName(QStringLiteral("cmdsite"));
    cmdsite_->setGeometry(twipRect(2400, 960, 2715, 333));
    cmdsite_->setFont(timesNewRoman(10, false));
    cmdsite_->setText(QStringLiteral("The Zandore README"));
    // No document installed, no link: it never leads to an error.
    cmdsite_->setVisible(aboutDocument().isValid());
    Label2_->setVisible(cmdsite_->isVisibleTo(this));
    connect(cmdsite_, &Command3D::clicked, this, &AboutZandore::cmdsiteClick);

    cmdOK_->setFocus();
}

AboutZandore::~AboutZandore()
{
    // However the window goes away, the main window must not stay disabled.
    releaseOwner();
}

void AboutZandore::done(int result)
{
    const QPointer<AboutZandore> self(this);
    QDialog::done(result);
    if (self)
        releaseOwner();
}

void AboutZandore::releaseOwner()
{
    if (owner_)
        owner_->setEnabled(true);
    owner_.clear();
}

void AboutZandore::cmdsiteClick()
{
    const QUrl document = aboutDocument();
    openLink(document, document.toLocalFile(), links_, messages_, this);
}

void centreform(QWidget& form, const QWidget& mainwindow)
{
    if (mainwindow.isMinimized() || mainwindow.isMaximized())
        return;
    const QScreen* screen = mainwindow.screen();
    if (!screen)
        return;
    form.move(centredTopLeft(screen->geometry(), form.frameGeometry().size()));
}

} // namespace zandore
