// The strip below the table that shows where the player stands in the
// sitting. It lies beneath the table's client area, so nothing on the table
// moves, and spans the window: the last game's panel takes the width the
// window has beyond the table's.

#include "presentation/zandore.h"

#include "presentation/accessible.h"
#include "presentation/style.h"
#include "presentation/twips.h"

namespace zandore {

namespace {

// The panels' places in the strip, in twips: the sitting's at the left, the
// last game's from beside it to the strip's right edge.
constexpr int kStripInset = 30;
constexpr int kSittingLeft = 60;
constexpr int kSittingWidth = 7590;
constexpr int kLastGameLeft = 7710;
constexpr int kStripRightMargin = 60;

} // namespace

void Zandore::buildStrip()
{
    strip_ = new QWidget(stage_);
    strip_->setObjectName(QStringLiteral("sittingStrip"));
    strip_->setGeometry(QRect(QPoint(0, client_->height()), twipSize(kClientWidthTwips, kStripHeightTwips)));

    auto panel = [this](const char* name, int left, int width) {
        auto* p = new Panel3D(strip_);
        p->setObjectName(QLatin1String(name));
        p->place(QRect(left, kStripInset, width, kStripHeightTwips - 2 * kStripInset));
        p->setFont(style::comic(11, true));
        p->setColors(style::kYellow, style::kPurple);
        return p;
    };
    sitting_ = panel("sitting", kSittingLeft, kSittingWidth);
    lastGame_ = panel("lastgame", kLastGameLeft, kClientWidthTwips - kLastGameLeft - kStripRightMargin);
    //: What a screen reader calls the strip's figures of the sitting: the player's session at the table so far.
    access::describe(sitting_, access::Kind::Figure, tr("Sitting"));
    //: What a screen reader calls the strip's figures of the last game.
    access::describe(lastGame_, access::Kind::Figure, tr("Last game"));
}

void Zandore::layoutStrip(const QRect& where, qreal scale)
{
    strip_->setGeometry(where);
    const int widthTwips = qRound(where.width() * kTwipsPerPixel / scale);
    const int lastGameWidth = std::max(kClientWidthTwips, widthTwips) - kLastGameLeft - kStripRightMargin;
    for (Panel3D* p : {sitting_, lastGame_})
        p->setScale(scale);
    lastGame_->place(QRect(kLastGameLeft, kStripInset, lastGameWidth, kStripHeightTwips - 2 * kStripInset));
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
