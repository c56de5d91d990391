// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue and the course of a game: choosing a set, the questions, wins, full victory,
// auto-assembly and "Новая", with set files written into the test's working folder.

#include "AppTestMain.h"

#include "app/Controls.h"
#include "app/Dialogs.h"
#include "app/Pictures.h"
#include "app/SetLoader.h"
#include "setfile/SetWriter.h"
#include "tests/support/Fixtures.h"

#include <QAction>
#include <QScrollArea>

#include <filesystem>

namespace {

// The description of one set file to write. Number becomes the file name (1000 gives 1000.p_g),
// Photos is how many photos go in, and Counts holds a figure count per level, which the tests
// deliberately leave shorter than Photos, or empty, to get a set that cannot be played through.
struct TSetSource {
    int Number;
    int Photos;
    std::vector<std::int32_t> Counts;
    std::int32_t Cells; // a bar in row 1 of this many cells tells the sets apart
};

// Builds a pattern of exactly this many cells, 13 to a row, starting at (1, 1). Bar(12) stays in
// row 1; Bar(20) fills row 1 and puts 7 cells in row 2. The cell count is how tests recognise
// which file a catalogue entry came from.
HFigura Bar(std::int32_t cells) {
    HFigura pattern;
    for (std::int32_t i = 0; i < cells; ++i)
        pattern.Add(HPos(1 + i % 13, 1 + i / 13));
    return pattern;
}

// Leaves the working folder with exactly these sets. The removal also takes an empty directory
// with the .p_g extension, such as the one unreadableFilesAreSkippedSilently creates, so tests
// don't depend on their order.
void WriteSets(const std::vector<TSetSource>& sources) {
    // Only set files go: run by hand from a source folder, the test must cost nothing else.
    for (const auto& entry : std::filesystem::directory_iterator("."))
        if (entry.path().extension() == ".p_g")
            std::filesystem::remove(entry.path());
    HScrambleKey key;
    key.SetKeyFromDigits(ContentKey());
    const TBytes photo = Fixture("baseline.jpg");
    for (const auto& s : sources) {
        // Each photo of a set has the same bytes, so pixels cannot tell which one is on screen;
        // the tests compare picture pointers instead.
        const std::vector<TBytes> photos(static_cast<std::size_t>(s.Photos), photo);
        WriteFile(std::to_string(s.Number) + ".p_g",
                  MakeSetFile(0, Fixture("grey.jpg"), s.Counts, Bar(s.Cells), photos, key));
    }
}

} // namespace

class TestLevelFlow : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> Form;
    QStringList Messages;
    // Filled by the exception hook set in initTestCase, so a failure inside the application is
    // checked as text here.
    QStringList Errors;
    // Whether the board showed every pattern cell covered while a message was on screen.
    QList<bool> PatternShown;

    // The files must be in place before the form is made, because the catalogue is already loaded
    // when ShownMainForm returns. The fixed seed makes the deals repeatable. The hook adds one
    // entry to Messages and one to PatternShown per message, so equal indexes in the two lists
    // belong together.
    void Start(const std::vector<TSetSource>& sources) {
        WriteSets(sources);
        Form = ShownMainForm();
        Form->SeedRandom(2002);
        Form->Dialogs->MessageHook = [this](const QString& text, TMessageDialog&) {
            Messages << text;
            PatternShown << BoardShowsPattern();
        };
    }

    bool BoardShowsPattern() const {
        // With no sample on the board there is no pattern to look for, and this answers false
        // before CurrentSet is used.
        if (Form->SampleFigures.Count() == 0)
            return false;
        const QImage board = Form->AreaImage->grab().toImage();
        const HFigura& pattern = Form->Sets.Items(Form->CurrentSet).Pattern;
        for (std::int32_t i = 0; i < pattern.Count(); ++i) {
            const HPos c = pattern.Items(i);
            // Cells are 25 pixels wide and the centre is probed, away from the edges: cell (1, 1)
            // is read at pixel (37, 37). Only pattern cells are examined, so figures lying
            // elsewhere don't change the answer.
            if (board.pixelColor(c.X * 25 + 12, c.Y * 25 + 12) != QColor(0, 174, 239))
                return false;
        }
        return true;
    }

    TImage* Thumbnail(std::int32_t k) { return static_cast<TImage*>(Form->Thumbnails.Items(k)); }
    // The click is handled before this returns, so the messages it causes can be checked on the
    // next line.
    void Choose(std::int32_t k) { QTest::mouseClick(Thumbnail(k), Qt::LeftButton); }
    HData& Set() { return Form->Sets.Items(Form->CurrentSet); }
    const TJPEGImage* Shown() const { return Form->GirlImage->Picture(); }

