#include "shell/statisticswindow.h"

#include "presentation/language.h"
#include "presentation/style.h"
#include "shell/placement.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>
#include <QScreen>
#include <QScrollBar>
#include <QScrollArea>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace zandore {

namespace {

constexpr int kColumns = 10; // as the table's board: 1..10 on the top row

// Whole numbers grouped, as "1,234" in English whatever the desktop's
// language, and fractions as the rest of the game writes them.
QString whole(int64_t n)
{
    return groupedFigureLocale().toString(qlonglong(n));
}

QString fixed(double x, int decimals)
{
    return figureLocale().toString(x, 'f', decimals);
}

// Texts that count something choose their form by the count, while the count
// itself is written grouped: so they hold %1, not %n.
QString counted(const char* text, int64_t n)
{
    return QCoreApplication::translate("zandore::StatisticsWindow", text, nullptr, pluralCount(n));
}

QString pText(double p)
{
    //: A p-value of a statistical test; %1 is its figure.
    if (p < kUnusualP)
        return QCoreApplication::translate("zandore::StatisticsWindow", "p < %1").arg(fixed(0.001, 3));
    if (p > 0.99)
        return QCoreApplication::translate("zandore::StatisticsWindow", "p > %1").arg(fixed(0.99, 2));
    return QCoreApplication::translate("zandore::StatisticsWindow", "p = %1").arg(fixed(p, p < 0.01 ? 3 : 2));
}

// The signs beside the colours that mark the hot and the cold numbers, so
// that a player who cannot tell the rims apart still can.
const QString kHotSign = QStringLiteral("\u25B2");  // ▲
const QString kColdSign = QStringLiteral("\u25BC"); // ▼

// What the board is painted in, from the window's palette: cells shaded from
// the desktop's base, a little tinted, to the table's purple (made lighter
// on a dark base, so it stands out there too), and rims of red and blue
// that stand out from the window as a text would.
struct BoardColours {
    explicit BoardColours(const QPalette& palette)
        : deep(style::readableOn(style::kPurple, palette.color(QPalette::Base)))
        , pale(mix(palette.color(QPalette::Base), deep, 0.06))
        , hot(style::readableOn(style::kRedInk, palette.color(QPalette::Window)))
        , cold(style::readableOn(QColor(0, 90, 255), palette.color(QPalette::Window)))
    {
    }
    // The shade of a cell drawn `share` of the most-drawn number's count, so
    // a fair draw looks nearly even.
    QColor shade(double share) const { return mix(pale, deep, share); }

    static QColor mix(const QColor& a, const QColor& b, double share)
    {
        const auto m = [share](int x, int y) { return int(x + (y - x) * share + 0.5); };
        return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()));
    }

    QColor deep;
    QColor pale;
    QColor hot;
    QColor cold;
    QColor rim{160, 160, 160};
};

// A number of the board, painted by itself: its shade and rim are colours
// of its own rather than a style sheet, and its number and count two plain
// lines rather than rich text, so a new count repaints this cell alone and
// lays out no document. A hot or cold number shows its sign in the corner.
class NumberCell : public QLabel {
public:
    NumberCell(int number, QWidget* parent) : QLabel(parent), number_(figureLocale().toString(number)) {}
    void setCount(int64_t drawn, const QColor& back, const QColor& rim, int rimWidth, const QString& sign)
    {
        if (drawn == drawn_ && back == back_ && rim == rim_ && rimWidth == rimWidth_ && sign == sign_)
            return;
        if (drawn != drawn_)
            count_ = figureLocale().toString(qint64(drawn));
        drawn_ = drawn;
        back_ = back;
        rim_ = rim;
        rimWidth_ = rimWidth;
        sign_ = sign;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect r = rect();
        p.fillRect(r, rim_);
        const QRect inside = r.adjusted(rimWidth_, rimWidth_, -rimWidth_, -rimWidth_);
        p.fillRect(inside, back_);
        // Black or white, whichever reads on the shade.
        p.setPen(style::inkOn(back_));
        const QRect top(r.left(), r.top(), r.width(), r.height() / 2);
        const QRect bottom(r.left(), r.top() + r.height() / 2, r.width(), r.height() - r.height() / 2);
        QFont bold = font();
        bold.setBold(true);
        p.setFont(bold);
        p.drawText(top, Qt::AlignHCenter | Qt::AlignBottom, number_);
        p.setFont(font());
        p.drawText(bottom, Qt::AlignHCenter | Qt::AlignTop, count_);
        if (!sign_.isEmpty()) {
            QFont small = font();
            small.setPointSizeF(font().pointSizeF() * 0.8);
            p.setFont(small);
            p.drawText(inside.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, sign_);
        }
    }

private:
    QString number_;
    QString count_;
    QString sign_;
    int64_t drawn_ = -1;
    QColor back_{Qt::white}, rim_{160, 160, 160};
    int rimWidth_ = 1;
};

} // namespace

