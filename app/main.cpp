#include "app/Application.h"
#include "app/MainUnit.h"

#include "app/QuitWhenShown.h"
#include "translations/Language.h"

#include <exception>
#include <memory>

int main(int argc, char* argv[]) {
    if (const auto answered = TApplication::AnswerCommandLine(argc, argv))
        return *answered;
    TApplication application(argc, argv);
    if (const auto refused = application.CheckCommandLine())
        return *refused;
    // Before any window: every text is made in the language chosen here.
    Language::Install(TApplication::Catalogue(), TApplication::arguments());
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
