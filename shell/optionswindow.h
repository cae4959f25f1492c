#pragma once
// The options window: choose one of six player slots, name its player, see
// and clear the statistics, take a quick credit and set the ball-drop speed.
// A view of the record keeper: it shows the record in play, asks the keeper
// for every change and every save, and words what happened for the player.
// Controls carry their layout names as objectName ("machine(3)",
// "setspeed(0)", "lblgames", "player1").

#include "engine/gamestate.h"
#include "players/recordstore.h"
#include "presentation/messages.h"
#include "presentation/recordkeeper.h"
#include "presentation/widgets.h"

#include <QIcon>
#include <QPointer>
#include <QWidget>
#include <array>

class QButtonGroup;
class QLabel;
class QLineEdit;

namespace zandore {

class OptionsWindow : public QWidget {
    Q_OBJECT
public:
    // `icon` is the main window's icon; when null, the parent's is taken.
    // A window whose parent is disabled is disabled with it, so while the main
    // window is disabled by setEnabled(false) it must not be the parent.
    // `owner` (the main window, when there is one) is enabled again and
    // brought to the front as the window closes. The window deletes itself
    // when closed.
    OptionsWindow(RecordKeeper& records, MessageBoxes& messages, QWidget* owner, const QIcon& icon = {},
                  QWidget* parent = nullptr);
    ~OptionsWindow() override;

    // Shows the window and fills it from the records (the window's load).
    void open();

    Option3D* machine(int n) const;   // n = 1..6; null outside
    Option3D* setspeed(int i) const;  // i = 0..4; null outside

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Which of the three sets of statistics captions to show.
    enum class StatsText { Opening, SlotSelection, Values };

    void build();
    void slotSelected(int n);
    void nameEntered();
    void deleteDetails();
    void quickCredit();
    void speedChosen(int i);
    void okClicked();
    void closing();

    bool save();
    void giveBackOwner(bool andShow);
    const AppState& app() const { return records_.record(); }
    QString upperName() const;
    void setCurrentPlayer(const char* caption);
    void setDeleteCaption();
    void setStats(StatsText kind);
    void selectSpeedOf(int16_t reelspeed);
    void tell(const QString& text);

    RecordKeeper& records_;
    MessageBoxes& messages_;
    QPointer<QWidget> owner_;

    // While set, a slot selection keeps the record in memory instead of
    // reloading it: the opening save failed, so the stored copy is stale.
    bool keepRecord_ = false;
    bool closed_ = false;

    Frame3D* framemain_ = nullptr;
    Frame3D* framespeed_ = nullptr;
    QLabel* lblplayername_ = nullptr;
    QLineEdit* player1_ = nullptr;
    QLabel* lblcurrentplayer_ = nullptr;
    std::array<Option3D*, kPlayerSlots + 1> machine_{};
    std::array<Option3D*, 5> setspeed_{};
    QButtonGroup* machines_ = nullptr;
    QButtonGroup* speeds_ = nullptr;
    QLabel* lblgames_ = nullptr;
    QLabel* lblwager_ = nullptr;
    QLabel* lbltotalwon_ = nullptr;
    QLabel* lblwinlose_ = nullptr;
    QLabel* lblreturned_ = nullptr;
    QLabel* lblinvested_ = nullptr;
    QLabel* fastslow_ = nullptr;
    QLabel* speedlab_ = nullptr;
    PictureBox* picture1_ = nullptr;
    Command3D* quickmoney_ = nullptr;
    Command3D* btndeletedetails_ = nullptr;
    Command3D* btnokplayer_ = nullptr;
};

} // namespace zandore
