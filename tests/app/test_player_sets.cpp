// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own sets: read after the designed ones from $XDG_DATA_HOME/tessarin/sets, in
// name order, with what does not load skipped; the game writes nothing there.

#include "AppTestMain.h"

#include "desktop/Language.h"

#include "app/Controls.h"
#include "app/Dialogs.h"
#include "desktop/PlayerSets.h"
#include "setfile/SetWriter.h"
#include "tests/support/Fixtures.h"

#include "app/Pictures.h"
#include "platform/JPEGImage.h"

#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <unistd.h>
#include <utility>

namespace {

// A bar of this many cells in row 1 tells the sets apart.
TBytes SetWithCells(std::int32_t cells) {
    HScrambleKey key;
    key.SetKeyFromDigits(ContentKey());
    HFigura bar;
    for (std::int32_t i = 0; i < cells; ++i)
        bar.Add(HPos(1 + i, 1));
    return MakeSetFile(0, Fixture("grey.jpg"), {1, 2}, bar,
                       {Fixture("baseline.jpg"), Fixture("baseline.jpg")}, key);
}

std::vector<std::string> FolderListing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string() + ":" +
                        std::to_string(entry.is_regular_file() ? entry.file_size() : 0));
    std::sort(names.begin(), names.end());
    return names;
}