QString numberCellName(int number, int64_t drawn, double expected)
{
    //: What a screen reader says of a number of the board: %1 the number, %2 how often it was drawn,
    //: %3 how often a fair draw would bring it.
    return counted(QT_TRANSLATE_N_NOOP("zandore::StatisticsWindow", "%1: drawn %2 time(s), expected %3"), drawn)
        .arg(figureLocale().toString(number), whole(drawn), fixed(expected, 1));
}

QString fairnessSentence(const FairnessTest& t)
{
    const QString chi2 = fixed(t.chi2, 1);
    const QString df = figureLocale().toString(t.df);
    //: The result of a chi-squared test of the draws; %1 the statistic, %2 the degrees of freedom, %3 the p-value.
    if (t.p < kUnusualP)
        return QCoreApplication::translate("zandore::StatisticsWindow",
                                           "χ² = %1 on %2 degrees of freedom, %3: the draws look unusual. Check a game "
                                           "with Replay in the History window: it draws the game again from its seed.")
            .arg(chi2, df, pText(t.p));
    //: The result of a chi-squared test of the draws; %1 the statistic, %2 the degrees of freedom, %3 the p-value.
    return QCoreApplication::translate("zandore::StatisticsWindow",
                                       "χ² = %1 on %2 degrees of freedom, %3: the draws look like a fair draw.")
        .arg(chi2, df, pText(t.p));
}

QString returnSentence(int spots, const SpotReturn& played)
{
    const auto percent = played.percent();
    const auto range = returnRange(spots, played);
    if (!percent || !range)
        return {};
    //: %1 how many spots (numbers marked), %2 the share of the bets won back in per cent, %3 the flutes played,
    //: %4 the share the odds give, %5 and %6 the range most players would see.
    return counted(QT_TRANSLATE_N_NOOP("zandore::StatisticsWindow",
                                     "%1 spots: %2 % over %3 flute(s); the odds give %4 %, and 95 % of players would "
                                     "see %5 %–%6 %."),
                   played.flutes)
        .arg(figureLocale().toString(spots), fixed(*percent, 1), whole(played.flutes), fixed(range->expected, 1),
             fixed(range->low, 0), fixed(range->high, 0));
}

