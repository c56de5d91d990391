// SPDX-License-Identifier: GPL-3.0-or-later
// The game in each shipped language: the choice of language, every text of the window, its
// menus, the message boxes, the About box and the error box translated and fitting its control,
// the rules page of the language, and the Russian game exactly as designed.

#include "AppTestMain.h"

#include "app/AboutUnit.h"
#include "app/Controls.h"
#include "app/Dialogs.h"
#include "app/MessageForm.h"
#include "app/Pictures.h"
#include "app/Records.h"
#include "app/RulesViewer.h"
#include "boardview/Look.h"
#include "desktop/Language.h"
#include "setfile/SetWriter.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TextFit.h"

#include <QAction>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QXmlStreamReader>

#include <filesystem>

namespace {

// Checks the game in each of its languages, from picking a language out of session names and
// command-line options to measuring the translated texts in their controls. Most cases install a
// language first, then build the main form through Open, drive it, and gather what it showed into
// string lists that are compared with the .ts files or with literal texts. The installed language
// is state of the whole process and the form is kept between calls, so cleanup drops the form and
// puts the source language back after each data row. The set file written once at the start lies
// in the current folder, where the form looks for it.
const QString Catalogue = QStringLiteral("tessarin");
// Every shipped language but the source one.
const QStringList Translated = {"en", "de", "uk", "fr", "es",    "it", "pt_BR",
                                "pl", "cs", "nl", "tr", "zh_CN", "ja"};

// Source text -> translation, as the language's .ts file has them.
QHash<QString, QString> ReadCatalogue(const QString& language) {
    // Read from the source tree, not through the translation system under test, so expected texts
    // do not come from the code that is being checked.
    QFile file(
        QStringLiteral(TESSARIN_SOURCE_DIR "/translations/%1_%2.ts").arg(Catalogue, language));
    // Without the file every later comparison would be meaningless, so the whole run is aborted
    // instead of failing a single row.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    // Keyed by source text alone: if the same source text occurs twice in the file, the later
    // translation replaces the earlier one.
    QHash<QString, QString> texts;
    QXmlStreamReader xml(&file);
    // Kept between rounds of the loop, because a translation element follows the source element it
    // belongs to.
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            texts.insert(source, xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    return texts;
}

// Looks for one character in U+0400 to U+04FF, so a single Cyrillic letter in a longer text is
// enough.
bool HasCyrillic(const QString& text) {
    // Static, so the pattern is compiled once and not for each text checked.
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(cyrillic);
}

// A text the player would still read in Russian. Latin-script languages have no Cyrillic at
// all, the game's name included; a Cyrillic one has no Russian source text where its own
// translation differs from it.
bool LeftInRussian(const QString& text, const QString& language,
                   const QHash<QString, QString>& catalogue) {
    // Russian texts are right in the source language, and its callers may pass an empty catalogue
    // for it.
    if (language == Language::Source())
        return false;
    // Chinese and Japanese take this path as well as the Latin-script languages, since their texts
    // have no Cyrillic either.
    if (language != QLatin1String("uk"))
        return HasCyrillic(text);
    // A word spelt alike in Russian and Ukrainian is mapped to itself and passes. A text that is
    // no source text of the catalogue passes too, so this test is weaker than the one for other
    // languages.
    return catalogue.contains(text) && catalogue.value(text) != text;
}

// What one message box looked like when the hook saw it. The values are copied out so that a test
// can play all the messages first and compare them afterwards.
struct TShownMessage {
    QString Text;
    QString Title;
    QSize Box;
    // In the coordinates of the dialog, as the button's geometry gives it.
    QRect Button;
    int Needed = 0; // the button's width the text needs
};

// The menus' texts and key names, and whether each menu fits the window.
void CollectMenus(TMainForm& form, QStringList& texts) {
    // Goes one level deep: a submenu adds its own title but not its items. The language menu names
    // each language in itself, "Русский" among them, which would count as text left in Russian.
    for (QAction* top : form.MainMenu1->actions()) {
        texts << top->text();
        for (QAction* item : top->menu()->actions()) {
            // A separator has no text to check.
            if (item->isSeparator())
                continue;
            // Texts go into the caller's list and are judged there. A failed width check here
            // leaves this function with the test marked as failed, but the caller carries on.
            texts << item->text();
            if (!item->shortcut().isEmpty())
                texts << item->shortcut().toString(QKeySequence::NativeText);
        }
        // The popup is measured by its size hint, as it is not opened here.
        QVERIFY2(top->menu()->sizeHint().width() <= TMainForm::WideClientWidth,
                 qPrintable(top->text()));
    }
    // Even with the photo panel hidden the menu bar needs no overflow button.
    QVERIFY2(form.MainMenu1->sizeHint().width() <= TMainForm::NarrowClientWidth,
             qPrintable(texts.join(QLatin1Char(' '))));
}

} // namespace

// The helpers before the slots share Form, Messages and Errors: Open fills Form and attaches the
// recorder of messages, PlayEveryMessage makes the boxes appear, and the functions ending in Texts
// read the rest. They need a Form, so a test calls Open before them.
class TestLanguages : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> Form;
    // Filled by the hook that Open sets, in the order the boxes appear, and emptied by cleanup so
    // that each row counts from zero.
    QList<TShownMessage> Messages;
    // Messages of exceptions the application reported while no test expected one. A text in here
    // makes cleanup fail the row.
    QStringList Errors;

    // Writes the one set the catalogue of the form holds, into the current folder. It has two
    // photos, so that after one level is won there is another to win before full victory.
    void WriteSet() {
        // Only set files go: the folder is the test's own, but a slip must cost nothing else.
        for (const auto& entry : std::filesystem::directory_iterator("."))
            if (entry.path().extension() == ".p_g")
                std::filesystem::remove(entry.path());
        // The file is scrambled with the same content key that the game has to read it with.
        HScrambleKey key;
        key.SetKeyFromDigits(ContentKey());
        // Four cells in a row, from (1,1) to (4,1). Coordinates count from 1.
        HFigura pattern;
        for (std::int32_t x = 1; x <= 4; ++x)
            pattern.Add(HPos(x, 1));
        const std::vector<TBytes> photos(2, Fixture("baseline.jpg"));
        WriteFile("1000.p_g", MakeSetFile(0, Fixture("grey.jpg"), {2, 2}, pattern, photos, key));
    }

    // Builds a shown main form in the given language and starts recording its messages. The form
    // stays in Form until cleanup or the test itself drops it.
    void Open(const QString& language) {
        // Installed before the form exists, so that the form's texts are made in this language
        // from the start.
        Language::InstallLanguage(Catalogue, language);
        Form = ShownMainForm();
        // A fixed seed makes the random choices of the game the same in each run and each
        // language.
        Form->SeedRandom(13);
        // Runs for each message box while its dialog is alive, so the size and geometry are those
        // of the box with its text already in place.
        Form->Dialogs->MessageHook = [this](const QString& text, TMessageDialog& dialog) {
            QPushButton* button = dialog.MessageBtn;
            const int margin =
                button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            // The larger of two measures: the style's own hint, and the plain text width with a
            // margin on both sides. A text 150 pixels wide with a margin of 6 needs at least 162,
            // even where the hint says less.
            const int needed =
                std::max(button->sizeHint().width(),
                         button->fontMetrics().horizontalAdvance(button->text()) + 2 * margin);
            // The member initialisers follow the order of the fields of TShownMessage, so a field
            // moved there has to be moved here too.
            Messages << TShownMessage{text, dialog.windowTitle(), dialog.size(), button->geometry(),
                                      needed};
        };
    }

