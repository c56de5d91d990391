// SPDX-License-Identifier: GPL-3.0-or-later
// The message box, the About box, the help and exit commands, and the error box for
// exceptions that leave an event handler.

#include "AppTestMain.h"

#include "app/AboutUnit.h"
#include "app/Controls.h"
#include "app/Dialogs.h"
#include "app/MessageForm.h"
#include "boardview/Look.h"
#include "desktop/Opener.h"
#include "platform/Exception.h"
#include "tessarin/Version.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <stdexcept>

namespace {

// Runs `action` on the modal window once it is up; closes a window that stays open too long
// so that a failing test ends instead of hanging.
struct ModalDriver {
    // The modal window found by the last Next, or null when none was up at that moment. After the
    // box has closed, use it only to compare addresses.
    QWidget* Seen = nullptr;
    QByteArray SeenClass; // kept, as a message box is gone once it has been closed
    // Set when the five-second timer had to end the dialog itself. The tests check it after the
    // modal call returns, so a forced close counts as a failure.
    bool Stuck = false;
    // Counts the calls of Next, so that an old timer can tell it is out of date. If Next is called
    // three times within five seconds, the first timer holds 1, finds 3 here and leaves the third
    // box alone.
    int Round = 0;

    // Call this before the command that opens the window: that command does not return until the
    // window closes, and the timers fire inside its event loop. Both timers capture this driver,
    // so it has to outlive them by up to five seconds after the call.
    void Next(std::function<void(QWidget*)> action) {
        Seen = nullptr;
        SeenClass.clear();
        Stuck = false;
        const int round = ++Round;
        // The action is captured by value, because Next has returned long before it runs.
        QTimer::singleShot(0, [this, action] {
            Seen = QApplication::activeModalWidget();
            if (!Seen)
                return;
            // Read before the action runs, since the action may close the window and so destroy
            // it.
            SeenClass = Seen->metaObject()->className();
            action(Seen);
        });
        QTimer::singleShot(5000, [this, round] {
            if (round != Round)
                return;
            // Ended with done rather than close, as the message box stays open when asked to
            // close. The cast also gives null when no modal window is left, and then nothing is
            // marked as stuck.
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                Stuck = true;
                dialog->done(QDialog::Accepted);
            }
        });
    }
};

// Half the width from the left edge, in whole pixels. QRect::center counts from the inclusive
// right edge instead: for x 0 and width 10 this gives 5 and that gives 4.
QPoint CentreOf(const QRect& r) {
    return {r.x() + r.width() / 2, r.y() + r.height() / 2};
}

} // namespace

