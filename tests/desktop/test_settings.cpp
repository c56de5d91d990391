// SPDX-License-Identifier: GPL-3.0-or-later
// The player's choices: where they live, kept across runs, merged between programs (also when
// they write at the same moment), switched off, and a damaged file put aside rather than
// overwritten.

#include "desktop/JsonFile.h"
#include "desktop/Settings.h"
#include "tests/desktop/AtOnce.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Checks Settings, one store of values for the whole process, against a settings.json in a
// temporary home. Tests change a choice through SetValue() or SetRemembering() and then look at
// both sides: Value() tells what this run uses, Stored() what reached the disk. Reload() stands
// for a new run, since it drops the values held and lets the file be read again. Because the store
// outlives a test, the fixture reloads before and after each one.
QByteArray ReadAll(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Also plays the other program that writes the same file, going round Settings altogether.
void WriteAll(const QString& name, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Every file and folder under the folder, by relative name.
QStringList Listing(const QString& folder) {
    QStringList names;
    std::error_code error;
    // The forms with an error code do not throw: for a missing folder the loop just does not start
    // and the list stays empty.
    for (auto it = fs::recursive_directory_iterator(folder.toStdString(), error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error))
        names << QString::fromStdString(fs::relative(it->path(), folder.toStdString()).string());
    // A directory is walked in no fixed order, while the lists are compared item by item. Sorted,
    // a folder stands before what lies in it.
    names.sort();
    return names;
}

// Points HOME and XDG_CONFIG_HOME at a temporary folder that goes away with the test.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Home.isValid());
        ::setenv("HOME", qPrintable(Home.path()), 1);
        ::setenv("XDG_CONFIG_HOME", qPrintable(Home.path() + "/config"), 1);
        ::unsetenv("TESSARIN_NO_SAVE");
        // After the environment, so that the next look at a value reads from the new folder.
        Settings::Reload();
    }
    // Drops the choices made in the test, which would otherwise still be in use when the next one
    // starts.
    void TearDown() override { Settings::Reload(); }

    QString Config() const { return Home.path() + "/config/tessarin/settings.json"; }
    // Reads the disk, not the values in memory. A missing or broken file gives an empty object, so
    // value() is then undefined.
    QJsonObject Stored() const { return QJsonDocument::fromJson(ReadAll(Config())).object(); }

    QTemporaryDir Home;
};

TEST_F(SettingsTest, FolderFollowsAnAbsoluteXdgConfigHomeOnly) {
    EXPECT_EQ(Settings::File(), Config());
    // Relative paths count as no path at all, and give the same result as the unset variable
    // below.
    for (const char* ignored : {"", "relative/config", "./config"}) {
        ::setenv("XDG_CONFIG_HOME", ignored, 1);
        EXPECT_EQ(Settings::File(), Home.path() + "/.config/tessarin/settings.json") << ignored;
    }
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(Settings::File(), Home.path() + "/.config/tessarin/settings.json");
}

TEST_F(SettingsTest, ValuesAreKeptAcrossRunsAndMergedWithAnotherProgramsChoices) {
    EXPECT_TRUE(Settings::Value("scale").isUndefined());
    // With no file yet, choices are remembered: that is the default.
    EXPECT_TRUE(Settings::Remembering());
    Settings::SetValue("scale", 1.5);
    EXPECT_EQ(Stored().value("version").toInt(), 1);
    EXPECT_EQ(Stored().value("scale").toDouble(), 1.5);
    // The folder is the player's alone.
    EXPECT_EQ(QFileInfo(Home.path() + "/config/tessarin").permissions() & 0x0077, 0);

    // Another program (the workshop) writes its own choice meanwhile: both stay.
    QJsonObject other = Stored();
    other.insert("workshopSize", QJsonArray{900, 700});
    // Settings has already read and written this file, so its copy in memory lacks workshopSize.
    WriteAll(Config(), QJsonDocument(other).toJson());
    Settings::SetValue("language", "de");
    // Holds only if SetValue() reads the file anew and changes one key; writing out its own copy
    // would have lost the other program's choice.
    EXPECT_EQ(Stored().value("scale").toDouble(), 1.5);
    EXPECT_EQ(Stored().value("workshopSize").toArray().size(), 2);
    EXPECT_EQ(Stored().value("language").toString(), "de");

    Settings::Reload();
    EXPECT_EQ(Settings::Value("language").toString(), "de");
    // An undefined value removes the key instead of storing a null.
    Settings::SetValue("language", QJsonValue(QJsonValue::Undefined));
    EXPECT_FALSE(Stored().contains("language"));
    EXPECT_TRUE(Settings::Value("language").isUndefined());
}

