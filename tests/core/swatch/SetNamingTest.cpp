#include "core/swatch/SetNaming.h"

#include <gtest/gtest.h>

#include "tests/core/swatch/TempFolder.h"

namespace pigmora {
namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

const std::string kNewSet = "\xB7\x73\xA6\xE2\xB2\xBC";  // 新色票
const std::string kSwatch = "\xA6\xE2\xB2\xBC";          // 色票

TEST(SetNamingTest, RefusesReservedCharacters)
{
    for (const char c : std::string_view("\\/:*?\"<>|"))
        EXPECT_FALSE(IsValidFileName(std::string("a") + c + "b")) << c;
    const std::string_view accepted[] = {
        "abc", "", "\xBB\x5C",  // 蓋: its second byte is a backslash
        "a\xBB\x7C" "b",        // second byte '|'
        "a\xBB",                // lone lead byte at the end
    };
    for (const std::string_view name : accepted)
        EXPECT_TRUE(IsValidFileName(name)) << testing::PrintToString(std::string(name));
    EXPECT_FALSE(IsValidFileName("\xBB\x5C/"));
}

TEST(SetNamingTest, FilePathIsUtf8)
{
    EXPECT_EQ(SetFilePath("/sets", kSwatch), fs::path("/sets/\xE8\x89\xB2\xE7\xA5\xA8.color"));
    EXPECT_EQ(SetFilePath("/sets", "a.b"), fs::path("/sets/a.b.color"));
    EXPECT_EQ(SetFilePath("/sets", "a\xFF"), std::nullopt);
}

TEST(SetNamingTest, ProposesFirstFreeNumber)
{
    const TempFolder folder;
    EXPECT_EQ(ProposeNewSetName(folder.Path()), kNewSet + "1");
    TempFolder::Put(*SetFilePath(folder.Path(), kNewSet + "1"), "");
    TempFolder::Put(*SetFilePath(folder.Path(), kNewSet + "2"), "");
    EXPECT_EQ(ProposeNewSetName(folder.Path()), kNewSet + "3");
}

TEST(SetNamingTest, OrderIgnoresAsciiCaseThenBytes)
{
    EXPECT_TRUE(SetNameLess("abc", "ABD"));
    EXPECT_FALSE(SetNameLess("ABD", "abc"));
    EXPECT_TRUE(SetNameLess("a", "B"));
    // The byte after a lead byte is never folded: 0x42 ('B') before 0x61 ('a').
    EXPECT_TRUE(SetNameLess("\xA6\x42", "\xA6\x61"));
    EXPECT_FALSE(SetNameLess("\xA6\x61", "\xA6\x42"));

    const std::pair<std::string_view, std::string_view> distinct[] = {
        {"ABC", "abc"}, {"Abc", "aBc"}, {"ab", "AB"}, {"\xA6\x41", "\xA6\x61"}, {"a", "a "}};
    for (const auto& [a, b] : distinct) {
        EXPECT_NE(SetNameLess(a, b), SetNameLess(b, a)) << a << " / " << b;
        EXPECT_FALSE(SetNameLess(a, a)) << a;
    }
}

TEST(SetNamingTest, ListsColorEntriesSorted)
{
    const TempFolder folder;
    TempFolder::Put(folder / "b.color", "");
    TempFolder::Put(folder / "A.color", "");
    TempFolder::Put(folder / "notes.txt", "");
    TempFolder::Put(folder / "\xE8\x89\xB2\xE7\xA5\xA8.color", "");  // 色票
    TempFolder::Put(folder / "\xF0\x9F\x98\x80.color", "");           // not in code page 950
    fs::create_directory(folder / "x.color");

    EXPECT_EQ(ListSetNames(folder.Path()), (std::vector<std::string>{"A", "b", "x", kSwatch}));
    EXPECT_TRUE(ListSetNames(folder / "missing").empty());
}

}  // namespace
}  // namespace pigmora
