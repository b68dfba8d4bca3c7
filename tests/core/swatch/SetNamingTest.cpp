/*
 * Checks how color-set names become files. IsValidFileName reads code page 950 double-byte pairs
 * so a trail byte is never taken as a reserved character, and it refuses reserved and control
 * characters. SetFilePath converts a name to a UTF-8 path ending in .color, or nullopt when it
 * can't. ListSetFiles lists files and symlinks with a .color extension in any case, in SetNameLess
 * order. Each SetFile keeps the name on disk, a UTF-8 display name and, when one exists, a code
 * page 950 spelling.
 */
#include "core/swatch/SetNaming.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/common/TempFolder.h"

namespace pigmora {
namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

const std::string kNewSet = "\xB7\x73\xA6\xE2\xB2\xBC";  // 新色票
const std::string kSwatch = "\xA6\xE2\xB2\xBC";          // 色票

TEST(SetNamingTest, RefusesReservedCharacters)
{
    // Each of the nine reserved characters between a and b is refused.
    for (const char c : std::string_view("\\/:*?\"<>|"))
        EXPECT_FALSE(IsValidFileName(std::string("a") + c + "b")) << c;
    // The empty name passes here, and a lead byte lets the next byte through even when it is a
    // backslash or bar.
    const std::string_view accepted[] = {
        "abc", "", "\xBB\x5C",  // 蓋: its second byte is a backslash
        "a\xBB\x7C" "b",        // second byte '|'
        "a\xBB",                // lone lead byte at the end
    };
    for (const std::string_view name : accepted)
        EXPECT_TRUE(IsValidFileName(name)) << testing::PrintToString(std::string(name));
    // A slash after a complete pair is still refused, so the pair rule covers only the one byte
    // after a lead byte.
    EXPECT_FALSE(IsValidFileName("\xBB\x5C/"));
}

TEST(SetNamingTest, FilePathIsUtf8)
{
    // A code page 950 name becomes UTF-8 on disk, a dot inside a name is kept, and bytes that
    // can't convert give nullopt.
    EXPECT_EQ(SetFilePath("/sets", kSwatch), fs::path("/sets/\xE8\x89\xB2\xE7\xA5\xA8.color"));
    EXPECT_EQ(SetFilePath("/sets", "a.b"), fs::path("/sets/a.b.color"));
    EXPECT_EQ(SetFilePath("/sets", "a\xFF"), std::nullopt);
}

TEST(SetNamingTest, ProposesFirstFreeNumber)
{
    const TempFolder folder;
    // An empty folder proposes number 1; with 1 and 2 taken, the first free number is 3.
    EXPECT_EQ(ProposeNewSetName(folder.Path()), kNewSet + "1");
    TempFolder::Put(*SetFilePath(folder.Path(), kNewSet + "1"), "");
    TempFolder::Put(*SetFilePath(folder.Path(), kNewSet + "2"), "");
    EXPECT_EQ(ProposeNewSetName(folder.Path()), kNewSet + "3");
}

TEST(SetNamingTest, OrderIgnoresAsciiCaseThenBytes)
{
    // ASCII letters are compared without case first, so abc sorts before ABD and a before B.
    EXPECT_TRUE(SetNameLess("abc", "ABD"));
    EXPECT_FALSE(SetNameLess("ABD", "abc"));
    EXPECT_TRUE(SetNameLess("a", "B"));
    // The byte after a lead byte is never folded: 0x42 ('B') before 0x61 ('a').
    EXPECT_TRUE(SetNameLess("\xA6\x42", "\xA6\x61"));
    EXPECT_FALSE(SetNameLess("\xA6\x61", "\xA6\x42"));

    // Each pair orders one way only and no name is less than itself, so names that differ only in
    // case still get a fixed order.
    const std::pair<std::string_view, std::string_view> distinct[] = {
        {"ABC", "abc"}, {"Abc", "aBc"}, {"ab", "AB"}, {"\xA6\x41", "\xA6\x61"}, {"a", "a "}};
    for (const auto& [a, b] : distinct) {
        EXPECT_NE(SetNameLess(a, b), SetNameLess(b, a)) << a << " / " << b;
        EXPECT_FALSE(SetNameLess(a, a)) << a;
    }
}

// Sets whose names were not code page 950 text, Big5 bytes or an upper-case
// extension were left out of the list and could not be reached.
TEST(SetNamingTest, ListsEveryRegularSetFileSorted)
{
    const TempFolder folder;
    const std::string big5Swatch = kSwatch;                           // 色票 as a Windows archive names it
    const std::string utf8Swatch = "\xE8\x89\xB2\xE7\xA5\xA8";  // 色票
    TempFolder::Put(folder / "b.color", "");
    TempFolder::Put(folder / "A.COLOR", "");
    TempFolder::Put(folder / "notes.txt", "");
    TempFolder::Put(folder / ".color", "");
    TempFolder::Put(folder / (utf8Swatch + ".color"), "");
    TempFolder::Put(folder / (big5Swatch + "2.Color"), "");
    TempFolder::Put(folder / "\xF0\x9F\x98\x80.color", "");       // emoji
    TempFolder::Put(folder / "\xED\x95\x9C.color", "");            // Korean 한
    TempFolder::Put(folder / "caf\xC3\xA9.color", "");              // café
    // A symlink to a set file is listed; a folder, a FIFO and a bare .color are not.
    fs::create_symlink("b.color", folder / "link.color");
    fs::create_directory(folder / "x.color");
    ASSERT_EQ(::mkfifo((folder / "pipe.color").c_str(), 0644), 0);

    std::vector<std::string> files;
    for (const SetFile& set : ListSetFiles(folder.Path()))
        files.push_back(set.fileName);
    // The code page 950 file sorts after the UTF-8 one even though its first byte is lower, so the
    // order is not by raw file-name bytes.
    const std::vector<std::string> expected = {"A.COLOR", "b.color", "caf\xC3\xA9.color", "link.color",
                                               utf8Swatch + ".color", big5Swatch + "2.Color",
                                               "\xED\x95\x9C.color", "\xF0\x9F\x98\x80.color"};
    EXPECT_EQ(files, expected);
    // A missing folder gives an empty list.
    EXPECT_TRUE(ListSetFiles(folder / "missing").empty());
}

TEST(SetNamingTest, ListedNamesShowAndRememberAsTheyCan)
{
    const TempFolder folder;
    TempFolder::Put(folder / (kSwatch + ".color"), "");                    // Big5 bytes on disk
    TempFolder::Put(folder / "\xF0\x9F\x98\x80.COLOR", "");            // no code page 950 spelling
    TempFolder::Put(folder / "caf\xC3\xA9.color", "");
    const std::vector<SetFile> sets = ListSetFiles(folder.Path());
    ASSERT_EQ(sets.size(), 3u);
    // The display name drops the extension, and the café and emoji names have no code page 950
    // spelling.
    EXPECT_EQ(sets[0], (SetFile{"caf\xC3\xA9.color", "caf\xC3\xA9", std::nullopt}));
    EXPECT_EQ(sets[1], (SetFile{kSwatch + ".color", "\xE8\x89\xB2\xE7\xA5\xA8", kSwatch}));
    EXPECT_EQ(sets[2], (SetFile{"\xF0\x9F\x98\x80.COLOR", "\xF0\x9F\x98\x80", std::nullopt}));
    // SetFileOf builds the same record from a stored code page 950 name, using the UTF-8 file name
    // with a lower-case extension.
    EXPECT_EQ(SetFileOf(kSwatch), (SetFile{"\xE8\x89\xB2\xE7\xA5\xA8.color", "\xE8\x89\xB2\xE7\xA5\xA8", kSwatch}));
}

// "a\0b" created the file a, and "\0\0\0" named the folder itself.
TEST(SetNamingTest, RefusesNulAndControlCharacters)
{
    // Embedded NUL, line ends, tab, escape and DEL each count as control characters and make a
    // name invalid.
    const std::string_view names[] = {std::string_view("a\0b", 3), std::string_view("\0\0\0", 3), "a\nb",
                                      "a\rb", "a\tb", "\x1B[31m", "a\x7F"};
    for (const std::string_view name : names) {
        EXPECT_FALSE(IsValidFileName(name)) << testing::PrintToString(std::string(name));
        EXPECT_TRUE(HasControlCharacter(name));
    }
    EXPECT_EQ(SetFilePath("/sets", std::string_view("a\0b", 3)), std::nullopt);
    EXPECT_EQ(SetFilePath("/sets", std::string_view("\0\0\0", 3)), std::nullopt);
    // A double-byte character followed by a space and a letter has no control character.
    EXPECT_FALSE(HasControlCharacter("\xA4\x40 a"));
}

TEST(SetNamingTest, KnowsNamesTooLongForTheDisk)
{
    const TempFolder folder;
    // The limit comes from the file system holding the folder, and six bytes are kept for the
    // .color suffix.
    const long limit = ::pathconf(folder.Path().c_str(), _PC_NAME_MAX);
    const std::size_t fits = static_cast<std::size_t>(limit) - 6;  // room for ".color"
    EXPECT_FALSE(IsSetFileNameTooLong(folder.Path(), std::string(fits, 'a')));
    EXPECT_TRUE(IsSetFileNameTooLong(folder.Path(), std::string(fits + 1, 'a')));
    // Counted in bytes on disk: each Chinese character takes three in UTF-8.
    std::string chinese;
    // Each two-byte character becomes three UTF-8 bytes, so fits / 3 + 1 of them pass the limit
    // even though their code page 950 length is smaller.
    for (std::size_t i = 0; i < fits / 3 + 1; ++i)
        chinese += kSwatch.substr(0, 2);
    EXPECT_TRUE(IsSetFileNameTooLong(folder.Path(), chinese));
}

}  // namespace
}  // namespace pigmora
