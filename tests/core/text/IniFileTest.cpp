/*
 * Tests the INI file class: parsing hand-edited text through FromBytes, lookups that ignore the
 * case of section and key names, integer and boolean reading, edits, and saving to a path. Most
 * edit tests compare ToBytes against kFile with one targeted change, so every untouched line must
 * come back byte for byte. The later tests build the object from a path instead. When that file
 * exists but cannot be read, ReadFailed must be set and Save must refuse, so the file is never
 * overwritten. When the file is missing, it counts as empty and Save creates it.
 */
#include "core/text/IniFile.h"

#include "core/text/SafeFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>

#include "tests/common/NonRegularFiles.h"
#include "tests/common/TempFolder.h"
#include "tests/common/Unprivileged.h"

namespace pigmora {
namespace {

// Written by hand the way people edit config.ini.
const std::string kFile =
    "; Pigmora settings\r\n"
    "Stray=before any section\r\n"
    "\r\n"
    "[Main]\r\n"
    "  Key  =  value  \r\n"
    "; Colour=commented out\r\n"
    "Quoted = \"  spaced  \" \r\n"
    "Half=\"abc\r\n"
    "One=\"\r\n"
    "Dup=first\r\n"
    "dup=second\r\n"
    "Empty=\r\n"
    "NoEquals\r\n"
    "\r\n"
    "\r\n"
    "  [ Other ]  ; trailing words\r\n"
    "colour=red\r\n";

// The cases fix the parsing rules. Spaces around key and value are trimmed. One pair of double
// quotes is stripped only when both ends carry one, so "Half" and "One" keep their lone quote. The
// first of two duplicate keys wins. Lines without '=' and keys before the first section are
// ignored. Any absent entry yields the given default.
TEST(IniFileTest, ReadsStrings)
{
    const IniFile ini = IniFile::FromBytes(kFile);
    const struct {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"Main", "Key", "value"},
        {"mAIN", "kEY", "value"},
        {"Main", "Colour", "default"},   // comment
        {"Main", "Quoted", "  spaced  "},
        {"Main", "Half", "\"abc"},
        {"Main", "One", "\""},
        {"Main", "DUP", "first"},
        {"Main", "Empty", ""},
        {"Main", "NoEquals", "default"},
        {"Main", "Stray", "default"},    // before the first section
        {"OTHER", "Colour", "red"},
        {"Missing", "Key", "default"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini.ReadString(c.section, c.key, "default"), c.expected) << c.section << "/" << c.key;

    // "[ Other ]" has spaces inside the brackets and words after them, yet it is found as "other".
    // A key name is never taken for a section.
    EXPECT_TRUE(ini.SectionExists("other"));
    EXPECT_FALSE(ini.SectionExists("Colour"));
    // A key with an empty value still exists. A line without '=' creates no key.
    EXPECT_TRUE(ini.ValueExists("main", "empty"));
    EXPECT_FALSE(ini.ValueExists("Main", "NoEquals"));
}

// Each text goes through ParseIniInteger directly and through ReadInteger on a one-key file, so
// both paths must agree. Hex takes '$' or 0x after an optional '-', and is read as 32 bits:
// $FFFFFFFF gives -1. "+$1F" is rejected while "-$10" is accepted. Values outside int32, trailing
// text and a bare sign or prefix are rejected.
TEST(IniFileTest, ParsesIntegers)
{
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"12", 12},
        {"-7", -7},
        {"+3", 3},
        {"  42  ", 42},
        {"$1F", 31},
        {"0x1f", 31},
        {"0X1F", 31},
        {"-$10", -16},
        {"-0x10", -16},
        {"$FFFFFFFF", -1},
        {"$80000000", INT32_MIN},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"$100000000", std::nullopt},
        {"99999999999", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"12abc", std::nullopt},
        {"1.5", std::nullopt},
        {"- 5", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"+$1F", std::nullopt},
        {"$1G", std::nullopt},
    };
    for (const auto& c : cases) {
        // 555 is a marker value. On a failed parse the output must stay untouched, and ReadInteger
        // must fall back to its default.
        int value = 555;
        EXPECT_EQ(ParseIniInteger(c.text, value), c.value.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value.value_or(555)) << '"' << c.text << '"';

        const IniFile ini = IniFile::FromBytes(std::string("[S]\nn=") + c.text);
        EXPECT_EQ(ini.ReadInteger("S", "n", 555), c.value.value_or(555)) << '"' << c.text << '"';
    }
}

// A value that parses as an integer gives true when nonzero. A value that is not a number, or a
// missing key, gives the default, so "word" follows the default.
TEST(IniFileTest, ReadsBooleans)
{
    const IniFile ini = IniFile::FromBytes("[S]\nzero=0\none=1\ntwo=2\nword=abc\n");
    const struct {
        const char* key;
        bool whenDefaultFalse;
        bool whenDefaultTrue;
    } cases[] = {
        {"zero", false, false},
        {"one", true, true},
        {"two", true, true},
        {"word", false, true},
        {"missing", false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ini.ReadBool("S", c.key, false), c.whenDefaultFalse) << c.key;
        EXPECT_EQ(ini.ReadBool("S", c.key, true), c.whenDefaultTrue) << c.key;
    }
}