TEST_F(SettingsTest, ProgramsWritingAtTheSameMomentKeepEveryChoice) {
    // With 4 programs of 25 choices the file must end with 101 entries, from p0-0 to p3-24 and the
    // version. One write based on an old reading would leave fewer.
    constexpr int Programs = 4, Choices = 25;
    ASSERT_TRUE(AtOnce(Programs, [](int program) {
        for (int choice = 0; choice < Choices; ++choice)
            Settings::SetValue(QStringLiteral("p%1-%2").arg(program).arg(choice), choice);
        return true;
    }));
    // Every program's every choice, and the version.
    EXPECT_EQ(Stored().size(), Programs * Choices + 1);
    // No lock or half-written file stays behind.
    EXPECT_EQ(Listing(Home.path()),
              QStringList({"config", "config/tessarin", "config/tessarin/settings.json"}));
}

TEST_F(SettingsTest, SwitchedOffOnlyTheSwitchIsWrittenAndOldChoicesStayUntouched) {
    Settings::SetValue("scale", 2.0);
    Settings::SetRemembering(false);
    // The default of true makes a missing switch fail the check, just as one left on would.
    EXPECT_FALSE(Stored().value("remember").toBool(true));
    Settings::SetValue("scale", 1.0);
    // This run uses what it set; the file keeps the old choice, and gives nothing while off.
    EXPECT_EQ(Settings::Value("scale").toDouble(), 1.0);
    // The switch was written without carrying the new 1.0 along.
    EXPECT_EQ(Stored().value("scale").toDouble(), 2.0);
    // A new run: the 1.0 held for the last one is gone, and the 2.0 in the file is not handed out
    // while the switch is off.
    Settings::Reload();
    EXPECT_FALSE(Settings::Remembering());
    EXPECT_TRUE(Settings::Value("scale").isUndefined());
    Settings::SetRemembering(true);
    // Turning it on makes the stored choice visible at once, without another Reload().
    EXPECT_EQ(Settings::Value("scale").toDouble(), 2.0);
}

TEST_F(SettingsTest, NoSaveReadsAndWritesNothing) {
    // Both entries differ from the defaults, so either would show if the file were read.
    WriteAll(Config(), R"({"version": 1, "remember": false, "scale": 3})");
    const QByteArray before = ReadAll(Config());
    for (const bool byEnvironment : {true, false}) {
        // Comes before the switch is thrown, so the second round does not start with the first
        // one's values.
        Settings::Reload();
        if (byEnvironment)
            ::setenv("TESSARIN_NO_SAVE", "1", 1);
        else
            Settings::ForbidSaving();
        EXPECT_FALSE(Settings::SavingAllowed());
        EXPECT_TRUE(Settings::Remembering()) << "the file is not read";
        EXPECT_TRUE(Settings::Value("scale").isUndefined());
        Settings::SetValue("scale", 1.25);
        // The switch itself, written even when choices are not remembered, must stay out of the
        // file here.
        Settings::SetRemembering(false);
        EXPECT_EQ(Settings::Value("scale").toDouble(), 1.25) << "kept for the run";
        EXPECT_EQ(ReadAll(Config()), before);
        EXPECT_EQ(Listing(Home.path()),
                  QStringList({"config", "config/tessarin", "config/tessarin/settings.json"}));
        ::unsetenv("TESSARIN_NO_SAVE");
    }
    // Nothing made where there was nothing.
    QDir(Home.path() + "/config").removeRecursively();
    // ForbidSaving() follows Reload(), the same order as in the loop. The empty listing shows that
    // not even the folder is created.
    Settings::Reload();
    Settings::ForbidSaving();
    Settings::SetValue("scale", 2.0);
    EXPECT_TRUE(Listing(Home.path()).isEmpty());
}

