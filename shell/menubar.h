#pragma once
// The table's menu bar. Its own entries act at once, so the bar shows the key
// of each beside its words, as a drop-down shows its entries' keys; and F10,
// like Alt alone, hands it the keyboard with its first entry highlighted, on
// every desktop style.

#include <QMenuBar>

namespace zandore {

// A menu label as it reads: each & that marks a shortcut letter dropped, and
// && read as the one & it shows.
QString withoutShortcutMarks(const QString& label);

class KeyedMenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit KeyedMenuBar(QWidget* parent);
    // F10: the bar takes the keyboard, its first entry highlighted; when it
    // has it already, it gives it back to the control that had it.
    void takeKeyboard();
    // Whether the bar holds the keyboard, an entry highlighted.
    bool hasKeyboard() const { return hasFocus() && activeAction(); }

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
    bool event(QEvent* e) override;
};

} // namespace zandore
