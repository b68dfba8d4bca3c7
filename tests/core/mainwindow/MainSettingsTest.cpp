/*
 * Checks MainSettings against an IniFile. Reading fills defaults and replaces out-of-range values,
 * and writing adds keys in a fixed order while leaving a stored value alone when its field is
 * unset. ResolveColorsPath takes a stored folder only when it exists and really lies inside the
 * app's colors folder, otherwise falling back to app/colors. FolderPathToSettingBytes gives
 * setting bytes ending in a separator, or nothing when a character can't be written.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "core/mainwindow/MainSettings.h"
#include "core/text/LineReader.h"

namespace pigmora {
namespace {

namespace fs = std::filesystem;

TEST(MainSettings, MissingFileGivesEveryDefault)
{
    const MainSettings s = ReadMainSettings(IniFile::FromBytes(""));
    EXPECT_EQ(s.ColorListStyle, 1);
    EXPECT_TRUE(s.CheckWebSafe);
    EXPECT_TRUE(s.ShowToolTip);
    EXPECT_TRUE(s.TodayTip);
    EXPECT_EQ(s.LastColor, 0);
    EXPECT_EQ(s.LastWebPalette, 1);
    EXPECT_EQ(s.HistoryCount, 20);
    // Window position fields are optional and stay empty until a value is stored.
    EXPECT_FALSE(s.MianFormX.has_value());
    EXPECT_FALSE(s.AlwaysOnTop);
}

TEST(MainSettings, OutOfRangeStyleAndWebPaletteAreReplaced)
{
    // 0 and 4 are kept, while 9, -1 and non-numeric text read as the default 1.
    const std::pair<const char*, int> styles[] = {{"9", 1}, {"-1", 1}, {"4", 4}, {"0", 0}, {"x", 1}};
    for (const auto& [text, expected] : styles) {
        const IniFile ini = IniFile::FromBytes(std::string("[config]\r\nColorListStyle=") + text + "\r\n");
        EXPECT_EQ(ReadMainSettings(ini).ColorListStyle, expected) << text;
    }
    // 2 is kept, while 0 and 3 read as 1.
    const std::pair<const char*, int> palettes[] = {{"0", 1}, {"2", 2}, {"3", 1}};
    for (const auto& [text, expected] : palettes) {
        const IniFile ini = IniFile::FromBytes(std::string("[note]\r\nLastWebPalette=") + text + "\r\n");
        EXPECT_EQ(ReadMainSettings(ini).LastWebPalette, expected) << text;
    }
}

TEST(MainSettings, LastColorOutsideTheColorRangeReadsAsBlack)
{
    // A colour integer holds 24 bits; anything else would show a blue of 256.
    const std::pair<const char*, ColorInt> colors[] = {
        {"16777215", 16777215}, {"255", 255}, {"16777216", 0}, {"-1", 0}, {"2147483647", 0}, {"red", 0}};
    // 2147483647 fits an int but exceeds 16777215, so it reads as 0, like negative and non-numeric
    // values.
    for (const auto& [text, expected] : colors) {
        const IniFile ini = IniFile::FromBytes(std::string("[note]\r\nLastColor=") + text + "\r\n");
        EXPECT_EQ(ReadMainSettings(ini).LastColor, expected) << text;
    }
}

TEST(MainSettings, FirstSaveWritesSixteenKeysWithWebPaletteLast)
{
    IniFile ini;
    MainSettings s;
    s.MianFormX = 10;
    s.MianFormY = 20;
    WriteMainSettings(ini, s);
    // Nine keys go under config and seven under note. With both position fields set, MianFormX and
    // MianFormY come before LastWebPalette.
    const std::vector<std::string> expected = {
        "[config]",         "ColorListStyle=1",   "CheckWebSafe=1",  "ShowToolTip=1",
        "TodayTip=1",       "HBarIndependent=0",  "AlwaysOnTop=0",   "RingStyle=0",
        "RingIndependent=0", "HistoryCount=20",   "[note]",          "LastColorsPath=",
        "LastColorsName=",  "LastColor=0",        "LastPalette=0",   "MianFormX=10",
        "MianFormY=20",     "LastWebPalette=1"};
    EXPECT_EQ(SplitLines(ini.ToBytes()), expected);
}

TEST(MainSettings, UnknownWebPaletteKeepsTheStoredValue)
{
    IniFile ini = IniFile::FromBytes("[note]\r\nLastWebPalette=2\r\n");
    MainSettings s;
    // Clearing the optional LastWebPalette makes the write leave the stored 2 in place instead of
    // writing a default.
    s.LastWebPalette.reset();
    WriteMainSettings(ini, s);
    EXPECT_EQ(ini.ReadInteger(kNoteSection, "LastWebPalette", 0), 2);
}

class ColorsPathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps each run's root apart, and remove_all clears anything left from an
        // earlier run with the same id.
        root = fs::temp_directory_path() / ("pigmora-colors-" + std::to_string(::getpid()));
        fs::remove_all(root);
        app = root / "app";
        fs::create_directories(app / "colors" / "web");
        fs::create_directories(root / "outside");
        // escape is a folder symlink inside colors that leads to outside, so a check on the path
        // text alone would accept it.
        fs::create_directory_symlink(root / "outside", app / "colors" / "escape");
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
    fs::path app;
};

TEST_F(ColorsPathTest, OnlyExistingFoldersInsideColorsAreTaken)
{
    // Accepted folders come back canonical, while every refusal, and the empty string, returns the
    // unresolved app/colors.
    const fs::path colors = fs::canonical(app / "colors");
    const std::pair<std::string, fs::path> table[] = {
        {"", app / "colors"},
        {(app / "colors" / "web").string() + "/", colors / "web"},
        {(app / "colors").string(), colors},
        {(app / "colors" / "missing").string() + "/", app / "colors"},
        {(root / "outside").string(), app / "colors"},
        // Contains the colors folder as text but climbs out of it.
        {(app / "colors" / ".." / ".." / "outside").string(), app / "colors"},
        // A link inside colors that points elsewhere.
        {(app / "colors" / "escape").string(), app / "colors"},
        {"colors/web", app / "colors"},  // relative
        {(app / "colorsX").string(), app / "colors"},
    };
    for (const auto& [stored, expected] : table)
        EXPECT_EQ(ResolveColorsPath(stored, app), expected) << stored;
}

TEST(FolderPathSetting, EndsInSeparatorAndRefusesUnwritableCharacters)
{
    // A trailing separator is added when missing.
    EXPECT_EQ(FolderPathToSettingBytes("/a/b"), std::optional<std::string>("/a/b/"));
    EXPECT_EQ(FolderPathToSettingBytes("/a/色票/"), std::optional<std::string>("/a/\xA6\xE2\xB2\xBC/"));
    EXPECT_FALSE(FolderPathToSettingBytes("/a/\xC3\xA9").has_value());  // é
}

}  // namespace
}  // namespace pigmora
