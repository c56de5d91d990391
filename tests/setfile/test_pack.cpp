// SPDX-License-Identifier: GPL-3.0-or-later
// The set maker: pattern and counts texts, the sets it makes and its refusals
#include "model/HData.h"
#include "platform/JPEGImage.h"
#include "setfile/CountsText.h"
#include "setfile/PackError.h"
#include "setfile/PatternText.h"
#include "setfile/SetWriter.h"
#include "tests/editor/Pictures.h"
#include "tests/platform/JPEGMaker.h"
#include "tests/setfile/SetBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// 18 board lines; the given cells drawn as '#'.
std::string Drawing(std::initializer_list<HPos> cells) {
    HFigura f;
    for (const auto& c : cells)
        f.Add(c);
    // DrawPattern gives 18 lines of 16 characters and a newline, so row y starts at y * 17 and
    // cell (x, y) is the character at y * 17 + x. Tests below cut and patch the text by this
    // arithmetic.
    return DrawPattern(f);
}

// Keeps the order in which the figure holds its cells, so comparing the result with a vector
// checks the order as well as the cells.
std::vector<HPos> CellsOf(const HFigura& f) {
    std::vector<HPos> v;
    for (std::int32_t i = 0; i < f.Count(); ++i)
        v.push_back(f.Items(i));
    return v;
}

// The message of the EPackError that parsing raises, or "" when it succeeds.
template <typename F> std::string ErrorOf(F parse) {
    try {
        // Only EPackError is turned into a message; an exception of another type leaves this
        // function and fails the test that called it.
        parse();
    } catch (const EPackError& e) {
        return e.Message();
    }
    return "";
}

// The cells are given out of order and must come back row by row from the top, and within a row
// from the left.
TEST(PatternText, ReadsCellsInReadingOrder) {
    std::string text = "; a comment line\r\n" + Drawing({{5, 2}, {2, 3}, {1, 1}, {13, 15}});
    // The comment line takes 18 characters, its newline at index 17. Searching from 20 therefore
    // skips it and finds the end of the first board line, at 34.
    text.insert(text.find('\n', 20), "   \t"); // trailing whitespace on the first board line
    // The comment's CRLF ending and the blank lines after the board must not count as board lines.
    const HFigura f = ParsePatternText(text + "\n\n", "p.txt");
    EXPECT_EQ(CellsOf(f), (std::vector<HPos>{{1, 1}, {5, 2}, {2, 3}, {13, 15}}));
    EXPECT_EQ(DrawPattern(f), Drawing({{1, 1}, {5, 2}, {2, 3}, {13, 15}}));
}

TEST(PatternText, RefusesWithFileLineAndColumn) {
    const std::string good = Drawing({{3, 4}});
    const auto withLine = [&](int row, const std::string& line) {
        std::string t = good;
        const std::size_t at = static_cast<std::size_t>(row) * 17;
        return t.replace(at, 16, line);
    };
    struct Case {
        std::string text;
        std::string error;
    };
    // A line of 15 characters is reported at column 16, where the next one should be; a line of 17
    // at column 17, the first one too many. Cell (x, y) stands at line y + 1, column x + 1, so
    // cell (14, 5) gives 6:15. The drawing has a margin around the board: columns 0 and 14 and
    // rows 0 and 16 can be written but hold no cell.
    const Case cases[] = {
        {good.substr(0, 17 * 17), "p.txt:18: 17 board lines, expected 18"},
        {good + "................\n", "p.txt:19:1: more than 18 board lines"},
        {withLine(2, "..............."), "p.txt:3:16: line has 15 characters, expected 16"},
        {withLine(2, "................."), "p.txt:3:17: line has 17 characters, expected 16"},
        {withLine(5, "....x..........."), "p.txt:6:5: unknown character 'x'"},
        {withLine(5, "#..............."), "p.txt:6:1: cell (0, 5) is outside columns 1 to 13"},
        {withLine(5, "..............#."), "p.txt:6:15: cell (14, 5) is outside"},
        {withLine(0, "....#..........."), "p.txt:1:5: cell (4, 0) is outside"},
        {withLine(16, "....#..........."), "p.txt:17:5: cell (4, 16) is outside"},
        {Drawing({}), "p.txt: the pattern has no cells"},
        {"", "p.txt:1: 0 board lines, expected 18"},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf([&] { ParsePatternText(c.text, "p.txt"); });
        // Just the beginning is compared, so a case may leave out the tail of a long message. When
        // nothing is thrown, the empty string differs from the expected text and the case fails.
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << error;
    }
}

