// The strip below the table that shows where the player stands in the
// sitting. It is added beneath the table's client area, so nothing on the
// table moves; the window grows by its height.

#include "presentation/zandore.h"

#include "presentation/accessible.h"
#include "presentation/style.h"
#include "presentation/twips.h"

#include <QVBoxLayout>

namespace zandore {

void Zandore::buildStrip()
{
    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("tableAndStrip"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(client_);

    auto* strip = new QWidget(column);
    strip->setObjectName(QStringLiteral("sittingStrip"));
    strip->setFixedSize(twipSize(kClientWidthTwips, kStripHeightTwips));
    strip->setAutoFillBackground(true);
    QPalette pal = strip->palette();
    pal.setColor(QPalette::Window, style::kPurple);
    strip->setPalette(pal);
    layout->addWidget(strip);

    auto panel = [strip](const char* name, int left, int width) {
        auto* p = new Panel3D(strip);
        p->setObjectName(QLatin1String(name));
        p->setGeometry(twipRect(left, 30, width, kStripHeightTwips - 60));
        p->setFont(style::comic(11, true));
        p->setColors(style::kYellow, style::kPurple);
        return p;
    };
    sitting_ = panel("sitting", 60, 7590);
    lastGame_ = panel("lastgame", 7710, kClientWidthTwips - 7770);
    //: What a screen reader calls the strip's figures of the sitting: the player's session at the table so far.
    access::describe(sitting_, access::Kind::Figure, tr("Sitting"));
    //: What a screen reader calls the strip's figures of the last game.
    access::describe(lastGame_, access::Kind::Figure, tr("Last game"));
    setCentralWidget(column);
}

void Zandore::showSitting(const QString& figures, const QString& lastGame)
{
    sitting_->setCaption(figures);
    lastGameNote_ = lastGame;
    showNote();
}

// The right-hand panel holds one note: a run's ending outranks the last
// game's figures, which the next game brings back.
void Zandore::showNote() { lastGame_->setCaption(autoNote_.isEmpty() ? lastGameNote_ : autoNote_); }

} // namespace zandore