    // Every message of a game: the question, auto-assembly, a win and full victory.
    void PlayEveryMessage() {
        // Clicks the thumbnail of the first set, which asks whether to start the game. The order
        // of the calls here fixes the order of the seven messages that theRussianGameIsAsDesigned
        // lists.
        QTest::mouseClick(static_cast<TImage*>(Form->Thumbnails.Items(0)), Qt::LeftButton);
        // Gives up the game, which brings the auto-assembly message and then the question to start
        // again.
        Form->NLoseClick(nullptr);
        // Won twice on purpose: the first call brings the win, the second, with both photos done,
        // the full victory. Each is followed by the question whether to go on.
        Form->LevelWon();
        Form->LevelWon();
    }

    // Window title, menus in both states of their toggled items, and key names.
    QStringList WindowTexts() {
        QStringList texts{Form->windowTitle()};
        // Each round reads the menus and then flips both toggles. After two rounds they are back
        // where they were, so the form can be read again, as theLanguageMenuAppliesAtOnce does for
        // one language after another.
        for (int round = 0; round < 2; ++round) {
            CollectMenus(*Form, texts);
            Form->NOffOnPhotoClick(nullptr);
            Form->NSampleClick(nullptr);
        }
        return texts;
    }

    QStringList AboutTexts() {
        // The box is kept by Dialogs, so a second call reads the same box; this is how a change of
        // language in an open box gets noticed.
        const TAboutForm* const about = Form->Dialogs->AboutBox(); // made when first needed
        QStringList texts{about->windowTitle()};
        // A text that does not fit adds an entry starting with "[". The callers either refuse such
        // entries or compare the whole list, and both ways the misfit fails the test with its text
        // in the message.
        for (QLabel* label : {about->Label1, about->Label2, about->Label3}) {
            texts << label->text();
            // QRect::right() is the last pixel inside, left + width - 1. A label at 10 with a
            // width of 100 ends at 109, so it is inside a client area 110 wide and outside one 109
            // wide, hence the >= below.
            const QRect g = label->geometry();
            if (label->fontMetrics().horizontalAdvance(label->text()) > g.width() ||
                g.right() >= TAboutForm::ClientWidth)
                texts << QStringLiteral("[does not fit: %1]").arg(label->text());
        }
        // The two labels stand side by side, and sharing a single column of pixels already counts
        // as an overlap.
        if (about->Label1->geometry().right() >= about->Label2->geometry().left())
            texts << QStringLiteral("[name and version overlap]");
        return texts;
    }

    // The standard error box for an exception: its title and button.
    QStringList ErrorBoxTexts() {
        QStringList texts;
        // With no hook set, ShowException puts up its real box instead of handing the text to
        // Errors.
        TApplication::ExceptionHook = nullptr;
        // Has to be queued before ShowException, which does not return until its box is closed.
        // The timer fires inside the event loop of the box, reads it and closes it, so capturing
        // the local list by reference is sound.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            texts << box->windowTitle();
            // Each button is measured against its laid-out width, which is known here because the
            // box is already on screen.
            for (QAbstractButton* button : box->buttons()) {
                texts << button->text();
                if (button->sizeHint().width() > button->width())
                    texts << QStringLiteral("[does not fit: %1]").arg(button->text());
            }
            // Ends the modal loop, and with it the wait in ShowException below.
            box->accept();
        });
        TApplication::ShowException(QStringLiteral("Error position!"));
        // The recorder is put back at once, so that an exception later in the same test is again
        // collected for cleanup.
        TApplication::ExceptionHook = [this](const QString& message) { Errors << message; };
        return texts;
    }