// What lies at the file's name, and whether a later write may replace it.
struct TDamage {
    const char* Name;
    // Called with the config folder just removed, so it makes the folders it needs.
    std::function<void(const QString& file)> Make;
};

TEST_F(SettingsTest, ADamagedFileIsPutAsideWithOneLineAndNeverOverwritten) {
    const std::vector<TDamage> damages = {
        {"empty", [](const QString& f) { WriteAll(f, ""); }},
        {"garbage", [](const QString& f) { WriteAll(f, "\x89PNG\r\n\x1a\n{"); }},
        {"cut", [](const QString& f) { WriteAll(f, R"({"version": 1, "sca)"); }},
        {"array", [](const QString& f) { WriteAll(f, "[1, 2]"); }},
        {"no version", [](const QString& f) { WriteAll(f, R"({"scale": 2})"); }},
        {"odd version", [](const QString& f) { WriteAll(f, R"({"version": 1.5})"); }},
        {"later version", [](const QString& f) { WriteAll(f, R"({"version": 2, "scale": 2})"); }},
        {"folder", [](const QString& f) { QDir().mkpath(f + "/inside"); }},
        {"fifo",
         [](const QString& f) {
             QDir().mkpath(QFileInfo(f).absolutePath());
             ASSERT_EQ(::mkfifo(qPrintable(f), 0600), 0);
         }},
        {"link loop",
         [](const QString& f) {
             QDir().mkpath(QFileInfo(f).absolutePath());
             // The target has no folder part and is looked up beside the link, which makes it lead
             // to itself.
             ASSERT_EQ(::symlink("settings.json", qPrintable(f)), 0);
         }},
        {"too large",
         [](const QString& f) {
             WriteAll(f, "{}");
             // Stretches the small file to one byte over the limit without having to write that
             // much.
             fs::resize_file(f.toStdString(), JsonFile::MaxBytes + 1);
         }},
        {"unreadable",
         [](const QString& f) {
             WriteAll(f, R"({"version": 1, "scale": 2})");
             // The owner may still write but not read; moving it aside needs rights on the folder
             // alone.
             QFile::setPermissions(f, QFileDevice::WriteOwner);
         }},
    };
    for (const TDamage& damage : damages) {
        SCOPED_TRACE(damage.Name);
        QDir(Home.path() + "/config").removeRecursively();
        damage.Make(Config());
        // Root reads what nobody may: that file is then a good one.
        const bool readable = ::access(qPrintable(Config()), R_OK) == 0;
        if (std::string(damage.Name) == "unreadable" && readable)
            continue;
        Settings::Reload();
        // Reload() only drops what is held. The file is read by the first Value(), so the capture
        // has to be open before it.
        testing::internal::CaptureStderr();
        EXPECT_TRUE(Settings::Value("scale").isUndefined());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("settings.json"), std::string::npos) << said;
        EXPECT_NE(said.find("kept aside as settings.json.damaged-"), std::string::npos) << said;
        // The next write makes a fresh file; the damaged one lies beside it.
        Settings::SetValue("scale", 1.5);
        // Written although the old file was damaged: once that is out of the way, saving works as
        // usual.
        EXPECT_EQ(Stored().value("scale").toDouble(), 1.5);
        const QStringList names =
            QDir(QFileInfo(Config()).absolutePath())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        // Fatal because names[1] follows. The list is sorted by name, and settings.json, being the
        // start of the longer name, comes first.
        ASSERT_EQ(names.size(), 2) << names.join(' ').toStdString();
        EXPECT_TRUE(names[1].startsWith("settings.json.damaged-")) << names[1].toStdString();
    }
}

TEST_F(SettingsTest, AFolderThatCannotBeWrittenIsSaidOnceAndTheRunGoesOn) {
    // A file in the way of the folder: every write fails, as on a read-only disk.
    WriteAll(Home.path() + "/config", "");
    // Spans two choices and the switch: three failed writes may say one line between them.
    testing::internal::CaptureStderr();
    Settings::SetValue("scale", 1.5);
    Settings::SetValue("scale", 1.75);
    Settings::SetRemembering(false);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("the choices cannot be kept"), std::string::npos) << said;
    // The switch holds for this run even though it could not be stored.
    EXPECT_FALSE(Settings::Remembering());
}

} // namespace
