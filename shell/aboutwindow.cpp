#include "shell/aboutwindow.h"

#include "shell/fixedsize.h"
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
#include <algorithm>

namespace zandore {

namespace {

using style::timesNewRoman;

QPalette withText(QPalette pal, const QColor& text)
{
    pal.setColor(QPalette::WindowText, text);
    return pal;
}

// The window keeps its size in every language: a caption longer than the
// English one is set smaller rather than cut off. The English caption sets the
// least room, so it keeps its design font wherever it stood before.
void fitInto(QWidget& w, const QFont& design, const char* english, int room)
{
    const QString text = AboutZandore::tr(english);
    room = std::max(room, QFontMetrics(design).horizontalAdvance(QString::fromUtf8(english)));
    w.setFont(fittedFont(design, text, room, style::kSmallestCaptionPoints));
}

//: Leads to the button beside it, which opens the game's README.
constexpr const char* kSeeMore = QT_TRANSLATE_NOOP("zandore::AboutZandore", "See More Slots At :-");
constexpr const char* kReadme = QT_TRANSLATE_NOOP("zandore::AboutZandore", "The Zandore README");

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
    //: %1 is the game's name.
    setWindowTitle(tr("About %1").arg(QLatin1String(kAppTitle)));
    setWindowIcon(artwork(QStringLiteral("abouticon")));
    setAutoFillBackground(true);
    // Its own light look on any desktop, on its own light blue.
    QPalette pal = style::ownPalette();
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
    //: The game's name above its version; %1 is the version's number.
    lblTitle_->setText(tr("Slot_Zandore\nVersion %1").arg(kVersionMajor));

    cmdOK_ = new QPushButton(tr("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setGeometry(twipRect(4320, 360, 1260, 345));
    cmdOK_->setDefault(true);
    // Esc is the dialog's own reject; both end in done().
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);

    Label2_ = new QLabel(tr(kSeeMore), this);
    Label2_->setObjectName(QStringLiteral("Label2"));
    Label2_->setGeometry(twipRect(180, 960, 2175, 375));
    fitInto(*Label2_, timesNewRoman(12, true), kSeeMore, Label2_->width());
    // Navy: pure blue reads at 2.6:1 on the window's light blue.
    Label2_->setPalette(withText(Label2_->palette(), style::kNavy));

    cmdsite_ = new Command3D(this);
    cmdsite_->setObjectName(QStringLiteral("cmdsite"));
    cmdsite_->setGeometry(twipRect(2400, 960, 2715, 333));
    cmdsite_->setText(tr(kReadme));
    // Room inside the button's bevel.
    fitInto(*cmdsite_, timesNewRoman(10, false), kReadme, cmdsite_->width() - 8);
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

} // namespace zandore
