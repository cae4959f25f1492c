#include "shell/historywindow.h"

#include "players/history.h"
#include "presentation/style.h"
#include "shell/creditchart.h"
#include "shell/placement.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zandore {

namespace {

enum Column { Time, Spots, Bet, Flutes, Hits, Won, Credit, Columns };

QTableWidgetItem* cell(const QString& text, Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(align);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QString spotsText(const std::vector<int>& spots)
{
    QStringList s;
    for (int n : spots)
        s << QString::number(n);
    return s.join(QLatin1Char(' '));
}

} // namespace

QString fluteHitsText(const FluteRecord& f)
{
    return QString::number(f.hits) + (f.wild ? QStringLiteral("W") : QString()) + (f.extraballs ? QStringLiteral("+") : QString());
}

HistoryWindow::HistoryWindow(QWidget& mainwindow)
    // An ordinary window, not one tied above the table: a click on the table
    // brings the table forward, as with a second document.
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("history"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("History"));
    setWindowIcon(mainwindow.window()->windowIcon());
    setFont(style::sansSerif(10));

    auto* layout = new QVBoxLayout(this);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setFont(style::comic(11, true));
    layout->addWidget(summary_);

    chart_ = new CreditChart(this);
    layout->addWidget(chart_);

    table_ = new QTableWidget(0, Columns, this);
    table_->setObjectName(QStringLiteral("games"));
    table_->setHorizontalHeaderLabels(
        {QStringLiteral("Time"), QStringLiteral("Spots"), QStringLiteral("Bet"), QStringLiteral("Flutes"),
         QStringLiteral("Hits by flute"), QStringLiteral("Won"), QStringLiteral("Credit")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Each column as wide as the widest thing it can hold, worked out once:
    // sizing to the contents measured every listed cell again on each game
    // added, and an empty list left the columns squashed beside one wide
    // last column.
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    const QStringList widest{QLocale().toString(QDateTime(QDate(2028, 12, 28), QTime(23, 58)), QLocale::ShortFormat),
                             QStringLiteral("80 80 80 80 80 80 80 80 80 80"),
                             QStringLiteral("10"),
                             QStringLiteral("10"),
                             QStringLiteral("10W+ 10W+ 10W+ 10W+ 10W+ 10W+ 10W+ 10W+ 10W+ 10W+"),
                             QStringLiteral("200000"),
                             QStringLiteral("2147483647")};
    const QFontMetrics cellMetrics(table_->font());
    const QFontMetrics headerMetrics(header->font());
    for (int c = 0; c < Columns; ++c) {
        const QString title = table_->horizontalHeaderItem(c)->text();
        const int room = std::max(cellMetrics.horizontalAdvance(widest[c]), headerMetrics.horizontalAdvance(title) + 12);
        header->resizeSection(c, room + 14);
    }
    layout->addWidget(table_);

    auto* legend = new QLabel(QStringLiteral("Hits by flute: W the wild ball came to rest, + the flute took the extra balls."), this);
    auto* below = new QHBoxLayout;
    below->addWidget(legend, 1);
    replay_ = new QPushButton(QStringLiteral("&Replay"), this);
    replay_->setObjectName(QStringLiteral("replay"));
    replay_->setToolTip(QStringLiteral("Drops the selected game's balls again on the table; Esc or a click on the table ends it."));
    below->addWidget(replay_);
    layout->addLayout(below);
    connect(table_, &QTableWidget::itemSelectionChanged, this, &HistoryWindow::updateReplay);
    connect(replay_, &QPushButton::clicked, this, [this] {
        if (const GameRecord* g = selectedGame(); g && g->replay)
            emit replayAsked(*g);
    });
    updateReplay();

    int across = 0;
    for (int c = 0; c < Columns; ++c)
        across += header->sectionSize(c);
    resize(across + 2 * table_->frameWidth() + table_->verticalScrollBar()->sizeHint().width()
               + layout->contentsMargins().left() + layout->contentsMargins().right(),
           600);
    closeOnEscape(*this);
}

void HistoryWindow::placeBeside(const QWidget& mainwindow)
{
    // Enough for the totals, the chart and a few games.
    zandore::placeBeside(*this, mainwindow, minimumSizeHint().expandedTo(QSize(480, 320)));
}

void HistoryWindow::setWho(const QString& who)
{
    setWindowTitle(who.isEmpty() ? QStringLiteral("History") : QStringLiteral("History: ") + who);
}

void HistoryWindow::showGames(const QString& who, const std::vector<GameRecord>& games)
{
    setWho(who);
    games_.assign(games.begin(), games.end());
    const HistoryTotals t = historyTotals(games);
    wagered_ = t.wagered;
    won_ = t.won;
    table_->setRowCount(int(games.size()));
    int row = 0;
    for (auto g = games.rbegin(); g != games.rend(); ++g, ++row)
        fillRow(row, *g);
    chart_->setGames(games);
    showTotals();
    updateReplay();
}

void HistoryWindow::addGame(const GameRecord& game, int kept)
{
    games_.push_back(game);
    wagered_ += game.wagered();
    won_ += game.won;
    table_->insertRow(0);
    fillRow(0, game);
    while (int(games_.size()) > std::max(kept, 1)) {
        wagered_ -= games_.front().wagered();
        won_ -= games_.front().won;
        games_.pop_front();
        table_->removeRow(table_->rowCount() - 1);
    }
    chart_->addGame(game, std::max(kept, 1));
    showTotals();
    updateReplay();
}

const GameRecord* HistoryWindow::gameAt(int row) const
{
    if (row < 0 || row >= int(games_.size()))
        return nullptr;
    return &games_[games_.size() - 1 - std::size_t(row)];
}

const GameRecord* HistoryWindow::selectedGame() const
{
    const QList<QTableWidgetItem*> items = table_->selectedItems();
    return items.isEmpty() ? nullptr : gameAt(items.front()->row());
}

void HistoryWindow::updateReplay()
{
    const GameRecord* g = selectedGame();
    replay_->setEnabled(g && g->replay);
}

void HistoryWindow::fillRow(int row, const GameRecord& g)
{
    const QLocale locale;
    QStringList hits;
    for (const FluteRecord& f : g.flutes)
        hits << fluteHitsText(f);
    table_->setItem(row, Time, cell(locale.toString(g.time, QLocale::ShortFormat), Qt::AlignLeft | Qt::AlignVCenter));
    table_->setItem(row, Spots, cell(spotsText(g.spots), Qt::AlignLeft | Qt::AlignVCenter));
    table_->setItem(row, Bet, cell(QString::number(g.bet)));
    table_->setItem(row, Flutes, cell(QString::number(g.flutes.size())));
    table_->setItem(row, Hits, cell(hits.join(QLatin1Char(' ')), Qt::AlignLeft | Qt::AlignVCenter));
    table_->setItem(row, Won, cell(QString::number(g.won)));
    table_->setItem(row, Credit, cell(QString::number(g.credit)));
}

void HistoryWindow::showTotals()
{
    HistoryTotals t;
    t.games = int(games_.size());
    t.wagered = wagered_;
    t.won = won_;
    chart_->setTotals(wagered_, won_);
    const auto rtp = t.returnPercent();
    summary_->setText(QStringLiteral("%1 %2    wagered %3    won %4    return %5")
                          .arg(t.games)
                          .arg(t.games == 1 ? QStringLiteral("game") : QStringLiteral("games"))
                          .arg(t.wagered)
                          .arg(t.won)
                          .arg(rtp ? QString::number(*rtp, 'f', 1) + QStringLiteral(" %") : QStringLiteral("-")));
}

void HistoryWindow::closeEvent(QCloseEvent* e)
{
    emit closing();
    e->accept();
}

} // namespace zandore
