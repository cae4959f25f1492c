/*
 * Draws a line of credit per game beside two bars comparing coins wagered and won. The setters
 * only store values and request a repaint; positions are worked out afresh from the stored points
 * and the current widget size and font. scale() gathers the plot area and credit range, and both
 * pointAt() and the painting place games through it, so they agree. The totals are separate from
 * the points: adding a game does not change the bars until setTotals() is called.
 */
#include "shell/creditchart.h"

#include "presentation/language.h"
#include "presentation/style.h"

#include <QPainter>
#include <algorithm>

namespace zandore {

namespace {

constexpr int kMargin = 8;
constexpr int kTotalsWidth = 150;
constexpr int kBarHeight = 10;

} // namespace

CreditChart::CreditChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("creditchart"));
    setMinimumHeight(110);
}

void CreditChart::setGames(const std::vector<GameRecord>& games)
{
    points_.clear();
    for (const GameRecord& g : games)
        points_.push_back(pointOf(g));
    update();
}

// The new point goes in first and the oldest then leave, so with three points and `kept` 3 the
// first one drops out. A `kept` below 1 counts as 1, so the newest game always stays.
void CreditChart::addGame(const GameRecord& game, int kept)
{
    points_.push_back(pointOf(game));
    while (int(points_.size()) > std::max(kept, 1))
        points_.pop_front();
    update();
}

void CreditChart::setTotals(int64_t wagered, int64_t won)
{
    wagered_ = wagered;
    won_ = won;
    update();
}

// The left edge moves with the width of the credit labels, so a position is valid only until the
// points, font or size change. At a width of 600 the plot ends at x 434 and the totals begin at
// 442, one margin apart.
QRect CreditChart::plotRect() const
{
    // Room on the left for the highest and lowest credit, whatever they are.
    int labels = 0;
    if (!points_.empty()) {
        const auto [lo, hi] = std::minmax_element(points_.begin(), points_.end(),
                                                  [](const Point& a, const Point& b) { return a.credit < b.credit; });
        labels = std::max(fontMetrics().horizontalAdvance(figureLocale().toString(lo->credit)),
                          fontMetrics().horizontalAdvance(figureLocale().toString(hi->credit)));
    }
    const int left = labels + 2 * kMargin;
    return QRect(QPoint(left, kMargin), QPoint(width() - kTotalsWidth - 2 * kMargin, height() - 1 - kMargin));
}

QRect CreditChart::totalsRect() const
{
    return QRect(QPoint(width() - kTotalsWidth - kMargin, kMargin), QPoint(width() - 1 - kMargin, height() - 1 - kMargin));
}

// With no points minmax_element returns the end iterator, which must not be dereferenced, so both
// bounds become 0.
CreditChart::Scale CreditChart::scale() const
{
    const auto [lo, hi] = std::minmax_element(points_.begin(), points_.end(),
                                              [](const Point& a, const Point& b) { return a.credit < b.credit; });
    return Scale{plotRect(), points_.empty() ? 0 : lo->credit, points_.empty() ? 0 : hi->credit, points()};
}

// Needs at least one point. A lone game sits in the middle, which also avoids dividing by n - 1 =
// 0, and equal credits give a level line at mid-height. With lo 100, hi 200 and a plot 101 high,
// credit 150 lies 50 pixels above the bottom. The 64-bit sums matter because two 32-bit credits
// can differ by more than an int holds.
QPoint CreditChart::Scale::at(int i, int32_t credit) const
{
    const int x = n == 1 ? plot.center().x() : plot.left() + int(int64_t(plot.width() - 1) * i / (n - 1));
    const int64_t span = int64_t(hi) - lo;
    const int64_t above = int64_t(credit) - lo;
    const int y = span == 0 ? plot.center().y() : plot.bottom() - int((plot.height() - 1) * above / span);
    return {x, y};
}

// An index out of range gives the point (0, 0). Each call scans all points for the scale, so loops
// should take scale() once, as the painting does.
QPoint CreditChart::pointAt(int i) const
{
    if (i < 0 || i >= points())
        return {};
    return scale().at(i, points_[std::size_t(i)].credit);
}

