#include "shell/paysheet.h"

#include "engine/gamestate.h"
#include "engine/payout.h"
#include "shell/fixedsize.h"
#include "presentation/imagelists.h"
#include "presentation/language.h"
#include "presentation/style.h"
#include "presentation/twips.h"
#include "presentation/widgets.h"
#include "shell/placement.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLocale>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace zandore {

namespace {

// Grid geometry in pixels. Columns are spot counts 3..10 left to right, rows
// hit counts 2..10 top to bottom; the impossible cells (hits > spots) form the
// empty lower-left triangle that the close button lies on.
constexpr int kGridLeft = 80;
constexpr int kColumnWidth = 80;
constexpr int kHeadingTop = 4;
constexpr int kColumnNumbersTop = 32;
constexpr int kGridTop = 60;
constexpr int kRowHeight = 42; // the figure, and its chance beneath it
constexpr int kFigureHeight = 26;
constexpr int kFirstHits = 2;
constexpr int kLastHits = 10;
constexpr int kGridRight = kGridLeft + (kMaxSpots - kMinSpots + 1) * kColumnWidth;
constexpr int kGridBottom = kGridTop + (kLastHits - kFirstHits + 1) * kRowHeight;
constexpr int kCellInset = 2;
constexpr int kReturnTop = kGridBottom + 6;
constexpr int kReturnHeight = 32;

const QColor kFigureInk(0, 0, 0);
const QColor kHeadingInk(255, 255, 255);
const QColor kNoteInk(255, 255, 160);
const QColor kChanceInk(60, 30, 100);
const QColor kReturnFill(150, 225, 150);

QFont comic(int pixels) { return style::comicPixels(pixels); }

QString sheetText(const char* text)
{
    return QCoreApplication::translate("zandore::PaySheet", text);
}

// The sheet is a picture of a fixed size, and a text may read longer in
// another language than in English: one longer than its room and than the
// English text is set smaller, down to a size that stays readable, so the
// English sheet is drawn as it always was.
constexpr int kSmallestPixels = 11;

// The width of the widest line of `text`: a long word may break over two.
int widest(const QFont& f, const QString& text)
{
    int width = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        width = std::max(width, QFontMetrics(f).horizontalAdvance(line));
    return width;
}

QFont fitted(QFont f, const char* english, const QString& text, int room)
{
    room = std::max(room, QFontMetrics(f).horizontalAdvance(QString::fromUtf8(english)));
    for (int look = 0; look < 3; ++look) {
        const int width = widest(f, text);
        if (width <= room || f.pixelSize() <= kSmallestPixels)
            break;
        f.setPixelSize(std::max(kSmallestPixels, std::min(f.pixelSize() * room / width, f.pixelSize() - 1)));
    }
    return f;
}

// Draws a text of the sheet in `f`, or smaller where it needs to be.
void drawFitted(QPainter& p, const QFont& f, const QRect& r, int flags, const char* english)
{
    const QString text = sheetText(english);
    p.setFont(fitted(f, english, text, r.width()));
    p.drawText(r, flags, text);
}

// The first hit count of a row that wins the extra balls; 0 when none does.
int firstExtraBallHits(const PayRow& row)
{
    for (int h = 0; h <= kMaxSpots; ++h)
        if (row.byhits[std::size_t(h)].kind == PayKind::E)
            return h;
    return 0;
}

void drawCell(QPainter& p, const QRect& r, const ScheduleCell& c)
{
    const QRectF inner = QRectF(r).adjusted(kCellInset + 0.5, kCellInset + 0.5, -kCellInset - 0.5, -kCellInset - 0.5);
    p.setPen(QPen(c.fill.darker(170), 1));
    p.setBrush(c.fill);
    p.drawRoundedRect(inner, 4, 4);
    // A light top edge gives the cells a little depth.
    p.setPen(QPen(c.fill.lighter(135), 1));
    p.drawLine(inner.topLeft() + QPointF(4, 1), inner.topRight() + QPointF(-4, 1));
    if (!c.text.isEmpty()) {
        p.setPen(c.ink);
        p.setFont(comic(c.text.size() > 4 ? 15 : 17));
        p.drawText(c.chance.isEmpty() ? r : r.adjusted(0, 1, 0, kFigureHeight - r.height()), Qt::AlignCenter, c.text);
    }
    if (!c.chance.isEmpty()) {
        p.setPen(kChanceInk);
        QFont f = comic(12);
        f.setBold(false);
        // A language whose chance reads longer ("1 sur 663 075") is set
        // smaller to stay inside its cell; English is drawn as it always was.
        if (gameLanguage() != QLatin1String("en"))
            f = fitted(f, "", c.chance, int(inner.width()) - 2);
        p.setFont(f);
        p.drawText(r.adjusted(0, kFigureHeight - 4, 0, -kCellInset - 1), Qt::AlignCenter, c.chance);
    }
}

// The return of each spot count under its column, with its row's label.
void drawReturns(QPainter& p)
{
    p.setPen(kHeadingInk);
    //: The heading of the row of returns: the share of all bets each spot count pays back. A word too long for
    //: its room may break over two lines ("Auszahlungs-" and "quote" on the next).
    drawFitted(p, comic(15), QRect(0, kReturnTop, kGridLeft - 4, kReturnHeight), Qt::AlignRight | Qt::AlignVCenter,
               QT_TRANSLATE_NOOP("zandore::PaySheet", "returns"));
    for (int spots = kMinSpots; spots <= kMaxSpots; ++spots) {
        const QRectF inner = QRectF(scheduleReturnRect(spots)).adjusted(kCellInset + 0.5, kCellInset + 0.5,
                                                                         -kCellInset - 0.5, -kCellInset - 0.5);
        p.setPen(QPen(kReturnFill.darker(170), 1));
        p.setBrush(kReturnFill);
        p.drawRoundedRect(inner, 4, 4);
        p.setPen(kFigureInk);
        p.setFont(comic(15));
        p.drawText(scheduleReturnRect(spots), Qt::AlignCenter, returnText(spots));
    }
}

void drawWildBall(QPainter& p, const QPointF& centre, qreal radius)
{
    // The shine kept to the top-left rim, so the W stands on red.
    QRadialGradient g(centre - QPointF(radius / 2, radius / 2), radius * 1.5);
    g.setColorAt(0, QColor(255, 190, 190));
    g.setColorAt(0.3, QColor(205, 30, 30));
    g.setColorAt(1, QColor(140, 0, 0));
    p.setPen(QPen(QColor(90, 0, 0), 1));
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.setPen(Qt::white);
    p.setFont(comic(int(radius * 1.3)));
    p.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter, QStringLiteral("W"));
}

