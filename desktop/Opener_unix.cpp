// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's opener on Linux: xdg-open, whose exit status says whether it opened
#include "desktop/Opener.h"

#include <QPointer>
#include <QProcess>
#include <QTimer>

#include <memory>

namespace Opener {

void Open(const QString& file, QObject* context, std::function<void()> failed, int patienceMs) {
    // xdg-open says by its exit status whether anything opened the file; QDesktopServices
    // reports success as soon as xdg-open starts. Its messages stay in the pipe, unread.
    auto* process = new QProcess;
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
    // A viewer that takes longer may still come: the process is left to finish on its own.
    QTimer::singleShot(patienceMs, context, fail);
    process->start(QStringLiteral("xdg-open"), {file});
}

} // namespace Opener
