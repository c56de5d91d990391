// SPDX-License-Identifier: GPL-3.0-or-later
// The game remembering its player: a set goes on where the player stopped after a restart, its
// thumbnail carries the levels won, starting over asks first, the switch turned off writes only
// itself, the records forget, and a renamed set keeps its progress.

#include "AppTestMain.h"

#include "app/Controls.h"
#include "app/Dialogs.h"
#include "app/ProgressKeeper.h"
#include "app/Records.h"
#include "desktop/ProgressFile.h"
#include "desktop/Settings.h"
#include "setfile/SetWriter.h"
#include "tests/support/Fixtures.h"

#include <QAction>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>

namespace {

// Writes a set of as many levels as photos, with a bar of the given number of cells in row 1 as
// its pattern. Sets written with different cell counts therefore differ in content as well as in
// name.
void WriteSet(const std::string& name, int photos, std::int32_t cells) {
    HScrambleKey key;
    key.SetKeyFromDigits(ContentKey());
    HFigura bar;
    for (std::int32_t i = 0; i < cells; ++i)
        bar.Add(HPos(1 + i, 1));
    const std::vector<TBytes> shots(static_cast<std::size_t>(photos), Fixture("baseline.jpg"));
    // One count for each photo, so this list and the shots stay equally long.
    std::vector<std::int32_t> counts(static_cast<std::size_t>(photos), 2);
    WriteFile(name, MakeSetFile(0, Fixture("grey.jpg"), counts, bar, shots, key));
}

// A file that cannot be opened gives a marker text rather than an empty array, so comparing two
// readings tells a missing file from an empty one.
QByteArray ReadAll(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

} // namespace

// Each test starts from emptied folders, two fresh sets and a new window. Levels are won by
// calling LevelWon() directly, without playing them, and Run() in the middle of a test stands for
// quitting and starting again, so whatever survives it came from disk.
class TestProgressWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> Form;
    // Run() and Choose() empty this list, so a comparison sees only what was said since the last
    // of them. Questions is emptied in init() alone.
    QStringList Messages;
    QStringList Questions;
    // What the player replies to the next question; set it before triggering an action that asks.
    bool Answer = true;

    // A run of the game: a new window, as after a restart.
    void Run() {
        // The old window goes first, so the new one cannot share anything with it but the files.
        Form.reset();
        Settings::Reload();
        Form = ShownMainForm();
        // A fixed seed makes the random choices repeatable from run to run.
        Form->SeedRandom(28);
        Form->Dialogs->MessageHook = [this](const QString& text, TMessageDialog&) {
            Messages << text;
        };
        // Answers in place of a dialog, which would otherwise wait for a player.
        Form->ProgressKeeper->QuestionHook = [this](const QString& text) {
            Questions << text;
            return Answer;
        };
        Messages.clear();
    }

