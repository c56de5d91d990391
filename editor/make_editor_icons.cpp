// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the editor's icon in the folders of the hicolor icon theme:
//   make-editor-icons FOLDER NAME
// FOLDER/hicolor/NxN/apps/NAME.png for every size the game's icon comes in.

#include "boardview/IconDrawing.h"
#include "editor/EditorLook.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-editor-icons FOLDER NAME\n");
        return 2;
    }
    const QDir theme(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("hicolor")));
    for (const int size : IconDrawing::Sizes) {
        const QString folder = theme.filePath(QStringLiteral("%1x%1/apps").arg(size));
        const QString path = QDir(folder).filePath(QString::fromLocal8Bit(argv[2]) + ".png");
        if (!QDir().mkpath(folder) || !EditorIconImage(size).save(path, "PNG")) {
            std::fprintf(stderr, "make-editor-icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
