#pragma once
// The history window: the last games of the active player, newest first,
// with what they add up to. Like the payout schedule it leaves the main window
// free, so it can stay open while games are played and follow them.

#include "players/gamerecord.h"
#include "presentation/tablecoordinator.h"

#include <QWidget>
#include <array>
#include <deque>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace zandore {

class CreditChart;
class MessageBoxes;

// The hits of a played flute as the table shows them: "5W+" is five balls at
// rest, the wild ball among them, after the extra balls.
QString fluteHitsText(const FluteRecord& f);

class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    explicit HistoryWindow(QWidget& mainwindow);
    // Before it is first shown: beside the table where the screen has room,
    // else over the table where it leaves COINS, the credit and the bet and
    // play buttons uncovered, smaller when it must be. Every column shows at
    // any width it opens at: a narrow window breaks the time, the spots and
    // the hits onto more lines.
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
    QPushButton* exportButton() const { return export_; }

    // Where "Export..." tells what it did; until set, the toolkit's own boxes.
    void setMessages(MessageBoxes* messages) { messages_ = messages; }
    // What "Export..." asks the file of; an empty answer exports nothing.
    // Until set, a save dialog.
    void setFileChooser(std::function<QString(QWidget*)> choose) { chooseFile_ = std::move(choose); }
    // Writes the listed games to `file` as CSV and their number counts beside
    // it (numberCountsFile), each whole or not at all, and tells the player
    // which. False when either could not be written.
    bool exportTo(const QString& file);
    // Tells the player why Replay did not start; nothing for a replay that
    // started, or one that waits, as every command does, for the game under
    // way.
    void tellReplay(ReplayStart outcome);
    // The game listed in `row` (0 the newest); null outside the list.
    const GameRecord* gameAt(int row) const;

signals:
    // "Replay" was pressed on a game kept with its seed.
    void replayAsked(const GameRecord& game);
    // The window is going away; whoever holds it must forget it now.
    void closing();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void fillRow(int row, const GameRecord& g);
    // A column as wide as the widest of its listed cells needs on one line;
    // with `part`, `text` is what it must hold whole once its lines break.
    void widen(int column, const QString& text, bool part = false);
    // The columns shared out over the list's width; the lines that break,
    // when they must, are the time's, the spots' and the hits'.
    void fitColumns();
    // The width the list takes with every column on one line, and at least.
    int oneLineWidth() const;
    int leastWidth() const;
    int chromeWidth() const;
    void showTotals();
    // Replay only for a selected game that can be drawn again.
    const GameRecord* selectedGame() const;
    void updateReplay();
    void tell(const QString& text, bool failed);

    // What is listed, oldest first, for the totals to drop what scrolls off.
    std::deque<GameRecord> games_;
    int64_t wagered_ = 0;
    int64_t won_ = 0;
    QTableWidget* table_ = nullptr;
    QLabel* summary_ = nullptr;
    CreditChart* chart_ = nullptr;
    QPushButton* replay_ = nullptr;
    QPushButton* export_ = nullptr;
    QString who_;
    // What each column needs on one line, and its narrowest once its lines
    // may break; never less than the title's.
    std::array<int, 8> need_{};
    std::array<int, 8> floor_{};
    bool broken_ = false;
    MessageBoxes* messages_ = nullptr;
    std::function<QString(QWidget*)> chooseFile_;
};

} // namespace zandore