private slots:
    void initTestCase() {
        TApplication::ExceptionHook = [this](const QString& message) { Errors << message; };
    }
    // Runs after each test, also one that failed halfway. The form goes first because its message
    // hook writes to the lists cleared below.
    void cleanup() {
        Form.reset();
        Messages.clear();
        Errors.clear();
        PatternShown.clear();
    }

    void thumbnailsFillColumnsOfThree() {
        struct Case {
            std::vector<int> present;
            std::vector<QPoint> places;
        };
        std::vector<TSetSource> twelve;
        std::vector<QPoint> twelvePlaces;
        for (int k = 0; k < 13; ++k) // 1012 is written too and never read
            twelve.push_back({1000 + k, 1, {1}, k + 1});
        // Places run down a column before moving right. The step of 148 is the 143 pixel thumbnail
        // plus a gap of 5.
        for (int k = 0; k < 12; ++k)
            twelvePlaces.push_back(QPoint((k / 3) * 148 + 5, (k % 3) * 148 + 5));
        // In the first case the numbers 1003 and 1007 leave no hole: the second thumbnail sits
        // directly below the first.
        const std::vector<std::pair<std::vector<TSetSource>, std::vector<QPoint>>> cases = {
            {{{1003, 1, {1}, 4}, {1007, 1, {1}, 8}}, {{5, 5}, {5, 153}}},
            {twelve, twelvePlaces},
        };
        for (const auto& [sources, places] : cases) {
            Start(sources);
            QCOMPARE(Form->Thumbnails.Count(), std::int32_t(places.size()));
            QCOMPARE(Form->Sets.Count(), std::int32_t(places.size()));
            for (std::int32_t k = 0; k < Form->Thumbnails.Count(); ++k) {
                QCOMPARE(Thumbnail(k)->geometry(), QRect(places[std::size_t(k)], QSize(143, 143)));
                QCOMPARE(Thumbnail(k)->cursor().shape(), Qt::PointingHandCursor);
                QCOMPARE(Form->Sets.Items(k).Pattern.Count(), sources[std::size_t(k)].Cells);
            }
            // Destroys the form before the next Start replaces the files; otherwise the old form
            // would live until the new one was built.
            Form.reset();
        }
        // Places written out by hand, independent of the formula above: 11 is column 3, row 2, so
        // 3 * 148 + 5 = 449 and 2 * 148 + 5 = 301.
        Start(twelve);
        QCOMPARE(Thumbnail(3)->pos(), QPoint(153, 5));
        QCOMPARE(Thumbnail(11)->pos(), QPoint(449, 301));
    }

    void unreadableFilesAreSkippedSilently() {
        // Start is not used here, since the bad files have to be added between writing the good
        // sets and making the form.
        WriteSets({{1001, 1, {1}, 2}, {1004, 1, {1}, 5}});
        WriteFile("1002.p_g", TBytes{0, 1, 2, 3});
        WriteFile("1005.p_g", TBytes{});
        std::filesystem::create_directory("1006.p_g");
        Form = ShownMainForm();
        // Read on other threads, rebuilt on this one: twice the same catalogue, in file order.
        for (int round = 0; round < 2; ++round) {
            if (round == 1)
                Form->LoadCatalogue();
            QCOMPARE(Form->Sets.Count(), 2);
            QCOMPARE(Form->Thumbnails.Count(), 2);
            QCOMPARE(Form->Sets.Items(0).Pattern.Count(), 2);
            QCOMPARE(Form->Sets.Items(1).Pattern.Count(), 5);
            QCOMPARE(Thumbnail(1)->pos(), QPoint(5, 153));
            // Counts the widgets themselves, so thumbnails left over from the first round would
            // show up even if the list had dropped them.
            QCOMPARE(Form->IntroBox->widget()->findChildren<TImage*>().size(), 2);
            for (std::int32_t k = 0; k < 2; ++k) {
                QCOMPARE(Thumbnail(k)->Picture(), Form->Sets.Items(k).Thumbnail.get());
                QVERIFY(!Thumbnail(k)->Image().isNull());
            }
        }
        QVERIFY(Errors.isEmpty());
        { TSetLoader dropped(TCatalogue::Files(), HScrambleKey()); } // waited for, never taken
    }

    void threePhotosPlayToFullVictoryAndDealTheLastLevelAgain() {
        Start({{1000, 3, {2, 3, 4}, 12}});
        Choose(0);
        QVERIFY(Form->IntroBox->isHidden());
        QCOMPARE(Form->SampleFigures.Count(), 1);
        QCOMPARE(Messages, QStringList{"Начнем игру?"});
        QCOMPARE(PatternShown, QList<bool>{true}); // the question shows the whole pattern
        QVERIFY(Form->AreaImage->isEnabled());
        QVERIFY(Form->NSample->isEnabled() && Form->NLose->isEnabled());
        QVERIFY(!Form->NNextPhoto->isEnabled() && !Form->NPrevPhoto->isEnabled());
        QCOMPARE(Shown(), Set().Photos.Items(0).get());
        QVERIFY(Form->BoardFigures.Count() >= 2);

        const QStringList afterWins[] = {{"Ты победил!", "Продолжим?"},
                                         {"Ты победил!", "Продолжим?"},
                                         {"Полная победа!", "Продолжим?"}};
        // Three photos give levels 0 to 2. The first two wins move on to 1 and 2; the third has
        // nowhere to go and stays at 2.
        const std::int32_t levels[] = {1, 2, 2};
        for (int w = 0; w < 3; ++w) {
            Messages.clear();
            Form->LevelWon();
            QCOMPARE(Messages, afterWins[w]);
            QCOMPARE(Set().Level, levels[w]);
            QCOMPARE(Set().PhotoIndex, levels[w]);
            QCOMPARE(Shown(), Set().Photos.Items(levels[w]).get());
            QVERIFY(!Form->NNextPhoto->isEnabled());
            QVERIFY(Form->NPrevPhoto->isEnabled());
            // The file's count is checked as a minimum: after the first win at least 3 figures,
            // after the second and third at least 4.
            QVERIFY(Form->BoardFigures.Count() >= Set().FigureCounts.Items(Set().Level));
        }
    }

    void aSinglePhotoIsFullVictoryAtOnce() {
        Start({{1000, 1, {3}, 9}});
        Choose(0);
        Messages.clear();
        Form->LevelWon();
        // Level 0 is also the last level, so it is dealt again, with the opening question rather
        // than "Продолжим?".
        QCOMPARE(Messages, (QStringList{"Полная победа!", "Начнем игру?"}));
        QCOMPARE(Set().Level, 0);
        QVERIFY(!Form->NPrevPhoto->isEnabled());
        QVERIFY(!Form->NNextPhoto->isEnabled());
    }

    void autoAssemblyShowsTheSolutionAndDealsTheSameLevel() {
        Start({{1000, 3, {2, 5, 6}, 20}});
        Choose(0);
        Form->LevelWon();
        // Both lists are emptied together, so that only what F8 causes is compared and their
        // indexes still match.
        Messages.clear();
        PatternShown.clear();
        QTest::keyClick(Form.get(), Qt::Key_F8);
        QCOMPARE(Messages, (QStringList{"Повезет в другой раз!", "Продолжим?"}));
        QCOMPARE(PatternShown, (QList<bool>{true, true}));
        QCOMPARE(Set().Level, 1);
        QCOMPARE(Set().PhotoIndex, 1);
        QVERIFY(Form->BoardFigures.Count() >= 5);
        QVERIFY(Form->AreaImage->isEnabled());
    }

    void newGameThenTheSameSetStartsAtTheFirstLevel() {
        Start({{1000, 3, {2, 3, 4}, 12}, {1001, 2, {1, 2}, 6}});
        Choose(0);
        // Moves the set to level 1, so that finding level 0 after choosing it again proves a
        // reset.
        Form->LevelWon();
        Form->NNewGame->trigger();
        QVERIFY(Form->IntroBox->isVisible());
        QVERIFY(!Form->AreaImage->isEnabled());
        QCOMPARE(Form->SampleFigures.Count(), 0);
        for (QAction* item : {Form->NSample, Form->NLose, Form->NNextPhoto, Form->NPrevPhoto})
            QVERIFY(!item->isEnabled());
        Messages.clear();
        Choose(0);
        QCOMPARE(Messages, QStringList{"Начнем игру?"});
        QCOMPARE(Set().Level, 0);
        QCOMPARE(Shown(), Set().Photos.Items(0).get());
        QVERIFY(!Form->NPrevPhoto->isEnabled());
    }

    void setsThatCannotBePlayedFailAtTheListAndTheGameGoesOn() {
        // No photos, or no figure count for level 0: not offered, as a set that does not
        // load. One count for three photos: offered, and level 1 fails.
        Start({{1000, 0, {2}, 6}, {1001, 3, {1}, 1}, {1002, 2, {}, 4}});
        QCOMPARE(Form->Sets.Count(), 1);
        QCOMPARE(Form->Thumbnails.Count(), 1);
        QCOMPARE(Form->Sets.Items(0).Pattern.Count(), 1);
        Choose(0);
        QCOMPARE(Messages, QStringList{"Начнем игру?"});
        QCOMPARE(Form->BoardFigures.Count(), 1);
        // Copied before the win, because BoardFigures is empty once the next deal has failed.
        const HPos cell = Form->BoardFigures.Items(0).Items(0);
        // Guarded passes the exception to the hook, so it lands in Errors instead of ending the
        // test.
        TApplication::Guarded([this] { Form->LevelWon(); }); // as the drop calls it
        QCOMPARE(Errors, QStringList{"Error position!"});
        QCOMPARE(Messages, (QStringList{"Начнем игру?", "Ты победил!", "Продолжим?"}));
        QCOMPARE(Set().Level, 1);
        QCOMPARE(Shown(), Set().Photos.Items(1).get()); // the photo was won
        ExpectNothingToPlay();

        // Where the one figure of the last level lay, a tap wins nothing: neither by the
        // mouse on the board nor by the board's handlers themselves.
        const QPoint at(cell.X * 25 + 12, cell.Y * 25 + 12);
        QTest::mouseClick(Form->AreaImage, Qt::LeftButton, {}, at);
        TApplication::Guarded([&] {
            // Qt doesn't deliver mouse input to a disabled widget, so the click above never gets
            // this far; calling the handlers directly checks that they too do nothing.
            Form->AreaImageMouseDown(Form->AreaImage, TMouseButton::mbLeft, at.x(), at.y());
            Form->AreaImageMouseUp(Form->AreaImage, TMouseButton::mbLeft, at.x(), at.y());
        });
        QCOMPARE(Messages.size(), 3);
        QCOMPARE(Errors.size(), 1);
        QCOMPARE(Set().Level, 1);
        ExpectNothingToPlay();

        Form->NNewGame->trigger();
        QVERIFY(Form->IntroBox->isVisible());
        Choose(0);
        QCOMPARE(Messages.last(), QString("Начнем игру?"));
        QVERIFY(Form->AreaImage->isEnabled());
        QCOMPARE(Form->SampleFigures.Count(), 1);
        QCOMPARE(Form->BoardFigures.Count(), 1);
    }

private:
    // The state after a level that could not be dealt: as after "Новая", but the catalogue
    // stays hidden until "Новая" is chosen.
    void ExpectNothingToPlay() {
        // A failed check returns from this helper only; the calling test is marked as failed but
        // carries on. Being outside the slots section, the helper is not run as a test.
        QVERIFY(!Form->AreaImage->isEnabled());
        QVERIFY(!Form->NSample->isEnabled());
        QVERIFY(!Form->NLose->isEnabled());
        QCOMPARE(Form->BoardFigures.Count(), 0);
        QCOMPARE(Form->SolvedFigures.Count(), 0);
        QCOMPARE(Form->SampleFigures.Count(), 0);
        QVERIFY(!Form->Holding());
        // The lists could be empty while old figures are still painted, so the centre of each of
        // the 16 by 18 cells is checked as well.
        const QImage board = Form->AreaImage->grab().toImage();
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 16; ++x)
                QVERIFY(board.pixelColor(x * 25 + 12, y * 25 + 12) != QColor(0, 174, 239));
    }
};

// The class has Q_OBJECT inside a .cpp file, so the moc output must be included below it; without
// that the program would not link.
TESSARIN_TEST_MAIN(TestLevelFlow)
#include "test_level_flow.moc"