    TImage* Thumbnail(std::int32_t k) { return static_cast<TImage*>(Form->Thumbnails.Items(k)); }
    // Clicks the thumbnail as a player would, so the catalogue must be showing: after Run(), or
    // after NNewGame when a set is already being played.
    void Choose(std::int32_t k) {
        Messages.clear();
        QTest::mouseClick(Thumbnail(k), Qt::LeftButton);
    }
    // Needs a chosen set, since CurrentSet is used as the index.
    HData& Set() { return Form->Sets.Items(Form->CurrentSet); }
    const TJPEGImage* Shown() const { return Form->GirlImage->Picture(); }
    // Loads through a new TProgressFile on each call, so it tells what was written, not what the
    // window remembers.
    HProgress Stored() const { return TProgressFile().Load(); }
    const HSetRecord* StoredOf(std::int32_t k) {
        // Static, so the returned pointer outlives the call. The next call replaces the contents,
        // so use a result before asking for another.
        static HProgress stored;
        stored = Stored();
        return stored.Find(TCatalogue::ProgressKey(Form->Sets.Items(k)));
    }

private slots:
    // Qt Test calls this before each test function. The folders are emptied and the sets written
    // before Run(), because the window reads them as it starts. Everything in the working
    // directory is deleted.
    void init() {
        for (const auto& entry : std::filesystem::directory_iterator("."))
            std::filesystem::remove_all(entry.path());
        QDir(qEnvironmentVariable("XDG_STATE_HOME")).removeRecursively();
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).removeRecursively();
        WriteSet("1000.p_g", 3, 4);
        // A single photo means a single level, so one win here is already a full victory.
        WriteSet("1001.p_g", 1, 5);
        Answer = true;
        Questions.clear();
        Run();
    }
    void cleanup() { Form.reset(); }

    void aSetGoesOnWhereThePlayerStoppedWithEveryPhotoEarned() {
        QVERIFY(Thumbnail(0)->Mark().isEmpty());
        Choose(0);
        QCOMPARE(Messages, QStringList{"Начнем игру?"});
        Form->LevelWon();
        Form->LevelWon();
        // Written at each win: the game may end at any time.
        QCOMPARE(StoredOf(0)->Level, 2);
        QCOMPARE(StoredOf(0)->Best.size(), std::size_t(2));

        Run();
        QCOMPARE(Thumbnail(0)->Mark(), QStringLiteral("2/3"));
        QVERIFY(!Thumbnail(0)->MarkFullVictory());
        QVERIFY(Thumbnail(1)->Mark().isEmpty());
        QVERIFY(Thumbnail(0)->toolTip().contains("Пройдено уровней: 2 из 3"));
        QVERIFY(Thumbnail(0)->toolTip().contains("Уровень 1: 0:"));
        QVERIFY(Thumbnail(0)->toolTip().contains("Уровень 2: 0:"));
        Choose(0);
        QCOMPARE(Messages, QStringList{"Продолжим?"});
        // Level counts the wins and is also the zero-based index of the level to play: after two
        // wins it is 2, the third photo. Two steps back then reach photo 0.
        QCOMPARE(Set().Level, 2);
        QCOMPARE(Shown(), Set().Photos.Items(2).get());
        QVERIFY(Form->NPrevPhoto->isEnabled() && !Form->NNextPhoto->isEnabled());
        Form->NPrevPhoto->trigger();
        Form->NPrevPhoto->trigger();
        QCOMPARE(Shown(), Set().Photos.Items(0).get());
        QVERIFY(!Form->NPrevPhoto->isEnabled() && Form->NNextPhoto->isEnabled());

        // The last level won: a full victory, marked apart.
        Form->LevelWon();
        // The first message came from choosing the set, so it is skipped.
        QCOMPARE(Messages.mid(1), (QStringList{"Полная победа!", "Продолжим?"}));
        QCOMPARE(Thumbnail(0)->Mark(), QStringLiteral("3/3"));
        QVERIFY(Thumbnail(0)->MarkFullVictory());
        QCOMPARE(StoredOf(0)->FullVictories, 1);
        // The mark lies in the thumbnail's lower right corner, inside it.
        const QRect mark = Thumbnail(0)->MarkRect();
        QVERIFY(Thumbnail(0)->rect().contains(mark));
        QVERIFY(mark.right() > 130 && mark.bottom() > 130);
    }

    void startingOverAsksFirstAndDropsTheSetsProgress() {
        Choose(0);
        QVERIFY(Form->NStartOver->isEnabled());
        Form->LevelWon();
        Answer = false;
        Messages.clear();
        Form->NStartOver->trigger();
        QCOMPARE(Questions, QStringList{"Начать набор заново? Успехи этого набора пропадут."});
        QVERIFY(Messages.isEmpty());
        QCOMPARE(Set().Level, 1);
        QCOMPARE(StoredOf(0)->Level, 1);

        Answer = true;
        Form->NStartOver->trigger();
        QCOMPARE(Messages, QStringList{"Начнем игру?"});
        QCOMPARE(Set().Level, 0);
        QCOMPARE(Shown(), Set().Photos.Items(0).get());
        QVERIFY(!Form->NPrevPhoto->isEnabled());
        // The record is looked up in the file again, and is expected to be there but empty.
        QVERIFY(StoredOf(0)->Empty());
        QVERIFY(Thumbnail(0)->Mark().isEmpty());
        Run();
        Choose(0);
        QCOMPARE(Messages, QStringList{"Начнем игру?"});
    }

    void switchedOffOnlyTheSwitchIsWrittenAndTheGameIsAsDesigned() {
        Choose(0);
        Form->LevelWon();
        const QByteArray before = ReadAll(TProgressFile::File());
        QVERIFY(Form->NRemember->isChecked());
        Form->NRemember->trigger();
        QVERIFY(!Form->NRemember->isChecked());
        QVERIFY(!Form->NRecords->isEnabled());
        QVERIFY(Thumbnail(0)->Mark().isEmpty());
        Form->LevelWon();
        QCOMPARE(ReadAll(TProgressFile::File()), before);
        const QJsonObject settings = QJsonDocument::fromJson(ReadAll(Settings::File())).object();
        // The default is true, so a missing switch fails here just as one left on would.
        QCOMPARE(settings.value("remember").toBool(true), false);

        // The next run remembers nothing: "Новая" and the same set begin at the first level.
        Run();
        QVERIFY(!Form->NRemember->isChecked());
        Choose(0);
        QCOMPARE(Messages, QStringList{"Начнем игру?"});
        Form->LevelWon();
        Form->NNewGame->trigger();
        Choose(0);
        QCOMPARE(Messages, QStringList{"Начнем игру?"});
        QCOMPARE(ReadAll(TProgressFile::File()), before);

        // On again: the old progress is there.
        Form->NRemember->trigger();
        // One win, not more: those made while the switch was off were not added.
        QCOMPARE(Thumbnail(0)->Mark(), QStringLiteral("1/3"));
    }

    void theRecordsListEverySetAndForgetOne() {
        Choose(0);
        Form->LevelWon();
        Form->NNewGame->trigger();
        Choose(1);
        Form->LevelWon();
        QString seen;
        // Queued before the trigger because the records dialog is modal: trigger() returns only
        // once it closes. The timer fires inside the dialog's own event loop, and reject() lets
        // the test go on.
        QTimer::singleShot(0, Form.get(), [&] {
            auto* dialog = qobject_cast<TRecordsDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->Table->topLevelItemCount(), 2);
            QTreeWidgetItem* first = dialog->Table->topLevelItem(0);
            seen = first->text(0) + " " + first->text(1) + " " + first->text(2) + " " +
                   QString::number(first->childCount());
            // A child row is selected, not the set's own, yet forgetting it removes the whole set:
            // two rows become one.
            dialog->Table->setCurrentItem(first->child(0));
            dialog->ForgetOne->click();
            QCOMPARE(dialog->Table->topLevelItemCount(), 1);
            dialog->reject();
        });
        Form->NRecords->trigger();
        QCOMPARE(seen, QStringLiteral("1000.p_g 1/3 0 1"));
        QVERIFY(StoredOf(0)->Empty());
        QCOMPARE(StoredOf(1)->FullVictories, 1);
        QVERIFY(Thumbnail(0)->Mark().isEmpty());
        QCOMPARE(Thumbnail(1)->Mark(), QStringLiteral("1/1"));
    }

    // Before any win the records say so, over the empty table; after one they list it.
    void theRecordsSayWhenThereAreNone() {
        for (const bool won : {false, true}) {
            if (won) {
                Choose(0);
                Form->LevelWon();
            }
            bool shown = true;
            // No table has -1 rows, so the comparison below also fails if the timer's code never
            // ran.
            int rows = -1;
            QTimer::singleShot(0, Form.get(), [&] {
                auto* dialog = qobject_cast<TRecordsDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                shown = dialog->NoRecords->isVisible();
                rows = dialog->Table->topLevelItemCount();
                QCOMPARE(dialog->NoRecords->text(), QStringLiteral("Рекордов пока нет"));
                QCOMPARE(dialog->ForgetAll->isEnabled(), won);
                dialog->reject();
            });
            Form->NRecords->trigger();
            QCOMPARE(shown, !won);
            QCOMPARE(rows, won ? 1 : 0);
        }
    }

    void twoGamesAtOnceWinningDifferentSetsBothKeepTheirWins() {
        // Both started before either won: each read a file without progress.
        std::unique_ptr<TMainForm> other = ShownMainForm();
        other->Dialogs->MessageHook = [](const QString&, TMessageDialog&) {};
        Choose(0);
        QTest::mouseClick(static_cast<TImage*>(other->Thumbnails.Items(1)), Qt::LeftButton);
        // The wins alternate so that each window writes after the other has. A window that saved
        // only its own view of the file would lose the other's set at the third win.
        Form->LevelWon();
        other->LevelWon();
        Form->LevelWon();
        other.reset();
        Form.reset();
        QCOMPARE(Stored().Sets().size(), std::size_t(2));
        Run();
        QCOMPARE(Thumbnail(0)->Mark(), QStringLiteral("2/3"));
        QCOMPARE(Thumbnail(1)->Mark(), QStringLiteral("1/1"));
        QVERIFY(Thumbnail(1)->MarkFullVictory());
    }

    void aRenamedSetKeepsItsProgressAndAChangedOneHasNone() {
        Choose(0);
        Form->LevelWon();
        Form.reset();
        std::filesystem::rename("1000.p_g", "1005.p_g");
        WriteSet("1000.p_g", 3, 6); // another pattern: another set
        // In name order the catalogue is now the new 1000, then 1001, then 1005, so the renamed
        // set has moved from index 0 to 2. Its progress follows the content, not the name.
        Run();
        QVERIFY(Thumbnail(0)->Mark().isEmpty());
        QCOMPARE(Thumbnail(2)->Mark(), QStringLiteral("1/3"));
    }
};

TESSARIN_TEST_MAIN(TestProgressWindow)
#include "test_progress_window.moc"
