#pragma once
// The credit's course over the games a history lists: a line through the
// credit after each game, a mark on each game that won something, and beside
// it the coins wagered and won in all. A finished game adds one point; the
// painting reads only what is kept here.

#include "players/gamerecord.h"

#include <QColor>
#include <QWidget>
#include <deque>

namespace zandore {

class CreditChart : public QWidget {
    Q_OBJECT
public:
    explicit CreditChart(QWidget* parent = nullptr);

    // `games` oldest first, as the history keeps them.
    void setGames(const std::vector<GameRecord>& games);
    // One game more at the right; the oldest beyond `kept` go.
    void addGame(const GameRecord& game, int kept);
    void setTotals(int64_t wagered, int64_t won);

    // Where the plot and the totals are drawn, and where game `i` (0 the
    // oldest listed) lies on the line.
    QRect plotRect() const;
    QRect totalsRect() const;
    QPoint pointAt(int i) const;
    int points() const { return int(points_.size()); }

    // What the chart is drawn in, from its palette: the desktop's base and
    // text, and the table's purple line, green wins and blue wagers each
    // made just dark enough on a light base, or light enough on a dark one,
    // to stand out from it as a text would.
    struct Colours {
        QColor background;
        QColor text;
        QColor frame;
        QColor line;
        QColor win;     // the mark on a game that won, and the bar of coins won
        QColor wagered; // the bar of coins wagered
    };
    Colours colours() const;
    static constexpr int kWinMark = 4; // radius, pixels

protected:
    void paintEvent(QPaintEvent*) override;

private:
    struct Point {
        int32_t credit;
        bool won;
    };
    static Point pointOf(const GameRecord& g) { return Point{g.credit, g.won > 0}; }
    // Where the points go: the plot, the lowest and highest credit listed,
    // and how many points share the width.
    struct Scale {
        QRect plot;
        int32_t lo;
        int32_t hi;
        int n;
        QPoint at(int i, int32_t credit) const;
    };
    Scale scale() const;

    std::deque<Point> points_;
    int64_t wagered_ = 0;
    int64_t won_ = 0;
};

} // namespace zandore
