// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the game's icon in the folders of the hicolor icon theme:
//   make-icons FOLDER NAME
// FOLDER/hicolor/NxN/apps/NAME.png for every listed size, FOLDER/hicolor/scalable/apps/NAME.svg.

#include "boardview/IconDrawing.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>

namespace {

// Draws the icon at each listed size as a PNG and once as an SVG, making each folder before the
// file that goes in it. Fail reports a path and returns false, so it can end a chain of
// conditions; the first failure ends the run with status 1, while a wrong number of arguments
// gives 2.
bool Fail(const QString& what) {
    std::fprintf(stderr, "make-icons: cannot write %s\n", qPrintable(what));
    return false;
}

bool MakeFolder(const QString& path) {
    return QDir().mkpath(path) || Fail(path);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-icons FOLDER NAME\n");
        return 2;
    }
    const QDir theme(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("hicolor")));
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (const int size : IconDrawing::Sizes) {
        // One arg call fills both places of %1, so a size of 48 gives 48x48/apps.
        const QString folder = theme.filePath(QStringLiteral("%1x%1/apps").arg(size));
        const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
        // The comma runs Fail for its message, drops its false and returns 1 as the exit status.
        if (!MakeFolder(folder) || !IconDrawing::Paint(size).save(path, "PNG"))
            return Fail(path), 1;
    }
    const QString folder = theme.filePath(QStringLiteral("scalable/apps"));
    QFile svg(QDir(folder).filePath(name + QStringLiteral(".svg")));
    if (!MakeFolder(folder) || !svg.open(QIODevice::WriteOnly) || svg.write(IconDrawing::Svg()) < 0)
        return Fail(svg.fileName()), 1;
    return 0;
}
