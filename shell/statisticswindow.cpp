#include "shell/statisticswindow.h"

#include "presentation/style.h"
#include "shell/placement.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace zandore {

namespace {

constexpr int kColumns = 10; // as the table's board: 1..10 on the top row

// Whole numbers as "1,234" and fractions with a point, whatever the desktop's
// language: the rest of the game writes its figures the same way.
QString whole(int64_t n)
{
    QLocale c = QLocale::c();
    c.setNumberOptions({});
    return c.toString(qlonglong(n));
}

QString plural(int64_t n, const QString& one, const QString& many)
{
    return whole(n) + QLatin1Char(' ') + (n == 1 ? one : many);
}

QString pText(double p)
{
    if (p < kUnusualP)
        return QStringLiteral("p < 0.001");
    if (p > 0.99)
        return QStringLiteral("p > 0.99");
    return QStringLiteral("p = ") + QString::number(p, 'f', p < 0.01 ? 3 : 2);
}

// The shade of a cell drawn `share` of the most-drawn number's count: from
// pale to the table's purple, so a fair draw looks nearly even.
QColor shade(double share)
{
    const QColor pale(250, 240, 250);
    const QColor& deep = style::kPurple;
    const auto mix = [share](int a, int b) { return int(a + (b - a) * share + 0.5); };
    return QColor(mix(pale.red(), deep.red()), mix(pale.green(), deep.green()), mix(pale.blue(), deep.blue()));
}

} // namespace

QString numberCellName(int number, int64_t drawn, double expected)
{
    return QStringLiteral("%1: drawn %2, expected %3")
        .arg(number)
        .arg(plural(drawn, QStringLiteral("time"), QStringLiteral("times")))
        .arg(QString::number(expected, 'f', 1));
}

QString fairnessSentence(const FairnessTest& t)
{
    const QString figures = QStringLiteral("χ² = %1 on %2 degrees of freedom, %3")
                                .arg(QString::number(t.chi2, 'f', 1))
                                .arg(t.df)
                                .arg(pText(t.p));
    if (t.p < kUnusualP)
        return figures
            + QStringLiteral(": the draws look unusual. Check a game with Replay in the History window: it draws the "
                             "game again from its seed.");
    return figures + QStringLiteral(": the draws look like a fair draw.");
}

QString returnSentence(int spots, const SpotReturn& played)
{
    const auto percent = played.percent();
    const auto range = returnRange(spots, played);
    if (!percent || !range)
        return {};
    return QStringLiteral("%1 spots: %2 % over %3; the odds give %4 %, and 95 % of players would see %5 %–%6 %.")
        .arg(spots)
        .arg(QString::number(*percent, 'f', 1))
        .arg(plural(played.flutes, QStringLiteral("flute"), QStringLiteral("flutes")))
        .arg(QString::number(range->expected, 'f', 1))
        .arg(QString::number(range->low, 'f', 0))
        .arg(QString::number(range->high, 'f', 0));
}

StatisticsWindow::StatisticsWindow(QWidget& mainwindow)
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("statistics"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Statistics"));
    setWindowIcon(mainwindow.window()->windowIcon());
    setFont(style::sansSerif(10));

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("How often each number came among the first 20 balls of every played flute"),
                               this);
    heading->setFont(style::comic(11, true));
    layout->addWidget(heading);

    auto* board = new QGridLayout;
    board->setSpacing(2);
    for (int n = 1; n <= kBoardNumbers; ++n) {
        auto* c = new QLabel(this);
        c->setObjectName(QStringLiteral("cell%1").arg(n));
        c->setAlignment(Qt::AlignCenter);
        c->setFixedSize(54, 40);
        c->setAutoFillBackground(true);
        c->setFocusPolicy(Qt::TabFocus);
        board->addWidget(c, (n - 1) / kColumns, (n - 1) % kColumns);
        cells_[std::size_t(n)] = c;
    }
    layout->addLayout(board);

    auto* legend = new QLabel(QStringLiteral("Each number shows its count; the darker, the more often it came. "
                                             "Red rims mark the %1 most-drawn numbers (hot), blue rims the %1 "
                                             "least-drawn (cold). Past draws do not change the next draw: every "
                                             "number has the same chance in every flute.")
                                  .arg(kHotCold),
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

    connect(&watcher_, &QFutureWatcher<HistoryStatistics>::finished, this, [this] {
        // Figures of games that have changed since are not worth showing.
        if (!pending_)
            present(watcher_.result());
        startNext();
    });
    setMinimumWidth(kColumns * 56 + 40);
    // Like History it leaves the table in play: an ordinary window.
    closeOnEscape(*this);
}