// The edited line is rebuilt as key=value. The stored spelling of the key ("Key", "colour") is
// kept rather than the caller's case, and the original spacing is dropped. No other line changes.
TEST(IniFileTest, WritingExistingKeyChangesOnlyItsLine)
{
    IniFile ini = IniFile::FromBytes(kFile);
    ini.WriteString("MAIN", "key", "new value");
    ini.WriteInteger("other", "COLOUR", -5);
    std::string expected = kFile;
    expected.replace(expected.find("  Key  =  value  "), 17, "Key=new value");
    expected.replace(expected.find("colour=red"), 10, "colour=-5");
    EXPECT_EQ(ini.ToBytes(), expected);
}

// The new line goes right after "NoEquals", the last non-blank line of Main. It goes before the
// two blank lines that separate Main from the next section.
TEST(IniFileTest, NewKeyFollowsLastNonBlankLineOfItsSection)
{
    IniFile ini = IniFile::FromBytes(kFile);
    ini.WriteBool("Main", "Added", true);
    std::string expected = kFile;
    expected.insert(expected.find("NoEquals\r\n") + 10, "Added=1\r\n");
    EXPECT_EQ(ini.ToBytes(), expected);
}

// A missing section is appended after the file's last line together with its key. An IniFile made
// with no content produces just that section.
TEST(IniFileTest, NewSectionGoesAtTheEnd)
{
    IniFile ini = IniFile::FromBytes(kFile);
    ini.WriteBool("New", "Flag", false);
    EXPECT_EQ(ini.ToBytes(), kFile + "[New]\r\nFlag=0\r\n");

    IniFile empty;
    empty.WriteString("S", "k", "v");
    EXPECT_EQ(empty.ToBytes(), "[S]\r\nk=v\r\n");
}

// With "Dup" and "dup" both present, only the first line is removed. The second one then becomes
// the value that reads return.
TEST(IniFileTest, DeleteKeyRemovesFirstOccurrence)
{
    IniFile ini = IniFile::FromBytes(kFile);
    ini.DeleteKey("main", "DUP");
    EXPECT_EQ(ini.ReadString("Main", "Dup", "default"), "second");
    std::string expected = kFile;
    expected.erase(expected.find("Dup=first\r\n"), 11);
    EXPECT_EQ(ini.ToBytes(), expected);
}

// LF, a lone CR and a missing final line end all come out as CRLF. The line before any section is
// kept.
TEST(IniFileTest, OutputLinesEndWithCrLf)
{
    EXPECT_EQ(IniFile::FromBytes("a\n[S]\rk=v").ToBytes(), "a\r\n[S]\r\nk=v\r\n");
}

// Case must be ignored only for single-byte characters. A lead byte such as A4 or A5 makes the
// next byte part of one character, so 'a' and 'A' after A4 differ, and the ']' after A5 does not
// end the section name. The write therefore adds a second key rather than replacing the first.
TEST(IniFileTest, TrailBytesAreNotCaseFolded)
{
    // A4 61 and A4 41 are two different characters whose trail bytes are 'a' and 'A';
    // A5 5D has ']' as its trail byte.
    IniFile ini = IniFile::FromBytes("[\xA5\x5D]\r\n\xA4\x61x=1\r\n");
    EXPECT_EQ(ini.ReadString("\xA5\x5D", "\xA4\x61X", "d"), "1");
    EXPECT_EQ(ini.ReadString("\xA5\x5D", "\xA4\x41x", "d"), "d");
    ini.WriteString("\xA5\x5D", "\xA4\x41x", "2");
    EXPECT_EQ(ini.ToBytes(), "[\xA5\x5D]\r\n\xA4\x61x=1\r\n\xA4\x41x=2\r\n");
}

TEST(IniFileTest, SavesAndReloads)
{
    namespace fs = std::filesystem;
    // A random suffix keeps concurrent runs from sharing the folder.
    const fs::path folder =
        fs::temp_directory_path() / ("pigmora-ini-" + std::to_string(std::random_device{}()));
    fs::create_directory(folder);
    const fs::path path = folder / "config.ini";

    // A path that does not exist yet gives an empty IniFile that remembers the path.
    IniFile ini(path);
    EXPECT_EQ(ini.Path(), path);
    EXPECT_FALSE(ini.SectionExists("Main"));
    ini.WriteString("Main", "Name", "\xBB\x5C");
    std::string error;
    // The value's trail byte is a backslash, and it must be stored and reloaded unchanged. The raw
    // file bytes are checked below.
    EXPECT_TRUE(ini.Save(&error)) << error;

    const IniFile reloaded(path);
    EXPECT_EQ(reloaded.ReadString("Main", "Name", ""), "\xBB\x5C");
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(path, bytes));
    EXPECT_EQ(bytes, "[Main]\r\nName=\xBB\x5C\r\n");

    // An IniFile made by FromBytes has no file behind it, so Save must report failure.
    EXPECT_FALSE(IniFile::FromBytes("").Save(&error));
    fs::remove_all(folder);
}

