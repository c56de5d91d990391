// Writes the editor's icon as the program draws it: make-editor-icon FILE.png
#include "editor/EditorLook.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-editor-icon FILE.png\n");
        return 2;
    }
    if (!EditorIconImage().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "make-editor-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
