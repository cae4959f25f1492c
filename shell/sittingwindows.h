#pragma once
// What the player sees of the sitting beyond the strip: the dialogs of the
// Game menu's "Reality Check..." and "Limits..." entries, the box
// titled "Reality Check" when a check falls due, and the box that says a
// limit has closed play. None of it acts until the player turns it on.

#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QMessageBox;
class QRadioButton;
class QSpinBox;

namespace zandore {

class Menus;
class MessageBoxes;
class SaveReporter;
class Settings;
class Sitting;
class TableCoordinator;
class Zandore;
struct SittingLimits;

// The boxes' titles in English; shown through QCoreApplication::translate
// with the context named here.
inline constexpr const char* kRealityCheckTitle = QT_TRANSLATE_NOOP("zandore::RealityCheckDialog", "Reality Check");
inline constexpr const char* kLimitTitle = QT_TRANSLATE_NOOP("zandore::SittingWindows", "Limit Reached");

// Off, or a check every 15, 30 or 60 minutes; a number the file holds beside
// these is offered too.
class RealityCheckDialog : public QDialog {
    Q_OBJECT
public:
    RealityCheckDialog(QWidget& mainwindow, int minutes);
    int minutes() const;
    // The choice showing `minutes`; null when there is none.
    QRadioButton* choice(int minutes) const;

private:
    std::vector<std::pair<int, QRadioButton*>> choices_;
};

// The active player's loss and time limits for a sitting.
class LimitsDialog : public QDialog {
    Q_OBJECT
public:
    LimitsDialog(QWidget& mainwindow, const QString& who, const SittingLimits& inForce, const SittingLimits& stored);
    SittingLimits limits() const;
    QSpinBox* loss() const { return loss_; }
    QSpinBox* time() const { return time_; }
    // Says what holds now and what waits for the next start.
    QLabel* note() const { return note_; }

private:
    void updateNote();
    QSpinBox* loss_ = nullptr;
    QSpinBox* time_ = nullptr;
    QLabel* note_ = nullptr;
    int64_t inForceLoss_ = 0;
    int64_t inForceMinutes_ = 0;
};

class SittingWindows : public QObject {
    Q_OBJECT
public:
    // Handles the menu bar's Reality Check and Limits entries and shows the
    // sitting in the main window's strip. The references must outlive this
    // object.
    SittingWindows(Zandore& main, Menus& menus, TableCoordinator& table, Sitting& sitting, Settings& settings, MessageBoxes& messages,
                   SaveReporter& saves);
    ~SittingWindows() override;

    void mnuRealityCheckClick();
    void mnuLimitsClick();

    // The open windows; null when closed.
    QMessageBox* checkBox() const { return checkBox_; }
    RealityCheckDialog* realityCheckDialog() const { return realityDialog_; }
    LimitsDialog* limitsDialog() const { return limitsDialog_; }

private:
    void showCheck(const QString& text);
    void refreshStrip();

    Zandore& main_;
    TableCoordinator& table_;
    Sitting& sitting_;
    Settings& settings_;
    MessageBoxes& messages_;
    SaveReporter& saves_;
    QPointer<QMessageBox> checkBox_;
    QPointer<RealityCheckDialog> realityDialog_;
    QPointer<LimitsDialog> limitsDialog_;
};

} // namespace zandore