StatisticsWindow::StatisticsWindow(QWidget& mainwindow)
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("statistics"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Statistics"));
    setWindowIcon(mainwindow.window()->windowIcon());
    setFont(style::sansSerif(10));
    style::keepSelectionReadable(*this);

    // Everything scrolls, so the window fits any screen and any room beside
    // the table.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    content_ = new QWidget;
    auto* layout = new QVBoxLayout(content_);
    auto* heading = new QLabel(tr("How often each number came among the first 20 balls of every played flute"),
                               this);
    heading->setFont(style::comic(11, true));
    // The window's width is set by its board; a longer heading wraps.
    heading->setWordWrap(true);
    layout->addWidget(heading);

    auto* board = new QGridLayout;
    board->setSpacing(2);
    for (int n = 1; n <= kBoardNumbers; ++n) {
        auto* c = new NumberCell(n, this);
        c->setObjectName(QStringLiteral("cell%1").arg(n));
        c->setAlignment(Qt::AlignCenter);
        // Smaller where room is short, down to what a count of five
        // figures needs.
        c->setMinimumSize(46, 34);
        c->setMaximumSize(54, 40);
        c->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        c->setFocusPolicy(Qt::TabFocus);
        board->addWidget(c, (n - 1) / kColumns, (n - 1) % kColumns);
        cells_[std::size_t(n)] = c;
    }
    layout->addLayout(board);

    //: %1 is how many numbers are marked hot, and as many cold; %2 and %3 are the signs drawn in the corner
    //: of a hot and of a cold number.
    auto* legend = new QLabel(tr("Each number shows its count; the stronger its shade, the more often it came. "
                                 "%2 and a red rim mark the %1 most-drawn numbers (hot), %3 and a blue rim "
                                 "the %1 least-drawn (cold). Past draws do not change the next draw: every "
                                 "number has the same chance in every flute.")
                                  .arg(kHotCold)
                                  .arg(kHotSign, kColdSign),
                              this);
    legend->setWordWrap(true);
    layout->addWidget(legend);

    const auto line = [this, layout](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setWordWrap(true);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        layout->addWidget(l);
        return l;
    };
    verdict_ = line("verdict");
    verdict_->setFont(style::sansSerif(11));
    wild_ = line("wild");
    returns_ = line("returns");
    source_ = line("source");
    layout->addStretch(1);
    scroll_->setWidget(content_);
    outer->addWidget(scroll_);

    connect(&watcher_, &QFutureWatcher<Counted>::finished, this, [this] {
        // Figures of games that have changed since are not worth showing.
        if (!pending_) {
            counted_ = watcher_.result();
            present(counted_.figures);
        }
        startNext();
    });
    const QMargins m = layout->contentsMargins();
    resize(kColumns * 56 + m.left() + m.right() + scroll_->verticalScrollBar()->sizeHint().width(), 600);
    // Like History it leaves the table in play: an ordinary window.
    closeOnEscape(*this);
}

void StatisticsWindow::placeBeside(const QWidget& mainwindow)
{
    const QMargins m = content_->layout()->contentsMargins();
    const int across = width();
    resize(across, content_->layout()->totalHeightForWidth(across) + m.top());
    // The whole board, and a few lines of figures below it.
    zandore::placeBeside(*this, mainwindow,
                         QSize(kColumns * 48 + m.left() + m.right() + scroll_->verticalScrollBar()->sizeHint().width(), 400));
    // Over the table it keeps the room it was given: growing would cover
    // the controls it was placed clear of.
    if (geometry().intersects(mainwindow.window()->frameGeometry()))
        mostHeight_ = height();
}

void StatisticsWindow::setWho(const QString& who)
{
    //: %1 is the player's name.
    setWindowTitle(who.isEmpty() ? tr("Statistics") : tr("Statistics: %1").arg(who));
}

void StatisticsWindow::showGames(const QString& who, Source source)
{
    setWho(who);
    pending_ = std::move(source);
    settled_ = false;
    if (verdict_->text().isEmpty())
        verdict_->setText(tr("Drawing the kept games again from their seeds..."));
    if (!watcher_.isRunning())
        startNext();
}

void StatisticsWindow::startNext()
{
    if (!pending_)
        return;
    Source source = std::move(pending_);
    pending_ = nullptr;
    watcher_.setFuture(QtConcurrent::run([source = std::move(source)] {
        std::vector<GameRecord> games = source();
        Counted c{historyStatistics(games), {}};
        c.games.assign(std::make_move_iterator(games.begin()), std::make_move_iterator(games.end()));
        return c;
    }));
}

bool StatisticsWindow::addGame(const GameRecord& game, int kept)
{
    if (!settled_ || pending_ || watcher_.isRunning())
        return false;
    counted_.figures.add(gameStatistics(game));
    counted_.games.push_back(game);
    while (counted_.games.size() > std::size_t(std::max(kept, 1))) {
        counted_.figures.remove(gameStatistics(counted_.games.front()));
        counted_.games.pop_front();
    }
    present(counted_.figures);
    return true;
}