// Shared by the picture and the window around it, so the few pixels of window
// the picture leaves uncovered blend in.
QBrush backdrop()
{
    QLinearGradient g(0, 0, 0, kScheduleHeight);
    g.setColorAt(0, scheduleBackground().lighter(130));
    g.setColorAt(1, scheduleBackground());
    return g;
}

} // namespace

const QColor& scheduleYellow()
{
    static const QColor c(255, 255, 0);
    return c;
}

const QColor& scheduleBlue()
{
    static const QColor c(40, 90, 220);
    return c;
}

const QColor& scheduleRed()
{
    static const QColor c(220, 0, 0);
    return c;
}

const QColor& scheduleBackground()
{
    static const QColor c(60, 0, 90);
    return c;
}

std::vector<ScheduleCell> scheduleCells()
{
    std::vector<ScheduleCell> cells;
    for (int spots = kMinSpots; spots <= kMaxSpots; ++spots) {
        const PayRow* row = payRow(spots);
        if (!row)
            continue;
        const SpotOdds odds = spotOdds(spots);
        const int extra = firstExtraBallHits(*row);
        for (int hits = kFirstHits; hits <= spots; ++hits) {
            const PayCell& pay = row->byhits[std::size_t(hits)];
            ScheduleCell c;
            c.spots = spots;
            c.hits = hits;
            const bool pays = pay.kind != PayKind::None;
            if (pays)
                c.text = figureLocale().toString(pay.value);
            c.fill = pays ? scheduleYellow() : scheduleBlue();
            c.ink = hits == extra ? scheduleRed() : kFigureInk;
            if (pays)
                c.chance = chanceText(odds.byPrize[std::size_t(hits)]);
            cells.push_back(c);
        }
    }
    return cells;
}

QRect scheduleCellRect(int spots, int hits)
{
    if (spots < kMinSpots || spots > kMaxSpots || hits < kFirstHits || hits > spots)
        return {};
    return {kGridLeft + (spots - kMinSpots) * kColumnWidth, kGridTop + (hits - kFirstHits) * kRowHeight, kColumnWidth,
            kRowHeight};
}

