#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <cstring>

// For start-up measurements only: with TESSARIN_QUIT_WHEN_SHOWN=1 in the environment the
// program quits as soon as its window has been painted for the first time.
class TQuitWhenShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !FDone) {
            FDone = true;
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool FDone = false;
};

inline void QuitWhenShown(QWidget* window) {
    const char* value = std::getenv("TESSARIN_QUIT_WHEN_SHOWN");
    if (value && std::strcmp(value, "1") == 0)
        window->installEventFilter(new TQuitWhenShown(window));
}
