#pragma once
// The about window: the program's name and version and a button to the
// project's web site. It disables nothing itself; whoever opens it disables the
// main window, and the window gives it back however it is closed.

#include "shell/version.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

namespace zandore {

class Command3D;
class LinkOpener;
class MessageBoxes;
class PictureBox;

class AboutZandore : public QDialog {
    Q_OBJECT
public:
    // `owner` is the window to enable again when this one closes.
    AboutZandore(QWidget& owner, LinkOpener& links, MessageBoxes& messages);
    ~AboutZandore() override;

    static constexpr int kWidthTwips = 5730;
    static constexpr int kHeightTwips = 1845;
    static const QColor& backColour();

    PictureBox* picIcon() const { return picIcon_; }
    QLabel* lblTitle() const { return lblTitle_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QLabel* label2() const { return Label2_; }
    Command3D* cmdsite() const { return cmdsite_; }

public slots:
    void done(int result) override;

private:
    void cmdsiteClick();
    void releaseOwner();

    QPointer<QWidget> owner_;
    LinkOpener& links_;
    MessageBoxes& messages_;
    PictureBox* picIcon_ = nullptr;
    QLabel* lblTitle_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QLabel* Label2_ = nullptr;
    Command3D* cmdsite_ = nullptr;
};

} // namespace zandore