TEST(CountsText, ReadsLevelsInOrder) {
    // A semicolon drops the rest of its line, so the 9 is not a count. Tabs and newlines separate
    // as spaces do, a plus sign is accepted, and the last number needs no newline. The 42 is the
    // highest count allowed.
    EXPECT_EQ(ParseCountsText("3 4\n; level three\n\t5 ;9\n+2", "c.txt", 42),
              (std::vector<std::int32_t>{3, 4, 5, 2}));
}

TEST(CountsText, RefusesWithFileLineAndColumn) {
    struct Case {
        const char* text;
        std::string error;
    };
    // The column is that of the first character of the offending word, and the whole word is
    // quoted. The number of twenty nines does not fit in 64 bits; it must be reported as out of
    // range, with its digits as written, not wrapped round or called no integer.
    const Case cases[] = {
        {"3 0", "c.txt:1:3: figure count 0 is outside 1 to 42"},
        {"3\n  -1", "c.txt:2:3: figure count -1 is outside 1 to 42"},
        {"43", "c.txt:1:1: figure count 43 is outside 1 to 42"},
        {"99999999999999999999", "c.txt:1:1: figure count 99999999999999999999 is outside"},
        {"3 x4", "c.txt:1:3: 'x4' is not a decimal integer"},
        {"3 4.5", "c.txt:1:3: '4.5' is not a decimal integer"},
        {"-", "c.txt:1:1: '-' is not a decimal integer"},
        {"; only a comment\n", "c.txt: no figure counts"},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf([&] { ParseCountsText(c.text, "c.txt", 42); });
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << error;
    }
}

struct TRun {
    // The exit status, or -1 when the command did not end by exiting.
    int Status;
    std::string Output; // standard output and error together
};

// Runs the set maker through the shell. The arguments go in unchanged, so callers put paths in
// single quotes. The environment text stands in front of the program and may be an env command
// with its options and assignments.
TRun Pack(const std::string& arguments, const std::string& environment = "") {
    const std::string command = environment + " '" TESSARIN_PACK "' " + arguments + " 2>&1";
    TRun run{-1, ""};
    FILE* pipe = ::popen(command.c_str(), "r");
    std::array<char, 4096> buffer;
    // The pipe is read to its end before pclose waits for the command; closing earlier would lose
    // output and could stop the program while it still writes.
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        run.Output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Gives each test its own folder with a full set of good inputs, which a test then spoils or
// replaces before it runs the program.
class PackToolTest : public ::testing::Test {
protected:
    // Also called by hand to repair the inputs between cases. It writes the same five names again,
    // so it undoes changes to them without altering the number of files in the folder.
    void SetUp() override {
        WriteFile(Dir / "thumb.jpg", Fixture("grey.jpg"));
        WriteFile(Dir / "a.jpg", Fixture("baseline.jpg"));
        WriteFile(Dir / "b.jpg", Fixture("progressive.jpg"));
        // Four cells, so a figure count may be at most 4. The counts 2 and 4 below are both in
        // range, one for each of the two photos.
        WriteText("pattern.txt", Drawing({{4, 2}, {5, 2}, {2, 7}, {3, 7}}));
        WriteText("counts.txt", "2 ; first level\n4\n");
    }

    void WriteText(const std::string& name, const std::string& text) {
        WriteFile(Dir / name, TBytes(text.begin(), text.end()));
    }
    // The extra text lands after the options and before the photos, so it can carry a further
    // option. Some tests replace a path inside the returned text, which relies on the exact
    // quoting used here.
    std::string BuildArgs(const std::string& extra = "", const std::string& second = "b.jpg") {
        return "build --out '" + (Dir / "set.p_g") + "' --thumbnail '" + (Dir / "thumb.jpg") +
               "' --pattern '" + (Dir / "pattern.txt") + "' --counts '" + (Dir / "counts.txt") +
               "' " + extra + " '" + (Dir / "a.jpg") + "' '" + (Dir / second) + "'";
    }
    // Counts the direct entries of the folder, links and subfolders included. Comparing the number
    // before and after a run reveals a temporary file left beside the output.
    std::size_t FilesInDir() const {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(Dir.Path()))
            ++n;
        return n;
    }

    TTempDir Dir;
    // Removes both key variables so that the tester's own environment cannot change a result. The
    // text ends where env still takes assignments, so a test can append NAME=value to set one of
    // them again.
    const std::string NoKeys = "env -u TESSARIN_CONTENT_KEY -u TESSARIN_ALTERNATE_KEY";
};

