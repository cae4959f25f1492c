/*
 * Lists a player's games in a table, newest first, with a line of totals and a credit chart above
 * it, and offers to replay the selected game or export them all. games_ keeps the records oldest
 * first, so table rows run against its order and gameAt turns one into the other. showGames
 * replaces the whole list and addGame puts one game on top and drops the oldest beyond the limit;
 * both must keep games_, the rows, the running sums and the chart in step. Column widths are
 * gathered from the cell texts by widen and shared out by fitColumns whenever the table's width
 * changes.
 */
#include "shell/historywindow.h"

#include "players/history.h"
#include "players/historystats.h"
#include "players/safefile.h"
#include "presentation/language.h"
#include "presentation/messages.h"
#include "presentation/style.h"
#include "shell/creditchart.h"
#include "shell/placement.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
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

// The order is shared by the header titles, the ordinary texts in the constructor and the texts in
// fillRow, all indexed by it, so a new column has to go into each at the same place. Columns stays
// last, as it is the count.
enum Column { Time, Spots, Bet, Flutes, Hits, Won, Credit, Net, Columns };

// The flags replace the item's defaults, which leaves out editing, dragging and dropping. The
// table takes ownership of the item once it is set.
QTableWidgetItem* cell(const QString& text, Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(align);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// The columns whose text may break onto more lines in a narrow window.
bool breaksLines(int column) { return column == Time || column == Spots || column == Hits; }

// The blanks between the numbers are where a narrow cell may break, so a number is not split as
// long as the column holds the widest one.
QString spotsText(const std::vector<int>& spots)
{
    QStringList s;
    for (int n : spots)
        s << figureLocale().toString(n);
    return s.join(QLatin1Char(' '));
}

} // namespace

// Five hits with the wild ball and the extra balls read "5W+" in English, five plain hits "5".
// There is no blank inside, so a flute's marks stay with its figure when the cell breaks.
QString fluteHitsText(const FluteRecord& f)
{
    //: Marks a flute whose wild ball came to rest; the legend under the list explains it.
    const QString wild = QCoreApplication::translate("zandore::HistoryWindow", "W");
    return figureLocale().toString(f.hits) + (f.wild ? wild : QString()) + (f.extraballs ? QStringLiteral("+") : QString());
}