CreditChart::Colours CreditChart::colours() const
{
    const QColor base = palette().color(QPalette::Base);
    const QColor text = palette().color(QPalette::Text);
    // A frame that shows without drawing the eye: three tenths of the way
    // from the base to the text.
    const auto third = [&](int b, int t) { return b + (t - b) * 3 / 10; };
    // On a white base with black text each channel becomes 255 - 76 = 179; with the two swapped it
    // becomes 76.
    const QColor frame(third(base.red(), text.red()), third(base.green(), text.green()), third(base.blue(), text.blue()));
    return Colours{.background = base,
                   .text = text,
                   .frame = frame,
                   .line = style::readableOn(style::kPurple, base),
                   .win = style::readableOn(QColor(0, 160, 0), base),
                   .wagered = style::readableOn(style::kBlue, base)};
}

void CreditChart::paintEvent(QPaintEvent*)
{
    const Colours c = colours();
    QPainter p(this);
    p.fillRect(rect(), c.background);
    const QRect plot = plotRect();
    p.setPen(c.frame);
    // drawRect's outline reaches one pixel past the rectangle's right and bottom, so moving only
    // the top left puts the frame just outside the plot on all four sides.
    p.drawRect(plot.adjusted(-1, -1, 0, 0));

    p.setPen(c.text);
    if (points_.empty()) {
        p.drawText(plot, Qt::AlignCenter, tr("No games yet"));
    } else {
        // The scale is worked out once, so the paint grows with the points
        // alone.
        const Scale sc = scale();
        const QRect labels(0, plot.top(), plot.left() - kMargin, plot.height());
        p.drawText(labels, Qt::AlignRight | Qt::AlignTop, figureLocale().toString(sc.hi));
        // When all credits are equal, one label is enough.
        if (sc.lo != sc.hi)
            p.drawText(labels, Qt::AlignRight | Qt::AlignBottom, figureLocale().toString(sc.lo));

        QPolygon line(points());
        for (int i = 0; i < points(); ++i)
            line[i] = sc.at(i, points_[std::size_t(i)].credit);
        p.setPen(QPen(c.line, 2));
        p.drawPolyline(line);
        // Every game a dot, so a single game shows too; a win a bigger one.
        p.setPen(Qt::NoPen);
        // A second pass, so that the dots lie on top of the finished line.
        for (int i = 0; i < points(); ++i) {
            const bool won = points_[std::size_t(i)].won;
            p.setBrush(won ? c.win : c.line);
            const int r = won ? kWinMark : 2;
            p.drawEllipse(line[i], r, r);
        }
    }

    // The totals as two bars, the longer one full width.
    const QRect totals = totalsRect();
    // The 1 keeps the division below valid while both totals are 0; both bars are then empty.
    const int64_t most = std::max<int64_t>({wagered_, won_, 1});
    const int room = totals.width();
    auto bar = [&](int top, const QString& text, int64_t value, const QColor& colour) {
        // The pen is set again for each caption because the dots leave the painter with none, and
        // text would not show.
        p.setPen(c.text);
        p.drawText(QRect(totals.left(), top, room, fontMetrics().height()), Qt::AlignLeft | Qt::AlignVCenter,
                   text.arg(figureLocale().toString(qint64(value))));
        // Multiplied in 64 bits before dividing: with 200 wagered, 150 won and 150 pixels of room,
        // the bars are 150 and 112 long.
        const int length = int(int64_t(room) * value / most);
        p.fillRect(QRect(totals.left(), top + fontMetrics().height() + 2, length, kBarHeight), colour);
    };
    // The 8 includes the 2 pixels between caption and bar, leaving 6 before the next caption.
    const int step = fontMetrics().height() + kBarHeight + 8;
    //: Above a bar of the coins wagered; %1 is how many.
    bar(totals.top(), tr("wagered %1"), wagered_, c.wagered);
    //: Above a bar of the coins won; %1 is how many.
    bar(totals.top() + step, tr("won %1"), won_, c.win);
}

} // namespace zandore