private slots:
    void initTestCase() {
        // Set before anything else runs, so that an exception reported by a form ends up in Errors
        // and not in a modal box that would wait for a click.
        TApplication::ExceptionHook = [this](const QString& message) { Errors << message; };
        WriteSet();
    }
    void cleanup() {
        // The form goes before the language is changed, so no window of the finished row has to
        // follow the switch.
        Form.reset();
        Messages.clear();
        Language::InstallLanguage(Catalogue, Language::Source());
        // Last, so that the state is already restored when a reported exception fails the row.
        QVERIFY2(Errors.isEmpty(), qPrintable(Errors.join(QLatin1Char('\n'))));
    }

    // Each row gives the language names in order of preference. The first name with a shipped
    // catalogue wins; a list that starts with C or POSIX, or is empty, gives Russian; names that
    // are all unshipped give English.
    void theLanguageFollowsTheSession_data() {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("en_US") << QStringList{"en-US", "en-Latn-US", "en"} << "en";
        QTest::newRow("en_GB") << QStringList{"en_GB"} << "en";
        QTest::newRow("de_DE") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
        QTest::newRow("uk_UA") << QStringList{"uk-UA", "uk-Cyrl-UA", "uk"} << "uk";
        QTest::newRow("ru_RU") << QStringList{"ru-RU", "ru-Cyrl-RU", "ru"} << "ru";
        QTest::newRow("C") << QStringList{"C"} << "ru";
        QTest::newRow("POSIX") << QStringList{"POSIX"} << "ru";
        // C in first place decides, even though a shipped language follows it.
        QTest::newRow("C before English") << QStringList{"C", "en"} << "ru";
        QTest::newRow("nothing") << QStringList{} << "ru";
        QTest::newRow("not shipped") << QStringList{"ko-KR", "ko"} << "en";
        QTest::newRow("not shipped, then shipped") << QStringList{"ko-KR", "ko", "de"} << "de";
        // Here C comes second and no longer means Russian: an unshipped language was asked for
        // first, so the fallback is English.
        QTest::newRow("not shipped, then C") << QStringList{"ko", "C"} << "en";
        QTest::newRow("Windows zh-Hans-CN") << QStringList{"zh-Hans-CN", "zh-CN"} << "zh_CN";
        // Traditional Chinese is not served by the simplified catalogue, so it counts as not
        // shipped.
        QTest::newRow("Windows zh-Hant-TW") << QStringList{"zh-Hant-TW", "zh-TW"} << "en";
        // Another region of the same language is close enough: Portuguese of Portugal gets the
        // Brazilian catalogue.
        QTest::newRow("pt_PT") << QStringList{"pt-PT", "pt"} << "pt_BR";
        QTest::newRow("ja_JP") << QStringList{"ja-JP", "ja"} << "ja";
        QTest::newRow("LANGUAGE=ko:en") << QStringList{"ko", "ko-KR", "en", "en-US"} << "en";
        // The search goes on past zh-TW, which has no catalogue, and stops at zh-CN. English would
        // be taken only if the whole list had no match.
        QTest::newRow("LANGUAGE=zh_TW:zh_CN") << QStringList{"zh-TW", "zh-CN"} << "zh_CN";
        QTest::newRow("LANGUAGE=ru:en") << QStringList{"ru", "en"} << "ru";
    }
    void theLanguageFollowsTheSession() {
        QFETCH(QStringList, preferred);
        QFETCH(QString, chosen);
        // The list is handed over as an argument, so the rows need not change the locale of the
        // process.
        QCOMPARE(Language::Choose(preferred, Language::Shipped(Catalogue)), chosen);
    }

    // LANGUAGE counts only beside a real locale: in the C locale, or none, the game is Russian.
    void theCLocaleIgnoresLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("C.UTF-8") << "C.UTF-8"
                                 << "ru";
        QTest::newRow("C") << "C"
                           << "ru";
        QTest::newRow("POSIX") << "POSIX"
                               << "ru";
        // An empty name stands for a locale that is not set.
        QTest::newRow("unset") << ""
                               << "ru";
        QTest::newRow("en_US.UTF-8") << "en_US.UTF-8"
                                     << "de";
        // The session's locale is Russian, but the list that LANGUAGE gives starts with German,
        // and a real locale lets that list decide.
        QTest::newRow("ru_RU.UTF-8") << "ru_RU.UTF-8"
                                     << "de";
    }
    void theCLocaleIgnoresLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, chosen);
        // As Qt reads LANGUAGE=de:en.
        const QStringList preferred{"de", "de-Latn-DE", "de-DE", "en", "en-Latn-US", "en-US"};
        // The same list is used for each row, so the locale name alone decides between Russian and
        // the list's first match, German.
        QCOMPARE(Language::ChooseForSession(locale, preferred, Language::Shipped(Catalogue)),
                 chosen);
    }

    // Both spellings of the option are covered, with the value joined by "=" or as the next
    // argument. An empty result means that no language was asked for.
    void theOptionOverridesTheSession_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("requested");
        QTest::newRow("none") << QStringList{"tessarin"} << "";
        QTest::newRow("separate") << QStringList{"tessarin", "--language", "en"} << "en";
        QTest::newRow("joined") << QStringList{"tessarin", "--language=de"} << "de";
        // The option is the last argument, so there is no value to take, and it counts as not
        // given.
        QTest::newRow("no value") << QStringList{"tessarin", "--language"} << "";
        // A bare "--" ends the options, so what follows is an ordinary argument even if it looks
        // like one.
        QTest::newRow("after --") << QStringList{"tessarin", "--", "--language=en"} << "";
        // Unknown options and plain arguments around it are passed over.
        QTest::newRow("among others")
            << QStringList{"tessarin", "-x", "--language", "uk", "y"} << "uk";
    }
    void theOptionOverridesTheSession() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, requested);
        // The value comes back as written; whether such a language is shipped is settled later, by
        // Install.
        QCOMPARE(Language::Requested(arguments), requested);
    }

    // An unshipped language asked for is as no option at all: the session's language.
    void anUnshippedOptionFallsBackToTheSession() {
        // The session's language depends on the machine that runs the test, so it is asked for
        // here and not written as a literal.
        const QString session = Language::Install(Catalogue, {QStringLiteral("tessarin")});
        for (const char* asked : {"ko", "xx", "C", "zh_TW"})
            QCOMPARE(Language::Install(Catalogue,
                                       {QStringLiteral("tessarin"), QStringLiteral("--language"),
                                        QString::fromLatin1(asked)}),
                     session);
        // A shipped language with a territory is accepted and reduced to the name of its
        // catalogue.
        QCOMPARE(Language::Install(Catalogue, {"tessarin", "--language", "uk-UA"}), "uk");
        QCOMPARE(Language::Current(), "uk");
    }

    // The language chosen in the menu last time, unless --language asks for another.
    void theRememberedChoiceComesAfterTheOption() {
        // Taken without an option or a remembered choice, as the value that the fallback further
        // down has to reach.
        const QString session = Language::Install(Catalogue, {QStringLiteral("tessarin")});
        // The third argument is the remembered choice. It outranks the session, and the option
        // outranks it in turn.
        QCOMPARE(Language::Install(Catalogue, {"tessarin"}, "de"), "de");
        QCOMPARE(Language::Install(Catalogue, {"tessarin", "--language", "en"}, "de"), "en");
        // Asking for the source language is a choice like any other and must not be mistaken for
        // no option at all.
        QCOMPARE(Language::Install(Catalogue, {"tessarin", "--language", "ru"}, "de"), "ru");
        // An unshipped one, or a value the player typed into the file, is no choice.
        QCOMPARE(Language::Install(Catalogue, {"tessarin"}, "xx"), session);
        // A refused option falls back one step, to the remembered language, and not straight to
        // the session.
        QCOMPARE(Language::Install(Catalogue, {"tessarin", "--language", "xx"}, "uk"), "uk");
    }

    void everyShippedLanguageIsBuiltIn() {
        // Both lists are sorted before the comparison, since this test is about which languages
        // are there and not about their order. A language added to the game has to be added to
        // Translated as well.
        QStringList shipped = Language::Shipped(Catalogue);
        shipped.sort();
        QStringList expected = Translated + QStringList{Language::Source()};
        expected.sort();
        QCOMPARE(shipped, expected);
    }

    void noTextIsLeftInRussianAndEveryTextFits_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : Translated)
            QTest::newRow(qPrintable(language)) << language;
    }
    void noTextIsLeftInRussianAndEveryTextFits() {
        QFETCH(QString, language);
        // Serves both as the source of the expected titles and as the measure of what is still
        // Russian.
        const QHash<QString, QString> catalogue = ReadCatalogue(language);
        Open(language);
        // Makes sure the language was really installed. Otherwise the texts below would be those
        // of another language and the failures would mislead.
        QCOMPARE(Language::Current(), language);
        PlayEveryMessage();
        // C++ leaves the order in which these three calls run open. That does no harm, as none of
        // them depends on another having run.
        QStringList texts = WindowTexts() + AboutTexts() + ErrorBoxTexts();
        // The game's own viewer of the rules, where the desktop has none.
        TRulesViewer::Show(
            Form->RulesViewer, Form.get(),
            QStringLiteral(TESSARIN_SOURCE_DIR "/assets/rules.%1.htm").arg(language));
        texts << Form->RulesViewer->windowTitle() << Form->RulesViewer->documentTitle();
        // Checked before the loop, which would pass without looking at anything if no message had
        // been recorded.
        QCOMPARE(Messages.size(), 7);
        for (const TShownMessage& m : Messages) {
            texts << m.Text;
            // Titled with the game's name in the language, as its error boxes are.
            QCOMPARE(m.Title, catalogue.value(QStringLiteral("Тессарин")));
            // The text must fit its button: Needed was measured in the hook, Button is what the
            // dialog gave it.
            QVERIFY2(m.Needed <= m.Button.width(), qPrintable(m.Text));
            // The box keeps its designed size unless the text needs a wider button, and then
            // grows just as much.
            QCOMPARE(m.Button.width(), std::max(TMessageDialog::ButtonWidth, m.Needed));
            // The button grows to the right only; its left edge stays where the design puts it.
            QCOMPARE(m.Button.left(), TMessageDialog::ButtonLeft);
            // With the sizes the Russian test expects, 195 by 54 for the box and 161 for the
            // button, a text that needs 200 gives a button of 200 and a box of 195 + 39 = 234 by
            // 54.
            QCOMPARE(m.Box, QSize(TMessageDialog::ClientWidth + m.Button.width() -
                                      TMessageDialog::ButtonWidth,
                                  TMessageDialog::ClientHeight));
        }
        for (const QString& text : texts) {
            // Refuses the misfit entries that AboutTexts and ErrorBoxTexts add. The message then
            // shows which text was too wide.
            QVERIFY2(!text.startsWith(QLatin1String("[")), qPrintable(text));
            QVERIFY2(!LeftInRussian(text, language, catalogue),
                     qPrintable(QStringLiteral("%1: %2").arg(language, text)));
        }
        // Translated, not merely changed: the title is the game's name in that script.
        QCOMPARE(Form->windowTitle(), catalogue.value(QStringLiteral("ТЕССАРИН")));
        // A source text that the catalogue lacks gives an empty string, and an empty title would
        // equal it. This line rules that out.
        QVERIFY(!Form->windowTitle().isEmpty());
    }

    // Counts take the plural forms of the language, Russian's own among them.
    void countsTakeTheLanguagesPluralForms_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("tip");
        // Names each row by language and count, such as "ru 21", so that a failure tells the
        // plural form at fault. The tips hold non-ASCII text and are decoded as UTF-8.
        const auto row = [](const char* language, int count, const char* tip) {
            QTest::addRow("%s %d", language, count)
                << QString::fromLatin1(language) << count << QString::fromUtf8(tip);
        };
        // Russian has three forms. 1 and 21 take the first, 3 the second and 5 the third; 11 ends
        // in 1 and still takes the third, which a rule looking at the last digit alone would get
        // wrong.
        row("ru", 1, "1 фотография, 1 клетка в узоре");
        row("ru", 3, "3 фотографии, 3 клетки в узоре");
        row("ru", 5, "5 фотографий, 5 клеток в узоре");
        row("ru", 11, "11 фотографий, 11 клеток в узоре");
        row("ru", 21, "21 фотография, 21 клетка в узоре");
        row("uk", 1, "1 фотографія, 1 клітинка у візерунку");
        row("uk", 2, "2 фотографії, 2 клітинки у візерунку");
        // 12 ends in 2 like the row before it but takes the form for many, as the numbers from 11
        // to 14 do.
        row("uk", 12, "12 фотографій, 12 клітинок у візерунку");
        row("en", 1, "1 photo, 1 cell in the pattern");
        row("en", 2, "2 photos, 2 cells in the pattern");
        row("de", 1, "1 Foto, 1 Feld im Muster");
        row("de", 7, "7 Fotos, 7 Felder im Muster");
        // French counts zero as singular, unlike English.
        row("fr", 0, "0 photo, 0 case dans le motif");
        row("fr", 2, "2 photos, 2 cases dans le motif");
        row("pt_BR", 1, "1 foto, 1 casa no padrão");
        row("pl", 1, "1 zdjęcie, 1 pole we wzorze");
        row("pl", 3, "3 zdjęcia, 3 pola we wzorze");
        row("pl", 5, "5 zdjęć, 5 pól we wzorze");
        // 22 takes the same form as 3. In Polish the number 1 alone is singular, while numbers
        // ending in 2 to 4 share a form, apart from 12 to 14.
        row("pl", 22, "22 zdjęcia, 22 pola we wzorze");
        // The Czech form for few ends at 4, so 4 and 5 stand on either side of the border.
        row("cs", 4, "4 fotografie, 4 pole ve vzoru");
        row("cs", 5, "5 fotografií, 5 polí ve vzoru");
        // The Turkish noun stays in the singular after a number.
        row("tr", 3, "3 fotoğraf, desende 3 kare");
        // Chinese and Japanese join the halves with their own commas.
        row("ja", 2, "写真 2 枚、模様 2 マス");
        row("zh_CN", 2, "2 张照片，图案共 2 格");
    }
    void countsTakeTheLanguagesPluralForms() {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, tip);
        Language::InstallLanguage(Catalogue, language);
        // Built in memory, without a file or a form, as the tip is made from the set alone.
        HData set;
        // Fills rows of 13 cells so that no cell is added twice: i = 12 gives (13,1), i = 13 gives
        // (1,2) and i = 20 gives (8,2). A repeated cell could spoil the count.
        for (int i = 0; i < count; ++i)
            set.Pattern.Add(HPos(i % 13 + 1, i / 13 + 1));
        // Null entries will do, because the tip states the number of photos and nothing from
        // inside them.
        for (int i = 0; i < count; ++i)
            set.Photos.Add(nullptr);
        QCOMPARE(TCatalogue::DesignedSetTip(set), tip);
    }

    // A broken set file is refused in the player's language, the reason first: no English and
    // no numbers of the file's insides in the box (they go to stderr).
    void brokenSetFilesAreRefusedInTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        const char* const languages[] = {"ru", "en", "de", "uk"};
        // In each frame %1 is the reason and %2 the name of the file. The frames, the languages
        // and the Reasons below share one index, so their order has to stay the same.
        const char* const frames[] = {"%1 Набор %2 не открывается.", "%1 The set %2 does not open.",
                                      "%1 Die Sammlung %2 lässt sich nicht öffnen.",
                                      "%1 Набір %2 не відкривається."};
        // The reasons are written out as literals, so that a changed wording in a catalogue shows
        // up here. Two kinds of damage may share a reason, as the empty and the cut file do.
        const struct {
            const char* File;
            const char* Reasons[4]; // ru, en, de, uk
        } cases[] = {
            {"empty.p_g",
             {"Файл повреждён или записан не до конца.",
              "The file is damaged or was not written to its end.",
              "Die Datei ist beschädigt oder nicht bis zum Ende geschrieben.",
              "Файл пошкоджено або записано не до кінця."}},
            {"cut.p_g",
             {"Файл повреждён или записан не до конца.",
              "The file is damaged or was not written to its end.",
              "Die Datei ist beschädigt oder nicht bis zum Ende geschrieben.",
              "Файл пошкоджено або записано не до кінця."}},
            {"bogus.p_g",
             {"Значок набора повреждён.", "The thumbnail of the set is damaged.",
              "Das Vorschaubild der Sammlung ist beschädigt.", "Мініатюру набору пошкоджено."}},
            {"picture.p_g",
             {"Значок набора повреждён.", "The thumbnail of the set is damaged.",
              "Das Vorschaubild der Sammlung ist beschädigt.", "Мініатюру набору пошкоджено."}},
            {"photo.p_g",
             {"Фотография 2 набора повреждена.", "Photo 2 of the set is damaged.",
              "Foto 2 der Sammlung ist beschädigt.", "Фотографію 2 набору пошкоджено."}},
            {"outside.p_g",
             {"Узор набора повреждён.", "The pattern of the set is damaged.",
              "Das Muster der Sammlung ist beschädigt.", "Візерунок набору пошкоджено."}},
            {"alternate.p_g",
             {"Набор зашифрован запасным ключом, а он не задан (TESSARIN_ALTERNATE_KEY).",
              "The set is scrambled with the alternate key, which is not given "
              "(TESSARIN_ALTERNATE_KEY).",
              "Die Sammlung ist mit dem Ersatzschlüssel verschlüsselt, der nicht angegeben ist "
              "(TESSARIN_ALTERNATE_KEY).",
              "Набір зашифровано запасним ключем, а його не задано (TESSARIN_ALTERNATE_KEY)."}},
            {"nophotos.p_g",
             {"В наборе нет ни одной фотографии.", "The set has no photos.",
              "Die Sammlung hat keine Fotos.", "У наборі немає жодної фотографії."}},
            {"missing.p_g",
             {"Файл не удаётся прочитать.", "The file cannot be read.",
              "Die Datei lässt sich nicht lesen.", "Файл не вдається прочитати."}},
        };
        // Four languages by nine files make 36 rows. Both places of the frame are filled by one
        // arg call, which does not search the inserted text for further places.
        for (int l = 0; l < 4; ++l)
            for (const auto& c : cases)
                QTest::addRow("%s %s", languages[l], c.File)
                    << QString::fromLatin1(languages[l]) << QString::fromLatin1(c.File)
                    << QString::fromUtf8(frames[l]).arg(QString::fromUtf8(c.Reasons[l]),
                                                        QString::fromLatin1(c.File));
    }
    // Makes the damaged file that the row's name calls for, opens it in the given language and
    // compares the text of the exception with the expected one.
    void brokenSetFilesAreRefusedInTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, file);
        QFETCH(QString, message);
        HScrambleKey key;
        key.SetKeyFromDigits(ContentKey());
        HFigura pattern;
        pattern.Add(HPos(3, 4));
        const TBytes thumbnail = Fixture("grey.jpg");
        const TBytes photo = Fixture("baseline.jpg");
        // A sound file with one photo and one cell. The cut and the bogus file are made from it,
        // so each has a single thing wrong.
        const TBytes good = MakeSetFile(0, thumbnail, {1}, pattern, {photo}, key);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const std::string path = folder.filePath(file).toStdString();
        // Stays empty for empty.p_g, which has no branch below and is written as a file of zero
        // bytes.
        TBytes bytes;
        if (file == "cut.p_g") {
            // Three bytes end inside the length of the thumbnail, which takes up bytes 1 to 4.
            bytes.assign(good.begin(), good.begin() + 3);
        } else if (file == "bogus.p_g") { // a thumbnail length of -400,569,507
            bytes = good;
            const std::int32_t length = -400569507;
            // Writes the length over bytes 1 to 4, lowest byte first. As an unsigned number it is
            // 0xE81FCB5D, so the bytes become 5D CB 1F E8. The cast to unsigned comes before the
            // shift so that no sign bits are shifted in.
            for (int i = 0; i < 4; ++i)
                bytes[1 + i] = static_cast<std::uint8_t>(std::uint32_t(length) >> (8 * i));
        } else if (file == "picture.p_g") {
            // The length is right this time, but the 200 bytes are no picture. The player gets the
            // same reason as for a bad length.
            bytes = MakeSetFile(0, TBytes(200, 'x'), {1}, pattern, {photo}, key);
        } else if (file == "photo.p_g") {
            // The first photo is sound and the second is not, so the expected message has to name
            // photo 2, counted from 1.
            bytes = MakeSetFile(0, thumbnail, {1, 1}, pattern, {photo, TBytes(300, 'x')}, key);
        } else if (file == "outside.p_g") {
            HFigura outside;
            // Coordinates begin at 1, so a first coordinate of 0 lies just outside the board.
            outside.Add(HPos(0, 4));
            bytes = MakeSetFile(0, thumbnail, {1}, outside, {photo}, key);
        } else if (file == "alternate.p_g") {
            // The 1 in first place marks the set as scrambled with the alternate key; the other
            // files here have 0.
            bytes = MakeSetFile(1, thumbnail, {1}, pattern, {photo}, key);
        } else if (file == "nophotos.p_g") {
            // Everything but the photos is present, so the lack of photos is the reason given and
            // not damage.
            bytes = MakeSetFile(0, thumbnail, {1}, pattern, {}, key);
        }
        // missing.p_g is left unwritten, so that the path leads to no file.
        if (file != "missing.p_g")
            WriteFile(path, bytes);
        Open(language);
        QString shown;
        // The exception is caught here and so does not reach the error box. If nothing is thrown,
        // shown stays empty and the comparison below fails.
        try {
            Form->OpenSetFile(path);
        } catch (const Exception& e) {
            shown = QString::fromStdString(e.Message());
        }
        QCOMPARE(shown, message);
        // The one set is 1000.p_g, which was there when the form was made.
        QCOMPARE(Form->Sets.Count(), 1); // the catalogue as it was
    }

    // Sizes and texts are written as literals and not taken from the dialog's constants, so that
    // changing a constant fails here. The test for the translations measures against those
    // constants.
    void theRussianGameIsAsDesigned() {
        Open(Language::Source());
        PlayEveryMessage();
        QStringList shown;
        for (const TShownMessage& m : Messages) {
            shown << m.Text;
            QCOMPARE(m.Title, QStringLiteral("Vurivovevo"));
            // The designed size of the box, which the Russian texts must not make any wider.
            QCOMPARE(m.Box, QSize(195, 54));
            QCOMPARE(m.Button, QRect(16, 16, 161, 25));
        }
        // In order: the question after the click on the thumbnail, the two boxes of the lost game,
        // two for the win and two for the full victory.
        QCOMPARE(shown, (QStringList{"Начнем игру?", "Повезет в другой раз!", "Начнем игру?",
                                     "Ты победил!", "Продолжим?", "Полная победа!", "Продолжим?"}));
        QCOMPARE(Form->windowTitle(), QStringLiteral("ТЕССАРИН"));
        // Compared as a whole list, so an entry about a text that does not fit would fail here
        // too.
        QCOMPARE(AboutTexts(), (QStringList{"О программе", "\"ТЕССАРИН\"", "Версия 1.0",
                                            "© Команда Тессарина, 2002"}));
        QStringList menus;
        for (QAction* top : Form->MainMenu1->actions())
            menus << top->text();
        // Also fixes the number of menus and their order from left to right.
        QCOMPARE(menus, (QStringList{"Игра", "Вид", "Помощь"}));
    }

    // Qt's own strings follow the language: the space bar's name in the menu.
    void keyNamesAreInTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("space");
        QTest::newRow("ru") << "ru"
                            << "Пробел";
        QTest::newRow("en") << "en"
                            << "Space";
        QTest::newRow("de") << "de"
                            << "Leertaste";
    }
    void keyNamesAreInTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, space);
        // The key's name comes from Qt's own catalogue, not the game's. Where that file is not
        // installed the name cannot be translated, so the row is skipped and not failed.
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_%1.qm").arg(language)))
            QSKIP("Qt's translations are not installed (qt6-translations-l10n)");
        Open(language);
        // NativeText is the form meant for the user, and the one that Qt translates.
        QCOMPARE(Form->NOffOnPhoto->shortcut().toString(QKeySequence::NativeText), space);
    }

    // What the game's start does: the Russian game names its keys in Russian ("Пробел").
    void theGamesStartInstallsQtsTranslationToo_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("space");
        QTest::newRow("C locale") << QStringList{"tessarin"} << "ru"
                                  << "Пробел";
        QTest::newRow("--language en") << QStringList{"tessarin", "--language", "en"} << "en"
                                       << "Space";
        QTest::newRow("--language=ru") << QStringList{"tessarin", "--language=ru"} << "ru"
                                       << "Пробел";
    }
    // Goes through Install with command-line arguments, as opposed to Open, which names the
    // language directly.
    void theGamesStartInstallsQtsTranslationToo() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, language);
        QFETCH(QString, space);
        // The Russian file stands for the whole package here, also for the English row.
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_ru.qm")))
            QSKIP("Qt's translations are not installed (qt6-translations-l10n)");
        const QByteArray before = qgetenv("LC_ALL");
        // LC_ALL outranks LANG and the other locale variables, so the row without an option sees
        // the C locale on any machine and gets Russian.
        qputenv("LC_ALL", "C.UTF-8");
        QCOMPARE(Language::Install(Catalogue, arguments), language);
        qputenv("LC_ALL", before);
        // Made after Install, since the shortcut's name is read in the language now in force.
        Form = ShownMainForm();
        QCOMPARE(Form->NOffOnPhoto->shortcut().toString(QKeySequence::NativeText), space);
    }

    // Shows that the two catalogues are independent: without Qt's own, the game's texts are still
    // translated and the name of the key falls back to English.
    void withoutQtsTranslationOnlyTheKeyNamesStayEnglish() {
        QTemporaryDir empty;
        // The third argument is the folder in which Qt's translation is looked for, and an empty
        // folder has none to offer.
        Language::InstallLanguage(Catalogue, Language::Source(), empty.path());
        Form = ShownMainForm();
        QCOMPARE(Form->NOffOnPhoto->shortcut().toString(QKeySequence::NativeText),
                 QStringLiteral("Space"));
        QCOMPARE(Form->NOffOnPhoto->text(), QStringLiteral("Спрятать фото"));
        QCOMPARE(Form->windowTitle(), QStringLiteral("ТЕССАРИН"));

        Language::InstallLanguage(Catalogue, QStringLiteral("en"), empty.path());
        // The new form is complete before the assignment destroys the Russian one, so for a moment
        // both exist.
        Form = ShownMainForm();
        QCOMPARE(Form->NOffOnPhoto->text(), QStringLiteral("Hide photo"));
        QCOMPARE(Form->windowTitle(), QStringLiteral("TESSARIN"));
    }

    // Each translated page is the whole Russian page: the same sections, rows, keys and links,
    // and the menu commands it names are those the translated game shows.
    void everyRulesPageIsAFullTranslation_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : Translated)
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyRulesPageIsAFullTranslation() {
        QFETCH(QString, language);
        // Gives an empty string if the file cannot be opened. The check below catches that for the
        // translated page, the count of 13 commands for the Russian one.
        auto read = [](const QString& name) {
            QFile file(QStringLiteral(TESSARIN_SOURCE_DIR "/assets/") + name);
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        const QString russian = read(QStringLiteral("rules.htm"));
        const QString page = read(QStringLiteral("rules.%1.htm").arg(language));
        QVERIFY(!page.isEmpty());
        // An HTML language tag: "pt-BR" for the catalogue "pt_BR".
        QVERIFY(
            page.contains(QStringLiteral("<html lang=\"%1\">")
                              .arg(QString(language).replace(QLatin1Char('_'), QLatin1Char('-')))));
        // Counting the tags finds a section, table row, list item, key or link that was dropped or
        // added, without comparing any text. The tag itself is the message on failure.
        for (const char* tag : {"<h2>", "<tr>", "<li>", "<kbd>", "<a href=", "class=\"cmd\""})
            QVERIFY2(page.count(QLatin1String(tag)) == russian.count(QLatin1String(tag)), tag);
        QVERIFY(page.contains(QLatin1String("href=\"credits.html\"")));

        const QHash<QString, QString> catalogue = ReadCatalogue(language);
        const QStringList translations = catalogue.values();
        // Matches a table cell that holds a menu's name, an arrow and a command, and captures the
        // two names. A cell marked up in another way would not be counted.
        static const QRegularExpression command(
            QStringLiteral("<td>([^<]+) → <span class=\"cmd\">([^<]+)</span>"));
        int commands = 0;
        // The loop counts its own rounds, so commands ends up as the number of matches on the
        // page.
        for (auto it = command.globalMatch(page); it.hasNext(); ++commands) {
            const auto match = it.next();
            // Both names have to be translations from the catalogue, the same texts the game puts
            // in its menus. A page that words a command differently fails here.
            QVERIFY2(translations.contains(match.captured(1)), qPrintable(match.captured(1)));
            QVERIFY2(translations.contains(match.captured(2)), qPrintable(match.captured(2)));
        }
        // As many as the Russian page names: every item of the menu.
        int russianCommands = 0;
        // The matches are only counted, so each is fetched and dropped in the step of the loop.
        for (auto it = command.globalMatch(russian); it.hasNext(); it.next())
            ++russianCommands;
        // The literal 13 keeps the next comparison honest: if the pattern matched nothing on
        // either page, 0 would equal 0.
        QCOMPARE(russianCommands, 13);
        QCOMPARE(commands, russianCommands);
        // Ukrainian pages are written in Cyrillic, so this check can say nothing about them.
        if (language != QLatin1String("uk"))
            QVERIFY(!HasCyrillic(page));
    }

    // The desktop's menu names and describes the game in each language too.
    void theDesktopEntryHasEveryLanguage() {
        QFile file(QStringLiteral(TESSARIN_SOURCE_DIR "/assets/tessarin.desktop"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        // The source language is included, with an empty catalogue in place of a .ts file;
        // LeftInRussian returns before it looks there.
        for (const QString& language : Translated + QStringList{Language::Source()}) {
            const QHash<QString, QString> catalogue = language == Language::Source()
                                                          ? QHash<QString, QString>()
                                                          : ReadCatalogue(language);
            for (const char* key : {"Name", "Comment", "Keywords"}) {
                // For German the three prefixes are "Name[de]=", "Comment[de]=" and
                // "Keywords[de]=". The bracket is part of the prefix, so "pt" could not be taken
                // for "pt_BR".
                const QString prefix = QStringLiteral("%1[%2]=").arg(QLatin1String(key), language);
                const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString& l) {
                    return l.startsWith(prefix);
                });
                // Has to come before the line is read: a failed check leaves the test, so the end
                // iterator is not dereferenced.
                QVERIFY2(line != lines.end(), qPrintable(prefix));
                const QString value = line->mid(prefix.size());
                QVERIFY2(!value.isEmpty() && !LeftInRussian(value, language, catalogue),
                         qPrintable(*line));
            }
        }
        // The loop shows that a value is there and not Russian; this fixes the exact name for
        // English.
        QVERIFY(lines.contains(QStringLiteral("Name[en]=Tessarin")));
    }

    // Locale names as sessions and Windows give them, against a list of shipped languages.
    void aLocaleFindsItsCatalogue_data() {
        // An empty second column means that no catalogue fits. Encodings such as ".UTF-8" are
        // ignored, and "-" and "_" are treated alike.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("matched");
        QTest::newRow("de_AT.UTF-8") << "de_AT.UTF-8"
                                     << "de";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "pt_BR";
        QTest::newRow("pt-BR") << "pt-BR"
                               << "pt_BR";
        // The territory differs from the one shipped, but the language is the same, and that is
        // enough.
        QTest::newRow("pt_PT") << "pt_PT.UTF-8"
                               << "pt_BR";
        QTest::newRow("pt") << "pt"
                            << "pt_BR";
        QTest::newRow("zh_CN") << "zh_CN.UTF-8"
                               << "zh_CN";
        QTest::newRow("zh-Hans-CN") << "zh-Hans-CN"
                                    << "zh_CN";
        // Singapore writes simplified Chinese and so gets the catalogue of zh_CN.
        QTest::newRow("zh_SG") << "zh_SG"
                               << "zh_CN";
        QTest::newRow("zh") << "zh"
                            << "zh_CN";
        // Taiwan and Hong Kong write traditional Chinese. Here the script counts for more than the
        // language, and the simplified catalogue is refused.
        QTest::newRow("zh_TW") << "zh_TW.UTF-8"
                               << "";
        QTest::newRow("zh_HK") << "zh_HK"
                               << "";
        QTest::newRow("zh-Hant-HK") << "zh-Hant-HK"
                                    << "";
        QTest::newRow("zh-Hant") << "zh-Hant"
                                 << "";
        QTest::newRow("sr@latin") << "sr_RS@latin"
                                  << "";
        // C names no language, so Match finds nothing; that it leads to Russian is decided in
        // Choose.
        QTest::newRow("C") << "C.UTF-8"
                           << "";
        // The language part decides, not the territory: Russian as used in Ukraine is still
        // Russian.
        QTest::newRow("ru_UA") << "ru_UA"
                               << "ru";
    }
    void aLocaleFindsItsCatalogue() {
        QFETCH(QString, name);
        QFETCH(QString, matched);
        // A short list of its own, so that the rows do not change their meaning when the game
        // gains a language.
        const QStringList shipped{"ru", "en", "de", "pt_BR", "zh_CN"};
        QCOMPARE(Language::Match(name, shipped), matched);
        // Traditional Chinese falls back to English, not to the simplified catalogue.
        if (name.startsWith(QLatin1String("zh")) && matched.isEmpty())
            QCOMPARE(Language::Choose({name}, shipped), QStringLiteral("en"));
    }

    // The records dialog of every language: its table's headings and buttons fit their room.
    void theRecordsFitInEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : Translated)
            QTest::newRow(qPrintable(language)) << language;
    }
    void theRecordsFitInEveryLanguage() {
        QFETCH(QString, language);
        Language::InstallLanguage(Catalogue, language);
        // One won game puts a row into the table. Without it the dialog would show its words for
        // an empty table from the start.
        HProgress progress;
        progress.Won("1000.p_g", 0, 1, false, 65000, 12);
        TRecordsDialog dialog(
            nullptr, progress, [](const std::string&) { return 5; }, [](const std::string&) {},
            [](const QString&, const QString&) { return false; });
        dialog.show();
        // Sizes are read after the window is exposed, when its layout has been carried out.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The misfits are collected and not checked one by one, so that a single run lists every
        // text that is too wide in this language.
        QStringList problems = TextFit::ClippedTexts(&dialog);
        const QHeaderView* header = dialog.Table->header();
        for (int i = 0; i < header->count(); ++i) {
            const QString text = dialog.Table->headerItem()->text(i);
            // A heading needs its text plus the style's margin on both sides: 80 pixels of text
            // with a margin of 4 need 88, and a section of 85 would be reported.
            const int needed = header->fontMetrics().horizontalAdvance(text) +
                               2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin);
            if (needed > header->sectionSize(i))
                problems << QStringLiteral("heading \"%1\": needs %2, has %3")
                                .arg(text)
                                .arg(needed)
                                .arg(header->sectionSize(i));
        }
        // Forgotten, the table gives way to the words that there is nothing in it.
        progress.ForgetAll(1);
        // The dialog is filled again by hand, as the progress was changed behind its back.
        dialog.Fill();
        QVERIFY(dialog.NoRecords->isVisible());
        // Looked at a second time, because the words shown in place of the table were hidden in
        // the first pass.
        problems << TextFit::ClippedTexts(&dialog);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The designed face where it serves; Chinese and Japanese get their script's own face,
    // named outright (no fallback search), and on Linux it has their glyphs.
    void eachScriptGetsItsFont_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("onLinux");
        QTest::addColumn<QString>("onWindows");
        QTest::newRow("ru") << "ru"
                            << "DejaVu Sans"
                            << "MS Sans Serif";
        QTest::newRow("tr") << "tr"
                            << "DejaVu Sans"
                            << "MS Sans Serif";
        QTest::newRow("zh_CN") << "zh_CN"
                               << "Noto Sans CJK SC"
                               << "Microsoft YaHei UI";
        QTest::newRow("ja") << "ja"
                            << "Noto Sans CJK JP"
                            << "Yu Gothic UI";
    }
    // Two questions are asked in turn: which face the game requests, which is checked everywhere,
    // and whether that face really serves, which is checked for Chinese and Japanese away from
    // Windows.
    void eachScriptGetsItsFont() {
        QFETCH(QString, language);
        QFETCH(QString, onLinux);
        QFETCH(QString, onWindows);
        Language::InstallLanguage(Catalogue, language);
        // Asked for after the language is installed, since the face depends on it.
        const QFont font = ClassicFont();
        const bool windows = QSysInfo::productType() == QLatin1String("windows");
        // The first family is the one requested, whether or not it is installed on this machine.
        QCOMPARE(font.families().value(0), windows ? onWindows : onLinux);
        const bool cjk = language == QLatin1String("zh_CN") || language == QLatin1String("ja");
        if (windows || !cjk)
            return;
        // The request was already checked above, so a machine without the face skips just the part
        // that needs its glyphs.
        if (!QFontDatabase::families().contains(onLinux))
            QSKIP("fonts-noto-cjk is not installed");
        // 游 (Chinese "play") and ゲ (Japanese katakana) come from the face itself.
        const QChar glyph = language == QLatin1String("ja") ? QChar(0x30B2) : QChar(0x6E38);
        // Asks about the font itself, so a glyph that the system would borrow from another face
        // does not count.
        QVERIFY(QFontMetrics(font).inFont(glyph));
        // QFontInfo tells the face actually matched, where QFont would merely repeat the name
        // requested.
        QCOMPARE(QFontInfo(font).family(), onLinux);
    }

    // The menu names every shipped language in itself; a choice applies at once to every
    // text (menus, title, tooltips, the About box, the rules viewer and its page), and back
    // in Russian the game is as designed.
    void theLanguageMenuAppliesAtOnce() {
        // The test works in a folder of its own, as it writes small rules pages that must not mix
        // with other files.
        QTemporaryDir folder;
        const QString before = QDir::currentPath();
        QDir::setCurrent(folder.path());
        // The relative target name already means the new folder. The set has to be there before
        // the form is made, or there would be no thumbnail to read a tooltip from.
        QVERIFY(QFile::copy(before + QStringLiteral("/1000.p_g"), QStringLiteral("1000.p_g")));
        // Each page has its language's code as its title, so the title shown by the viewer tells
        // which page was loaded.
        for (const QString& language : Language::Shipped(Catalogue)) {
            const QString name = language == Language::Source()
                                     ? QStringLiteral("rules.htm")
                                     : QStringLiteral("rules.%1.htm").arg(language);
            QFile page(name);
            QVERIFY(page.open(QIODevice::WriteOnly));
            page.write(QStringLiteral("<html><head><title>%1</title></head></html>")
                           .arg(language)
                           .toUtf8());
        }
        Open(Language::Source());
        // A desktop that refuses the page makes the game open its own viewer, which is the window
        // to be followed here.
        Form->DesktopOpener = [](const QUrl&) { return false; };
        // The viewer and the About box are opened while the game is Russian. Windows made after
        // the switch would be in the new language anyway and prove nothing.
        Form->NRulesClick(nullptr);
        QVERIFY(Form->Dialogs->AboutBox());
        QStringList chosen;
        // Records the code passed on for each choice, to be compared with the order of the
        // triggers at the end.
        Form->LanguageChosen = [&](const QString& code) { chosen << code; };
        QMenu* menu = Form->NLanguage;
        QVERIFY(menu);
        QStringList names;
        for (QAction* item : menu->actions())
            names << item->text();
        QStringList shipped;
        for (const QString& code : Language::Shipped(Catalogue))
            shipped << Language::NativeName(code);
        // Compares the order as well: the menu follows the list of shipped languages.
        QCOMPARE(names, shipped);
        QVERIFY(names.contains(QStringLiteral("Русский")));
        QVERIFY(names.contains(QStringLiteral("English")));

        for (const QString& language : Translated) {
            const QHash<QString, QString> catalogue = ReadCatalogue(language);
            // The items are found by object name, the prefix followed by the catalogue's name, as
            // in "NLanguage_pt_BR". Their texts would not do as well, being native names.
            QAction* item = menu->findChild<QAction*>(QStringLiteral("NLanguage_") + language);
            QVERIFY(item);
            // The same form goes through all the languages without being made again, so a text
            // left over from an earlier one is noticed in the next.
            item->trigger();
            QCOMPARE(Language::Current(), language);
            QVERIFY(item->isChecked());
            QCOMPARE(Form->windowTitle(), catalogue.value(QStringLiteral("ТЕССАРИН")));
            QStringList texts = WindowTexts() + AboutTexts();
            // The tooltip is read as a property, by name, because the thumbnail is held as a plain
            // list item.
            texts << Form->RulesViewer->windowTitle()
                  << Form->Thumbnails.Items(0)->property("toolTip").toString();
            for (const QString& text : texts)
                QVERIFY2(!text.startsWith(QLatin1String("[")) &&
                             !LeftInRussian(text, language, catalogue),
                         qPrintable(QStringLiteral("%1: %2").arg(language, text)));
            // The open viewer has changed to the page of the new language, and not its window
            // title alone.
            QCOMPARE(Form->RulesViewer->documentTitle(), language);
        }
        Form->findChild<QAction*>(QStringLiteral("NLanguage_ru"))->trigger();
        // One report for each trigger, in the same order, with Russian last.
        QCOMPARE(chosen, Translated + QStringList{Language::Source()});
        QCOMPARE(Form->windowTitle(), QStringLiteral("ТЕССАРИН"));
        QCOMPARE(AboutTexts(), (QStringList{"О программе", "\"ТЕССАРИН\"", "Версия 1.0",
                                            "© Команда Тессарина, 2002"}));
        // The photo item is back at its first wording because WindowTexts flips it an even number
        // of times.
        QCOMPARE(Form->NOffOnPhoto->text(), QStringLiteral("Спрятать фото"));
        QCOMPARE(Form->RulesViewer->documentTitle(), QStringLiteral("ru"));
        // Dropped here and not left to cleanup: LanguageChosen refers to the local list chosen,
        // and the form must not outlive it.
        Form.reset();
        // The folder is left before it is removed at the end of the test, and the later tests find
        // 1000.p_g again.
        QDir::setCurrent(before);
    }

    // The page of the language is taken if it is there, else the Russian one. With neither,
    // nothing is opened.
    void theRulesPageIsTheLanguagesOrTheRussianOne_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QString>("opened");
        const QStringList both{"rules.htm", "rules.en.htm"};
        QTest::newRow("en, translated") << "en" << both << "rules.en.htm";
        QTest::newRow("en, Russian only") << "en" << QStringList{"rules.htm"} << "rules.htm";
        QTest::newRow("ru") << "ru" << both << "rules.htm";
        // A German player with an English and a Russian page at hand gets the Russian one: the
        // fallback is the source language and not another translation.
        QTest::newRow("de, English only") << "de" << both << "rules.htm";
        QTest::newRow("en, no page") << "en" << QStringList{} << "";
    }
    void theRulesPageIsTheLanguagesOrTheRussianOne() {
        QFETCH(QString, language);
        QFETCH(QStringList, pages);
        QFETCH(QString, opened);
        QTemporaryDir folder;
        const QString before = QDir::currentPath();
        QDir::setCurrent(folder.path());
        for (const QString& page : pages) {
            QFile file(page);
            // Opening for writing creates the file. It stays empty, since the choice of page goes
            // by the file's presence.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QList<QUrl> handed;
        Open(language);
        // Stands in for the desktop and returns true, so the page counts as opened and its address
        // is kept for the comparison.
        Form->DesktopOpener = [&](const QUrl& page) {
            handed << page;
            return true;
        };
        Form->NRulesClick(nullptr);
        // The opener holds a reference to the local list handed, so the form has to go before that
        // list does.
        Form.reset();
        QDir::setCurrent(before);
        if (opened.isEmpty()) {
            QVERIFY(handed.isEmpty());
        } else {
            // Exactly one page is handed over: the Russian page is a substitute for the translated
            // one, not an addition.
            QCOMPARE(handed.size(), 1);
            // The full address is compared, so the page must come from the folder the game runs
            // in.
            QCOMPARE(handed[0], QUrl::fromLocalFile(folder.filePath(opened)));
        }
    }
};

TESSARIN_TEST_MAIN(TestLanguages)
#include "test_languages.moc"
