#include "presentation/messages.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

namespace zandore {

QString QtMessageBoxes::displayText(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

int QtMessageBoxes::titleRoom(const QString& title)
{
    // The window manager's title font is not ours to know: the application's
    // bold a fifth larger covers the usual ones, and the icon and the three
    // buttons beside the title take about 160 pixels.
    QFont f = QApplication::font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    return QFontMetrics(f).horizontalAdvance(title) + 160;
}

void QtMessageBoxes::prepare(QMessageBox& box, const QString& text, MessageIcon icon, const QString& title)
{
    switch (icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    }
    box.setWindowTitle(title.isEmpty() ? QString::fromLatin1(kAppTitle) : title);
    box.setText(displayText(text));
    box.setStandardButtons(QMessageBox::Ok);
    // A short message would leave the box too narrow for its own title.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(titleRoom(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(),
                      0, 1, grid->columnCount());
}

void QtMessageBoxes::show(QWidget* parent, const QString& text, MessageIcon icon, const QString& title)
{
    QMessageBox box(parent);
    prepare(box, text, icon, title);
    box.exec();
}

bool QtMessageBoxes::ask(QWidget* parent, const QString& text, MessageIcon icon, const QString& title, const QString& yes,
                         const QString& no)
{
    QMessageBox box(parent);
    prepare(box, text, icon, title);
    box.setStandardButtons(QMessageBox::NoButton);
    QPushButton* yesButton = box.addButton(yes, QMessageBox::AcceptRole);
    QPushButton* noButton = box.addButton(no, QMessageBox::RejectRole);
    box.setDefaultButton(noButton);
    box.setEscapeButton(noButton);
    box.exec();
    return box.clickedButton() == yesButton;
}

} // namespace zandore
