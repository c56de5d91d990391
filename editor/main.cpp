// tessarin-editor: the set workshop, where players make picture sets from their own photos.
#include "editor/EditorApplication.h"
#include "editor/EditorForm.h"

#include <QCommandLineParser>
#include <QScreen>

int main(int argc, char* argv[]) {
    TEditorApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(
        TEditorApplication::tr("Мастерская наборов: наборы фотографий для Тессарина"));
    options.addHelpOption();
    options.addVersionOption();
    options.addPositionalArgument(TEditorApplication::tr("набор"),
                                  TEditorApplication::tr("файл набора (.p_g), чтобы открыть его"));
    options.process(application);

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
