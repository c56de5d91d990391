// SPDX-License-Identifier: GPL-3.0-or-later
// The progress file: its format read back, a table of damaged files each put aside with one
// line while the game starts cleanly, two games' wins both kept (also when they save at the
// same moment, past a crashed or a hung one), and a disk that cannot be written said once.

#include "desktop/JsonFile.h"
#include "desktop/ProgressFile.h"
#include "desktop/Settings.h"
#include "tests/desktop/AtOnce.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs TProgressFile against a temporary home folder and compares what it returns, what it says on
// stderr and what lies in the folder afterwards. Tests build an HProgress with Won() and
// StartOver(), pass it to Save(), and read it back through a fresh TProgressFile so that the
// answer comes from the disk. The path travels through environment variables, which SetUp() must
// set before the code under test is asked for a file. Other games are played by further
// TProgressFile objects, by AtOnce() and by THolder, which keeps a lock taken. A and B are two set
// keys shared by the tests.
const std::string A = "947a88bee3e725f1";
const std::string B = "07f8939b4c3d8f8d";

// isFile() follows links, so a folder, a FIFO, a link loop and an absent name give "(not a file)";
// "(missing)" is left for a file that exists but does not open. Neither text parses as JSON, which
// the damage test relies on when it looks for whole files.
QByteArray ReadAll(const QString& name) {
    // Not a FIFO's: that would wait for a writer.
    if (!QFileInfo(name).isFile())
        return "(not a file)";
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// ASSERT_TRUE leaves only this function, not the caller, and needs it to return void. The bytes
// are flushed when file goes out of scope, so they can be read back right after the call.
void WriteAll(const QString& name, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Covers the shapes a record can take: wins on two levels, a full victory at level 0, a name
// outside ASCII, and a set that was only started over and has no win. That last one makes three
// sets, not two.
HProgress Sample() {
    HProgress p;
    p.Won(A, 0, 1, false, 41230, 17);
    p.Won(A, 1, 2, false, 65010, 25);
    p.Record(A).Name = "1000.p_g";
    p.Record(A).Levels = 5;
    p.Won(B, 0, 0, true, 3000, 4);
    p.Record(B).Name = "мой набор.p_g";
    p.Record(B).Levels = 1;
    p.StartOver("0000000000000001", 1767225600000);
    return p;
}

// The environment belongs to the whole process, so each test sets it anew to its own folder.
class ProgressFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so a missing temporary folder
        // cannot lead a test into the real home.
        ASSERT_TRUE(Home.isValid());
        ::setenv("HOME", qPrintable(Home.path()), 1);
        ::setenv("XDG_STATE_HOME", qPrintable(Home.path() + "/state"), 1);
        ::unsetenv("TESSARIN_NO_SAVE");
        // Comes after the environment is set: Settings keeps what it has read for the process, and
        // must look again under the new home.
        Settings::Reload();
    }

    // Spelled out by hand instead of asked of TProgressFile, so that comparing the two proves
    // something.
    QString File() const { return Home.path() + "/state/tessarin/progress.json"; }
    QString Folder() const { return Home.path() + "/state/tessarin"; }
    QStringList Entries() const {
        // System brings in FIFOs and links that lead nowhere, Hidden the dot files. Without them a
        // damaged FIFO put aside, or a leftover file, would go unseen.
        return QDir(Folder()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                        QDir::NoDotAndDotDot);
    }
    // The file as the game writes it.
    static QByteArray Valid() {
        // toJson() ends its indented text with a line break, so the last byte of this array
        // carries no meaning.
        QJsonObject object = TProgressFile::ToJson(Sample());
        object.insert("version", TProgressFile::Version);
        return QJsonDocument(object).toJson();
    }

    QTemporaryDir Home;
};

