#include "shell/historywindow.h"

#include "players/history.h"
#include "presentation/style.h"
#include "shell/placement.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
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
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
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

    table_ = new QTableWidget(0, Columns, this);
    table_->setObjectName(QStringLiteral("games"));
    table_->setHorizontalHeaderLabels(
        {QStringLiteral("Time"), QStringLiteral("Spots"), QStringLiteral("Bet"), QStringLiteral("Flutes"),
         QStringLiteral("Hits by flute"), QStringLiteral("Won"), QStringLiteral("Credit")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table_);

    auto* legend = new QLabel(QStringLiteral("Hits by flute: W the wild ball came to rest, + the flute took the extra balls."), this);
    layout->addWidget(legend);

    resize(760, 460);
    attachToOwner(*this, mainwindow);
}

void HistoryWindow::showGames(const QString& who, const std::vector<GameRecord>& games)
{
    setWindowTitle(who.isEmpty() ? QStringLiteral("History") : QStringLiteral("History: ") + who);
    const QLocale locale;
    table_->setRowCount(int(games.size()));
    int row = 0;
    for (auto g = games.rbegin(); g != games.rend(); ++g, ++row) {
        QStringList hits;
        for (const FluteRecord& f : g->flutes)
            hits << fluteHitsText(f);
        table_->setItem(row, Time, cell(locale.toString(g->time, QLocale::ShortFormat), Qt::AlignLeft | Qt::AlignVCenter));
        table_->setItem(row, Spots, cell(spotsText(g->spots), Qt::AlignLeft | Qt::AlignVCenter));
        table_->setItem(row, Bet, cell(QString::number(g->bet)));
        table_->setItem(row, Flutes, cell(QString::number(g->flutes.size())));
        table_->setItem(row, Hits, cell(hits.join(QLatin1Char(' ')), Qt::AlignLeft | Qt::AlignVCenter));
        table_->setItem(row, Won, cell(QString::number(g->won)));
        table_->setItem(row, Credit, cell(QString::number(g->credit)));
    }

    const HistoryTotals t = historyTotals(games);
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
