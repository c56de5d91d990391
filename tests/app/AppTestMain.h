// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the window's Qt Test suites, inside the game's application object
#pragma once

#include "app/Application.h"
#include "app/MainUnit.h"

#include <QTest>

#include <memory>

// A Qt Test main that runs the suite inside the game's own application object. Closing a
// test's window must not end the application.
#define TESSARIN_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char** argv) {                                                              \
        TApplication application(argc, argv);                                                      \
        TApplication::setQuitOnLastWindowClosed(false);                                            \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// A fresh main window, shown as the game shows it and active.
inline std::unique_ptr<TMainForm> ShownMainForm() {
    auto form = std::make_unique<TMainForm>();
    TApplication::ShowCentred(form.get());
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("the main window did not become active");
    return form;
}
