#pragma once
// Every message box the game shows goes through here, so tests can read what a
// player would see and answer it without a person.

#include "presentation/identity.h"

#include <QCoreApplication>
#include <QString>

class QMessageBox;
class QWidget;

namespace zandore {

// Refusing more credit, whether coins or the options window's quick credit:
// the English text, and the player's language through creditLimitText().
inline constexpr const char* kCreditLimitText = QT_TRANSLATE_NOOP(
    "Messages", "Sorry... You've reached the limit, \rPlease lose some more first\r(Shouldn't take long !!!)");
inline QString creditLimitText() { return QCoreApplication::translate("Messages", kCreditLimitText); }

enum class MessageIcon { None, Information, Critical, Warning };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Modal, one OK button. Lines inside `text` are split by a carriage return
    // alone; an empty title shows the application's title.
    virtual void show(QWidget* parent, const QString& text, MessageIcon icon, const QString& title) = 0;
    // Modal, two buttons: true when the player chose `yes`. Escape and
    // closing the box choose `no`, so `no` must be the harmless answer. A
    // service that cannot ask shows the text and answers `no`.
    virtual bool ask(QWidget* parent, const QString& text, MessageIcon icon, const QString& title, const QString& yes,
                     const QString& no)
    {
        (void)yes;
        (void)no;
        show(parent, text, icon, title);
        return false;
    }
};

// The real boxes.
class QtMessageBoxes : public MessageBoxes {
public:
    void show(QWidget* parent, const QString& text, MessageIcon icon, const QString& title) override;
    bool ask(QWidget* parent, const QString& text, MessageIcon icon, const QString& title, const QString& yes,
             const QString& no) override;
    // Carriage returns alone become line breaks the toolkit understands.
    static QString displayText(const QString& text);
    // The box as show() opens it, and at least as wide as titleRoom() says
    // its title needs beside the window manager's buttons.
    static void prepare(QMessageBox& box, const QString& text, MessageIcon icon, const QString& title);
    static int titleRoom(const QString& title);
};

} // namespace zandore