TEST_F(PackToolTest, BuildsASetTheGameLoadsAsWritten) {
    const TRun run = Pack(BuildArgs(), NoKeys);
    ASSERT_EQ(run.Status, 0) << run.Output;
    EXPECT_EQ(run.Output, "");

    HData d;
    // Read back with the model's own loader and a default key, which checks the writer against the
    // reader instead of against a second description of the format.
    ASSERT_TRUE(d.LoadFromFile(Dir / "set.p_g", HScrambleKey()));
    EXPECT_EQ(d.KeySelector, 0);
    EXPECT_EQ(CellsOf(d.Pattern), (std::vector<HPos>{{4, 2}, {5, 2}, {2, 7}, {3, 7}}));
    ASSERT_EQ(d.FigureCounts.Count(), 2);
    EXPECT_EQ(d.FigureCounts.Items(0), 2);
    EXPECT_EQ(d.FigureCounts.Items(1), 4);
    // The pictures are compared byte for byte: without --fit they are stored as they came, not
    // encoded again.
    EXPECT_EQ(d.Thumbnail->Data(), Fixture("grey.jpg"));
    ASSERT_EQ(d.Photos.Count(), 2);
    EXPECT_EQ(d.Photos.Items(0)->Data(), Fixture("baseline.jpg"));
    EXPECT_EQ(d.Photos.Items(1)->Data(), Fixture("progressive.jpg"));

    // The info command must load the same file by itself and print the selector, the counts, the
    // drawing and the photo sizes, with photos numbered from 1.
    const TRun info = Pack("info '" + (Dir / "set.p_g") + "'", NoKeys);
    EXPECT_EQ(info.Status, 0);
    EXPECT_NE(info.Output.find("key selector: 0\n"), std::string::npos) << info.Output;
    EXPECT_NE(info.Output.find("figure counts (2): 2 4\n"), std::string::npos);
    EXPECT_NE(info.Output.find(Drawing({{4, 2}, {5, 2}, {2, 7}, {3, 7}})), std::string::npos);
    EXPECT_NE(info.Output.find("  1: 16 x 16\n"), std::string::npos);
}

TEST_F(PackToolTest, AlternateSetsNeedTheAlternateKey) {
    // Four groups of ten digits, each starting with 1, which meets the rule of 0 to 4 that the
    // message below states.
    const std::string key = "TESSARIN_ALTERNATE_KEY=1234567890123456789012345678901234567890";
    const TRun missing = Pack(BuildArgs("--alternate"), NoKeys);
    EXPECT_NE(missing.Status, 0);
    // The whole output is compared, so the refusal must be this one line and nothing else.
    EXPECT_EQ(missing.Output,
              "tessarin-pack: TESSARIN_ALTERNATE_KEY is not set: it must be 40 digits, four "
              "groups of 10 each starting with 0 to 4\n");

    // NoKeys first removes the variable and the appended assignment then sets it, so the value
    // here is the one the program sees.
    ASSERT_EQ(Pack(BuildArgs("--alternate"), NoKeys + " " + key).Status, 0);
    HData d;
    // With selector 1 the loader depends on the alternate key it is handed; the default key must
    // fail before the right one succeeds on the same object.
    EXPECT_FALSE(d.LoadFromFile(Dir / "set.p_g", HScrambleKey()));
    // The name and its equals sign take 23 characters, so substr(23) leaves the 40 digits.
    EXPECT_TRUE(d.LoadFromFile(Dir / "set.p_g", KeyOf(key.substr(23))));
    EXPECT_EQ(d.KeySelector, 1);
    EXPECT_EQ(Pack("info '" + (Dir / "set.p_g") + "'", NoKeys).Status, 1);
    EXPECT_EQ(Pack("info '" + (Dir / "set.p_g") + "'", NoKeys + " " + key).Status, 0);
}