std::string MakeFreshFolders() {
    for (const auto& entry : std::filesystem::directory_iterator("."))
        std::filesystem::remove_all(entry.path());
    const std::string folder = QFile::encodeName(PlayerSets::Folder()).toStdString();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

TImage* ThumbnailOf(TMainForm& form, std::int32_t k) {
    return static_cast<TImage*>(form.Thumbnails.Items(k));
}

// What standard error receives while the action runs.
template <typename Action> std::string StandardError(Action&& action) {
    std::fflush(stderr);
    const int saved = ::dup(2);
    std::FILE* capture = std::tmpfile();
    ::dup2(::fileno(capture), 2);
    action();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::rewind(capture);
    std::string text;
    for (int c; (c = std::fgetc(capture)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(capture);
    return text;
}

} // namespace

class TestPlayerSets : public QObject {
    Q_OBJECT

private slots:
    void playerSetsFollowTheDesignedOnesInNameOrder() {
        for (const auto& entry : std::filesystem::directory_iterator("."))
            std::filesystem::remove_all(entry.path());
        const std::string folder = QFile::encodeName(PlayerSets::Folder()).toStdString();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        QVERIFY(PlayerSets::Folder().endsWith(QStringLiteral("/tessarin/sets")));
        QCOMPARE(PlayerSets::Folder(),
                 qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/tessarin/sets"));

        WriteFile("1003.p_g", SetWithCells(3));
        WriteFile("1000.p_g", SetWithCells(1));
        WriteFile(folder + "/b-отпуск.p_g", SetWithCells(5));
        WriteFile(folder + "/a.p_g", SetWithCells(4));
        WriteFile(folder + "/c-broken.p_g", TBytes(40, 0));
        WriteFile(folder + "/d.p_g", SetWithCells(6));
        WriteFile(folder + "/notes.txt", SetWithCells(9));    // not a set file's name
        WriteFile(folder + "/.hidden.p_g", SetWithCells(9));  // nor a hidden one
        std::filesystem::create_directory(folder + "/e.p_g"); // a folder is no file
        const auto before = FolderListing(folder);

        auto form = ShownMainForm();
        QCOMPARE(form->Sets.Count(), 5);
        const std::int32_t cells[] = {1, 3, 4, 5, 6};
        for (std::int32_t k = 0; k < 5; ++k) {
            QCOMPARE(form->Sets.Items(k).Pattern.Count(), cells[k]);
            // Placed by their number in the catalogue like every thumbnail.
            auto* thumbnail = static_cast<TImage*>(form->Thumbnails.Items(k));
            QCOMPARE(thumbnail->pos(), QPoint((k / 3) * 148 + 5, (k % 3) * 148 + 5));
        }
        // Chosen like any other set.
        QStringList messages;
        form->Dialogs->MessageHook = [&](const QString& text, TMessageDialog&) {
            messages << text;
        };
        QTest::mouseClick(static_cast<TImage*>(form->Thumbnails.Items(4)), Qt::LeftButton);
        QCOMPARE(messages, QStringList{QStringLiteral("Начнем игру?")});
        QCOMPARE(form->CurrentSet, 4);
        QVERIFY(form->BoardFigures.Count() >= 1);
        form.reset();
        QVERIFY(FolderListing(folder) == before); // nothing written
    }

    // The photos are read when a set is chosen: what the game shows then is what a set read
    // whole at start-up holds, and a file that changed since is refused with the error box,
    // the catalogue left as it was.
    void aChosenSetShowsItsOwnPhotosAndAChangedOneIsRefused() {
        const std::string folder = MakeFreshFolders();
        WriteFile("1000.p_g", SetWithCells(2));
        WriteFile(folder + "/a.p_g", SetWithCells(4));
        WriteFile(folder + "/b.p_g", SetWithCells(5));
        QStringList errors;
        TApplication::ExceptionHook = [&](const QString& message) { errors << message; };
        auto form = ShownMainForm();
        QStringList messages;
        form->Dialogs->MessageHook = [&](const QString& text, TMessageDialog&) {
            messages << text;
        };
        QCOMPARE(form->Sets.Count(), 3);

        HData whole;
        QVERIFY(whole.LoadFromFile(folder + "/a.p_g", HScrambleKey()));
        QTest::mouseClick(ThumbnailOf(*form, 1), Qt::LeftButton);
        QCOMPARE(form->CurrentSet, 1);
        const auto* shown = form->GirlImage->Picture();
        QVERIFY(shown);
        QVERIFY(shown->Data() == whole.Photos.Items(0)->Data());
        QCOMPARE(form->GirlImage->Image(), ScreenImage(whole.Photos.Items(0).get()));
        form->NNewGame->trigger();

        // Changed, and gone: both refused, nothing dealt, the catalogue still shown.
        WriteFile(folder + "/b.p_g", SetWithCells(7));
        std::filesystem::remove("1000.p_g");
        messages.clear();
        const std::int32_t boardFigures = form->BoardFigures.Count();
        const QImage board = form->AreaImage->grab().toImage();
        for (const std::int32_t k : {2, 0}) {
            QTest::mouseClick(ThumbnailOf(*form, k), Qt::LeftButton);
            QVERIFY(form->IntroBox->isVisible());
            QCOMPARE(form->CurrentSet, 1);
            QCOMPARE(form->SampleFigures.Count(), 0);
            QCOMPARE(form->BoardFigures.Count(), boardFigures);
            QCOMPARE(form->AreaImage->grab().toImage(), board);
            QVERIFY(!form->AreaImage->isEnabled());
            QVERIFY(!form->NSample->isEnabled());
            QCOMPARE(form->Sets.Items(k).Photos.Count(), 0);
        }
        QCOMPARE(messages, QStringList());
        QCOMPARE(errors.size(), 2);
        // The reason first, in the game's language.
        QCOMPARE(errors[0], QStringLiteral("Файл изменился после того, как игра его прочитала. "
                                           "Набор b.p_g не открывается."));
        QVERIFY2(errors[1].endsWith(QStringLiteral(". Набор 1000.p_g не открывается.")),
                 qPrintable(errors[1]));
        // The set that is still there plays on.
        QTest::mouseClick(ThumbnailOf(*form, 1), Qt::LeftButton);
        QCOMPARE(messages, QStringList{QStringLiteral("Начнем игру?")});
        QCOMPARE(form->CurrentSet, 1);
        TApplication::ExceptionHook = nullptr;
    }

    void thumbnailsNameTheirSets() {
        const std::string folder = MakeFreshFolders();
        WriteFile("1002.p_g", SetWithCells(3));
        WriteFile(folder + "/отпуск.p_g", SetWithCells(4));
        // The Russian game as it starts, with the plural forms of its counts.
        Language::InstallLanguage(TApplication::Catalogue(), Language::Source());
        auto form = ShownMainForm();
        QCOMPARE(form->Sets.Count(), 2);
        QCOMPARE(ThumbnailOf(*form, 0)->toolTip(),
                 QStringLiteral("2 фотографии, 3 клетки в узоре"));
        QCOMPARE(ThumbnailOf(*form, 1)->toolTip(), QStringLiteral("отпуск.p_g"));
    }

    // Columns of three lie sideways: with nothing to scroll up or down, the wheel and a
    // sideways swipe move the catalogue left and right.
    void theWheelScrollsTheCatalogueSideways() {
        const std::string folder = MakeFreshFolders();
        for (int i = 0; i < 20; ++i)
            WriteFile(folder + "/s" + std::to_string(10 + i) + ".p_g", SetWithCells(2));
        auto form = ShownMainForm();
        QScrollBar* across = form->IntroBox->horizontalScrollBar();
        QScrollBar* down = form->IntroBox->verticalScrollBar();
        QVERIFY(across->maximum() > 0);
        const int downAt = down->value();
        auto wheel = [&](QPoint pixels, QPoint angle) {
            const QPointF at(100, 100);
            QWheelEvent event(at, form->IntroBox->viewport()->mapToGlobal(at), pixels, angle,
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(form->IntroBox->viewport(), &event);
        };
        QCOMPARE(across->value(), 0);
        wheel({}, {0, -120}); // a notch towards the player
        const int notch = across->value();
        QVERIFY(notch > 0);
        wheel({}, {0, -120 * 20});
        QCOMPARE(across->value(), across->maximum()); // the thirteenth set and on are in view
        wheel({}, {0, 120});
        QCOMPARE(across->value(), across->maximum() - notch);
        wheel({40, 0}, {120, 0}); // a swipe to the right shows what lies to the left
        QCOMPARE(across->value(), across->maximum() - notch - 40);
        QCOMPARE(down->value(), downAt);
        // The twentieth set can be brought into view and chosen.
        across->setValue(across->maximum());
        QStringList messages;
        form->Dialogs->MessageHook = [&](const QString& text, TMessageDialog&) {
            messages << text;
        };
        TImage* last = ThumbnailOf(*form, form->Thumbnails.Count() - 1);
        QVERIFY(last->visibleRegion().boundingRect().width() == 143);
        QTest::mouseClick(last, Qt::LeftButton);
        QCOMPARE(form->CurrentSet, form->Thumbnails.Count() - 1);
    }

    // File names are bytes: a name that is not UTF-8 is a set like any other.
    void aNameThatIsNotUtf8IsRead() {
        const std::string folder = MakeFreshFolders();
        WriteFile(folder + "/a.p_g", SetWithCells(3));
        WriteFile(folder + "/b-\xE9t\xE9.p_g", SetWithCells(4)); // Latin-1
        auto form = ShownMainForm();
        QCOMPARE(form->Sets.Count(), 2);
        QCOMPARE(form->Sets.Items(1).Pattern.Count(), 4);
        QStringList messages;
        form->Dialogs->MessageHook = [&](const QString& text, TMessageDialog&) {
            messages << text;
        };
        QTest::mouseClick(ThumbnailOf(*form, 1), Qt::LeftButton);
        QCOMPARE(messages, QStringList{QStringLiteral("Начнем игру?")});
    }

    // A relative XDG_DATA_HOME means nothing, and the default folder is used.
    void aRelativeDataHomeIsIgnored() {
        const QByteArray kept = qgetenv("XDG_DATA_HOME");
        const QString home = QDir::homePath();
        for (const char* relative : {"data", "./data", "data/../x"}) {
            qputenv("XDG_DATA_HOME", relative);
            QCOMPARE(PlayerSets::Folder(), home + QStringLiteral("/.local/share/tessarin/sets"));
        }
        qputenv("XDG_DATA_HOME", "");
        QCOMPARE(PlayerSets::Folder(), home + QStringLiteral("/.local/share/tessarin/sets"));
        qputenv("XDG_DATA_HOME", kept);
        QCOMPARE(PlayerSets::Folder(),
                 QString::fromLocal8Bit(kept) + QStringLiteral("/tessarin/sets"));
    }

    // A well-formed key that is not the sets' own: none of the game's sets loads, and one line
    // on standard error says where to look. The right key, or a player's set alone, says nothing.
    void aWrongContentKeyIsNamedWhenNoDesignedSetLoads() {
        MakeFreshFolders();
        for (int n = 1000; n <= 1011; ++n)
            WriteFile(std::to_string(n) + ".p_g", SetWithCells(2));
        const std::string right = ContentKey();
        std::string wrong = right;
        wrong[39] = wrong[39] == '0' ? '1' : '0';
        for (const auto& [key, lines] :
             {std::pair<std::string, int>{wrong, 1}, {right, 0}, {"", 0}}) {
            qputenv("TESSARIN_CONTENT_KEY", QByteArray::fromStdString(key));
            std::unique_ptr<TMainForm> form;
            const std::string said = StandardError([&] { form = ShownMainForm(); });
            QCOMPARE(form->Sets.Count(), lines ? 0 : 12);
            QCOMPARE(static_cast<int>(std::count(said.begin(), said.end(), '\n')), lines);
            if (lines)
                QVERIFY2(said.find("TESSARIN_CONTENT_KEY") != std::string::npos, said.c_str());
        }
        qunsetenv("TESSARIN_CONTENT_KEY");
    }

    // A set file named on the command line: last in the catalogue, after the player's sets,
    // and opened as a click on its thumbnail would; one that does not load, refused with the
    // loader's reason and the catalogue as it was.
    void aSetFileFromTheCommandLineIsAddedAndOpened() {
        const std::string folder = MakeFreshFolders();
        WriteFile("1000.p_g", SetWithCells(2));
        WriteFile(folder + "/a.p_g", SetWithCells(3));
        std::filesystem::create_directories("elsewhere");
        WriteFile("elsewhere/friend.p_g", SetWithCells(6));
        WriteFile("elsewhere/broken.p_g", TBytes(40, 0));
        HScrambleKey key;
        key.SetKeyFromDigits(ContentKey());
        HFigura bar;
        bar.Add(HPos(1, 1));
        WriteFile("elsewhere/empty.p_g", MakeSetFile(0, Fixture("grey.jpg"), {1}, bar, {}, key));
        auto form = ShownMainForm();
        QStringList messages;
        form->Dialogs->MessageHook = [&](const QString& text, TMessageDialog&) {
            messages << text;
        };
        QCOMPARE(form->Sets.Count(), 2);

        // The reason in words for the player, the detail on stderr.
        const struct {
            const char* file;
            const char* reason;
            const char* detail;
        } refused[] = {
            {"elsewhere/broken.p_g", "Значок набора повреждён. Набор broken.p_g не открывается.",
             "tessarin: broken.p_g: thumbnail length 0\n"},
            {"elsewhere/empty.p_g",
             "В наборе нет ни одной фотографии. Набор empty.p_g не открывается.",
             "tessarin: empty.p_g: the set has no photos\n"},
            {"elsewhere/none.p_g", "Файл не удаётся прочитать. Набор none.p_g не открывается.",
             "tessarin: none.p_g: Cannot open file"}};
        for (const auto& r : refused) {
            QString shown;
            const std::string said = StandardError([&] {
                try {
                    form->OpenSetFile(r.file);
                } catch (const Exception& e) {
                    shown = QString::fromStdString(e.Message());
                }
            });
            QCOMPARE(shown, QString::fromUtf8(r.reason));
            QVERIFY2(said.rfind(r.detail, 0) == 0, said.c_str());
            QCOMPARE(form->Sets.Count(), 2);
            QVERIFY(form->IntroBox->isVisible());
        }
        QCOMPARE(messages, QStringList());

        form->OpenSetFile("elsewhere/friend.p_g");
        QCOMPARE(form->Sets.Count(), 3);
        QCOMPARE(form->CurrentSet, 2);
        QCOMPARE(form->Sets.Items(2).Pattern.Count(), 6);
        QCOMPARE(ThumbnailOf(*form, 2)->pos(), QPoint(5, 301));
        QCOMPARE(ThumbnailOf(*form, 2)->toolTip(), QStringLiteral("friend.p_g"));
        QCOMPARE(messages, QStringList{QStringLiteral("Начнем игру?")});
        QVERIFY(form->IntroBox->isHidden());
        QVERIFY(form->AreaImage->isEnabled());
    }

    // Many sets: the window shows once the first are read, and the others join the catalogue
    // in its order while the game runs.
    void manySetsJoinTheCatalogueInOrderWhileTheGameRuns() {
        const std::string folder = MakeFreshFolders();
        WriteFile("1000.p_g", SetWithCells(1));
        const int players = static_cast<int>(TCatalogue::ShownAtOnce) + 40;
        std::vector<TBytes> kinds;
        for (int c = 1; c <= 7; ++c)
            kinds.push_back(SetWithCells(c));
        for (int i = 0; i < players; ++i)
            WriteFile(folder + "/p" + std::to_string(1000 + i) + ".p_g",
                      i == 130 ? TBytes(40, 0) : kinds[std::size_t(i % 7)]);
        auto form = ShownMainForm();
        QVERIFY(form->Sets.Count() >= static_cast<std::int32_t>(TCatalogue::ShownAtOnce) - 11 - 1);
        QTRY_VERIFY(!form->IntroBox->Loading());
        QCOMPARE(form->Sets.Count(), 1 + players - 1);
        for (std::int32_t k = 1; k < form->Sets.Count(); ++k) {
            const int i = k - 1 < 130 ? k - 1 : k; // the broken one is left out
            QCOMPARE(form->Sets.Items(k).Pattern.Count(), 1 + i % 7);
            QCOMPARE(ThumbnailOf(*form, k)->pos(), QPoint((k / 3) * 148 + 5, (k % 3) * 148 + 5));
            QCOMPARE(ThumbnailOf(*form, k)->toolTip(), QStringLiteral("p%1.p_g").arg(1000 + i));
        }
        const QWidget* shelf = form->IntroBox->widget();
        QVERIFY(shelf->width() >= ThumbnailOf(*form, form->Sets.Count() - 1)->geometry().right());
        QStringList messages;
        form->Dialogs->MessageHook = [&](const QString& text, TMessageDialog&) {
            messages << text;
        };
        QTest::mouseClick(ThumbnailOf(*form, form->Sets.Count() - 1), Qt::LeftButton);
        QCOMPARE(messages, QStringList{QStringLiteral("Начнем игру?")});
    }

    void noPlayerFolderIsNoPlayerSet() {
        for (const auto& entry : std::filesystem::directory_iterator("."))
            std::filesystem::remove_all(entry.path());
        std::filesystem::remove_all(QFile::encodeName(PlayerSets::Folder()).toStdString());
        WriteFile("1000.p_g", SetWithCells(2));
        auto form = ShownMainForm();
        QCOMPARE(form->Sets.Count(), 1);
        QVERIFY(!QDir(PlayerSets::Folder()).exists()); // and none is made
    }
};

TESSARIN_TEST_MAIN(TestPlayerSets)
#include "test_player_sets.moc"