QString chanceText(const Fraction& chance)
{
    if (chance.num() == 0)
        return {};
    const double n = double(1 / chance.value());
    if (n < 9.95)
        //: The chance of a prize: one flute in %1 wins it.
        return sheetText(QT_TRANSLATE_NOOP("zandore::PaySheet", "1 in %1")).arg(figureLocale().toString(n, 'f', 1));
    // Large figures are grouped in every language, English too.
    return sheetText(QT_TRANSLATE_NOOP("zandore::PaySheet", "1 in %1")).arg(groupedFigureLocale().toString(qint64(std::llround(n))));
}

QString returnText(int spots)
{
    const SpotOdds odds = spotOdds(spots);
    if (odds.spots == 0)
        return {};
    //: A return in per cent; %1 is its figure.
    return sheetText(QT_TRANSLATE_NOOP("zandore::PaySheet", "%1 %")).arg(figureLocale().toString(double(odds.rtp.value()) * 100, 'f', 1));
}

QRect scheduleReturnRect(int spots)
{
    if (spots < kMinSpots || spots > kMaxSpots)
        return {};
    return {kGridLeft + (spots - kMinSpots) * kColumnWidth, kReturnTop, kColumnWidth, kReturnHeight};
}

QImage drawSchedule(qreal devicePixelRatio)
{
    QImage img(QSize(kScheduleWidth, kScheduleHeight) * devicePixelRatio, QImage::Format_RGB32);
    img.setDevicePixelRatio(devicePixelRatio);
    QPainter p(&img);
    paintSchedule(p);
    p.end();
    return img;
}

void paintSchedule(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.fillRect(QRect(0, 0, kScheduleWidth, kScheduleHeight), backdrop());

    p.setPen(kHeadingInk);
    //: Over the columns: how many numbers the player marked.
    drawFitted(p, comic(20), QRect(kGridLeft, kHeadingTop, kGridRight - kGridLeft, kColumnNumbersTop - kHeadingTop),
               Qt::AlignCenter, QT_TRANSLATE_NOOP("zandore::PaySheet", "spots marked"));
    p.setFont(comic(18));
    for (int spots = kMinSpots; spots <= kMaxSpots; ++spots)
        p.drawText(QRect(kGridLeft + (spots - kMinSpots) * kColumnWidth, kColumnNumbersTop, kColumnWidth, kGridTop - kColumnNumbersTop),
                   Qt::AlignCenter, figureLocale().toString(spots));
    for (int hits = kFirstHits; hits <= kLastHits; ++hits)
        p.drawText(QRect(kGridLeft - 36, kGridTop + (hits - kFirstHits) * kRowHeight, 32, kRowHeight), Qt::AlignRight | Qt::AlignVCenter,
                   figureLocale().toString(hits));
    p.save();
    p.translate(22, (kGridTop + kGridBottom) / 2);
    p.rotate(-90);
    //: Beside the rows: how many of the player's numbers were drawn.
    drawFitted(p, comic(20), QRect(-60, -14, 120, 28), Qt::AlignCenter, QT_TRANSLATE_NOOP("zandore::PaySheet", "hits"));
    p.restore();

    for (const ScheduleCell& c : scheduleCells())
        drawCell(p, scheduleCellRect(c.spots, c.hits), c);
    drawReturns(p);

    // The notes sit under the table, clear of the button in the empty corner.
    const int noteLeft = 46;
    const int noteTop = kReturnTop + kReturnHeight + 14;
    const int noteHeight = 24;
    const int noteRoom = kScheduleWidth - noteLeft - 8;
    p.setPen(kNoteInk);
    //: The colour the hits that win the extra balls are printed in, on the sheet above.
    const QString red = sheetText(QT_TRANSLATE_NOOP("zandore::PaySheet", "red"));
    //: %1 is the word for red, printed in red.
    const char* const extraNote = QT_TRANSLATE_NOOP("zandore::PaySheet", "The numbers marked in %1 are the hits needed to win the 3 extra balls.");
    const QString extra = sheetText(extraNote);
    const qsizetype at = extra.indexOf(QLatin1String("%1"));
    const QString before = at < 0 ? extra : extra.left(at);
    const QString after = at < 0 ? QString() : extra.mid(at + 2);
    p.setFont(fitted(comic(15), "The numbers marked in red are the hits needed to win the 3 extra balls.",
                     before + (at < 0 ? QString() : red) + after, noteRoom));
    QFontMetrics fm(p.font());
    int x = noteLeft;
    p.drawText(QPoint(x, noteTop + fm.ascent()), before);
    x += fm.horizontalAdvance(before);
    // Light enough to read at 4.5:1 on the sheet's purple.
    p.setPen(QColor(255, 90, 90));
    if (at >= 0)
        p.drawText(QPoint(x, noteTop + fm.ascent()), red);
    x += fm.horizontalAdvance(red);
    p.setPen(kNoteInk);
    p.drawText(QPoint(x, noteTop + fm.ascent()), after);

    const int secondTop = noteTop + noteHeight + 8;
    drawWildBall(p, QPointF(noteLeft - 16, secondTop + noteHeight / 2.0 - 2), 10);
    p.setPen(kNoteInk);
    const auto note = [&](int top, const char* english) {
        const QString text = sheetText(english);
        p.setFont(fitted(comic(15), english, text, noteRoom));
        fm = QFontMetrics(p.font());
        p.drawText(QPoint(noteLeft, top + fm.ascent()), text);
    };
    //: W is the letter on the wild ball drawn beside this note.
    note(secondTop, QT_TRANSLATE_NOOP("zandore::PaySheet", "Balls marked with a W are wild balls and pay double when used."));

    // What the odds mean, and the one thing that could make a careful player
    // doubt them: flutes of a game are not quite independent.
    const int thirdTop = secondTop + noteHeight + 8;
    //: A flute is one round of the game, with its own draw; a game plays 1 to 10 of them.
    note(thirdTop, QT_TRANSLATE_NOOP("zandore::PaySheet", "Under each prize: its chance on a flute played. Returns: the share of all bets paid back."));
    //: This line and the next read as one sentence broken over two lines.
    note(thirdTop + noteHeight, QT_TRANSLATE_NOOP("zandore::PaySheet", "Both are long-run averages, exact from the rules. The flutes of one game share the"));
    note(thirdTop + 2 * noteHeight, QT_TRANSLATE_NOOP("zandore::PaySheet", "count that keeps wild balls rare, which changes no average."));
}