TEST_F(PackToolTest, RefusesBadInputWithOneLineAndLeavesNothing) {
    WriteFile(Dir / "text.jpg", {'n', 'o', 'p', 'e'});
    const TBytes photo = Fixture("baseline.jpg");
    // Without its last ten bytes the picture has lost its end marker, yet it still starts as a
    // JPEG. It must be called damaged, while the four letters above are no JPEG at all.
    WriteFile(Dir / "cut.jpg", TBytes(photo.begin(), photo.end() - 10));
    struct Case {
        std::function<void()> prepare;
        std::string arguments;
        std::string error;
    };
    const std::string counts = Dir / "counts.txt";
    const std::string pattern = Dir / "pattern.txt";
    const Case cases[] = {
        {[&] { WriteText("counts.txt", "2 5"); }, BuildArgs(),
         counts + ":1:3: figure count 5 is outside 1 to 4 (the cells of the pattern)"},
        {[&] { WriteText("counts.txt", "2"); }, BuildArgs(),
         counts + ": 1 figure counts for 2 photos; every level needs one"},
        {[&] {
             WriteText("pattern.txt", Drawing({{4, 2}}).replace(40, 1, "x"));
         },
         BuildArgs(), pattern + ":3:7: unknown character 'x' (use '#' for a cell, '.' for none)"},
        {[] {}, BuildArgs("", "text.jpg"), Dir / "text.jpg" + ": JPEG error: not a JPEG image"},
        {[] {}, BuildArgs("", "cut.jpg"),
         Dir / "cut.jpg" + ": JPEG error: the picture data is damaged or incomplete"},
        {[] {}, BuildArgs("", "nothing.jpg"), Dir / "nothing.jpg" + ": cannot be read"},
        {[] {}, BuildArgs("--frobnicate"),
         "unknown option --frobnicate (see tessarin-pack --help)"},
        {[] {}, "build --out x.p_g", "missing --thumbnail (see tessarin-pack --help)"},
        {[] {}, BuildArgs("--out '" + (Dir / "other.p_g") + "'"), "--out is given twice"},
        {[] {}, "", "no command given (see tessarin-pack --help)"},
    };
    // Taken after the two bad pictures are written, so they belong to the expected number.
    const std::size_t before = FilesInDir();
    for (const Case& c : cases) {
        c.prepare();
        const TRun run = Pack(c.arguments, NoKeys);
        EXPECT_NE(run.Status, 0);
        // 15 is the length of the "tessarin-pack: " prefix, so the comparison ends exactly where
        // the expected text does.
        EXPECT_EQ(run.Output.substr(0, 15 + c.error.size()), "tessarin-pack: " + c.error)
            << run.Output;
        // One newline in all means one line of output, with no usage text or second message after
        // it.
        EXPECT_EQ(std::count(run.Output.begin(), run.Output.end(), '\n'), 1) << run.Output;
        EXPECT_EQ(FilesInDir(), before) << "a file was left behind";
        // Restores the counts or pattern the case has spoiled; otherwise the next case would fail
        // for the wrong reason.
        SetUp();
    }
}

// Every input is read only when it is a regular file, and never past its limit: a FIFO, a
// device or a folder is refused at once, a sparse file of gigabytes before it is read.
TEST_F(PackToolTest, RefusesInputsThatAreNoPlainFileOrOverTheirLimitUnread) {
    // Nothing ever writes to this FIFO, so a program that opened it for reading in the usual way
    // would wait forever and hang the test.
    ASSERT_EQ(::mkfifo((Dir / "fifo").c_str(), 0644), 0);
    // The link has a picture's name but leads to a device that yields zeros without end, so the
    // check must look at the link's target.
    std::filesystem::create_symlink("/dev/zero", Dir / "zero.jpg");
    std::filesystem::create_directory(Dir / "folder.jpg");
    for (const char* name : {"huge.txt", "huge.jpg"}) {
        WriteFile(Dir / name, {});
        // 3 << 30 is 3,221,225,472 bytes, above the three limits tested below. The shift is done
        // in uintmax_t because the result does not fit in a 32-bit int.
        std::filesystem::resize_file(Dir / name, std::uintmax_t{3} << 30);
    }
    const std::string pattern = "--pattern '" + (Dir / "pattern.txt") + "'";
    const std::string counts = "--counts '" + (Dir / "counts.txt") + "'";
    // Replaces one option of the default arguments. The text sought must occur exactly as
    // BuildArgs writes it; if it did not, replace would throw out_of_range.
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string args = BuildArgs();
        return args.replace(args.find(from), from.size(), to);
    };
    struct Case {
        std::string arguments;
        std::string error;
    };
    // The same huge picture is tried with and without --fit because the limits differ: 67,108,864
    // bytes for a picture stored as it is, 1,073,741,824 for one that will be fitted.
    const Case cases[] = {
        {with(pattern, "--pattern '" + (Dir / "huge.txt") + "'"),
         Dir / "huge.txt" + ": is larger than the limit of 1,048,576 bytes of a pattern"},
        {with(counts, "--counts '" + (Dir / "fifo") + "'"),
         Dir / "fifo" + ": is a FIFO, not a regular file"},
        {with(counts, "--counts '" + (Dir / "huge.txt") + "'"),
         Dir / "huge.txt" + ": is larger than the limit of 1,048,576 bytes of a figure counts"},
        {BuildArgs("", "zero.jpg"), Dir / "zero.jpg" + ": is a device, not a regular file"},
        {BuildArgs("--fit", "zero.jpg"), Dir / "zero.jpg" + ": is a device, not a regular file"},
        {BuildArgs("", "folder.jpg"), Dir / "folder.jpg" + ": is a folder, not a regular file"},
        {BuildArgs("", "huge.jpg"),
         Dir / "huge.jpg" + ": is larger than the limit of 67,108,864 bytes of a picture"},
        {BuildArgs("--fit", "huge.jpg"),
         Dir / "huge.jpg" + ": the file is larger than the limit of 1,073,741,824 bytes"},
        {BuildArgs("--fit", "fifo"), Dir / "fifo" + ": is a FIFO, not a regular file"},
    };
    const std::size_t before = FilesInDir();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const TRun run = Pack(c.arguments, NoKeys);
        // Exactly 1, the program's own refusal, so an end by a signal does not pass.
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Output.substr(0, 15 + c.error.size()), "tessarin-pack: " + c.error)
            << run.Output;
        EXPECT_EQ(std::count(run.Output.begin(), run.Output.end(), '\n'), 1) << run.Output;
        EXPECT_EQ(FilesInDir(), before) << "a file was left behind";
    }
}

