// SPDX-License-Identifier: GPL-3.0-or-later
// The game's application object: command line, look, error box and centred windows
#include "app/Application.h"

#include "boardview/Look.h"
#include "desktop/CommandLine.h"
#include "desktop/Language.h"
#include "desktop/SystemTexts.h"
#include "tessarin/Version.h"

#include <QCommandLineParser>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>

#include <cstring>
#include <exception>

std::function<void(const QString&)> TApplication::ExceptionHook;

namespace {

// The command name, not the path the launcher started the program by.
const char* const CommandName = "tessarin";

void DescribeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("A puzzle game: put the pieces back together into the pattern and\n"
                       "earn the photos of a picture set. The picture sets and the rules page\n"
                       "are read from %1, the player's own sets from\n%2.\n"
                       "A set file SET.p_g named on the command line joins the catalogue for\n"
                       "this run and opens at its first level.")
            .arg(SystemTexts::GameDataFolder(), SystemTexts::PlayerSetFolder()));
    // Not Qt's own help option: its --help-all would need the window system to list Qt's options.
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Displays this help.")));
    parser.addVersionOption();
    parser.addOption(Language::Option(TApplication::Catalogue()));
    parser.addOption(QCommandLineOption(
        QStringLiteral("no-save"),
        QStringLiteral("Reads and writes no progress and no choices (as TESSARIN_NO_SAVE=1).")));
    parser.addPositionalArgument(QStringLiteral("SET.p_g"),
                                 QStringLiteral("A set file to play: added to the catalogue for "
                                                "this run, after the player's sets, and opened "
                                                "at its first level."),
                                 QStringLiteral("[SET.p_g]"));
}

} // namespace

std::optional<int> TApplication::AnswerCommandLine(int argc, char** argv) {
    return CommandLine::Answer(argc, argv, CommandName, DescribeOptions);
}

bool TApplication::NoSaveAsked(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--no-save") == 0)
            return true;
    return false;
}

std::optional<int> TApplication::CheckCommandLine() const {
    QCommandLineParser parser;
    DescribeOptions(parser);
    QString error;
    if (!parser.parse(arguments()))
        error = parser.errorText();
    else if (parser.positionalArguments().size() > 1)
        error = QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().at(1));
    if (error.isEmpty())
        return std::nullopt;
    return CommandLine::Refuse(CommandName, error);
}

std::string TApplication::SetFileArgument(int argc, char** argv) const {
    QCommandLineParser parser;
    DescribeOptions(parser);
    if (!parser.parse(arguments()) || parser.positionalArguments().isEmpty())
        return {};
    const QString file = parser.positionalArguments().first();
    // The name as the system gave it: on Linux file names are bytes, and need not survive a
    // QString. Windows gives them in the code page of the language: there the UTF-8 of Qt's.
    for (int i = argc - 1; i > 0; --i)
        if (QString::fromUtf8(argv[i]) == file)
            return argv[i];
    return file.toStdString();
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Only the name: a display name would be appended to every window title.
    setApplicationName(Title());
    setApplicationVersion(QStringLiteral(TESSARIN_VERSION));
    // Desktops match the window to its desktop entry and icon by this name.
    setDesktopFileName(QStringLiteral(TESSARIN_APP_ID));
    setStyle(ZoomedStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    setPalette(ClassicPalette());
    setFont(ClassicFont());
    setWindowIcon(GameIcon());
}

QString TApplication::Title() {
    //: The game's name, the title of its error boxes.
    return tr("Тессарин");
}

QString TApplication::UnknownError() {
    return QStringLiteral("Unknown error");
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowException(UnknownError());
    }
    return false;
}

void TApplication::ShowException(const QString& message) {
    if (ExceptionHook) {
        ExceptionHook(message);
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), Title(), message);
}

void TApplication::ShowCentred(QWidget* window) {
    const QScreen* screen = window->screen();
    window->ensurePolished();
    if (QLayout* layout = window->layout())
        layout->activate(); // a fixed-size window takes its size here
    if (screen) {
        window->move(CentredPlace(screen->availableGeometry(), window->frameGeometry().size()));
    }
    window->show();
}

QPoint TApplication::CentredPlace(const QRect& area, const QSize& frame) {
    const auto along = [](int start, int room, int length) {
        return length > room ? start : start + (room - length) / 2;
    };
    return {along(area.x(), area.width(), frame.width()),
            along(area.y(), area.height(), frame.height())};
}