// The desktop's opener for the time of a test: an xdg-open first on PATH that runs `body`, or
// none at all for an empty body.
class StandInOpener {
public:
    // Has to be made before the command that looks for the opener, as it changes PATH for the
    // whole process. With a body, its folder goes in front of the old PATH, so the script is found
    // before a real xdg-open while the shell tools stay reachable.
    explicit StandInOpener(const QByteArray& body) {
        if (!body.isEmpty()) {
            QFile script(Folder.filePath(QStringLiteral("xdg-open")));
            if (!script.open(QIODevice::WriteOnly))
                qFatal("cannot write %s", qPrintable(script.fileName()));
            // The first line lets the file run as a program of its own. In the body, $0 is the
            // script's path and $1 the page it was given.
            script.write("#!/bin/sh\n" + body + "\n");
            // Closing writes the buffered text out, so the script is complete before anything can
            // run it.
            script.close();
            // Without the execute permission the search along PATH would pass the script over.
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // Without one of its own, nothing else is found either.
        qputenv("PATH", body.isEmpty() ? Folder.path().toLocal8Bit()
                                       : Folder.path().toLocal8Bit() + ':' + PathBefore);
    }
    // Puts PATH back first; the folder with the script goes afterwards, when the members are
    // destroyed.
    ~StandInOpener() { qputenv("PATH", PathBefore); }
    // A copy would put PATH back a second time, at a moment of its own, so there is none.
    StandInOpener(const StandInOpener&) = delete;
    StandInOpener& operator=(const StandInOpener&) = delete;

    // The files handed to it, in order.
    QStringList Opened() const {
        // The log exists only once a script body has written it, so a missing file means that
        // nothing was handed over.
        QFile log(Folder.filePath(QStringLiteral("opened")));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        // Each entry ends in a newline, so the text after the last one is empty and is dropped:
        // "a\nb\n" gives two entries, not three.
        return QString::fromLocal8Bit(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir Folder;
    // Read by its initialiser, which runs before the constructor's body changes PATH. Reading it
    // any later would save the changed value.
    QByteArray PathBefore = qgetenv("PATH");
};

class TestDialogs : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> Form;
    // Shared by all the tests, so the round goes on counting from one to the next. A timer left by
    // an earlier test does nothing once a later one has called Next.
    ModalDriver Driver;

private slots:
    void init() { Form = ShownMainForm(); }
    // Runs after a failed test too. The exception hook is cleared because it refers to local
    // variables of the test that set it, which are gone by now.
    void cleanup() {
        TApplication::ExceptionHook = nullptr;
        Form.reset();
    }

    void messageDialogAsDesigned() {
        TMessageDialog dialog(Form.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Vurivovevo"));
        QCOMPARE(dialog.minimumSize(), QSize(195, 54));
        QCOMPARE(dialog.maximumSize(), QSize(195, 54));
        const Qt::WindowFlags flags = dialog.windowFlags();
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        QVERIFY(!(flags & Qt::WindowSystemMenuHint));
        QCOMPARE(dialog.MessageBtn->objectName(), QStringLiteral("MessageBtn"));
        QCOMPARE(dialog.MessageBtn->geometry(), QRect(16, 16, 161, 25));
        QVERIFY(dialog.MessageBtn->isDefault());
        QCOMPARE(dialog.palette().color(QPalette::Window), ClBtnFace);
        dialog.show();
        dialog.activateWindow();
        // Activation comes from the window system as an event, so it is waited for. The focus
        // check has to follow it, because a widget has focus only in an active window.
        QTRY_VERIFY(dialog.isActiveWindow());
        QVERIFY(dialog.MessageBtn->hasFocus());
    }

    void messageDialogClosesByItsButton_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("mouse") << "mouse";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("Return") << "Return";
        QTest::newRow("Space") << "Space";
    }
    void messageDialogClosesByItsButton() {
        QFETCH(QString, how);
        // If another kind of window comes up, the action leaves it alone. The driver's timer then
        // closes it if it is a dialog, and the class check below reports what was seen.
        Driver.Next([how](QWidget* modal) {
            auto* dialog = qobject_cast<TMessageDialog*>(modal);
            if (!dialog)
                return;
            if (how == "mouse")
                QTest::mouseClick(dialog->MessageBtn, Qt::LeftButton);
            else
                QTest::keyClick(dialog->MessageBtn, how == "Enter"    ? Qt::Key_Enter
                                                    : how == "Return" ? Qt::Key_Return
                                                                      : Qt::Key_Space);
        });
        Form->Dialogs->ShowMessage(QStringLiteral("Начнем игру?"), nullptr);
        QCOMPARE(Driver.SeenClass, QByteArray("TMessageDialog"));
        QVERIFY(!Driver.Stuck);
    }

    // The hook shows the box itself, so the three attempts run in a plain sequence. Each result is
    // noted before the next attempt, and all start as false, so a box that never becomes active
    // fails the test.
    void messageDialogIgnoresEscapeAndClose() {
        bool openAfterEscape = false;
        bool openAfterClose = false;
        bool closedByButton = false;
        Form->Dialogs->MessageHook = [&](const QString&, TMessageDialog& dialog) {
            dialog.show();
            if (!QTest::qWaitForWindowActive(&dialog))
                return;
            QTest::keyClick(&dialog, Qt::Key_Escape);
            openAfterEscape = dialog.isVisible();
            dialog.close();
            openAfterClose = dialog.isVisible();
            QTest::mouseClick(dialog.MessageBtn, Qt::LeftButton);
            // Being hidden is not enough: the result has to be Accepted, which tells the button's
            // answer from a rejected dialog.
            closedByButton = !dialog.isVisible() && dialog.result() == QDialog::Accepted;
        };
        Form->Dialogs->ShowMessage(QStringLiteral("Продолжим?"), nullptr);
        QVERIFY(openAfterEscape);
        QVERIFY(openAfterClose);
        QVERIFY(closedByButton);
    }

    void boxesComeBackWhenMinimised() {
        // A window manager may minimise a box whatever its title bar offers.
        bool back = false;
        Form->Dialogs->MessageHook = [&](const QString&, TMessageDialog& dialog) {
            dialog.show();
            if (!QTest::qWaitForWindowExposed(&dialog))
                return;
            dialog.showMinimized();
            back = QTest::qWaitFor([&] { return dialog.isVisible() && !dialog.isMinimized(); });
            dialog.accept();
        };
        Form->Dialogs->ShowMessage(QStringLiteral("Продолжим?"), nullptr);
        QVERIFY(back);
        QVERIFY(!Form->isMinimized());

        // The command below blocks until the About box closes, so both timers are set first. The
        // driver minimises the box, and 300 ms later the second timer closes it only if it has
        // come back. If it has not, it stays up until the driver's five-second timer ends it and
        // sets Stuck, which fails the test.
        Driver.Next([](QWidget* modal) { modal->showMinimized(); });
        QTimer::singleShot(300, [] {
            if (AboutForm->isVisible() && !AboutForm->isMinimized())
                AboutForm->close();
        });
        Form->NAbout->trigger();
        QCOMPARE(Driver.Seen, static_cast<QWidget*>(AboutForm));
        QVERIFY(!Driver.Stuck);
        QVERIFY(AboutForm->isHidden());
    }

    // Each text is measured in two ways: its own width plus the style's margin on both sides, and
    // the size the button asks for. The button is 161 pixels wide, so a margin of 6 would leave
    // 161 - 12 = 149 for the text. A failure prints the text that did not fit.
    void everyMessageFitsOnTheButton() {
        TMessageDialog dialog(Form.get());
        QPushButton* button = dialog.MessageBtn;
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        for (const char* text : {"Начнем игру?", "Продолжим?", "Ты победил!", "Полная победа!",
                                 "Повезет в другой раз!"}) {
            button->setText(QString::fromUtf8(text));
            const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 2 * margin;
            QVERIFY2(needed <= button->width(), text);
            QVERIFY2(button->sizeHint().width() <= button->width(), text);
        }
    }

    void showMessageCentresTheBoxOverTheWindow_data() {
        QTest::addColumn<bool>("onBoardPanel");
        QTest::newRow("owner: window") << false;
        QTest::newRow("owner: board panel") << true;
    }
    // Without an owner the box belongs to the main window. With the board panel as owner its
    // parent is the panel, yet it has to be centred over the whole window in both cases.
    void showMessageCentresTheBoxOverTheWindow() {
        QFETCH(bool, onBoardPanel);
        QWidget* owner = onBoardPanel ? static_cast<QWidget*>(Form->AreaPanel) : nullptr;
        QString shown;
        QString caption;
        QWidget* parent = nullptr;
        QPoint centre;
        Form->Dialogs->MessageHook = [&](const QString& text, TMessageDialog& dialog) {
            shown = text;
            caption = dialog.MessageBtn->text();
            parent = dialog.parentWidget();
            dialog.show();
            if (QTest::qWaitForWindowExposed(&dialog))
                centre = CentreOf(dialog.frameGeometry());
            dialog.accept();
        };
        Form->Dialogs->ShowMessage(QStringLiteral("Ты победил!"), owner);
        QCOMPARE(shown, QStringLiteral("Ты победил!"));
        QCOMPARE(caption, shown);
        QCOMPARE(parent, onBoardPanel ? owner : static_cast<QWidget*>(Form.get()));
        // The allowance is the sum of both distances, which leaves room for rounding and for the
        // window manager's placing: 20 across and 10 down passes, 20 and 11 does not.
        QVERIFY((centre - CentreOf(Form->frameGeometry())).manhattanLength() <= 30);
    }

    void aboutBoxAsDesigned() {
        // Made when first needed, not for the first frame.
        QVERIFY(!AboutForm);
        // Looks among the window's children as well, so a box made early without setting the
        // global pointer is noticed too.
        QVERIFY(!Form->findChild<TAboutForm*>());
        QVERIFY(Form->Dialogs->AboutBox());
        QCOMPARE(AboutForm, Form->Dialogs->AboutBox());
        QCOMPARE(AboutForm->parentWidget(), Form.get());
        QVERIFY(AboutForm->isHidden());
        QCOMPARE(AboutForm->windowTitle(), QStringLiteral("О программе"));
        QCOMPARE(AboutForm->minimumSize(), QSize(297, 87));
        QCOMPARE(AboutForm->maximumSize(), QSize(297, 87));
        const Qt::WindowFlags flags = AboutForm->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

        // A label and its place in the design. Top left corner and height have to match exactly,
        // while the width is only a minimum, as the text may need more in another font.
        struct Row {
            QLabel* Label;
            QRect Bounds;
            QString Text;
        };
        const Row rows[] = {
            {AboutForm->Label1, {16, 16, 134, 13}, QStringLiteral("\"ТЕССАРИН\"")},
            {AboutForm->Label2, {168, 16, 55, 13}, QStringLiteral("Версия " TESSARIN_VERSION)},
            {AboutForm->Label3, {24, 35, 138, 13}, QString()},
        };
        for (const Row& row : rows) {
            const QRect g = row.Label->geometry();
            QCOMPARE(g.topLeft(), row.Bounds.topLeft());
            QCOMPARE(g.height(), row.Bounds.height());
            QVERIFY(g.width() >= row.Bounds.width());
            QVERIFY(row.Label->fontMetrics().horizontalAdvance(row.Label->text()) <= g.width());
            // The right edge of a QRect is its last pixel, so 296 is the furthest a label may
            // reach in a box 297 wide.
            QVERIFY(g.right() < 297);
            // A null text marks the row whose wording is not compared here; that label is checked
            // on its own below.
            if (!row.Text.isNull())
                QCOMPARE(row.Label->text(), row.Text);
        }
        QVERIFY(AboutForm->Label3->text().contains(QStringLiteral("2002")));
        QVERIFY(AboutForm->Label1->font().bold());
        QCOMPARE(AboutForm->Label1->palette().color(QPalette::WindowText), ClRed);
        // The labels do not overlap each other.
        QVERIFY(AboutForm->Label1->geometry().right() < AboutForm->Label2->geometry().left());
    }

    // Closing has to hide the box and not destroy it. The pointer from the first round is compared
    // in every round, and the count of children catches a second box made beside the first.
    void aboutBoxIsTheSameBoxEveryTime() {
        TAboutForm* made = nullptr;
        for (int round = 0; round < 3; ++round) {
            Driver.Next([](QWidget* modal) { modal->close(); });
            Form->NAbout->trigger();
            if (!made) // the first time makes it
                made = AboutForm;
            QVERIFY(made);
            QCOMPARE(Form->findChildren<TAboutForm*>().size(), 1);
            QCOMPARE(Driver.Seen, static_cast<QWidget*>(made));
            QVERIFY(!Driver.Stuck);
            QCOMPARE(AboutForm, made);
            QVERIFY(AboutForm->isHidden());
        }
    }

    void rulesOpenThePageOfTheWorkingFolder() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The working folder belongs to the whole process, so it is kept here and put back at the
        // end, before the temporary folder is removed.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        // The script appends the path it is given to a file beside itself, which is where Opened
        // looks for it.
        const StandInOpener opener("printf '%s\\n' \"$1\" >>\"$(dirname \"$0\")/opened\"");
        // Searched for anew at each call, since the viewer does not exist until the game has to
        // show the page itself.
        const auto viewer = [this] { return Form->findChild<QTextBrowser*>(); };

        Form->NRules->trigger(); // no page: nothing happens
        QDir(folder.path()).mkdir(QStringLiteral("rules.htm"));
        Form->NRules->trigger(); // a folder of that name is no page either
        QDir(folder.path()).rmdir(QStringLiteral("rules.htm"));

        QFile page(QDir(folder.path()).filePath(QStringLiteral("rules.htm")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        QTest::keyClick(Form.get(), Qt::Key_F1);
        // The script runs as a process of its own, so its log is waited for. The list has to hold
        // exactly one path, so a page handed over by either of the two earlier commands would show
        // up here as well.
        QTRY_COMPARE(opener.Opened(), QStringList{QFileInfo(page).absoluteFilePath()});
        // The desktop showed it: the game's own viewer stays closed, even past the patience.
        QTest::qWait(Opener::PatienceMs + 300);
        QVERIFY(!viewer());
        QDir::setCurrent(previous);
    }

    // Without a browser xdg-open fails ("no method available"), or it never answers, or there is
    // no xdg-open at all: the game shows the page itself, and says nothing on the terminal (the
    // test's output is checked for the opener's message).
    void rulesShowInTheGameWhenTheDesktopOpenerFails_data() {
        QTest::addColumn<QByteArray>("opener");
        QTest::addColumn<bool>("waits");
        QTest::newRow("fails")
            << QByteArray("echo \"xdg-open: no method available for opening '$1'\" >&2; exit 3")
            << false;
        // The shell kills itself, so the opener ends by a signal and not with an exit code.
        QTest::newRow("killed") << QByteArray("kill -9 $$") << false;
        // It answers after the patience, and before the test ends: nothing is left running.
        QTest::newRow("never answers") << QByteArray("exec sleep 6") << true;
        // An empty body writes no script and leaves PATH with the empty folder alone, so no
        // xdg-open can be found.
        QTest::newRow("missing") << QByteArray() << false;
    }
    void rulesShowInTheGameWhenTheDesktopOpenerFails() {
        QFETCH(QByteArray, opener);
        QFETCH(bool, waits);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        QFile page(QDir(folder.path()).filePath(QStringLiteral("rules.htm")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><body><p>Собери узор.</p></body></html>");
        page.close();
        const StandInOpener standIn(opener);
        const auto viewer = [this] { return Form->findChild<QTextBrowser*>(); };

        QTest::keyClick(Form.get(), Qt::Key_F1);
        if (waits) {
            // A slow desktop may still open it: the game waits a while first.
            QTest::qWait(Opener::PatienceMs / 2);
            QVERIFY(!viewer());
        }
        // The limit is the patience plus two seconds, enough for the row in which the opener does
        // not answer. The other rows end the wait as soon as the viewer is visible.
        QTRY_VERIFY_WITH_TIMEOUT(viewer() && viewer()->isVisible(), Opener::PatienceMs + 2000);
        QVERIFY(viewer()->toPlainText().contains(QStringLiteral("Собери узор.")));
        if (waits)
            QTest::qWait(3000);
        QDir::setCurrent(previous);
    }

    void rulesShowThemselvesWhenTheDesktopCannotOpenThem() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        // The file is closed when the lambda ends, so its text is on disk before the game is asked
        // to show it.
        const auto write = [&](const char* name, const char* text) {
            QFile file(QDir(folder.path()).filePath(QString::fromUtf8(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        };
        QList<QUrl> handed;
        bool desktopTakesIt = false;
        // Takes the place of the desktop and answers at once, so the checks below need no waiting.
        // The answer is captured by reference, which lets the test change it between two key
        // presses.
        Form->DesktopOpener = [&](const QUrl& page) {
            handed << page;
            return desktopTakesIt;
        };
        const auto viewer = [this] { return Form->findChild<QTextBrowser*>(); };

        Form->NRules->trigger(); // no page: nothing at all
        QVERIFY(handed.isEmpty());
        QVERIFY(!viewer());

        write("rules.htm", "<html><body><p>Собери узор.</p>"
                           "<p><a href=\"credits.html\">Фотографии</a></p></body></html>");
        write("credits.html", "<html><body><p>Авторы фотографий</p></body></html>");
        desktopTakesIt = true;
        QTest::keyClick(Form.get(), Qt::Key_F1);
        QCOMPARE(handed.size(), 1);
        QVERIFY(!viewer()); // the desktop shows it

        desktopTakesIt = false;
        QTest::keyClick(Form.get(), Qt::Key_F1);
        QCOMPARE(handed.size(), 2);
        QTextBrowser* browser = viewer();
        QVERIFY(browser);
        QVERIFY(browser->isWindow());
        QVERIFY(browser->isVisible());
        QCOMPARE(browser->windowTitle(), QStringLiteral("Правила"));
        // The viewer gets the same address the desktop was offered. The relative link to
        // credits.html is resolved against it.
        QCOMPARE(browser->source(), handed.last());
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Собери узор.")));

        // The link to the credits page opens it in the same window.
        QTextCursor link = browser->document()->find(QStringLiteral("Фотографии"));
        QVERIFY(!link.isNull());
        // Moves the cursor two letters into the found word and drops the selection, so the click
        // lands inside the link and not on its edge.
        link.setPosition(link.selectionStart() + 2);
        // The rectangle is in the viewport's coordinates, so the click goes to the viewport and
        // not to the browser widget.
        const QPoint at = browser->cursorRect(link).center();
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
        QTRY_VERIFY(browser->toPlainText().contains(QStringLiteral("Авторы фотографий")));
        QCOMPARE(browser->source().fileName(), QStringLiteral("credits.html"));

        // Asked again, the same window shows the rules again.
        browser->close();
        QTest::keyClick(Form.get(), Qt::Key_F1);
        // The pointer is the same as before, so closing the viewer only hid it, and showing the
        // rules again took it back from the credits page.
        QCOMPARE(viewer(), browser);
        QVERIFY(browser->isVisible());
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Собери узор.")));

        // Esc closes it, as it closes a dialog.
        browser->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(browser));
        QTest::keyClick(browser, Qt::Key_Escape);
        QVERIFY(!browser->isVisible());
        QDir::setCurrent(previous);
    }

    void exitClosesTheWindow() {
        Form->NExit->trigger();
        QVERIFY(!Form->isVisible());
    }

    void exceptionFromAHandlerIsShownAndTheGameGoesOn() {
        QStringList shown;
        // Collects the messages in place of the error box, which is modal and would hold the test
        // up.
        TApplication::ExceptionHook = [&](const QString& message) { shown << message; };

        // A menu command that fails: no set is chosen, so there is no photo to go to.
        Form->NNextPhoto->setEnabled(true);
        QTest::keyClick(Form.get(), Qt::Key_PageUp);
        QCOMPARE(shown, QStringList{QStringLiteral("Error position!")});

        // A click on a picture control whose command fails.
        auto* picture = new TImage(Form->IntroBox->widget());
        picture->setGeometry(5, 5, 143, 143);
        picture->show();
        // The slot runs directly inside the picture's mouse handling, so the exception leaves
        // through a handler, as that of a failing command would.
        connect(picture, &TImage::Clicked, [] { throw Exception("Error element pointer!"); });
        QTest::mouseClick(picture, Qt::LeftButton);
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[1], QStringLiteral("Error element pointer!"));
        // Brings the count back to one. Otherwise the wait for two messages below would be
        // satisfied at once, before the timer had thrown anything.
        shown.removeLast();

        // Any other event handler: caught by the application object.
        QTimer::singleShot(0, [] { throw std::runtime_error("Error element!"); });
        QTRY_COMPARE(shown.size(), 2);
        QCOMPARE(shown[1], QStringLiteral("Error element!"));

        // Still alive: the window answers its keys.
        QVERIFY(Form->isVisible());
        QTest::keyClick(Form.get(), Qt::Key_Space);
        QCOMPARE(Form->centralWidget()->width(), 409);
    }

    void exceptionBoxIsTheStandardErrorBox() {
        QString text;
        QString title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // The values are copied while the box is open, because it is gone once accepted. If
        // another kind of window appears they keep their starting values, and the comparisons
        // below fail.
        Driver.Next([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                text = box->text();
                title = box->windowTitle();
                icon = box->icon();
                box->accept();
            }
        });
        TApplication::ShowException(QStringLiteral("Error element pointer!"));
        QCOMPARE(text, QStringLiteral("Error element pointer!"));
        QCOMPARE(title, QStringLiteral("Тессарин"));
        QCOMPARE(icon, QMessageBox::Critical);
    }
};

TESSARIN_TEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
