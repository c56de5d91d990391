// SPDX-License-Identifier: GPL-3.0-or-later
// The game's application object, which keeps exceptions from crossing Qt's event loop
#pragma once

#include <QApplication>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <string>

class QWidget;

// The application object: the game's title and look, and the error box for exceptions.
// An exception that leaves an event handler stops at notify(): its message is shown in the
// standard error box and the event loop goes on.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    static QString Title();
    // The name of the game's translation catalogue (translations/tessarin_xx.ts).
    static QString Catalogue() { return QStringLiteral("tessarin"); }

    // Answers --help and --version before any display is opened; the exit code when the
    // program is to end right there.
    static std::optional<int> AnswerCommandLine(int argc, char** argv);
    // Whether --no-save is given: looked for before anything is read, so before Qt has taken
    // its own options out.
    static bool NoSaveAsked(int argc, char** argv);
    // Refuses options and arguments the game does not know, once Qt has taken its own
    // (-style, -platform...) out of the command line.
    std::optional<int> CheckCommandLine() const;
    // The set file named on the command line, empty for none; argc and argv as Qt left them.
    std::string SetFileArgument(int argc, char** argv) const;

    // Shows the message in the standard error box, titled with the application's title.
    static void ShowException(const QString& message);
    // A test may take the message instead of the box.
    static std::function<void(const QString& message)> ExceptionHook;

    // Runs a handler of the game; an exception it raises is shown in the error box right
    // here, so that it never has to travel through Qt's own frames to notify().
    template <typename Handler> static void Guarded(Handler&& handler) {
        try {
            handler();
        } catch (const std::exception& error) {
            ShowException(QString::fromUtf8(error.what()));
        } catch (...) {
            ShowException(UnknownError());
        }
    }
    static QString UnknownError();

    // Places the window in the centre of its screen and shows it.
    static void ShowCentred(QWidget* window);
    // Where a window of the frame size goes in the area: centred, or where it is wider or
    // taller than the area, at the area's left or top edge, so its menu stays in reach.
    static QPoint CentredPlace(const QRect& area, const QSize& frame);
};