// Builds the widgets, then works out the column widths from the titles and sample texts, so that
// an empty list already has its proper shape. The main window lends just its icon here; it does
// not become the parent and does not own this window.
HistoryWindow::HistoryWindow(QWidget& mainwindow)
    // An ordinary window, not one tied above the table: a click on the table
    // brings the table forward, as with a second document.
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("history"));
    // With no parent to delete it, the window is freed by being closed, so it must be made with
    // new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("History"));
    setWindowIcon(mainwindow.window()->windowIcon());
    setFont(style::sansSerif(10));
    style::keepSelectionReadable(*this);

    auto* layout = new QVBoxLayout(this);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setFont(style::comic(11, true));
    summary_->setWordWrap(true);
    layout->addWidget(summary_);

    chart_ = new CreditChart(this);
    layout->addWidget(chart_);

    table_ = new QTableWidget(0, Columns, this);
    table_->setObjectName(QStringLiteral("games"));
    table_->setHorizontalHeaderLabels(
        //: The columns of the list of games: a spot is a number the player marks, a flute one round of a game.
        {tr("Time"), tr("Spots"), tr("Bet"), tr("Flutes"),
         tr("Hits by flute"), tr("Won"), tr("Credit"), tr("Net")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // selectedGame relies on there being at most one selected row.
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Each column as wide as the widest of the listed games needs, never
    // below its title or an ordinary game's, and widened cell by cell as
    // games come in: sizing to the contents measured every listed cell again
    // on each game added, and an empty list left the columns squashed beside
    // one wide last column.
    QHeaderView* header = table_->horizontalHeader();
    // Widths are set by fitColumns. A column the user has dragged keeps that width until
    // fitColumns runs again.
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    table_->setWordWrap(true);
    // The list's width does not change as a scroll bar comes and goes, so the
    // columns are shared out once for a width.
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const QLocale figures = figureLocale();
    // Two digits and both marks, "10W+" in English, serve as the widest text for one flute, both
    // for a whole cell and for its narrowest piece.
    FluteRecord widestFlute;
    widestFlute.hits = 10;
    widestFlute.wild = true;
    widestFlute.extraballs = true;
    // A sample date and time with two digits in the day, month, hour and minute, since one with
    // single digits could measure too narrow.
    const QString widestTime = timeLocale().toString(QDateTime(QDate(2028, 12, 28), QTime(23, 58)), QLocale::ShortFormat);
    // An ordinary game sets the columns of an empty list.
    const QStringList ordinary{widestTime,
                               QStringList(5, figures.toString(80)).join(QLatin1Char(' ')),
                               figures.toString(10),
                               figures.toString(10),
                               QStringList(3, fluteHitsText(widestFlute)).join(QLatin1Char(' ')),
                               figures.toString(9999),
                               figures.toString(99999),
                               figures.toString(-9999)};
    const QFontMetrics headerMetrics(header->font());
    // A narrow window breaks a long title at its blanks.
    header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    for (int c = 0; c < Columns; ++c) {
        const QString title = table_->horizontalHeaderItem(c)->text();
        // need_ is the width a column wants to show everything on one line, floor_ the least it
        // can do with. The title counts whole in the first and word by word in the second, as the
        // header may break it at its blanks.
        need_[std::size_t(c)] = headerMetrics.horizontalAdvance(title) + 26;
        for (const QString& word : title.split(QLatin1Char(' ')))
            floor_[std::size_t(c)] = std::max(floor_[std::size_t(c)], headerMetrics.horizontalAdvance(word) + 16);
        widen(c, ordinary[c]);
    }
    // Broken onto lines, the time keeps its date and its hour whole, and the
    // spots and hits a number each.
    widen(Time, timeLocale().toString(QDate(2028, 12, 28), QLocale::ShortFormat), true);
    widen(Time, timeLocale().toString(QTime(23, 58), QLocale::ShortFormat), true);
    widen(Spots, figures.toString(80), true);
    widen(Hits, fluteHitsText(widestFlute), true);
    for (int c = 0; c < Columns; ++c)
        header->resizeSection(c, need_[std::size_t(c)]);
    // The table's width follows from the layout, so its own resize events, not the window's, tell
    // when to share out the columns again.
    table_->installEventFilter(this);
    layout->addWidget(table_);

    auto* legend = new QLabel(tr("Hits by flute: W the wild ball came to rest, + the flute took the extra balls."), this);
    legend->setWordWrap(true);
    auto* below = new QHBoxLayout;
    below->addWidget(legend, 1);
    replay_ = new QPushButton(tr("&Replay"), this);
    replay_->setObjectName(QStringLiteral("replay"));
    replay_->setToolTip(tr("Drops the selected game's balls again on the table; Esc or a click on the table ends it."));
    below->addWidget(replay_);
    export_ = new QPushButton(tr("&Export..."), this);
    export_->setObjectName(QStringLiteral("export"));
    export_->setToolTip(tr("Writes the listed games, a row for each flute, and how often each number "
                           "was drawn as two CSV files."));
    below->addWidget(export_);
    layout->addLayout(below);
    connect(export_, &QPushButton::clicked, this, [this] {
        // A chooser set in chooseFile_ takes the place of the file dialog. Either way an empty
        // name means that nothing was chosen, and then no file is written and no message shown.
        const QString file = chooseFile_ ? chooseFile_(this) : [this] {
            //: The filter keeps its pattern in brackets.
            QFileDialog dialog(this, tr("Export the games"), QDir::homePath(), tr("CSV files (*.csv)"));
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setDefaultSuffix(QStringLiteral("csv"));
            dialog.selectFile(QStringLiteral("zandore-games.csv"));
            return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                ? dialog.selectedFiles().front()
                : QString();
        }();
        if (!file.isEmpty())
            exportTo(file);
    });
    connect(table_, &QTableWidget::itemSelectionChanged, this, &HistoryWindow::updateReplay);
    connect(replay_, &QPushButton::clicked, this, [this] {
        // Looks the game up at the time of the click and checks again that it can be replayed, so
        // the signal does not depend on the button's state being up to date.
        if (const GameRecord* g = selectedGame(); g && g->replay)
            emit replayAsked(*g);
    });
    // Nothing is selected yet, so this starts the button disabled.
    updateReplay();

    resize(oneLineWidth() + chromeWidth(), 600);
    closeOnEscape(*this);
}

// The part of the window's width that is not columns: the table's frame on both sides, the scroll
// bar that is always there and the layout's margins. Added to a sum of columns it gives the
// window's width.
int HistoryWindow::chromeWidth() const
{
    const QMargins m = layout()->contentsMargins();
    return 2 * table_->frameWidth() + table_->verticalScrollBar()->sizeHint().width() + m.left() + m.right();
}

int HistoryWindow::oneLineWidth() const
{
    int across = 0;
    for (int w : need_)
        across += w;
    return across;
}

// Below this width the columns can shrink no further, even with Time, Spots and Hits broken onto
// lines.
int HistoryWindow::leastWidth() const
{
    int across = 0;
    for (int c = 0; c < Columns; ++c)
        across += floor_[std::size_t(c)];
    return across;
}

// The least size handed on is never narrower than the columns' narrowest nor lower than 320. The
// free function needs its namespace in the call, as this method hides it by name.
void HistoryWindow::placeBeside(const QWidget& mainwindow)
{
    // Every column, the totals, the chart and a few games.
    resize(oneLineWidth() + chromeWidth(), height());
    zandore::placeBeside(*this, mainwindow,
                         minimumSizeHint().expandedTo(QSize(leastWidth() + chromeWidth(), 320)));
    // Shares out the columns now instead of waiting for a resize event of the table.
    fitColumns();
}

// Raises the column's widths for one text; they never shrink, not even when the game that needed
// them leaves the list. It changes only the numbers, so the caller has to run fitColumns
// afterwards. With part set, the text is a piece that must stay whole in a column that breaks, and
// counts for the narrowest width alone. A text 80 wide asks for 94 on one line and 90 at the
// narrowest in Bet; in Spots it asks for 94, or as a part for 90.
void HistoryWindow::widen(int column, const QString& text, bool part)
{
    const int across = table_->fontMetrics().horizontalAdvance(text);
    int& need = need_[std::size_t(column)];
    int& least = floor_[std::size_t(column)];
    // A narrow window keeps a cell's margins small.
    if (part || !breaksLines(column))
        least = std::max(least, across + 10);
    if (!part)
        need = std::max(need, across + 14);
}

// The event is only watched: the base class's answer lets the table go on to handle its own
// resize. The table already has its new width when this event arrives, so fitColumns can read it.
bool HistoryWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == table_ && e->type() == QEvent::Resize)
        fitColumns();
    return QWidget::eventFilter(watched, e);
}