TEST_F(ProgressFileTest, WrittenAndReadBackWithEveryFieldWhereTheBaseDirectoryRulesSay) {
    EXPECT_EQ(TProgressFile::File(), File());
    // An empty or relative XDG_STATE_HOME counts as unset, and the path falls back to .local/state
    // under HOME.
    for (const char* ignored : {"", "state"}) {
        ::setenv("XDG_STATE_HOME", ignored, 1);
        EXPECT_EQ(TProgressFile::File(), Home.path() + "/.local/state/tessarin/progress.json");
    }
    ::setenv("XDG_STATE_HOME", qPrintable(Home.path() + "/state"), 1);
    TProgressFile file;
    // No file yet is not an error: the progress is simply empty.
    EXPECT_TRUE(file.Load().Sets().empty());
    HProgress p = Sample();
    ASSERT_TRUE(file.Save(p));
    // Save() may change its argument, since it merges in what the file holds. With no file there
    // before, nothing may change.
    EXPECT_EQ(p, Sample());
    EXPECT_EQ(TProgressFile().Load(), Sample());
    const QJsonObject stored = QJsonDocument::fromJson(ReadAll(File())).object();
    // The number is written out, not taken from TProgressFile::Version, so a changed format shows
    // up here.
    EXPECT_EQ(stored.value("version").toInt(), 1);
    EXPECT_EQ(stored.value("sets").toArray().size(), 3);
    // The lock and whatever the write went through are gone again.
    EXPECT_EQ(Entries(), QStringList{"progress.json"});
}

TEST_F(ProgressFileTest, TwoGamesWinningAtOnceBothKeepTheirWins) {
    TProgressFile first, second;
    // Both load before either saves, so second starts from a copy that knows nothing of the first
    // win.
    HProgress one = first.Load(), two = second.Load();
    one.Won(A, 0, 1, false, 5000, 3);
    ASSERT_TRUE(first.Save(one));
    // The second game read the file before the first one's win, and wins another set.
    two.Won(B, 0, 1, false, 7000, 9);
    // The same level of A won in 4000 ms against 5000 ms. The merge keeps 4000 although it took 8
    // moves against 3: time decides.
    two.Won(A, 0, 1, false, 4000, 8);
    ASSERT_TRUE(second.Save(two));
    one.Won(A, 1, 2, false, 6000, 1);
    ASSERT_TRUE(first.Save(one));
    const HProgress stored = TProgressFile().Load();
    // The file had A at level 1 and first brings level 2; the higher one stays.
    EXPECT_EQ(stored.Find(A)->Level, 2);
    EXPECT_EQ(stored.Find(A)->BestOf(0)->Millis, 4000);
    ASSERT_NE(stored.Find(B), nullptr);
    EXPECT_EQ(stored.Find(B)->Level, 1);
    // The first game now knows the second's wins too.
    EXPECT_EQ(one, stored);
    // Started over in one game: the other's older copy does not bring it back.
    one.StartOver(A, 1000);
    // The file now holds A emptied, while two still holds A's level and times from its last save.
    // Taking the larger value of each field would revive them, so the merge has to let the
    // start-over win.
    ASSERT_TRUE(first.Save(one));
    two.Won(B, 1, 2, false, 100, 1);
    ASSERT_TRUE(second.Save(two));
    EXPECT_TRUE(TProgressFile().Load().Find(A)->Empty());
    EXPECT_EQ(TProgressFile().Load().Find(B)->Level, 2);
}

// One row of the damage table. Make gets the full path and must create the folders itself, because
// the test removes the state folder before each row.
struct TDamage {
    std::string Name;
    std::function<void(const QString& file)> Make;
    // What of the sample's progress is still there after the start (the rest is lost).
    std::size_t SetsKept = 0;
};

