// SPDX-License-Identifier: GPL-3.0-or-later
// The workshop in every shipped language: each tab's texts fit their room and no two Alt
// letters of the window, or of one menu, are the same.
#include "desktop/Language.h"
#include "editor/EditorApplication.h"
#include "editor/EditorForm.h"
#include "editor/SetDocument.h"
#include "tests/support/TextFit.h"

#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

// Opens the whole workshop window once per shipped language and gathers what does not fit or
// clashes. Each language is a data row; its test installs the language, builds a new form and
// collects problems from the menus, the tool bar and each tab before failing once with the full
// list.
class TestEditorLanguages : public QObject {
    Q_OBJECT

private slots:
    // The language belongs to the application, not to the form, so the source language is put back
    // after each row.
    void cleanup() {
        Language::InstallLanguage(QStringLiteral("tessarin-editor"), Language::Source());
    }

    void everyTextFitsAndNoAltLetterClashes_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : Language::Shipped(QStringLiteral("tessarin-editor")))
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyTextFitsAndNoAltLetterClashes() {
        QFETCH(QString, language);
        Language::InstallLanguage(QStringLiteral("tessarin-editor"), language);
        TEditorForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // In Chinese and Japanese the Alt letter stands in brackets behind the text, as in (F), so
        // it is searched for in another way.
        const bool bracketed =
            language.startsWith(QLatin1String("zh")) || language.startsWith(QLatin1String("ja"));
        QStringList problems = TextFit::MnemonicClashes(&form, bracketed);
        // A tool bar shows the command without its letter, brackets and all.
        for (QToolButton* button : form.findChildren<QToolButton*>())
            if (button->text().contains(QLatin1String("(&")) ||
                (bracketed &&
                 button->text().contains(QRegularExpression(QStringLiteral("\\([A-Z]\\)")))))
                problems << QStringLiteral("tool bar: %1").arg(button->text());
        for (int tab = 0; tab < form.Tabs()->count(); ++tab) {
            form.Tabs()->setCurrentIndex(tab);
            // Lets the newly shown tab lay itself out; before that its sizes say nothing about
            // clipping.
            QApplication::processEvents();
            for (const QString& problem : TextFit::ClippedTexts(&form))
                problems << QStringLiteral("tab %1: %2").arg(tab).arg(problem);
        }
        problems.removeDuplicates();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        form.Document()->SetModified(false);
    }
};

// Written by hand because the tests need a TEditorApplication.
int main(int argc, char** argv) {
    TEditorApplication application(argc, argv);
    TEditorApplication::setQuitOnLastWindowClosed(false);
    TestEditorLanguages test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_editor_languages.moc"