// Gives each column its one-line width if they all fit; otherwise it starts from the narrowest
// widths and shares what is left. Then it sets the header's height and the rows' heights to suit,
// touching the rows only when needed, as measuring them all is slow with a long list.
void HistoryWindow::fitColumns()
{
    const int room = table_->width() - 2 * table_->frameWidth() - table_->verticalScrollBar()->sizeHint().width();
    std::array<int, Columns> widths = need_;
    const bool breaks = oneLineWidth() > room;
    if (breaks) {
        // What the room leaves beyond every column's narrowest goes to the
        // columns that break, as much to each as it lacks of one line.
        int spare = room - leastWidth();
        // What the three breaking columns together lack of one line. The other columns stay at
        // their narrowest, which still holds their texts whole.
        int lacking = 0;
        for (int c : {Time, Spots, Hits})
            lacking += need_[std::size_t(c)] - floor_[std::size_t(c)];
        for (int c = 0; c < Columns; ++c)
            widths[std::size_t(c)] = floor_[std::size_t(c)];
        // With no room to spare the columns stay at their narrowest, even if that is wider than
        // the table. The test for lacking also guards the division below.
        if (spare > 0 && lacking > 0)
            for (int c : {Time, Spots, Hits}) {
                const int lack = need_[std::size_t(c)] - floor_[std::size_t(c)];
                // With 100 to spare and 40, 100 and 60 lacking, 200 in all, the columns gain 20,
                // 50 and 30. Taking the smaller of spare and lacking keeps each column within its
                // one-line width, and rounding down keeps the sum within the room. The product is
                // taken in 64 bits so that it cannot overflow.
                widths[std::size_t(c)] += int(qint64(std::min(spare, lacking)) * lack / lacking);
            }
    }
    bool changed = false;
    QHeaderView* header = table_->horizontalHeader();
    // Compares with the header's real widths, so a column dragged by hand is put back as well, and
    // counts as a change for the row heights below.
    for (int c = 0; c < Columns; ++c)
        if (header->sectionSize(c) != widths[std::size_t(c)]) {
            header->resizeSection(c, widths[std::size_t(c)]);
            changed = true;
        }
    // The titles' height: two lines while one of them breaks.
    int titleLines = 1;
    // One title too wide for its column is enough to make the header two lines high.
    for (int c = 0; c < Columns; ++c)
        if (header->fontMetrics().horizontalAdvance(table_->horizontalHeaderItem(c)->text()) + 12 > widths[std::size_t(c)])
            titleLines = 2;
    const int titleHeight = header->sizeHint().height() + (titleLines - 1) * header->fontMetrics().lineSpacing();
    if (titleLines > 1)
        header->setFixedHeight(titleHeight);
    else {
        // A fixed height sets both the minimum and the maximum, so both have to be released for
        // the header to return to its own height.
        header->setMinimumHeight(0);
        header->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    // Rows are measured when cells have begun to break or the widths have changed while they do.
    // On the way back to one line each row gets the default height again, or it would stay as tall
    // as before.
    if (breaks && (changed || !broken_))
        table_->resizeRowsToContents();
    else if (!breaks && broken_)
        for (int r = 0; r < table_->rowCount(); ++r)
            table_->setRowHeight(r, table_->verticalHeader()->defaultSectionSize());
    broken_ = breaks;
}

// The name also goes into the exported file of games, so it is kept apart from the title.
void HistoryWindow::setWho(const QString& who)
{
    who_ = who;
    //: %1 is the player's name.
    setWindowTitle(who.isEmpty() ? tr("History") : tr("History: %1").arg(who));
}

// Takes the games oldest first. The sums are worked out once here and afterwards adjusted by
// addGame, which need not go through the list again.
void HistoryWindow::showGames(const QString& who, const std::vector<GameRecord>& games)
{
    setWho(who);
    games_.assign(games.begin(), games.end());
    const HistoryTotals t = historyTotals(games);
    wagered_ = t.wagered;
    won_ = t.won;
    // The rows must exist before fillRow sets their cells. Surplus rows from a longer list are
    // dropped by the same call.
    table_->setRowCount(int(games.size()));
    int row = 0;
    // Walks the games backwards, so the last one, the newest, lands in row 0.
    for (auto g = games.rbegin(); g != games.rend(); ++g, ++row)
        fillRow(row, *g);
    // Forgetting the earlier state makes fitColumns measure the rows again if cells break, even
    // when the widths are unchanged, because the rows now hold other games.
    broken_ = false;
    fitColumns();
    chart_->setGames(games);
    showTotals();
    // The selected row may now hold another game without the selection having changed, so no
    // signal would bring the button up to date.
    updateReplay();
}

// The game joins the back of games_ and the top of the table, which keeps the two orders opposite.
// Rows already there move down by one.
void HistoryWindow::addGame(const GameRecord& game, int kept)
{
    games_.push_back(game);
    wagered_ += game.wagered();
    won_ += game.won;
    table_->insertRow(0);
    const auto before = need_;
    fillRow(0, game);
    // fillRow may have widened a column. If it did not, the other rows keep their layout and the
    // costly sharing out is skipped.
    if (need_ != before)
        fitColumns();
    // Just the new row needs measuring here; the others keep the heights they have.
    if (broken_)
        table_->resizeRowToContents(0);
    // The oldest game is at the front of games_ and in the last row, and leaves both together. Its
    // amounts come off the sums before it is popped, as they are gone afterwards. With 200 kept,
    // the 201st game pushes out one; a limit of 0 or less counts as 1, so the game just added
    // stays.
    while (int(games_.size()) > std::max(kept, 1)) {
        wagered_ -= games_.front().wagered();
        won_ -= games_.front().won;
        games_.pop_front();
        table_->removeRow(table_->rowCount() - 1);
    }
    // The chart gets the same limit, so that it covers the same games as the list.
    chart_->addGame(game, std::max(kept, 1));
    showTotals();
    updateReplay();
}

// Row 0 is the last record: of five games row 0 gives index 4 and row 4 gives index 0. A row
// outside the list gives null. The pointer leads into games_, so it must not be kept across a
// change of the list.
const GameRecord* HistoryWindow::gameAt(int row) const
{
    if (row < 0 || row >= int(games_.size()))
        return nullptr;
    return &games_[games_.size() - 1 - std::size_t(row)];
}

// Rows are selected whole and one at a time, so the row of any selected item will do. Without a
// selection the result is null.
const GameRecord* HistoryWindow::selectedGame() const
{
    const QList<QTableWidgetItem*> items = table_->selectedItems();
    return items.isEmpty() ? nullptr : gameAt(items.front()->row());
}

// Runs on each change of selection and after each change of the list. The button is enabled only
// for a selected game whose record has what a replay needs.
void HistoryWindow::updateReplay()
{
    const GameRecord* g = selectedGame();
    replay_->setEnabled(g && g->replay);
}

// Fills an existing row and widens the columns for its texts, without sharing them out; both
// callers do that themselves, showGames once for all its rows. Setting an item replaces the one
// that was in the cell.
void HistoryWindow::fillRow(int row, const GameRecord& g)
{
    const QLocale locale = timeLocale();
    const QLocale figures = figureLocale();
    QStringList hits;
    for (const FluteRecord& f : g.flutes)
        hits << fluteHitsText(f);
    // Listed in the order of Column. The net is taken from signed 64-bit values, so 20 won on a
    // wager of 50 shows as -30.
    const QString texts[Columns] = {locale.toString(g.time, QLocale::ShortFormat),
                                    spotsText(g.spots),
                                    figures.toString(g.bet),
                                    figures.toString(qint64(g.flutes.size())),
                                    hits.join(QLatin1Char(' ')),
                                    figures.toString(g.won),
                                    figures.toString(g.credit),
                                    figures.toString(qint64(g.won) - qint64(g.wagered()))};
    for (int c = 0; c < Columns; ++c) {
        table_->setItem(row, c, cell(texts[c], breaksLines(c) ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter));
        widen(c, texts[c]);
    }
}

// Puts the running sums into a HistoryTotals, so that the return is reckoned by the same code as
// elsewhere, and passes the sums to the chart too. When there is no return to give, a dash stands
// in its place.
void HistoryWindow::showTotals()
{
    HistoryTotals t;
    t.games = int(games_.size());
    t.wagered = wagered_;
    t.won = won_;
    chart_->setTotals(wagered_, won_);
    const auto rtp = t.returnPercent();
    const QLocale figures = figureLocale();
    //: %1 is how many games, %2 to %4 coins, %5 the share of the wagers won back, in per cent.
    summary_->setText(tr("%1    wagered %2    won %3    net %4    return %5")
                          .arg(tr("%n game(s)", nullptr, t.games), figures.toString(qint64(t.wagered)),
                               figures.toString(qint64(t.won)), figures.toString(qint64(t.won - t.wagered)),
                               //: A return in per cent; %1 is its figure.
                               rtp ? tr("%1 %").arg(figures.toString(*rtp, 'f', 1)) : tr("-")));
}

// Writes two files, the games first and then the number counts under a name derived from the
// chosen one. It stops at the first failure and returns true only when both are written. If the
// second fails, the first stays, and the message says so.
bool HistoryWindow::exportTo(const QString& file)
{
    // Both files are made from this one copy, so they describe the same games.
    const std::vector<GameRecord> games(games_.begin(), games_.end());
    const QString numbers = numberCountsFile(file);
    const QString gamesName = QDir::toNativeSeparators(file);
    const QString numbersName = QDir::toNativeSeparators(numbers);
    if (const FileResult r = replaceFileSafely(file, gamesCsv(who_, games)); !r.ok()) {
        //: %1 is the file's name, %2 the reason.
        tell(tr("The games could not be exported to %1.\r%2").arg(gamesName, describeFailure(r, file)), true);
        return false;
    }
    if (const FileResult r = replaceFileSafely(numbers, numberCountsCsv(historyStatistics(games))); !r.ok()) {
        //: %1 and %2 are the names of the two files, %3 the reason.
        tell(tr("The games were exported to %1, but the number counts could not be written to %2.\r%3")
                 .arg(gamesName, numbersName, describeFailure(r, numbers)),
             true);
        return false;
    }
    //: %1 and %2 are the names of the two files.
    tell(tr("The games were exported to %1,\rand how often each number was drawn to %2.")
             .arg(gamesName, numbersName),
         false);
    return true;
}

// Started and Busy need no word to the player; each other outcome gets a warning with its reason.
// There is no default case, so a new outcome needs its own text here or the box would come up
// empty.
void HistoryWindow::tellReplay(ReplayStart outcome)
{
    QString why;
    switch (outcome) {
    case ReplayStart::Started:
    case ReplayStart::Busy:
        return;
    case ReplayStart::NoSeed:
        why = tr("This game cannot be replayed: it was kept without the seed that draws it again.");
        break;
    case ReplayStart::NotAGame:
        why = tr("This game cannot be replayed: its row holds no game the table could have played (its spots, "
                 "bet or flutes are out of range). The history file may have been edited.");
        break;
    case ReplayStart::Differs:
        why = tr("This game is not replayed: drawn again from its seed, its balls differ from the ones its row "
                 "records. The history file may have been edited, or written by another version of the game.");
        break;
    }
    const QString title = tr("Replay");
    // messages_ may be null, in which case a QtMessageBoxes made for this one call shows the box
    // instead.
    if (messages_)
        messages_->show(this, why, MessageIcon::Warning, title);
    else
        QtMessageBoxes().show(this, why, MessageIcon::Warning, title);
}

// Shows the result of an export, through messages_ if one is set; the icon alone tells failure
// from success, as the title is the same.
void HistoryWindow::tell(const QString& text, bool failed)
{
    const QString title = tr("Export");
    const MessageIcon icon = failed ? MessageIcon::Warning : MessageIcon::Information;
    if (messages_) {
        messages_->show(this, text, icon, title);
        return;
    }
    QtMessageBoxes().show(this, text, icon, title);
}

// The signal goes out before the event is accepted. Accepting lets the close go through and, with
// WA_DeleteOnClose, the window be deleted, so directly connected listeners still find it whole.
void HistoryWindow::closeEvent(QCloseEvent* e)
{
    emit closing();
    e->accept();
}

} // namespace zandore