// Builds the fixed cases, then one case for each possible cut of the valid file. Lambdas that need
// the valid bytes capture a copy, so the table does not depend on the argument's life. The 10 MB
// case is a good document followed by spaces and a stray x: its fault lies at the very end.
std::vector<TDamage> Damages(const QByteArray& valid) {
    std::vector<TDamage> damages = {
        {"empty", [](const QString& f) { WriteAll(f, ""); }},
        {"random bytes",
         [](const QString& f) {
             // The fixed seed gives the same bytes on every run, so a failure can be repeated.
             std::mt19937 random(28);
             QByteArray bytes(4096, 0);
             for (char& c : bytes)
                 c = static_cast<char>(random());
             WriteAll(f, bytes);
         }},
        {"10 MB",
         [valid](const QString& f) { WriteAll(f, valid + QByteArray(10 << 20, ' ') + "x"); }},
        {"a folder", [](const QString& f) { QDir().mkpath(f + "/inside"); }},
        {"a FIFO",
         [](const QString& f) {
             // mkfifo() does not create missing folders.
             QDir().mkpath(QFileInfo(f).absolutePath());
             ASSERT_EQ(::mkfifo(qPrintable(f), 0600), 0);
         }},
        {"a symbolic link loop",
         [](const QString& f) {
             QDir().mkpath(QFileInfo(f).absolutePath());
             // A relative target is looked up in the link's own folder, so the link leads to
             // itself.
             ASSERT_EQ(::symlink("progress.json", qPrintable(f)), 0);
         }},
        {"unreadable",
         [valid](const QString& f) {
             WriteAll(f, valid);
             // Reading is denied, but a rename needs rights on the folder, not on the file, so it
             // can still be put aside.
             QFile::setPermissions(f, QFileDevice::WriteOwner);
         }},
        {"a later version", [](const QString& f) { WriteAll(f, R"({"version": 2, "sets": []})"); }},
        {"not an object", [](const QString& f) { WriteAll(f, R"([{"version": 1}])"); }},
        {"sets not a list", [](const QString& f) { WriteAll(f, R"({"version": 1, "sets": 7})"); },
         0},
        {"negative and huge numbers",
         [](const QString& f) {
             // The entries of A and B stay although their numbers are bad, hence two sets kept;
             // the third goes, as its name is no hash. The file still counts as damaged: it is put
             // aside and one line is said.
             WriteAll(f, QByteArray(R"({"version": 1, "sets": [
                 {"set": ")") +
                             A.c_str() + R"(", "level": -2, "fullVictories": 1e300,
                  "best": [{"level": 0, "ms": -5, "moves": 1}, {"level": 1, "ms": 900, "moves": 2}]},
                 {"set": ")" +
                             B.c_str() + R"(", "level": 1.5, "levels": "many"},
                 {"set": "not a hash", "level": 1}]})");
         },
         2},
    };
    // Cut 0 is an empty file. The last cut, at size() - 1, loses just the final line break and
    // still parses to the same object.
    for (int cut = 0; cut < valid.size(); cut += 1)
        damages.push_back({"cut at byte " + std::to_string(cut),
                           [valid, cut](const QString& f) { WriteAll(f, valid.left(cut)); }});
    return damages;
}

TEST_F(ProgressFileTest, ADamagedFileStartsCleanlyIsKeptAsideAndIsNeverOverwritten) {
    const QByteArray valid = Valid();
    for (const TDamage& damage : Damages(valid)) {
        SCOPED_TRACE(damage.Name);
        // Also clears away the file put aside by the previous row, which would spoil the counts
        // below.
        QDir(Home.path() + "/state").removeRecursively();
        damage.Make(File());
        if (damage.Name == "unreadable" && ::access(qPrintable(File()), R_OK) == 0)
            continue; // root reads it
        // A cut that leaves only the final line break is the whole file still.
        const bool whole = QJsonDocument::fromJson(ReadAll(File())).object() ==
                           QJsonDocument::fromJson(valid).object();
        // Read before Load(), which moves a damaged file away from this name.
        const QByteArray bytes = ReadAll(File());
        testing::internal::CaptureStderr();
        TProgressFile file;
        // Must also return for the FIFO: opening one for reading waits until somebody writes.
        HProgress progress = file.Load();
        const std::string said = testing::internal::GetCapturedStderr();
        if (whole) {
            EXPECT_EQ(progress, Sample());
            EXPECT_EQ(said, "");
            continue;
        }
        EXPECT_EQ(progress.Sets().size(), damage.SetsKept);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("progress.json"), std::string::npos) << said;
        // Kept aside as it was, and the next win makes a good file beside it.
        const QStringList before = Entries();
        // Fatal, because the next lines index before[0].
        ASSERT_EQ(before.size(), 1) << before.join(' ').toStdString();
        EXPECT_TRUE(before[0].startsWith("progress.json.damaged-")) << before[0].toStdString();
        const QString aside = Folder() + "/" + before[0];
        // A folder, a FIFO, a link loop or an unreadable file has no bytes to compare; for those
        // the new name is the whole check.
        if (QFileInfo(aside).isFile() && QFileInfo(aside).isReadable()) {
            EXPECT_EQ(ReadAll(aside), bytes);
        }
        progress.Won(A, 0, 1, false, 10, 1);
        // A second capture: the damage was reported by Load() and is not to be reported again by
        // Save().
        testing::internal::CaptureStderr();
        EXPECT_TRUE(file.Save(progress));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        // Equality covers the sets rescued from the damaged file as well as the new win.
        EXPECT_EQ(TProgressFile().Load(), progress);
        // The good file and the one put aside, with no lock left.
        EXPECT_EQ(Entries().size(), 2);
    }
}

