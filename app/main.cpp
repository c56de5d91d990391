#include "app/Application.h"
#include "app/MainUnit.h"

#include "app/QuitWhenShown.h"
#include "translations/Language.h"

#include <QCommandLineParser>

#include <exception>
#include <memory>

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    // The language comes first, so that even the help below is in it.
    Language::Install(TApplication::Catalogue(), TApplication::arguments());
    QCommandLineParser options;
    options.addOption(Language::Option(TApplication::Catalogue()));
    options.addHelpOption();
    options.process(application);

    std::unique_ptr<TMainForm> form;
    try {
        form = std::make_unique<TMainForm>();
        QuitWhenShown(form.get());
        TApplication::ShowCentred(form.get());
        TApplication::exec();
    } catch (const std::exception& error) {
        TApplication::ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        TApplication::ShowException(TApplication::UnknownError());
    }
    form.reset();
    return 0;
}
