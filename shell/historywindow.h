#pragma once
// The history window: the last games of the active player, newest first,
// with what they add up to. Like the payout schedule it leaves the main window
// free, so it can stay open while games are played and follow them.

#include "players/gamerecord.h"

#include <QWidget>
#include <deque>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace zandore {

class CreditChart;

// The hits of a played flute as the table shows them: "5W+" is five balls at
// rest, the wild ball among them, after the extra balls.
QString fluteHitsText(const FluteRecord& f);

class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    explicit HistoryWindow(QWidget& mainwindow);
    // Before it is first shown: beside the table where the screen has room,
    // else where it hides the least of it, smaller when it must be.
    void placeBeside(const QWidget& mainwindow);

    // Shows `games` (oldest first, as kept) of the player named `who`.
    void showGames(const QString& who, const std::vector<GameRecord>& games);
    // A game just paid: one row on top, the oldest beyond `kept` gone, the
    // totals brought up to date. Nothing already listed is read or built again.
    void addGame(const GameRecord& game, int kept);
    // The player the window lists, renamed.
    void setWho(const QString& who);

    QTableWidget* table() const { return table_; }
    QLabel* summary() const { return summary_; }
    CreditChart* chart() const { return chart_; }
    QPushButton* replayButton() const { return replay_; }
    // The game listed in `row` (0 the newest); null outside the list.
    const GameRecord* gameAt(int row) const;

signals:
    // "Replay" was pressed on a game kept with its seed.
    void replayAsked(const GameRecord& game);
    // The window is going away; whoever holds it must forget it now.
    void closing();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void fillRow(int row, const GameRecord& g);
    void showTotals();
    // Replay only for a selected game that can be drawn again.
    const GameRecord* selectedGame() const;
    void updateReplay();

    // What is listed, oldest first, for the totals to drop what scrolls off.
    std::deque<GameRecord> games_;
    int64_t wagered_ = 0;
    int64_t won_ = 0;
    QTableWidget* table_ = nullptr;
    QLabel* summary_ = nullptr;
    CreditChart* chart_ = nullptr;
    QPushButton* replay_ = nullptr;
};

} // namespace zandore