TEST_F(ProgressFileTest, TheSameSetListedTwiceIsMergedAndNothingOfItIsLost) {
    // The key is spliced in between raw string pieces, as a raw string cannot take a variable.
    WriteAll(File(), QByteArray(R"({"version": 1, "sets": [
        {"set": ")") + A.c_str() +
                         R"(", "level": 3, "best": [{"level": 0, "ms": 900, "moves": 4}]},
        {"set": ")" + A.c_str() +
                         R"(", "level": 1, "fullVictories": 2,
         "best": [{"level": 0, "ms": 800, "moves": 9}, {"level": 0, "ms": 700, "moves": 9},
                  {"level": 1, "ms": 50, "moves": 1}]}]})");
    testing::internal::CaptureStderr();
    const HProgress progress = TProgressFile().Load();
    // A double entry is merged in silence and does not count as damage.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_NE(progress.Find(A), nullptr);
    EXPECT_EQ(progress.Find(A)->Level, 3);
    EXPECT_EQ(progress.Find(A)->FullVictories, 2);
    // Level 0 has the times 900, 800 and 700, so 700 stays together with its own 9 moves, not the
    // 4 moves of the slower win. Level 1 comes from the second entry alone.
    EXPECT_EQ(progress.Find(A)->Best, (std::vector<HLevelBest>{{0, 700, 9}, {1, 50, 1}}));
}

TEST_F(ProgressFileTest, ADiskThatCannotBeWrittenIsSaidOnceAndTheGamePlaysOn) {
    // Every write fails, as on a read-only or full disk; no lock file can be made either.
    const std::vector<std::pair<const char*, std::function<void()>>> disks = {
        {"a file where the folder should be", [this] { WriteAll(Home.path() + "/state", ""); }},
        {"a folder that cannot be written",
         [this] {
             WriteAll(File(), Valid());
             QFile::setPermissions(Folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         }},
    };
    for (const auto& [name, make] : disks) {
        SCOPED_TRACE(name);
        make();
        if (QFileInfo(Folder()).isDir() && ::access(qPrintable(Folder()), W_OK) == 0)
            continue; // root writes it
        TProgressFile file;
        // Loaded before the capture, so anything said while reading is not counted with the failed
        // saves.
        HProgress progress = file.Load();
        testing::internal::CaptureStderr();
        progress.Won(A, 0, 1, false, 10, 1);
        EXPECT_FALSE(file.Save(progress));
        progress.Won(A, 1, 2, false, 10, 1);
        // The same object fails again: having spoken once, it must now stay quiet.
        EXPECT_FALSE(file.Save(progress));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("the progress cannot be kept"), std::string::npos) << said;
        // The wins stay in memory even though neither save reached the disk.
        EXPECT_EQ(progress.Find(A)->Level, 2);
        // Gives the folder its write right back, without which its entries could not be removed.
        // In the first case there is no such folder and the call changes nothing.
        QFile::setPermissions(Folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner);
        fs::remove_all((Home.path() + "/state").toStdString());
    }
}

