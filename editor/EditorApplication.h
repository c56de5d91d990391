// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's application object, which keeps exceptions from crossing Qt's event loop
#pragma once

#include <QApplication>

// The editor's application object: its name and look, and an error box for an exception
// that leaves an event handler, after which the event loop goes on.
class TEditorApplication : public QApplication {
    Q_OBJECT

public:
    TEditorApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
    static void ShowException(const QString& message);
};
