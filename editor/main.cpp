// SPDX-License-Identifier: GPL-3.0-or-later
// tessarin-editor: the set workshop, where players make picture sets from their own photos.
#include "boardview/Look.h"
#include "desktop/CommandLine.h"
#include "desktop/FileNames.h"
#include "desktop/Language.h"
#include "editor/EditorApplication.h"
#include "editor/EditorForm.h"
#include "tessarin/Version.h"

#include <QCommandLineParser>
#include <QScreen>

namespace {

// The command name, whatever path started the program.
const char* const CommandName = "tessarin-editor";
// The name of its translations.
const QString Catalogue = QStringLiteral("tessarin-editor");

void DescribeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("The set workshop of Tessarin: make picture sets from your own photos.\n"
                       "New sets are saved where the game finds them: %1.")
            .arg(QStringLiteral("$XDG_DATA_HOME/tessarin/sets")));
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
    form.resize(form.sizeHint().expandedTo(QSize(1000, 660)));
    if (const QScreen* screen = form.screen()) {
        const QRect area = screen->availableGeometry();
        form.resize(form.size().boundedTo(area.size()));
        form.move(area.center() - QPoint(form.width() / 2, form.height() / 2));
    }
    form.show();
    return TEditorApplication::exec();
}
