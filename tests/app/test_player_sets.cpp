// The player's own sets: read after the designed ones from $XDG_DATA_HOME/tessarin/sets, in
// name order, with what does not load skipped; the game writes nothing there.

#include "AppTestMain.h"

#include "app/Controls.h"
#include "desktop/PlayerSets.h"
#include "setfile/SetWriter.h"
#include "tests/support/Fixtures.h"

#include <QDir>
#include <QScrollArea>

#include <filesystem>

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
        form->MessageHook = [&](const QString& text, TMessageDialog&) { messages << text; };
        QTest::mouseClick(static_cast<TImage*>(form->Thumbnails.Items(4)), Qt::LeftButton);
        QCOMPARE(messages, QStringList{QStringLiteral("Начнем игру?")});
        QCOMPARE(form->CurrentSet, 4);
        QVERIFY(form->BoardFigures.Count() >= 1);
        form.reset();
        QVERIFY(FolderListing(folder) == before); // nothing written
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
