#pragma once
// The auto-play dialog: how many games, and when to stop early. Enter starts
// the run; the table coordinator plays it, and the main window shows it.

#include "presentation/autoplay.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace zandore {

class AutoPlayDialog : public QDialog {
    Q_OBJECT
public:
    // `flutes` and `bet` are what each game of the run will play, for the
    // player to see before starting. Kept above `mainwindow` and modal.
    AutoPlayDialog(QWidget& mainwindow, int flutes, int bet);

    // What the player chose.
    AutoPlayOrder order() const;

    QComboBox* games() const { return games_; }
    QCheckBox* stopOnWin() const { return stopOnWin_; }
    QSpinBox* winAtLeast() const { return winAtLeast_; }
    QCheckBox* stopOnCredit() const { return stopOnCredit_; }
    QSpinBox* creditBelow() const { return creditBelow_; }
    QPushButton* start() const { return start_; }

private:
    QComboBox* games_ = nullptr;
    QCheckBox* stopOnWin_ = nullptr;
    QSpinBox* winAtLeast_ = nullptr;
    QCheckBox* stopOnCredit_ = nullptr;
    QSpinBox* creditBelow_ = nullptr;
    QPushButton* start_ = nullptr;
};

} // namespace zandore
