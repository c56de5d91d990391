// tessarin-editor: the set workshop, where players make picture sets from their own photos.
#include "editor/EditorApplication.h"
#include "editor/EditorForm.h"
#include "tessarin/Version.h"
#include "translations/Language.h"

#include <QCommandLineParser>
#include <QScreen>

#include <cstdio>
#include <string>
#include <vector>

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
    parser.addOption(Language::Option(Catalogue));
    parser.addPositionalArgument(QStringLiteral("set"), QStringLiteral("A set file to open."),
                                 QStringLiteral("[SET.p_g]"));
}

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// --help and --version are answered before any display is opened.
int AnswerCommandLine(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    std::string name = CommandName;
    if (arguments.empty())
        arguments.push_back(name.data());
    else
        arguments[0] = name.data();
    int count = static_cast<int>(arguments.size());
    const QCoreApplication core(count, arguments.data());
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSARIN_VERSION));
    QCommandLineParser parser;
    DescribeOptions(parser);
    // Qt's own options are still in the list: unknown ones are refused later. An option of ours
    // without its value is refused here, where no display is needed to say so.
    if (!parser.parse(QCoreApplication::arguments()) &&
        parser.errorText().startsWith(QStringLiteral("Missing value"))) {
        Print(stderr, QStringLiteral("%1: %2\nTry '%1 --help'.\n")
                          .arg(QLatin1String(CommandName), parser.errorText()));
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        Print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        Print(stdout, QStringLiteral("%1 %2\n").arg(QLatin1String(CommandName),
                                                    QStringLiteral(TESSARIN_VERSION)));
        return 0;
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (const int answered = AnswerCommandLine(argc, argv); answered >= 0)
        return answered;
    TEditorApplication application(argc, argv);
    Language::Install(Catalogue, TEditorApplication::arguments());
    // What is left once Qt has taken its own options (-style, -platform...).
    QCommandLineParser options;
    DescribeOptions(options);
    QString error;
    if (!options.parse(TEditorApplication::arguments()))
        error = options.errorText();
    else if (options.positionalArguments().size() > 1)
        error = QStringLiteral("more than one set file given");
    if (!error.isEmpty()) {
        Print(stderr,
              QStringLiteral("%1: %2\nTry '%1 --help'.\n").arg(QLatin1String(CommandName), error));
        return 2;
    }

    TEditorForm form;
    if (!options.positionalArguments().isEmpty())
        form.OpenSetFile(options.positionalArguments().first());
    form.resize(form.sizeHint().expandedTo(QSize(1000, 660)));
    if (const QScreen* screen = form.screen()) {
        const QRect area = screen->availableGeometry();
        form.resize(form.size().boundedTo(area.size()));
        form.move(area.center() - QPoint(form.width() / 2, form.height() / 2));
    }
    form.show();
    return TEditorApplication::exec();
}