void StatisticsWindow::present(const HistoryStatistics& s)
{
    const NumberCounts& c = s.counts;
    const std::vector<int> hot = c.hot(kHotCold);
    const std::vector<int> cold = c.cold(kHotCold);
    const int64_t most = std::max<int64_t>(1, *std::max_element(c.drawn.begin() + 1, c.drawn.end()));
    const BoardColours colours(palette());
    for (int n = 1; n <= kBoardNumbers; ++n) {
        QLabel* cell = cells_[std::size_t(n)];
        const int64_t drawn = c.drawn[std::size_t(n)];
        const double share = double(drawn) / double(most);
        const bool isHot = std::find(hot.begin(), hot.end(), n) != hot.end();
        const bool isCold = std::find(cold.begin(), cold.end(), n) != cold.end();
        static_cast<NumberCell*>(cell)->setCount(drawn, colours.shade(share),
                                                 isHot    ? colours.hot
                                                 : isCold ? colours.cold
                                                          : colours.rim,
                                                 isHot || isCold ? 3 : 1,
                                                 isHot    ? kHotSign
                                                 : isCold ? kColdSign
                                                          : QString());
        // A screen reader hears of a change only where there is one.
        if (const QString name = numberCellName(n, drawn, c.expected()); name != cell->accessibleName())
            cell->setAccessibleName(name);
        //: %1 is how many numbers are marked hot.
        const QString mark = isHot    ? tr("hot: among the %1 most drawn").arg(kHotCold)
                             //: %1 is how many numbers are marked cold.
                             : isCold ? tr("cold: among the %1 least drawn").arg(kHotCold)
                                      : QString();
        if (mark != cell->accessibleDescription())
            cell->setAccessibleDescription(mark);
    }

    const QString verdict = s.test ? fairnessSentence(*s.test)
                                   : tr("No game kept with its seed yet: there is no draw to test.");
    verdict_->setText(verdict);
    setAccessibleDescription(verdict);

    //: %1 how many flutes the wild ball came in, %2 the flutes played, %3 how many a fair draw would bring.
    wild_->setText(c.flutes == 0 ? QString()
                                 : counted(QT_TRANSLATE_N_NOOP("zandore::StatisticsWindow",
                                                             "The wild ball came among the first 20 balls of %1 flute(s) "
                                                             "of %2; a fair draw brings it %3 times on average."),
                                           c.wild)
                                       .arg(whole(c.wild), whole(c.flutes), fixed(c.wildExpected(), 1)));

    QStringList returns;
    for (int spots : s.spotCounts())
        returns << returnSentence(spots, s.returns[std::size_t(spots)]);
    returns_->setText(returns.join(QLatin1Char('\n')));

    //: A seed is what draws a game again; %1 is how many games.
    QString from = counted(QT_TRANSLATE_N_NOOP("zandore::StatisticsWindow",
                                             "From %1 game(s) kept with their seeds, drawn again by the game's own replay."),
                           s.games)
                       .arg(whole(s.games));
    if (s.skipped > 0)
        from += QLatin1Char(' ')
            + counted(QT_TRANSLATE_N_NOOP("zandore::StatisticsWindow", "%1 game(s) without a seed are left out."), s.skipped)
                  .arg(whole(s.skipped));
    if (s.unmatched > 0)
        from += QLatin1Char(' ')
            + counted(QT_TRANSLATE_N_NOOP("zandore::StatisticsWindow",
                                        "%1 game(s) whose seed does not draw what they recorded are left out."),
                      s.unmatched)
                  .arg(whole(s.unmatched));
    source_->setText(from);

    growToFit();
    settled_ = true;
    emit figuresShown();
}

// Sentences that wrap onto more lines than the window has room for (a
// longer language, more spot counts played) make it taller.
void StatisticsWindow::growToFit()
{
    int needed = content_->layout()->totalHeightForWidth(scroll_->viewport()->width());
    // Never past the bottom of the room the desktop's panels leave; beyond
    // it the figures scroll.
    if (const QScreen* s = screen(); s && isVisible())
        needed = std::min(needed, s->availableGeometry().bottom() + 1 - frameGeometry().top()
                                      - (frameGeometry().height() - height()));
    if (mostHeight_ > 0)
        needed = std::min(needed, mostHeight_);
    if (needed > height())
        resize(width(), needed);
}

void StatisticsWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    growToFit();
}

void StatisticsWindow::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::PaletteChange && settled_)
        present(counted_.figures);
}

void StatisticsWindow::closeEvent(QCloseEvent* e)
{
    emit closing();
    e->accept();
}

} // namespace zandore
