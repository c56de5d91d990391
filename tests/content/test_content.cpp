// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped picture sets, read from the run folder as the game reads them.
#include "model/HData.h"
#include "platform/JPEGImage.h"
#include "tessarin/Version.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Two trees are checked: the run folder holds the files the game reads, the content folder the
// images and the credits they are checked against. Both macros come from the build and have to
// expand to strings.
const fs::path RunDir = TESSARIN_RUN_DIR;
const fs::path ContentDir = TESSARIN_CONTENT_DIR;

// Both ends are inclusive, so loops run with <= and the parameter range below adds one.
constexpr int FirstSet = 1000;
constexpr int LastSet = 1011;

// Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an empty
// string and no error, so callers find a missing file through their own checks on the text.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every piece of text that follows an opening mark up to the next closing character.
std::vector<std::string> Marked(const std::string& text, const std::string& open, char close) {
    // With the mark "](licenses/" and the closing ')', the text "[x](licenses/A.txt)" gives
    // "A.txt". Repeats are kept, in the order of the text.
    std::vector<std::string> found;
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
        at += open.size();
        const std::size_t end = text.find(close, at);
        if (end == std::string::npos)
            break;
        found.push_back(text.substr(at, end - at));
        // Going on behind the closing character matters when it is also the first character of the
        // mark, as with backquotes: the end of one name is then not taken for the start of the
        // next.
        at = end + 1;
    }
    return found;
}

std::vector<HPos> CellsOf(const HFigura& f) {
    std::vector<HPos> cells;
    for (std::int32_t i = 0; i < f.Count(); ++i)
        cells.push_back(f.Items(i));
    return cells;
}

// Cells reachable from the first one through shared sides.
std::size_t ConnectedCount(const std::vector<HPos>& cells) {
    // The list must not be empty, since front() is taken unchecked; the pattern test asserts its
    // size before it calls this.
    std::vector<HPos> reached{cells.front()};
    // The list grows while it is walked, so it is its own queue. An index stays valid when
    // push_back moves the storage, where an iterator would not.
    for (std::size_t next = 0; next < reached.size(); ++next)
        for (const HPos step : {HPos(0, 1), HPos(0, -1), HPos(1, 0), HPos(-1, 0)}) {
            const HPos n = reached[next] + step;
            // A neighbour counts only if it belongs to the figure and is new, which also ends the
            // search. For (0,0), (0,1), (2,0) the result is 2, as (2,0) shares no side with the
            // others.
            if (std::find(cells.begin(), cells.end(), n) != cells.end() &&
                std::find(reached.begin(), reached.end(), n) == reached.end())
                reached.push_back(n);
        }
    return reached.size();
}

// GoogleTest builds a new fixture for each test and set number, so every test works on a freshly
// loaded set.
class ShippedSet : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        File = RunDir / (std::to_string(GetParam()) + ".p_g");
        // A fatal failure in SetUp keeps the test body from running, so the tests below can rely
        // on a loaded set.
        ASSERT_TRUE(Set.LoadFromFile(File.string(), HScrambleKey())) << File;
    }

    fs::path File;
    HData Set;
};

TEST_P(ShippedSet, IsMadeWithTheContentKey) {
    EXPECT_EQ(Set.KeySelector, 0);
}

TEST_P(ShippedSet, PatternIsOneConnectedShapeInsideTheCuttingArea) {
    const std::vector<HPos> cells = CellsOf(Set.Pattern);
    ASSERT_GE(cells.size(), 30u);
    EXPECT_LE(cells.size(), 110u);
    for (const HPos& c : cells)
        EXPECT_TRUE(CellInPatternArea(c)) << "cell (" << c.X << ", " << c.Y << ")";
    // The set drops repeats, so a smaller size means a duplicate cell. A duplicate would also make
    // the connected count fall short, because that search reaches each position once.
    std::set<std::pair<int, int>> distinct;
    for (const HPos& c : cells)
        distinct.insert({c.X, c.Y});
    EXPECT_EQ(distinct.size(), cells.size()) << "a cell is listed twice";
    EXPECT_EQ(ConnectedCount(cells), cells.size());
}

