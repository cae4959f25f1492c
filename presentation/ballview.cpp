#include "presentation/ballview.h"

#include "presentation/ballgeometry.h"

#include "engine/payout.h"
#include "presentation/pace.h"
#include "presentation/style.h"
#include "presentation/twips.h"

#include <QPainter>
#include <QTimer>
#include <algorithm>

namespace zandore {

namespace {

// Stop lines: from (x1, y) to (x2, y) in twips, 3 pixels wide.
struct StopLine {
    int x1, x2, y;
};
// Indexed by stop number, so entries 0 and 1 are fillers that are not drawn.
constexpr std::array<StopLine, 6> kStopLines{{{0, 0, 0}, {0, 0, 0}, {0, 7920, 6240}, {0, 7800, 5640}, {240, 8160, 5040}, {0, 7800, 4450}}};

// Timer interval of the win flash.

// Backdrop of the ball area for each choice of flutes: the played flutes lit.
// The ball area's backdrop for a game on `flutes`: PLAY 1, 3 and 5 have the
// second to fourth, and the whole table, PLAY 10, the first.
int backdropFor(int flutes)
{
    // The last choice is left out of the search, so it ends as "not found" and takes backdrop 1,
    // as does a number that is no choice at all. The first choice sits at index 0 and gives 0 + 2
    // = 2.
    const auto last = kFlutesChoices.end() - 1;
    const auto it = std::find(kFlutesChoices.begin(), last, flutes);
    return it == last ? 1 : int(it - kFlutesChoices.begin()) + 2;
}

// Every ball and burst is put in its flute through here: its place is kept
// in the area's twips, and the ball stands there at the table's scale.
void putInFlute(PictureBox& b, int flute, int yTwips) { b.placeAt(QPoint(flutex[std::size_t(flute)], yTwips)); }

} // namespace

// ------------------------------------------------------------------ BallArea

BallArea::BallArea(QWidget* parent) : PictureBox(parent) {}

void BallArea::setStopVisible(int n, bool on)
{
    // Slots 0 and 1 of stops_ stay false, and a number outside 2..5 changes nothing.
    if (n < 2 || n > 5)
        return;
    stops_[std::size_t(n)] = on;
    update();
}

bool BallArea::stopVisible(int n) const { return n >= 2 && n <= 5 && stops_[std::size_t(n)]; }

void BallArea::paintEvent(QPaintEvent* e)
{
    PictureBox::paintEvent(e);
    QPainter p(this);
    paintInLayout(p);
    // Purple against the frame as it always was; white across the deep
    // purple flutes of the high-contrast table.
    p.setPen(QPen(style::highContrastTable() ? QColor(Qt::white) : style::kPurple, 3));
    for (int n = 2; n <= 5; ++n)
        if (stops_[std::size_t(n)]) {
            const StopLine& l = kStopLines[std::size_t(n)];
            p.drawLine(px(l.x1), px(l.y), px(l.x2), px(l.y));
        }
}

// ------------------------------------------------------------------ BallView

BallView::BallView(BallViewParts parts, const TableState& table, QObject* parent)
    : QObject(parent), parts_(parts), table_(table), fallingBalls_(loadDropBalls())
{
    BallArea* area = &parts_.area;
    nohitblack_ = placePictureBox(area, "nohitblack", QRect(3240, 240, 600, 600), QStringLiteral("nohitblack"));
    auto* first = placePictureBox(area, "dropball(1)", QRect(360, -480, 495, 615), QString());
    first->setPersistent(false);
    first->setTextColor(style::kWindowText);
    dropball_ = {nullptr, first};
    nohitwhite_ = placePictureBox(area, "nohitwhite", QRect(4800, 240, 600, 600), QStringLiteral("nohitwhite"));
    nohit_ = placePictureBox(area, "nohit", QRect(2520, 240, 600, 600), QStringLiteral("nohit"));
    // Lowered from the top of the stacking order down, so the first ends on top.
    for (PictureBox* b : {nohitblack_, first, nohitwhite_, nohit_}) {
        b->hide();
        b->lower();
    }

    ballflash_ = new QTimer(this);
    ballflash_->setObjectName(QStringLiteral("ballflash"));
    ballflash_->setInterval(pace::kWinFlashPhaseMs);
    connect(ballflash_, &QTimer::timeout, this, &BallView::flashTick);

    animator_ = new Animator(parts_.clock, *this, this);
}

void BallView::makeDropBalls()
{
    PictureBox* first = dropball_[1];
    for (int i = int(dropball_.size()); i <= kDropBalls; ++i) {
        auto* b = new PictureBox(&parts_.area);
        b->setObjectName(QStringLiteral("dropball(%1)").arg(i));
        b->place(first->placeTwips());
        b->setPersistent(false);
        b->setTextColor(style::kWindowText);
        b->hide();
        b->stackUnder(dropball_.back());
        dropball_.push_back(b);
    }
}

PictureBox* BallView::dropball(int i) const
{
    return i >= 1 && i < int(dropball_.size()) ? dropball_[std::size_t(i)] : nullptr;
}

void BallView::showBackdrop(int flutes) { parts_.area.setPicture(parts_.backdrops.image(backdropFor(flutes))); }

void BallView::clearBalls()
{
    for (std::size_t i = 1; i < dropball_.size(); ++i) {
        dropball_[i]->hide();
        dropball_[i]->setPicture(fallingBalls_.image(kBallWhite));
    }
}

void BallView::hideStopLines()
{
    for (int n = 2; n <= 5; ++n)
        parts_.area.setStopVisible(n, false);
}

void BallView::play(const Script& script, std::function<void()> done) { animator_->start(script, std::move(done)); }

void BallView::setReducedMotion(bool on)
{
    reducedMotion_ = on;
    ballflash_->setInterval(on ? pace::kReducedWinFlashPhaseMs : pace::kWinFlashPhaseMs);
}

// ------------------------------------------------------------- win flash

void BallView::startFlash()
{
    flashtick_ = 0;
    if (blinks())
        ballflash_->start();
}

// Only a flute whose winners vanish changes the picture: showing balls that
// never went changes nothing.
bool BallView::blinks() const
{
    for (int f = 1; f <= kFlutes; ++f)
        if (table_.hits[std::size_t(f)] > 0 && flashHides(table_.spotcount, table_.hits[std::size_t(f)]))
            return true;
    return false;
}

void BallView::stopFlash() { ballflash_->stop(); }
bool BallView::flashing() const { return ballflash_->isActive(); }

PictureBox* BallView::restingBall(int f, int n) const
{
    if (f < 1 || f > kFlutes || n < 1 || n > kRestingRecords)
        return nullptr;
    // dropslot translates a flute and resting place into a picture number. A number without a
    // picture comes back as null, which flashTick() reports through flashError().
    return dropball(table_.dropslot[std::size_t(f)][std::size_t(n)]);
}

void BallView::flashError()
{
    // Further ticks go on while the message is open; they do not pile up
    // more messages on top of it.
    if (flashErrorOpen_)
        return;
    flashErrorOpen_ = true;
    parts_.sound.play(sound109);
    //: Shown when the blinking of the winning balls fails; the game goes on.
    parts_.messages.show(parts_.area.window(),
                         tr("Sorry but an Unexpected Error has Occured,results may not be as expected !!"
                            "Keep clicking and hopefully this message will eventually go."),
                         MessageIcon::Critical, QString());
    flashErrorOpen_ = false;
}

void BallView::flashTick()
{
    // The phase is settled before anything else: a tick while an error box
    // of this one is open goes on with the other phase.
    flashtick_ = int16_t(1 - flashtick_);
    if (flashtick_ == 1) {
        for (int f = 1; f <= kFlutes; ++f) {
            const int hits = table_.hits[std::size_t(f)];
            if (!flashHides(table_.spotcount, hits))
                continue;
            for (int n = 1; n <= hits; ++n) {
                if (PictureBox* b = restingBall(f, n))
                    b->hide();
                else
                    flashError();
            }
        }
        return;
    }
    for (int f = 1; f <= kFlutes; ++f) {
        const int hits = table_.hits[std::size_t(f)];
        if (!flashShows(table_.spotcount, hits))
            continue;
        for (int n = 1; n <= hits; ++n) {
            PictureBox* b = restingBall(f, n);
            if (!b) {
                flashError();
                continue;
            }
            b->show();
            const int number = table_.landed[std::size_t(f)][std::size_t(n)];
            if (number != kWildBall)
                ballnumber(*b, number);
        }
    }
}

// ------------------------------------------------------- showing the steps

PictureBox* BallView::burst(Burst b) const
{
    switch (b) {
    case Burst::White: return nohitwhite_;
    case Burst::Black: return nohitblack_;
    case Burst::Extra: return nohit_;
    }
    // Reached only by a value outside the enum.
    return nohit_;
}

void BallView::beginStep(const Step& s)
{
    switch (s.kind) {
    case Step::Kind::Fall: {
        PictureBox* b = dropball(s.picture);
        if (!b)
            return;
        b->setPicture(fallingBalls_.image(s.image));
        if (pace::fallFrames(s) == 0)
            return; // no room left above the resting balls: it is not seen
        putInFlute(*b, s.flute, shownY(s, pace::fallY(s, 0)));
        b->show();
        if (s.ballNumber > 0)
            ballnumber(*b, s.ballNumber);
        return;
    }
    case Step::Kind::NoHit: {
        if (PictureBox* b = dropball(s.picture))
            b->hide();
        PictureBox* mark = burst(s.burst);
        putInFlute(*mark, s.flute, flutestop(s.restPlace));
        mark->show();
        mark->raise();
        return;
    }
    case Step::Kind::SpotBall: {
        if (s.spotPlace < 1 || s.spotPlace > kMaxSpots)
            return;
        PictureBox* b = parts_.spotColumn[std::size_t(s.spotPlace)];
        b->setPicture(parts_.balls.image(s.image));
        b->show();
        ballnumber(*b, s.spotNumber);
        return;
    }
    case Step::Kind::Sound:
        if (s.loop)
            parts_.sound.loop(s.sound);
        else
            parts_.sound.play(s.sound);
        return;
    case Step::Kind::Land:
    case Step::Kind::Wait:
        return;
    }
}

// With reduced motion a ball stands where its fall ends from its first frame
// on, for as long as the fall would take.
int BallView::shownY(const Step& s, int y) const { return reducedMotion_ ? pace::fallY(s, pace::fallFrames(s) - 1) : y; }

void BallView::fallFrame(const Step& s, int y)
{
    if (PictureBox* b = dropball(s.picture))
        putInFlute(*b, s.flute, shownY(s, y));
}

void BallView::endStep(const Step& s)
{
    switch (s.kind) {
    case Step::Kind::Fall:
        // Frames count from 0, so the last of 12 is frame 11. Placing the ball there again makes
        // it end at its final height even if that frame was not drawn. With no frames there is
        // nothing to place.
        if (const int frames = pace::fallFrames(s); frames > 0)
            fallFrame(s, pace::fallY(s, frames - 1));
        return;
    case Step::Kind::NoHit:
        burst(s.burst)->hide();
        return;
    default:
        return;
    }
}

} // namespace zandore