// What trails a picture's end marker is never shown, so it stays out of the set.
TEST_F(PackToolTest, StoresPicturesUpToTheirEndMarker) {
    const TBytes trailing(3000, 0xAB);
    TBytes thumb = Fixture("grey.jpg");
    thumb.insert(thumb.end(), trailing.begin(), trailing.end());
    WriteFile(Dir / "thumb.jpg", thumb);
    TBytes photo = Fixture("baseline.jpg");
    photo.insert(photo.end(), trailing.begin(), trailing.end());
    WriteFile(Dir / "a.jpg", photo);
    const TRun run = Pack(BuildArgs(), NoKeys);
    ASSERT_EQ(run.Status, 0) << run.Output;
    HData d;
    ASSERT_TRUE(d.LoadFromFile(Dir / "set.p_g", HScrambleKey()));
    EXPECT_EQ(d.Thumbnail->Data(), Fixture("grey.jpg"));
    EXPECT_EQ(d.Photos.Items(0)->Data(), Fixture("baseline.jpg"));
    // The size proves that no trailing byte went in. After the selector byte and the 4-byte
    // thumbnail length come the thumbnail, two counts of 4 bytes, four cells of 8 bytes and the
    // photos, each list with a 4-byte count and each photo with a 4-byte length. Apart from the
    // pictures that makes 5 + 12 + 36 + 4 + 4 + 4 = 65 bytes.
    EXPECT_EQ(std::filesystem::file_size(Dir / "set.p_g"),
              5 + Fixture("grey.jpg").size() + (4 + 2 * 4) + (4 + 4 * 8) + 4 +
                  (4 + Fixture("baseline.jpg").size()) + (4 + Fixture("progressive.jpg").size()));
}