TEST_P(ShippedSet, EveryLevelHasAFigureCountThePatternAllows) {
    const std::int32_t photos = Set.Photos.Count();
    EXPECT_GE(photos, 5);
    EXPECT_LE(photos, 8);
    // There is one level per photo, and level i reads count i. Spare counts are allowed; too few
    // must stop the test before the loop indexes past them.
    ASSERT_GE(Set.FigureCounts.Count(), photos) << "a level without a figure count";
    for (std::int32_t level = 0; level < photos; ++level) {
        const std::int32_t n = Set.FigureCounts.Items(level);
        EXPECT_GE(n, 1) << "level " << level;
        // A figure needs at least one cell, so a pattern can't be cut into more figures than it
        // has cells.
        EXPECT_LE(n, Set.Pattern.Count()) << "level " << level;
        if (level > 0) {
            // Equal counts on neighbouring levels pass; only a drop fails.
            EXPECT_GE(n, Set.FigureCounts.Items(level - 1)) << "level " << level << " is easier";
        }
    }
}

TEST_P(ShippedSet, PicturesHaveTheSizesOfTheirPlacesAndDecodeCleanly) {
    ASSERT_NE(Set.Thumbnail, nullptr);
    EXPECT_EQ(Set.Thumbnail->Width(), 143);
    EXPECT_EQ(Set.Thumbnail->Height(), 143);
    const auto* thumbnail = Set.Thumbnail.get();
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_FALSE(thumbnail->Damaged());
    ASSERT_GE(Set.Photos.Count(), 1);
    for (std::int32_t i = 0; i < Set.Photos.Count(); ++i) {
        const auto* photo = Set.Photos.Items(i).get();
        ASSERT_NE(photo, nullptr) << "photo " << i;
        EXPECT_EQ(photo->Width(), 301) << "photo " << i;
        EXPECT_EQ(photo->Height(), 450) << "photo " << i;
        EXPECT_FALSE(photo->Damaged()) << "photo " << i;
    }
}

// Range leaves out its end, hence the + 1. The set number becomes the last part of the test's
// name, so a single set can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Sets, ShippedSet, ::testing::Range(FirstSet, LastSet + 1),
                         [](const auto& param) { return std::to_string(param.param); });

TEST(ShippedSets, NoTwoPicturesAreTheSame) {
    // The key is the picture's stored data, so only byte-for-byte repeats are found, within a set
    // as well as between sets.
    std::map<std::vector<std::uint8_t>, std::string> seen;
    for (int number = FirstSet; number <= LastSet; ++number) {
        HData set;
        ASSERT_TRUE(set.LoadFromFile((RunDir / (std::to_string(number) + ".p_g")).string(),
                                     HScrambleKey()));
        // The thumbnail goes first, so in a message "picture 0" is the thumbnail and "picture 1"
        // is photo 0.
        std::vector<HPicture> pictures{set.Thumbnail};
        for (std::int32_t i = 0; i < set.Photos.Count(); ++i)
            pictures.push_back(set.Photos.Items(i));
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const auto& data = pictures[i]->Data();
            const std::string name = std::to_string(number) + " picture " + std::to_string(i);
            // emplace leaves an existing entry alone, so on a repeat the iterator still gives the
            // name of the first picture with that data.
            const auto [at, fresh] = seen.emplace(data, name);
            EXPECT_TRUE(fresh) << name << " repeats " << at->second;
        }
    }
}

