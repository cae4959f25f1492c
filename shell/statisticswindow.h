#pragma once
// The Statistics window: what the active player's kept games drew, whether
// that looks like a fair draw, and what each spot count returned against its
// odds. The games are drawn again from their seeds on a worker thread, so
// opening the window, or a game ending while it is open, never holds up a
// drop. Like the History window it leaves the main window free.

#include "players/gamerecord.h"
#include "players/historystats.h"

#include <QFutureWatcher>
#include <QWidget>
#include <array>
#include <deque>
#include <functional>
#include <vector>

class QLabel;
class QScrollArea;

namespace zandore {

// "17: drawn 52 times, expected 50.0": a cell as a screen reader reads it.
QString numberCellName(int number, int64_t drawn, double expected);
// "χ² = 74.3 on 79 degrees of freedom, p = 0.63: the draws look like a fair
// draw.", or that they look unusual.
QString fairnessSentence(const FairnessTest& t);
// "8 spots: 87.3 % over 1,234 flutes; the odds give 92.1 %, and 95 % of
// players would see 74 %–110 %."
QString returnSentence(int spots, const SpotReturn& played);

class StatisticsWindow : public QWidget {
    Q_OBJECT
public:
    // Where the kept games come from; called on the worker thread.
    using Source = std::function<std::vector<GameRecord>()>;

    explicit StatisticsWindow(QWidget& mainwindow);

    // Works out the figures of the games `source` gives, for the player named
    // `who`, and shows them when they are ready. A call while figures are
    // being worked out is served when they are done, the older figures then
    // never shown.
    void showGames(const QString& who, Source source);
    // Counts one game more into the figures shown, and takes out the oldest
    // beyond `kept`, as the history keeps them: no other game is drawn again.
    // False, with nothing done, while figures are being worked out; the
    // caller asks for them anew.
    bool addGame(const GameRecord& game, int kept);
    void setWho(const QString& who);
    // Before it is first shown: beside the table where the screen has room,
    // else over the table where it leaves COINS, the credit and the bet and
    // play buttons uncovered; what does not fit scrolls.
    void placeBeside(const QWidget& mainwindow);

    // The board's cell of `number`, 1..80.
    QLabel* cell(int number) const { return cells_[std::size_t(number)]; }
    QLabel* verdict() const { return verdict_; }
    QLabel* wild() const { return wild_; }
    QLabel* returns() const { return returns_; }
    QLabel* source() const { return source_; }
    // The figures shown, of the last games asked for, are complete.
    bool settled() const { return settled_; }

signals:
    // The figures of the last games asked for are on show.
    void figuresShown();
    // The window is going away; whoever holds it must forget it now.
    void closing();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // The board's colours follow the desktop's palette, also when it changes.
    void changeEvent(QEvent* e) override;

private:
    // The figures of the games counted, and those games, oldest first.
    struct Counted {
        HistoryStatistics figures;
        std::deque<GameRecord> games;
    };
    void startNext();
    void growToFit();
    void present(const HistoryStatistics& s);

    QScrollArea* scroll_ = nullptr;
    // The tallest it may grow to as its figures come; 0 for the screen's.
    int mostHeight_ = 0;
    QWidget* content_ = nullptr;
    std::array<QLabel*, 81> cells_{};
    QLabel* verdict_ = nullptr;
    QLabel* wild_ = nullptr;
    QLabel* returns_ = nullptr;
    QLabel* source_ = nullptr;
    QFutureWatcher<Counted> watcher_;
    Counted counted_;
    Source pending_;
    bool settled_ = false;
};

} // namespace zandore