namespace {
constexpr const char* kCloseCaption = QT_TRANSLATE_NOOP("zandore::PaySheet", "close pay sheet");
} // namespace

PaySheet::PaySheet(QWidget& mainwindow)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint),
      mainwindow_(&mainwindow)
{
    setObjectName(QStringLiteral("paysheet"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Payout  Schedule "));
    const QIcon icon = mainwindow.window()->windowIcon();
    setWindowIcon(icon.isNull() ? QIcon(artwork(QStringLiteral("icon"))) : icon);
    setAutoFillBackground(true);
    // The close button is drawn in the game's own light 3-D look on any
    // desktop, as the schedule it lies on is.
    QPalette pal = style::ownPalette();
    pal.setBrush(QPalette::Window, backdrop());
    setPalette(pal);
    setFixedSize(twipSize(kWidthTwips, kHeightTwips));
    keepFixedSize(*this);

    background_ = new PictureBox(this);
    background_->setObjectName(QStringLiteral("background"));
    background_->move(0, 0);
    background_->setPicture(QPixmap::fromImage(drawSchedule(devicePixelRatioF())));

    SSCommand1_ = new Command3D(this);
    SSCommand1_->setObjectName(QStringLiteral("SSCommand1"));
    SSCommand1_->setGeometry(twipRect(kCloseLeftTwips, kCloseTopTwips, kCloseWidthTwips, kCloseHeightTwips));
    SSCommand1_->setText(tr(kCloseCaption));
    // A longer caption is set smaller, within the button's bevel; the English
    // caption sets the least room, so it keeps its design font.
    const QFont design = style::comic(10, true);
    SSCommand1_->setFont(fittedFont(design, SSCommand1_->text(),
                                    std::max(SSCommand1_->width() - 8,
                                             QFontMetrics(design).horizontalAdvance(QString::fromUtf8(kCloseCaption))),
                                    style::kSmallestCaptionPoints));
    connect(SSCommand1_, &Command3D::clicked, this, &QWidget::close);
    closeOnEscape(*this);

    attachToOwner(*this, mainwindow);
}

void PaySheet::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Placed once, when first shown: only then does the frame have its size.
    if (placed_)
        return;
    placed_ = true;
    const QScreen* screen = mainwindow_ ? mainwindow_->screen() : QWidget::screen();
    if (screen)
        move(keptInside(screen->availableGeometry(),
                        QRect(centredTopLeft(screen->geometry(), frameGeometry().size()), frameGeometry().size())));
}

void PaySheet::closeEvent(QCloseEvent* e)
{
    emit closing();
    e->accept();
}

} // namespace zandore
