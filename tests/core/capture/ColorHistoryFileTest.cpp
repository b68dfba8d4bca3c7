/*
 * Tests ColorHistoryFile, which stores the colour history as CRLF lines of decimal colour numbers,
 * newest first. Each fixture test gets its own TempFolder with the file at kFileName. A missing
 * file counts as an empty history. Any file Load cannot read, or that holds anything other than
 * colour numbers, sets ReadFailed and makes Save refuse, so the bytes on disk stay as they were. A
 * later sound Load lifts the refusal.
 */
#include "core/capture/ColorHistoryFile.h"

#include <gtest/gtest.h>

#include "tests/common/TempFolder.h"

namespace pigmora {
namespace {

namespace fs = std::filesystem;
using Items = std::vector<std::string>;
using testing_support::TempFolder;

class ColorHistoryFileTest : public testing::Test {
protected:
    fs::path Path() const { return folder_ / ColorHistoryFile::kFileName; }
    TempFolder folder_;
};

TEST_F(ColorHistoryFileTest, MissingFileIsAnEmptyHistoryThatCanBeWritten)
{
    ColorHistoryFile file(Path());
    std::string error;
    EXPECT_TRUE(file.Load(20, &error).empty());
    EXPECT_FALSE(file.ReadFailed());
    // Colours are decimal strings, from 0 up to 16777215, which is 0xFFFFFF, white.
    ASSERT_TRUE(file.Save({"255", "0", "16777215"}, 20));
    EXPECT_EQ(TempFolder::Get(Path()), "255\r\n0\r\n16777215\r\n");
    EXPECT_EQ(file.Load(20), (Items{"255", "0", "16777215"}));
}

TEST_F(ColorHistoryFileTest, EmptyHistoryIsAnEmptyFile)
{
    ColorHistoryFile file(Path());
    TempFolder::Put(Path(), "65280\r\n");
    // Saving nothing still replaces the old "65280" line with an empty file.
    ASSERT_TRUE(file.Save({}, 20));
    EXPECT_EQ(TempFolder::Get(Path()), "");
    EXPECT_TRUE(file.Load(20).empty());
    EXPECT_FALSE(file.ReadFailed());
}

TEST_F(ColorHistoryFileTest, LineEndsOfAnyKindAreRead)
{
    // LF, CR and CRLF all end lines, and so does the end of the file. "000255" comes back with its
    // leading zeros as written.
    TempFolder::Put(Path(), "1\n2\r3\r\n000255");
    ColorHistoryFile file(Path());
    EXPECT_EQ(file.Load(20), (Items{"1", "2", "3", "000255"}));
    EXPECT_FALSE(file.ReadFailed());
}

// Load(n) returns the first n lines, which are the newest. Save(list, 20) writes only the first
// 20, so Load(50) then gives 20.
TEST_F(ColorHistoryFileTest, CapacityKeepsTheNewest)
{
    Items thirty;
    for (int i = 1; i <= 30; ++i)
        thirty.push_back(std::to_string(i));
    ColorHistoryFile file(Path());
    ASSERT_TRUE(file.Save(thirty, 50));
    EXPECT_EQ(file.Load(50).size(), 30u);
    EXPECT_EQ(file.Load(10), Items(thirty.begin(), thirty.begin() + 10));

    ASSERT_TRUE(file.Save(thirty, 20));
    EXPECT_EQ(file.Load(50), Items(thirty.begin(), thirty.begin() + 20));
    // A hand-edited capacity of nothing keeps nothing.
    EXPECT_TRUE(file.Load(0).empty());
    EXPECT_TRUE(file.Load(-5).empty());
}

TEST_F(ColorHistoryFileTest, OnlyColoursAreWritten)
{
    ColorHistoryFile file(Path());
    // The filter runs before the capacity. "-", "Note " and "99999999" (above 16777215) are
    // dropped, which leaves {"1","2"}, within 3. If the capacity were applied first, only "1"
    // would be written.
    ASSERT_TRUE(file.Save({"1", "-", "Note ", "99999999", "2"}, 3));
    EXPECT_EQ(TempFolder::Get(Path()), "1\r\n2\r\n");
}

struct DamagedCase {
    const char* name;
    std::string bytes;
};

class DamagedHistoryFile : public testing::TestWithParam<DamagedCase> {};

// A file the program did not write as it is: nothing is taken from it, and it is
// never written over, so whatever the user had there stays.
TEST_P(DamagedHistoryFile, GivesNothingAndIsNeverWrittenOver)
{
    TempFolder folder;
    const fs::path path = folder / ColorHistoryFile::kFileName;
    TempFolder::Put(path, GetParam().bytes);
    ColorHistoryFile file(path);
    std::string error;
    EXPECT_TRUE(file.Load(20, &error).empty());
    EXPECT_TRUE(file.ReadFailed());
    // The error message names the file's path.
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(file.Save({"255"}, 20, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(TempFolder::Get(path), GetParam().bytes);
}

// The cases are a caption, a "-" separator, a blank line, a negative number, 16777216 (one past
// white), a number too long for an integer, an embedded NUL (the explicit length 10 keeps it), and
// a PNG signature. Each test is named after its case.
INSTANTIATE_TEST_SUITE_P(
    Lines, DamagedHistoryFile,
    testing::Values(DamagedCase{"Caption", "255\r\nNote \r\n"}, DamagedCase{"Separator", "255\r\n-\r\n"},
                    DamagedCase{"EmptyLine", "255\r\n\r\n0\r\n"}, DamagedCase{"Signed", "-255\r\n"},
                    DamagedCase{"BeyondWhite", "16777216\r\n"},
                    DamagedCase{"TooLongForAnInteger", "99999999999999999999\r\n"},
                    DamagedCase{"Nul", std::string("255\r\n\0\r\n0\r\n", 10)},
                    DamagedCase{"Binary", "\x89PNG\r\n\x1a\n"}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

// A folder cannot be read as a file, even as root, so this case needs no permission bits.
TEST_F(ColorHistoryFileTest, UnreadableFileIsNeverWrittenOver)
{
    // A folder where the file should be cannot be read, even as root.
    fs::create_directory(Path());
    ColorHistoryFile file(Path());
    std::string error;
    EXPECT_TRUE(file.Load(20, &error).empty());
    EXPECT_TRUE(file.ReadFailed());
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(file.Save({"1"}, 20));
    EXPECT_TRUE(fs::is_directory(Path()));
}

TEST_F(ColorHistoryFileTest, ASoundReadAfterARepairAllowsWritingAgain)
{
    TempFolder::Put(Path(), "x\r\n");
    ColorHistoryFile file(Path());
    // This first Load fails on "x" and blocks saving; the next Load reads a sound file.
    file.Load(20);
    ASSERT_TRUE(file.ReadFailed());
    TempFolder::Put(Path(), "7\r\n");
    EXPECT_EQ(file.Load(20), Items{"7"});
    EXPECT_TRUE(file.Save({"8", "7"}, 20));
    EXPECT_EQ(TempFolder::Get(Path()), "8\r\n7\r\n");
}

}  // namespace
}  // namespace pigmora