// A value holding a line end used to write a second key (a set named
// "a\r\nLastColor=0" would set the colour at the next start).
TEST(IniFileTest, RefusesLineEndsAndNulInWrites)
{
    // Each bad text is tried as a value, a key and a section name. All twelve writes must return
    // false and leave the content as it was. A clean write afterwards must still succeed.
    IniFile ini = IniFile::FromBytes("[note]\r\nLastColorsName=old\r\n");
    const std::string_view bad[] = {"a\r\nLastColor=0", "a\nb", "a\rb", std::string_view("a\0b", 3)};
    for (const std::string_view value : bad) {
        EXPECT_FALSE(ini.WriteString("note", "LastColorsName", value)) << testing::PrintToString(std::string(value));
        EXPECT_FALSE(ini.WriteString("note", value, "x"));
        EXPECT_FALSE(ini.WriteString(value, "Key", "x"));
    }
    EXPECT_EQ(ini.ToBytes(), "[note]\r\nLastColorsName=old\r\n");
    EXPECT_TRUE(ini.WriteString("note", "LastColorsName", "new"));
    EXPECT_EQ(ini.ToBytes(), "[note]\r\nLastColorsName=new\r\n");
}

// Runs once for each kind in kSpecialFiles; MakeSpecialFile creates that kind at the path.
class IniFileSpecialTest : public testing::TestWithParam<testing_support::SpecialFile> {};

// A config.ini that cannot be read was taken for an empty one and overwritten by
// the next save, wiping every key the program had not seen.
TEST_P(IniFileSpecialTest, FileThatCannotBeReadIsNeverWrittenOver)
{
    const testing_support::TempFolder folder;
    const std::filesystem::path path = folder / "config.ini";
    ASSERT_TRUE(MakeSpecialFile(path, GetParam()));
    // symlink_status looks at a link itself, not its target, so replacing a link with a file would
    // show up as a type change.
    const auto before = std::filesystem::symlink_status(path);
    std::error_code ec;
    // The error_code overload keeps file_size from throwing for kinds that have no size. The same
    // call is compared after the save.
    const auto sizeBefore = std::filesystem::file_size(path, ec);

    IniFile ini(path);
    EXPECT_TRUE(ini.ReadFailed());
    // The read error must name the file's path.
    EXPECT_NE(ini.ReadError().find(path.string()), std::string::npos) << ini.ReadError();
    ini.WriteString("note", "LastColor", "255");
    std::string error;
    EXPECT_FALSE(ini.Save(&error));
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), before.type());
    EXPECT_EQ(std::filesystem::file_size(path, ec), sizeBefore);
}

INSTANTIATE_TEST_SUITE_P(Kinds, IniFileSpecialTest, testing::ValuesIn(testing_support::kSpecialFiles),
                         [](const auto& info) { return std::string(SpecialFileName(info.param)); });

TEST(IniFileTest, UnreadableFileIsNeverWrittenOver)
{
    const testing_support::TempFolder folder;
    const std::filesystem::path path = folder / "config.ini";
    testing_support::TempFolder::Put(path, "[config]\r\nColorListStyle=4\r\n[Tool]\r\nLeft=5\r\n");
    // Only the owner write bit is left, so the file cannot be read once privileges are dropped.
    std::filesystem::permissions(path, std::filesystem::perms::owner_write);
    // optional lets the IniFile be built inside the unprivileged scope and still be checked after
    // that scope ends.
    std::optional<IniFile> ini;
    {
        const testing_support::ActAsUnprivilegedUser user;
        // A non-empty Reason means privileges could not be dropped, so the test is skipped rather
        // than passing vacuously.
        if (!user.Reason().empty())
            GTEST_SKIP() << user.Reason();
        ini.emplace(path);
    }
    EXPECT_TRUE(ini->ReadFailed());
    ini->WriteInteger("note", "LastColor", 255);
    EXPECT_FALSE(ini->Save());
    // Read permission is restored first so the file can be checked for its original contents.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read, std::filesystem::perm_options::add);
    EXPECT_EQ(testing_support::TempFolder::Get(path), "[config]\r\nColorListStyle=4\r\n[Tool]\r\nLeft=5\r\n");
}

TEST(IniFileTest, MissingFileIsNoReadFailure)
{
    const testing_support::TempFolder folder;
    // A missing file is a normal first start. It is not a read failure, and Save must create it.
    IniFile ini(folder / "config.ini");
    EXPECT_FALSE(ini.ReadFailed());
    ini.WriteInteger("note", "LastColor", 255);
    EXPECT_TRUE(ini.Save());
}

} // namespace
} // namespace pigmora
