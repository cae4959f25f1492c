// A bare Qt Widgets program to measure the game against: a window of the
// game's size and kind, at the same place, with the same menu bar and title,
// and nothing else. It links Qt Widgets alone, so what the game costs beyond
// it is the game's own. The sizes are the table's, from its headers (read
// for their constants only; nothing of the game is linked).

#include "presentation/tablelayout.h"
#include "presentation/twips.h"
#include "presentation/zandore.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint
                     | Qt::WindowCloseButtonHint);
    for (const char* text : {"&About", "&Exit", "&Payout Schedule", "Options"})
        w.menuBar()->addAction(QString::fromLatin1(text));
    QMenu* game = w.menuBar()->addMenu(QStringLiteral("&Game"));
    for (const char* text : {"&Sound", "&Keep Credit Between Runs", "&Auto Play...", "&History", "&Statistics"})
        game->addAction(QString::fromLatin1(text));
    QMenu* view = w.menuBar()->addMenu(QStringLiteral("&View"));
    for (const char* text : {"&Full Screen", "Zoom &In", "Zoom &Out", "&Actual Size"})
        view->addAction(QString::fromLatin1(text));
    w.menuBar()->addAction(QStringLiteral("&Help"));
    auto* client = new QWidget(&w);
    client->setFixedSize(zandore::twipSize(zandore::kClientWidthTwips,
                                           zandore::kClientHeightTwips + zandore::Zandore::kStripHeightTwips));
    w.setCentralWidget(client);
    w.resize(w.sizeHint());
    w.setWindowTitle(QStringLiteral("Current Player       "));
    w.move(0, 0);
    w.show();
    return app.exec();
}