TEST_F(ProgressFileTest, GamesSavingAtTheSameMomentLoseNoWin) {
    // Each game wins sets of its own and saves after every win: a save landing between
    // another's read and its rename would take that other's win out of the file.
    constexpr int Games = 4, Wins = 30;
    // Sixteen hex digits, distinct for each pair: game 0, win 0 gives 0000000100000001, and game
    // 3, win 29 gives 000000040000001e.
    const auto key = [](int game, int win) {
        return QString::asprintf("%08x%08x", game + 1, win + 1).toStdString();
    };
    ASSERT_TRUE(AtOnce(Games, [&](int game) {
        TProgressFile file;
        HProgress progress = file.Load();
        for (int win = 0; win < Wins; ++win) {
            progress.Won(key(game, win), 0, 1, false, 1000 + win, 3);
            // A failed save ends this game with false, which AtOnce() passes on to the assertion,
            // so a refused write is not mistaken for a lost win.
            if (!file.Save(progress))
                return false;
        }
        return true;
    }));
    const HProgress stored = TProgressFile().Load();
    // Gathers the lost keys instead of stopping at the first: how many of the 120 are gone, and
    // whose, tells more.
    QStringList lost;
    for (int game = 0; game < Games; ++game)
        for (int win = 0; win < Wins; ++win)
            if (!stored.Find(key(game, win)))
                lost << QString::fromStdString(key(game, win));
    EXPECT_TRUE(lost.isEmpty()) << lost.size() << " wins lost: " << lost.join(' ').toStdString();
    EXPECT_EQ(Entries(), QStringList{"progress.json"});
}

// Another game of the game's holding the lock: until Release(), or crashed with it.
std::shared_ptr<void> HoldLock(const QString& file) {
    bool said = false;
    // A shared_ptr<void> still runs the destructor of TLock when the last copy goes, so the holder
    // can keep the lock without knowing its type.
    return std::make_shared<JsonFile::TLock>(file, said);
}

TEST_F(ProgressFileTest, ALockLeftByACrashedGameIsTakenOverAndGoneAfter) {
    // The second argument chooses the ending: true for a holder that crashed with the lock, false
    // for one that is alive and hangs on.
    THolder crashed([this] { return HoldLock(File()); }, true);
    // Makes sure the lock really was left behind; otherwise the save would meet no obstacle and
    // prove nothing.
    ASSERT_EQ(Entries(), QStringList{"progress.json.lock"});
    HProgress progress;
    progress.Won(A, 0, 1, false, 10, 1);
    testing::internal::CaptureStderr();
    // Saved without a Load() before it: Save() does not need one.
    EXPECT_TRUE(TProgressFile().Save(progress));
    // Not waited out: taken over at once, with nothing to say.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(TProgressFile().Load(), progress);
    EXPECT_EQ(Entries(), QStringList{"progress.json"});
}

TEST_F(ProgressFileTest, AGameHoldingTheLockTooLongIsWrittenPastAndSaidOnce) {
    THolder hung([this] { return HoldLock(File()); }, false);
    TProgressFile file;
    HProgress progress;
    testing::internal::CaptureStderr();
    progress.Won(A, 0, 1, false, 10, 1);
    // True although the lock is not ours: after waiting, the win is written anyway.
    EXPECT_TRUE(file.Save(progress));
    progress.Won(A, 1, 2, false, 10, 1);
    // Meets the same lock again, and the one line counted below covers both saves.
    EXPECT_TRUE(file.Save(progress));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("progress.json.lock"), std::string::npos) << said;
    EXPECT_EQ(TProgressFile().Load(), progress);
    // Its lock is its own still, and goes when it lets go.
    EXPECT_EQ(Entries(), QStringList({"progress.json", "progress.json.lock"}));
    // The save took away no lock but its own, so the holder's file is there until this call.
    hung.Release();
    EXPECT_EQ(Entries(), QStringList{"progress.json"});
}

TEST_F(ProgressFileTest, NoSaveReadsAndWritesNothing) {
    WriteAll(File(), Valid());
    ::setenv("TESSARIN_NO_SAVE", "1", 1);
    TProgressFile file;
    HProgress progress = file.Load();
    // The file holds three sets, so an empty progress shows that it was not read.
    EXPECT_TRUE(progress.Sets().empty());
    progress.Won(A, 0, 1, false, 10, 1);
    // Saving that is switched off reports false, as a failed write does.
    EXPECT_FALSE(file.Save(progress));
    EXPECT_EQ(ReadAll(File()), Valid());
    ::unsetenv("TESSARIN_NO_SAVE");
}

} // namespace
