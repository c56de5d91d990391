// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's opener on Linux: xdg-open, whose exit status says whether it opened
#include "desktop/Opener.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QTimer>

#include <memory>

namespace Opener {

namespace {

// How long an opener that has not answered by the time the program quits has to end when
// asked, and then after it is made to.
constexpr int EndingMs = 400;

void End(QProcess* process) {
    if (process->state() == QProcess::NotRunning)
        return;
    process->terminate();
    if (!process->waitForFinished(EndingMs)) {
        process->kill();
        process->waitForFinished(EndingMs);
    }
}

} // namespace

void Open(const QString& file, QObject* context, std::function<void()> failed, int patienceMs) {
    // xdg-open says by its exit status whether anything opened the file; QDesktopServices
    // reports success as soon as xdg-open starts. What it writes is thrown away unread, so an
    // opener that never stops talking costs no memory.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    auto answered = std::make_shared<bool>(false);
    const QPointer<QObject> alive(context);
    const auto fail = [answered, alive, failed] {
        if (*answered)
            return;
        *answered = true;
        if (alive)
            failed();
    };
    QObject::connect(process, &QProcess::finished, process,
                     [process, answered, fail](int code, QProcess::ExitStatus status) {
                         if (code == 0 && status == QProcess::NormalExit)
                             *answered = true;
                         else
                             fail();
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, fail](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         fail();
                         process->deleteLater();
                     });
    // A viewer that takes longer may still come: the process is left to finish on its own,
    // until the program quits. Then it is ended, though not what it started: a viewer that
    // is already showing the page stays.
    if (QCoreApplication::instance())
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, process,
                         [process, answered] {
                             *answered = true; // no viewer of the game's own at quit
                             End(process);
                         });
    QTimer::singleShot(patienceMs, context, fail);
    process->start(QStringLiteral("xdg-open"), {file});
}

} // namespace Opener