// Chosen after start-up, each set shows exactly the photos of a set read whole at once.
TEST(ShippedSets, PhotosReadWhenChosenAreThoseReadAtOnce) {
    for (int number = FirstSet; number <= LastSet; ++number) {
        SCOPED_TRACE(number);
        const std::string file = (RunDir / (std::to_string(number) + ".p_g")).string();
        HData whole;
        ASSERT_TRUE(whole.LoadFromFile(file, HScrambleKey()));
        HData later;
        std::string reason;
        ASSERT_TRUE(later.LoadFromFile(file, HScrambleKey(), reason, HData::TPhotos::Later));
        // Loading with Later succeeds without any photos; they appear only after LoadPhotos, which
        // takes the key again.
        EXPECT_EQ(later.Photos.Count(), 0);
        later.LoadPhotos(HScrambleKey());
        // Fatal, because the loop uses one index for both lists.
        ASSERT_EQ(later.Photos.Count(), whole.Photos.Count());
        for (std::int32_t i = 0; i < whole.Photos.Count(); ++i) {
            const auto& a = *whole.Photos.Items(i);
            const auto& b = *later.Photos.Items(i);
            EXPECT_EQ(a.Data(), b.Data()) << "photo " << i;
            EXPECT_EQ(a.RGBPixels(), b.RGBPixels()) << "photo " << i;
        }
        EXPECT_EQ(CellsOf(later.Pattern), CellsOf(whole.Pattern));
    }
}

// Every image under content/ is credited, and every credited image exists.
TEST(ShippedCredits, NameEveryImageAndNoOther) {
    const std::string credits = ReadText(ContentDir / "CREDITS.md");
    ASSERT_FALSE(credits.empty());
    std::set<std::string> images;
    for (const auto& entry : fs::recursive_directory_iterator(ContentDir))
        if (entry.path().extension() == ".jpg")
            images.insert(entry.path().lexically_relative(ContentDir).generic_string());
    // The number is fixed on purpose of the check: adding or removing an image under content means
    // changing it here too.
    EXPECT_EQ(images.size(), 78u);
    for (const std::string& image : images)
        EXPECT_NE(credits.find("`" + image + "`"), std::string::npos)
            << image << " is not credited";

    // Names in backquotes that look like a set's image must be images that exist.
    for (const std::string& name : Marked(credits, "`10", '`')) {
        // Marked cuts off the opening mark, so the "10" in it is put back to get the full path.
        const std::string image = "10" + name;
        // Other backquoted text starting with 10, such as a bare set number, is passed over. The
        // length test comes first and keeps size() - 4 from wrapping around on short names.
        if (image.size() > 8 && image.compare(image.size() - 4, 4, ".jpg") == 0) {
            EXPECT_EQ(images.count(image), 1u) << image << " is credited but not shipped";
        }
    }
}

TEST(ShippedCredits, PagesAndLicenceTextsLieInTheRunFolder) {
    const std::string rules = ReadText(RunDir / "rules.htm");
    EXPECT_NE(rules.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(rules.find("href=\"credits.html\""), std::string::npos);
    // The version literal is joined in at compile time, so a rules page that names another version
    // fails.
    EXPECT_NE(rules.find("версия " TESSARIN_VERSION "."), std::string::npos);
    // Players learn where their own sets go, as the system the game is built for names it.
    EXPECT_NE(rules.find("~/.local/share/tessarin/sets") != std::string::npos,
              rules.find("%APPDATA%\\Tessarin\\sets") != std::string::npos);
    const std::string page = ReadText(RunDir / "credits.html");
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);

    const std::string credits = ReadText(ContentDir / "CREDITS.md");
    const std::vector<std::string> licences = Marked(credits, "](licenses/", ')');
    // This counts links, not distinct files: a licence linked twice would be counted twice.
    EXPECT_EQ(licences.size(), 5u);
    for (const std::string& name : licences) {
        const std::string file = "licenses/" + name;
        // Each licence linked from the credits must both lie in the run folder and be linked from
        // the HTML page under the same relative path.
        EXPECT_TRUE(fs::is_regular_file(RunDir / file)) << file;
        EXPECT_NE(page.find("href=\"" + file + "\""), std::string::npos) << file;
    }
}

} // namespace
