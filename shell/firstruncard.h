#pragma once
// The card a new player finds over the table at the first start with a new
// store: the four steps of a game (COINS, 3 to 10 numbers, BET, PLAY), what
// the line across the flutes and a W ball mean, and when the credit is kept,
// with the switch that keeps it after every game. It lies over the table
// inside the main window and holds the keyboard while it is there, so none of
// the table's keys acts beneath it; a click anywhere on the table, or Esc,
// Enter or Space, puts it away. Help brings it back. Nothing of it is made
// while it is not shown.

#include <QFrame>
#include <QPointer>

class QAction;
class QCheckBox;

namespace zandore {

class FirstRunCard : public QFrame {
    Q_OBJECT
public:
    // Centred over `table`, a widget inside `window`, and made a child of
    // `window`. Its switch is the menu's `keepCredit` entry: it shows the
    // entry's tick and a click on it triggers the entry.
    FirstRunCard(QWidget& window, QWidget& table, QAction& keepCredit);
    ~FirstRunCard() override;

    // Shows it with the keyboard's focus.
    void open();
    // Puts it away, gives the focus back to where it was and says closed();
    // the card deletes itself after.
    void dismiss();

    // Its title, which also names Help's button that brings it back.
    static QString title();
    // Its width in layout units (twips), whatever the language.
    static constexpr int kWidthTwips = 8400;

signals:
    void closed();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void place();
    bool onTheWindow(QObject* o) const;

    QWidget& window_;
    QWidget& table_;
    QCheckBox* keep_ = nullptr;
    QPointer<QWidget> focusBefore_;
    bool open_ = false;
};

} // namespace zandore
