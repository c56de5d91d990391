// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's opener: its output unread and unkept, its answer, and nothing left at quit
#include "desktop/Opener.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// What the process holds in memory now, in kilobytes.
long ResidentKB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

bool Running(pid_t pid) {
    return ::kill(pid, 0) == 0;
}

// The pid a script wrote, once it has.
pid_t PidIn(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return static_cast<pid_t>(f.readAll().trimmed().toLong());
}

} // namespace

class TOpenerTest : public QObject {
    Q_OBJECT

    // An xdg-open first on PATH that runs body.
    void StandIn(const QByteArray& body) {
        QFile script(Folder.filePath(QStringLiteral("xdg-open")));
        QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write("#!/bin/sh\n" + body + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString In(const char* name) const { return Folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir Folder;
    QByteArray PathBefore = qgetenv("PATH");

private slots:
    void initTestCase() {
        QVERIFY(Folder.isValid());
        qputenv("PATH", Folder.path().toLocal8Bit() + ':' + PathBefore);
    }
    void cleanupTestCase() { qputenv("PATH", PathBefore); }

    // Its exit status still says whether the desktop opened the file.
    void theExitStatusDecides_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("fails");
        QTest::newRow("opened") << QByteArray("echo opened; exit 0") << false;
        QTest::newRow("failed") << QByteArray("echo 'no method available' >&2; exit 3") << true;
    }
    void theExitStatusDecides() {
        QFETCH(QByteArray, body);
        QFETCH(bool, fails);
        StandIn(body);
        QObject context;
        bool failed = false;
        Opener::Open(
            In("page.htm"), &context, [&failed] { failed = true; }, 1500);
        QTest::qWait(2000);
        QCOMPARE(failed, fails);
    }

    // An opener that never stops writing: what it writes is not kept.
    void aChattyOpenerCostsNoMemory() {
        StandIn("echo $$ >\"$(dirname \"$0\")/chatty\"; exec yes 'xdg-open: chatter'");
        QObject context;
        const long before = ResidentKB();
        Opener::Open(
            In("page.htm"), &context, [] {}, 200);
        QTRY_VERIFY(PidIn(In("chatty")) > 0);
        // Qt read such output into its buffer at about 100 MB a second here.
        QTest::qWait(2000);
        QVERIFY2(ResidentKB() - before < 10 * 1024, qPrintable(QString::number(ResidentKB())));
        QVERIFY(Running(PidIn(In("chatty"))));
    }

    // At quit an opener that has not answered is ended, whether it talks or hangs; a viewer
    // it started is left alone.
    void atQuitTheOpenersEndButTheirViewersStay() {
        StandIn("sleep 600 & echo $! >\"$(dirname \"$0\")/viewer\"\n"
                "echo $$ >\"$(dirname \"$0\")/hanging\"; exec sleep 600");
        QObject context;
        bool failed = false;
        Opener::Open(
            In("page.htm"), &context, [&failed] { failed = true; }, 200);
        QTRY_VERIFY(PidIn(In("hanging")) > 0 && PidIn(In("viewer")) > 0);
        QTRY_VERIFY(failed); // the game's own viewer is shown meanwhile
        const pid_t hanging = PidIn(In("hanging"));
        const pid_t chatty = PidIn(In("chatty"));
        const pid_t viewer = PidIn(In("viewer"));
        QVERIFY(Running(hanging));
        // Ended on the way out, before the program's last line runs.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        qApp->exec();
        QVERIFY(!Running(hanging));
        if (chatty > 0)
            QVERIFY(!Running(chatty));
        QVERIFY(Running(viewer));
        ::kill(viewer, SIGKILL);
    }
};

QTEST_MAIN(TOpenerTest)
#include "test_opener.moc"
