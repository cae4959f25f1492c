#pragma once
// The payout schedule window. Its picture is drawn from the engine's payout
// table each time the window opens, so the schedule can never disagree with
// what the game pays.

#include "engine/odds.h"
#include "presentation/twips.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

class QPainter;

namespace zandore {

class Command3D;
class PictureBox;

// One cell of the schedule: a spot count's column, a hit count's row.
struct ScheduleCell {
    int spots = 0;
    int hits = 0;
    QString text; // the figure in coins per coin bet; empty when nothing is paid
    QColor fill;  // scheduleYellow() when it pays, scheduleBlue() otherwise
    QColor ink;   // scheduleRed() for the hits that win the extra balls
    QString chance; // "1 in N" for a flute played, under the figure; empty when nothing is paid
};

const QColor& scheduleYellow();
const QColor& scheduleBlue();
const QColor& scheduleRed();
const QColor& scheduleBackground();

// Every cell that can occur, 3..10 spots by 2..spots hits, from the payout
// table. More hits than spots cannot happen, so those cells are left out and
// the lower-left of the schedule stays free for the close button.
std::vector<ScheduleCell> scheduleCells();

// Where a cell sits on the picture, in pixels; empty for a cell not drawn.
QRect scheduleCellRect(int spots, int hits);

// A chance as players say it: "1 in 6.6", "1 in 72", "1 in 663,075"; empty
// for no chance at all.
QString chanceText(const Fraction& chance);

// What the game returns of what is bet on `spots`, in the long run: "86.5 %".
QString returnText(int spots);

// The cell under a spot count's column that shows returnText(); empty for a
// count without one.
QRect scheduleReturnRect(int spots);

inline constexpr int kScheduleWidth = 736;
inline constexpr int kScheduleHeight = 632;

// The schedule picture, kScheduleWidth x kScheduleHeight pixels of the window,
// drawn at `devicePixelRatio` device pixels to a pixel.
QImage drawSchedule(qreal devicePixelRatio = 1.0);
// The same drawn with `p`, from the top-left of what it paints on.
void paintSchedule(QPainter& p);

class PaySheet : public QWidget {
    Q_OBJECT
public:
    // Takes the main window's icon and is kept above it; the main window
    // stays enabled, so play can go on meanwhile.
    explicit PaySheet(QWidget& mainwindow);

    // The schedule with the few pixels of frame it always had around it.
    static constexpr int kWidthTwips = (kScheduleWidth + 3) * kTwipsPerPixel;
    static constexpr int kHeightTwips = (kScheduleHeight + 5) * kTwipsPerPixel;
    // "close pay sheet" lies on the empty lower-left of the schedule: hit
    // counts no spot count there can reach.
    static constexpr int kCloseLeftTwips = 1890;
    static constexpr int kCloseTopTwips = 5400;
    static constexpr int kCloseWidthTwips = 2205;
    static constexpr int kCloseHeightTwips = 435;

    PictureBox* background() const { return background_; }
    Command3D* SSCommand1() const { return SSCommand1_; }

signals:
    // The window is going away; whoever holds it must forget it now.
    void closing();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    PictureBox* background_ = nullptr;
    Command3D* SSCommand1_ = nullptr;
    QPointer<QWidget> mainwindow_;
    bool placed_ = false;
};

} // namespace zandore
