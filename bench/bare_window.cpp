// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game's start-up: a bare Qt window of the same size with a menu bar,
// started the same way (TESSARIN_QUIT_WHEN_SHOWN=1 quits it once it is painted).

#include "app/QuitWhenShown.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    for (const char* title : {"Игра", "Вид", "Помощь"})
        window.menuBar()->addMenu(QString::fromUtf8(title))->addAction(QStringLiteral("-"));
    auto* client = new QWidget(&window);
    client->setFixedSize(718, 456);
    window.setCentralWidget(client);
    QuitWhenShown(&window);
    window.show();
    return QApplication::exec();
}
