// SPDX-License-Identifier: GPL-3.0-or-later
// tessarin-editor: the set workshop, where players make picture sets from their own photos.
#include "boardview/Look.h"
#include "desktop/CommandLine.h"
#include "desktop/FileNames.h"
#include "desktop/Language.h"
#include "desktop/Settings.h"
#include "desktop/SystemTexts.h"
#include "editor/EditorApplication.h"
#include "editor/EditorForm.h"
#include "tessarin/Version.h"

#include <QCommandLineParser>
#include <QJsonObject>
#include <QScreen>

namespace {

// The command name, whatever path started the program.
const char* const CommandName = "tessarin-editor";
// The name of its translations.
const QString Catalogue = QStringLiteral("tessarin-editor");

void DescribeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("The set workshop of Tessarin: make picture sets from your own photos.\n"
                       "New sets are saved where the game finds them:\n%1.")
            .arg(SystemTexts::PlayerSetFolder()));
    // Not Qt's own help option: its --help-all would need the window system.
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Displays this help.")));
    parser.addVersionOption();
    parser.addOption(Language::Option(Catalogue, QStringLiteral("The language of the workshop")));
    parser.addPositionalArgument(QStringLiteral("set"), QStringLiteral("A set file to open."),
                                 QStringLiteral("[SET.p_g]"));
}

} // namespace

int main(int argc, char* argv[]) {
    if (const auto answered = CommandLine::Answer(argc, argv, CommandName, DescribeOptions))
        return *answered;
    TEditorApplication application(argc, argv);
    Language::Install(Catalogue, TEditorApplication::arguments());
    // Chinese and Japanese in their script's own face.
    QApplication::setFont(ScriptFont(QApplication::font()));
    // What is left once Qt has taken its own options (-style, -platform...).
    QCommandLineParser options;
    DescribeOptions(options);
    QString error;
    if (!options.parse(TEditorApplication::arguments()))
        error = options.errorText();
    else if (options.positionalArguments().size() > 1)
        error = QStringLiteral("more than one set file given");
    if (!error.isEmpty())
        return CommandLine::Refuse(CommandName, error);

    TEditorForm form;
    if (!options.positionalArguments().isEmpty())
        // By the name's bytes as given: they need not be text.
        form.OpenSetFile(FileNames::Argument(options.positionalArguments().first(), argc, argv));
    // The size the player last left it at, else the whole workshop; either within the screen.
    const QJsonObject last = Settings::Value(QStringLiteral("workshopSize")).toObject();
    const QSize remembered(last.value(QStringLiteral("width")).toInt(),
                           last.value(QStringLiteral("height")).toInt());
    form.resize(remembered.width() >= 200 && remembered.height() >= 200
                    ? remembered
                    : form.sizeHint().expandedTo(QSize(1000, 660)));
    // Windows knows the frame once the window exists: the title bar must stay on the screen.
    form.winId();
    if (const QScreen* screen = form.screen()) {
        const QRect area = screen->availableGeometry();
        const QSize frame = form.frameGeometry().size() - form.size();
        form.resize(form.size().boundedTo(area.size() - frame));
        const QSize whole = form.size() + frame;
        form.move(area.center() - QPoint(whole.width() / 2, whole.height() / 2));
    }
    form.show();
    const QSize shown = form.size();
    const int status = TEditorApplication::exec();
    // Kept only once the player has changed it.
    const QSize size = form.isMaximized() ? form.normalGeometry().size() : form.size();
    if (size != shown && size.isValid())
        Settings::SetValue(QStringLiteral("workshopSize"),
                           QJsonObject{{QStringLiteral("width"), size.width()},
                                       {QStringLiteral("height"), size.height()}});
    return status;
}