// What the output may be is decided by what lies there, not by its name: the inputs by any
// other name or link, and nodes that are not plain files, are left as they are.
TEST_F(PackToolTest, RefusesAnOutputThatIsAnInputOrNoPlainFile) {
    std::filesystem::create_hard_link(Dir / "a.jpg", Dir / "hard.jpg");
    std::filesystem::create_symlink("counts.txt", Dir / "counts-link");
    std::filesystem::create_directory(Dir / "folder");
    ASSERT_EQ(::mkfifo((Dir / "fifo").c_str(), 0644), 0);
    const int unixSocket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = Dir / "socket";
    // Strictly less, because copy adds no terminator: the last byte must stay one of the zeros the
    // address was initialised with.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    // Binding is what creates the socket's node in the folder; no one needs to listen on it.
    ASSERT_EQ(::bind(unixSocket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Root makes a second null device; others test on the machine's own.
    const bool device = ::mknod((Dir / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
    const std::string null = device ? Dir / "null" : "/dev/null";
    const std::string same = "; writing would replace it";
    struct Case {
        std::string out;
        std::string error;
        TOutputRefusal reason;
    };
    // Four ways to name an input: its own path, a hard link, a symbolic link and a path with "./"
    // in it. The message names the input as it was given on the command line, not the alias used
    // for the output.
    const Case cases[] = {
        {Dir / "thumb.jpg", "is the same file as the input " + (Dir / "thumb.jpg") + same,
         TOutputRefusal::IsInput},
        {Dir / "hard.jpg", "is the same file as the input " + (Dir / "a.jpg") + same,
         TOutputRefusal::IsInput},
        {Dir / "counts-link", "is the same file as the input " + (Dir / "counts.txt") + same,
         TOutputRefusal::IsInput},
        {Dir / "./pattern.txt", "is the same file as the input " + (Dir / "pattern.txt") + same,
         TOutputRefusal::IsInput},
        {Dir / "folder", "is a folder, not a file", TOutputRefusal::Folder},
        {Dir / "fifo", "is a FIFO, not a regular file; it is left as it is",
         TOutputRefusal::NotRegular},
        {socketPath, "is a socket, not a regular file; it is left as it is",
         TOutputRefusal::NotRegular},
        {null, "is a device, not a regular file; it is left as it is", TOutputRefusal::NotRegular},
    };
    // lstat does not follow links, so for counts-link this describes the link itself. Its target
    // is watched separately through counts.txt.
    const auto statusOf = [](const std::string& path) {
        struct stat s {};
        ::lstat(path.c_str(), &s);
        return std::make_tuple(s.st_mode, s.st_ino, s.st_size);
    };
    const std::vector<std::string> inputs = {Dir / "thumb.jpg", Dir / "pattern.txt",
                                             Dir / "counts.txt", Dir / "a.jpg", Dir / "b.jpg"};
    for (const Case& c : cases) {
        const std::size_t before = FilesInDir();
        const auto status = statusOf(c.out);
        const auto counts = statusOf(Dir / "counts.txt");
        std::string args = BuildArgs();
        args.replace(args.find(Dir / "set.p_g"), (Dir / "set.p_g").size(), c.out);
        const TRun run = Pack(args, NoKeys);
        EXPECT_EQ(run.Status, 1) << c.out;
        EXPECT_EQ(run.Output, "tessarin-pack: " + c.out + ": " + c.error + "\n");
        EXPECT_EQ(statusOf(c.out), status) << c.out;
        EXPECT_EQ(statusOf(Dir / "counts.txt"), counts) << c.out;
        EXPECT_EQ(FilesInDir(), before) << "a file was left behind";

        // The writer itself says why, for the editor to word it.
        try {
            // The same refusal is asked of the writer directly, without the program around it.
            // Returning normally is a failure, since the file would have been written.
            WriteFileAtomically(c.out, {1, 2, 3}, {}, inputs);
            ADD_FAILURE() << c.out << " was written";
        } catch (const EOutputRefused& e) {
            EXPECT_EQ(e.Reason(), c.reason) << c.out;
            EXPECT_EQ(e.Message(), c.out + ": " + c.error);
            // Input() names the clashing file for IsInput and is empty for the other reasons.
            EXPECT_EQ(e.Input().empty(), c.reason != TOutputRefusal::IsInput) << c.out;
        }
        // The check alone must refuse what the writer refuses, so a caller can learn of it before
        // there is anything to write.
        EXPECT_THROW(CheckOutputFile(c.out, inputs), EOutputRefused) << c.out;
    }
    ::close(unixSocket);
    // An output that does not exist yet is accepted. So is hard.jpg once a.jpg is no longer among
    // the inputs, and an input that does not exist does not get in the way.
    EXPECT_NO_THROW(CheckOutputFile(Dir / "set.p_g", inputs));
    EXPECT_NO_THROW(CheckOutputFile(Dir / "hard.jpg", {Dir / "thumb.jpg", Dir / "missing"}));
}

// Through a link, the set replaces the link's target and the link stays; a file replaced keeps
// its permissions.
TEST_F(PackToolTest, WritesThroughSymbolicLinksAndKeepsPermissions) {
    std::filesystem::create_directory(Dir / "sets");
    WriteText("sets/old.p_g", "an old set");
    ASSERT_EQ(::chmod((Dir / "sets/old.p_g").c_str(), 0600), 0);
    // Two links in a row lead to the old set: link2 to link1 to sets/old.p_g. The third link
    // points to a file that is yet to be made.
    std::filesystem::create_symlink("sets/old.p_g", Dir / "link1");
    std::filesystem::create_symlink(Dir / "link1", Dir / "link2");
    std::filesystem::create_symlink("sets/new.p_g", Dir / "dangling");
    for (const std::string link : {"link2", "dangling"}) {
        std::string args = BuildArgs();
        args.replace(args.find(Dir / "set.p_g"), (Dir / "set.p_g").size(), Dir / link);
        const TRun run = Pack(args, NoKeys);
        ASSERT_EQ(run.Status, 0) << run.Output;
        EXPECT_TRUE(std::filesystem::is_symlink(Dir / link)) << link;
    }
    EXPECT_TRUE(std::filesystem::is_symlink(Dir / "link1"));
    HData d;
    EXPECT_TRUE(d.LoadFromFile(Dir / "sets/old.p_g", HScrambleKey()));
    EXPECT_TRUE(d.LoadFromFile(Dir / "sets/new.p_g", HScrambleKey()));
    struct stat s {};
    ASSERT_EQ(::stat((Dir / "sets/old.p_g").c_str(), &s), 0);
    // The old set's 0600 must survive the replacement, while the file made through the dangling
    // link gets 0644.
    EXPECT_EQ(s.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((Dir / "sets/new.p_g").c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0644u);
    // Exactly the two sets: a temporary file left beside a link's target would show up here, where
    // FilesInDir does not look.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir / "sets"),
                            std::filesystem::directory_iterator()),
              2);
}

// Sampling factors TurboJPEG cannot name, stored as they are and fitted; a thumbnail with a
// hundred thousand empty markers is read in one go.
TEST_F(PackToolTest, TakesEverySamplingAndManyMarkers) {
    WriteFile(Dir / "a.jpg", SampledJPEG(301, 450, {{{4, 2}, {1, 1}, {1, 1}}}, false));
    WriteFile(Dir / "b.jpg", SampledJPEG(40, 30, {{{2, 1}, {1, 2}, {1, 1}}}, true));
    const QByteArray thumb = JPEGOf(MarkedPicture(16, 16));
    WriteFile(Dir / "thumb.jpg", WithMarkers(TBytes(thumb.begin(), thumb.end()), 100'000));
    const TRun plain = Pack(BuildArgs(), NoKeys);
    ASSERT_EQ(plain.Status, 0) << plain.Output;
    HData d;
    ASSERT_TRUE(d.LoadFromFile(Dir / "set.p_g", HScrambleKey()));
    EXPECT_EQ(d.Photos.Items(0)->Data(), ReadWholeFile(Dir / "a.jpg"));
    EXPECT_FALSE(d.Photos.Items(1)->Damaged());

    // A photo of another size and sampling, so that --fit has to decode and scale it rather than
    // pass it through.
    WriteFile(Dir / "b.jpg", SampledJPEG(600, 500, {{{3, 1}, {1, 1}, {1, 1}}}, false));
    const TRun fitted = Pack(BuildArgs("--fit"), NoKeys);
    ASSERT_EQ(fitted.Status, 0) << fitted.Output;
    HData f;
    ASSERT_TRUE(f.LoadFromFile(Dir / "set.p_g", HScrambleKey()));
    // The 301 x 450 photo is stored as it is; the others are fitted.
    EXPECT_EQ(f.Photos.Items(0)->Data(), ReadWholeFile(Dir / "a.jpg"));
    EXPECT_EQ(f.Photos.Items(1)->Width(), 301);
    EXPECT_EQ(f.Thumbnail->Width(), 143);
    EXPECT_FALSE(f.Thumbnail->Damaged());
}

// The game falls back to its built-in key on a malformed one; the set maker makes a set with
// the key it is asked for, or none.
TEST_F(PackToolTest, AMalformedContentKeyMakesNoSet) {
    // NoKeys is not used because it would remove the content key, the very variable under test.
    const TRun run = Pack(BuildArgs(), "env -u TESSARIN_ALTERNATE_KEY TESSARIN_CONTENT_KEY=1234");
    EXPECT_EQ(run.Status, 1);
    // rfind with position 0 can match only at the start, so this asks whether the output begins
    // with the text.
    EXPECT_EQ(run.Output.rfind("tessarin-pack: TESSARIN_CONTENT_KEY is malformed", 0), 0u)
        << run.Output;
    EXPECT_EQ(std::count(run.Output.begin(), run.Output.end(), '\n'), 1) << run.Output;
    EXPECT_FALSE(std::filesystem::exists(Dir / "set.p_g"));
}

TEST_F(PackToolTest, ReplacesAnOldSetWholeAndReportsUnloadableFiles) {
    WriteText("set.p_g", "an old set");
    ASSERT_EQ(Pack(BuildArgs(), NoKeys).Status, 0);
    HData d;
    EXPECT_TRUE(d.LoadFromFile(Dir / "set.p_g", HScrambleKey()));

    // The length is read with its lowest byte first: 'o', 't', ' ', 'a' are 6F 74 20 61, or
    // 0x6120746F = 1,629,516,911. Selector and length use 5 of the 9 bytes, which leaves 4.
    WriteText("broken.p_g", "not a set");
    const TRun run = Pack("info '" + (Dir / "broken.p_g") + "'", NoKeys);
    EXPECT_EQ(run.Status, 1);
    // "not a set": selector 'n', then a thumbnail length of "ot a" far beyond the file.
    EXPECT_EQ(run.Output, "tessarin-pack: " + (Dir / "broken.p_g") +
                              ": does not load as a set file: thumbnail length 1,629,516,911 "
                              "but 4 bytes left\n");

    // A count far larger than the rest of the file can hold: four million counts need 16,000,000
    // bytes and 12 follow. The loader must report this from the numbers alone.
    WriteFile(Dir / "counts.p_g",
              SetFile(Fixture("grey.jpg"), TPayload().Int(4000000).Raw(TBytes(12, 0)).Bytes));
    EXPECT_EQ(Pack("info '" + (Dir / "counts.p_g") + "'", NoKeys).Output,
              "tessarin-pack: " + (Dir / "counts.p_g") +
                  ": does not load as a set file: 4,000,000 figure counts but 12 bytes left\n");
}

TEST_F(PackToolTest, FitFitsAnyPictureToTheSizesOfASet) {
    // A large camera photo, a PNG and a turned JPEG; the thumbnail a wide PNG.
    WriteBytes(QString::fromStdString(Dir / "big.jpg"), JPEGOf(MarkedPicture(6000, 4000)));
    WriteBytes(QString::fromStdString(Dir / "b.png"), PNGOf(MarkedPicture(300, 200)));
    WriteBytes(QString::fromStdString(Dir / "thumb.png"), PNGOf(MarkedPicture(500, 200)));
    WriteBytes(QString::fromStdString(Dir / "turned.jpg"),
               WithOrientation(JPEGOf(MarkedPicture(450, 301)), 6));
    const std::string args = "build --fit --out '" + (Dir / "set.p_g") + "' --thumbnail '" +
                             (Dir / "thumb.png") + "' --pattern '" + (Dir / "pattern.txt") +
                             "' --counts '" + (Dir / "counts.txt") + "' '" + (Dir / "big.jpg") +
                             "' '" + (Dir / "b.png") + "' '" + (Dir / "turned.jpg") + "'";
    // Three photos need three counts, and 3 is still within the four cells of the pattern.
    WriteText("counts.txt", "1 2 3");
    const TRun run = Pack(args, NoKeys);
    ASSERT_EQ(run.Status, 0) << run.Output;
    HData d;
    ASSERT_TRUE(d.LoadFromFile(Dir / "set.p_g", HScrambleKey()));
    EXPECT_EQ(d.Thumbnail->Width(), 143);
    EXPECT_EQ(d.Thumbnail->Height(), 143);
    ASSERT_EQ(d.Photos.Count(), 3);
    for (std::int32_t i = 0; i < 3; ++i) {
        const auto* photo = d.Photos.Items(i).get();
        EXPECT_EQ(photo->Width(), 301);
        EXPECT_EQ(photo->Height(), 450);
        EXPECT_FALSE(photo->Damaged());
        const auto& data = photo->Data();
        // Fitted photos come out as baseline JPEG whatever they came from, here a JPEG, a PNG and
        // a turned JPEG.
        EXPECT_TRUE(IsBaselineJPEG(
            QByteArray(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()))));
    }
    // The turned photo was 450 x 301 with its red corner in the upper left; turned a quarter
    // to the right, the red corner is in the upper right.
    const auto& turned = d.Photos.Items(2)->RGBPixels();
    // Row 5, column 295 of 301, three bytes a pixel: (1505 + 295) * 3 = 5400, the red byte, with
    // blue two further on. The limits are loose because JPEG does not keep colours exactly.
    const std::size_t upperRight = (5 * 301 + 295) * 3;
    EXPECT_GT(turned[upperRight], 170);
    EXPECT_LT(turned[upperRight + 2], 90);

    // A damaged picture is refused with its name, and nothing is written.
    const QByteArray png = PNGOf(MarkedPicture(300, 200));
    // The first half still begins as a PNG, so the format is recognised and the failure comes from
    // the picture data.
    WriteBytes(QString::fromStdString(Dir / "b.png"), png.left(png.size() / 2));
    // The set from the first run must go, or the check at the end would find it and could not tell
    // whether the second run wrote anything.
    std::filesystem::remove(Dir / "set.p_g");
    const TRun damaged = Pack(args, NoKeys);
    EXPECT_EQ(damaged.Status, 1);
    // (libpng itself may say a word on stderr first.)
    EXPECT_NE(
        damaged.Output.find("tessarin-pack: " + (Dir / "b.png") + ": the picture data is damaged"),
        std::string::npos)
        << damaged.Output;
    EXPECT_FALSE(std::filesystem::exists(Dir / "set.p_g"));
}

} // namespace
