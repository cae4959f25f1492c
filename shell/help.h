#pragma once
// The help window: how to play, one numbered step after another, in a modal
// window of its own that fits the screen and scrolls what does not.

#include <QDialog>
#include <QString>
#include <QStringList>

class QDialogButtonBox;
class QLabel;
class QScrollArea;
class QWidget;

namespace zandore {

// The help lines in order; a line starting with a blank continues the step
// above it.
QStringList helpLines();

// The box's text: every line, the last one too, ended by a carriage return
// alone.
QString helpText();

// The help's text beside the information icon, and its buttons below: OK,
// the default and Esc's, closes it. It opens at the size its text wants,
// cut to the screen's room left by the desktop's panels, centred there.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget& mainwindow);
    QLabel* text() const { return text_; }
    QScrollArea* scroller() const { return scroll_; }
    // Where another button goes beside OK.
    QDialogButtonBox* buttons() const { return buttons_; }
    // Sized and centred on the screen of `mainwindow`; done again when a
    // button is added, before it is shown.
    void fitTo(const QWidget& mainwindow);

private:
    QLabel* text_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};

} // namespace zandore