void StatisticsWindow::setWho(const QString& who)
{
    setWindowTitle(who.isEmpty() ? QStringLiteral("Statistics") : QStringLiteral("Statistics: ") + who);
}

void StatisticsWindow::showGames(const QString& who, Source source)
{
    setWho(who);
    pending_ = std::move(source);
    settled_ = false;
    if (verdict_->text().isEmpty())
        verdict_->setText(QStringLiteral("Drawing the kept games again from their seeds..."));
    if (!watcher_.isRunning())
        startNext();
}

void StatisticsWindow::startNext()
{
    if (!pending_)
        return;
    Source source = std::move(pending_);
    pending_ = nullptr;
    watcher_.setFuture(QtConcurrent::run([source = std::move(source)] { return historyStatistics(source()); }));
}

void StatisticsWindow::present(const HistoryStatistics& s)
{
    const NumberCounts& c = s.counts;
    const std::vector<int> hot = c.hot(kHotCold);
    const std::vector<int> cold = c.cold(kHotCold);
    const int64_t most = std::max<int64_t>(1, *std::max_element(c.drawn.begin() + 1, c.drawn.end()));
    for (int n = 1; n <= kBoardNumbers; ++n) {
        QLabel* cell = cells_[std::size_t(n)];
        const int64_t drawn = c.drawn[std::size_t(n)];
        const double share = double(drawn) / double(most);
        const bool isHot = std::find(hot.begin(), hot.end(), n) != hot.end();
        const bool isCold = std::find(cold.begin(), cold.end(), n) != cold.end();
        const QColor back = shade(share);
        const QString rim = isHot ? QStringLiteral("3px solid rgb(220,0,0)")
                            : isCold ? QStringLiteral("3px solid rgb(0,90,255)")
                                     : QStringLiteral("1px solid rgb(160,160,160)");
        cell->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: %3; }")
                                .arg(back.name(), share > 0.55 ? QStringLiteral("white") : QStringLiteral("black"), rim));
        cell->setText(QStringLiteral("<b>%1</b><br>%2").arg(n).arg(drawn));
        cell->setAccessibleName(numberCellName(n, drawn, c.expected()));
        cell->setAccessibleDescription(isHot    ? QStringLiteral("hot: among the %1 most drawn").arg(kHotCold)
                                       : isCold ? QStringLiteral("cold: among the %1 least drawn").arg(kHotCold)
                                                : QString());
    }

    const QString verdict = s.test ? fairnessSentence(*s.test)
                                   : QStringLiteral("No game kept with its seed yet: there is no draw to test.");
    verdict_->setText(verdict);
    setAccessibleDescription(verdict);

    wild_->setText(c.flutes == 0 ? QString()
                                 : QStringLiteral("The wild ball came among the first 20 balls of %1 of %2; a fair "
                                                  "draw brings it %3 times on average.")
                                       .arg(plural(c.wild, QStringLiteral("flute"), QStringLiteral("flutes")))
                                       .arg(whole(c.flutes))
                                       .arg(QString::number(c.wildExpected(), 'f', 1)));

    QStringList returns;
    for (int spots : s.spotCounts())
        returns << returnSentence(spots, s.returns[std::size_t(spots)]);
    returns_->setText(returns.join(QLatin1Char('\n')));

    QString from = QStringLiteral("From %1 kept with their seeds, drawn again by the game's own replay.")
                       .arg(plural(s.games, QStringLiteral("game"), QStringLiteral("games")));
    if (s.skipped > 0)
        from += QStringLiteral(" %1 without a seed %2 left out.")
                    .arg(plural(s.skipped, QStringLiteral("game"), QStringLiteral("games")),
                         s.skipped == 1 ? QStringLiteral("is") : QStringLiteral("are"));
    if (s.unmatched > 0)
        from += QStringLiteral(" %1 whose seed does not draw what %2 left out.")
                    .arg(plural(s.unmatched, QStringLiteral("game"), QStringLiteral("games")),
                         s.unmatched == 1 ? QStringLiteral("it recorded is") : QStringLiteral("they recorded are"));
    source_->setText(from);

    settled_ = true;
    emit figuresShown();
}

void StatisticsWindow::closeEvent(QCloseEvent* e)
{
    emit closing();
    e->accept();
}

} // namespace zandore
