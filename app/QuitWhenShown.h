// SPDX-License-Identifier: GPL-3.0-or-later
// For start-up measurements: quitting once the first window has been painted
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// For start-up measurements only: with TESSARIN_QUIT_WHEN_SHOWN=1 in the environment the
// program quits as soon as its window has been painted for the first time, and prints the
// wall-clock time of that moment ("painted NANOSECONDS" since 1970) on standard output, so
// that the time taken to end the program does not count; and the monotonic clock's reading
// ("painted-monotonic NANOSECONDS"), which bench/timed_start gives at the program's start.
class TQuitWhenShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !FDone) {
            FDone = true;
            // Runs once the paint that starts here has reached the screen.
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                const auto steady = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("painted %lld\npainted-monotonic %lld\n",
                            static_cast<long long>(std::chrono::nanoseconds(now).count()),
                            static_cast<long long>(std::chrono::nanoseconds(steady).count()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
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
