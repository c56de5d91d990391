// SPDX-License-Identifier: GPL-3.0-or-later
// The game's entry point: command line, early set reading, language, then the window
#include "app/Application.h"
#include "app/MainUnit.h"

#include "app/QuitWhenShown.h"
#include "app/SetLoader.h"
#include "boardview/Look.h"
#include "desktop/Language.h"
#include "desktop/Settings.h"
#include "platform/ProgramFolder.h"

#include <QTimer>

#include <exception>
#include <memory>
#include <string>

int main(int argc, char* argv[]) {
    if (const auto answered = TApplication::AnswerCommandLine(argc, argv))
        return *answered;
    ProgramFolder::EnterDataFolder();
    if (TApplication::NoSaveAsked(argc, argv))
        Settings::ForbidSaving();
    // The set files are read on other threads while the application and the window are made.
    std::unique_ptr<TSetLoader> sets = TCatalogue::ReadFiles(AlternateKeyFromEnvironment());
    TApplication application(argc, argv);
    if (const auto refused = application.CheckCommandLine())
        return *refused;
    // Before any window: every text is made in the language chosen here. --language wins over
    // the language the player chose in the menu last time.
    const QString language = QStringLiteral("language");
    Language::Install(TApplication::Catalogue(), TApplication::arguments(),
                      Settings::Value(language).toString());
    ApplyClassicFont(); // the face for the language's script
    std::unique_ptr<TMainForm> form;
    try {
        form = std::make_unique<TMainForm>(nullptr, std::move(sets), true);
        form->LanguageChosen = [language](const QString& code) {
            Settings::SetValue(language, code);
        };
        QuitWhenShown(form.get());
        TApplication::ShowCentred(form.get());
        // A set file to play, once the window is there to ask "Начнем игру?" over.
        if (std::string file = application.SetFileArgument(argc, argv); !file.empty())
            QTimer::singleShot(0, form.get(), [&form, file] {
                TApplication::Guarded([&] { form->OpenSetFile(file); });
            });
        TApplication::exec();
    } catch (const std::exception& error) {
        TApplication::ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        TApplication::ShowException(TApplication::UnknownError());
    }
    form.reset();
    return 0;
}
