// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's name, look and icon, and its error box for exceptions from handlers
#include "editor/EditorApplication.h"

#include "editor/EditorLook.h"
#include "tessarin/Version.h"

#include <QMessageBox>
#include <QStyleFactory>

#include <exception>

TEditorApplication::TEditorApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Only the name: a display name would be appended to every window title.
    setApplicationName(QStringLiteral("tessarin-editor"));
    setApplicationVersion(QStringLiteral(TESSARIN_VERSION));
    setDesktopFileName(QStringLiteral(TESSARIN_EDITOR_ID));
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    setWindowIcon(EditorIcon());
}

bool TEditorApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowException(QStringLiteral("Unknown error"));
    }
    return false;
}

void TEditorApplication::ShowException(const QString& message) {
    QMessageBox::critical(QApplication::activeWindow(), tr("Мастерская наборов"), message);
}
