/*
 * Checks how code templates are stored in an IniFile as numbered Name and Text keys beside a
 * Count. WriteCodeTemplates replaces the whole list and leaves other sections alone, or returns
 * false and changes nothing when a value can't be written in code page 950. ReadCodeTemplates
 * returns the entries in order and skips faulty ones.
 */
#include <gtest/gtest.h>

#include "core/mainwindow/CodeTemplateSettings.h"

namespace pigmora {
namespace {

TEST(CodeTemplateSettings, WritesAndReadsBackInOrder)
{
    IniFile ini = IniFile::FromBytes("[config]\r\nCheckWebSafe=1\r\n");
    const std::vector<CodeTemplate> templates = {
        {"SCSS 變數", "$c: #{hex};"},
        {"Swift", "UIColor(red: {r}/255, green: {g}/255, blue: {b}/255)"},
    };
    ASSERT_TRUE(WriteCodeTemplates(ini, templates));
    const IniFile again = IniFile::FromBytes(ini.ToBytes());
    EXPECT_EQ(ReadCodeTemplates(again), templates);
    EXPECT_TRUE(again.ReadBool("config", "CheckWebSafe", false));  // other sections untouched
    // Stored in code page 950 like every value of the file.
    EXPECT_NE(ini.ToBytes().find("Name1=SCSS \xC5\xDC\xBC\xC6"), std::string::npos);
}

TEST(CodeTemplateSettings, ShorterListRemovesTheOldKeys)
{
    IniFile ini;
    ASSERT_TRUE(WriteCodeTemplates(ini, {{"a", "{r}"}, {"b", "{g}"}, {"c", "{b}"}}));
    // Writing one template after three must delete the old numbered keys, not only lower the
    // count.
    ASSERT_TRUE(WriteCodeTemplates(ini, {{"b", "{g}"}}));
    EXPECT_FALSE(ini.ValueExists(kCodeTemplateSection, "Name2"));
    EXPECT_FALSE(ini.ValueExists(kCodeTemplateSection, "Text3"));
    EXPECT_EQ(ReadCodeTemplates(ini), (std::vector<CodeTemplate>{{"b", "{g}"}}));
}

TEST(CodeTemplateSettings, RefusesWhatTheFileCannotHold)
{
    IniFile ini;
    ASSERT_TRUE(WriteCodeTemplates(ini, {{"kept", "{r}"}}));
    // A character code page 950 cannot hold, or a line break in the text, makes the write fail and
    // leaves the earlier list as it was.
    EXPECT_FALSE(WriteCodeTemplates(ini, {{"emoji \xF0\x9F\x8E\xA8", "{r}"}}));
    EXPECT_FALSE(WriteCodeTemplates(ini, {{"two lines", "{r}\n{g}"}}));
    EXPECT_EQ(ReadCodeTemplates(ini), (std::vector<CodeTemplate>{{"kept", "{r}"}}));
}

TEST(CodeTemplateSettings, HandEditedEntriesWithFaultsAreLeftOut)
{
    const IniFile ini = IniFile::FromBytes(
        "[CodeTemplates]\r\nCount=4\r\nName1=bad\r\nText1={nope}\r\nName2=\r\nText2={hex}\r\n"
        "Name3=empty\r\nText3=\r\nName4=ok\r\nText4={r}\r\n");
    // Entry 1, with text {nope}, and entry 3, with empty text, are dropped, while entry 2's empty
    // name is replaced by its text.
    EXPECT_EQ(ReadCodeTemplates(ini), (std::vector<CodeTemplate>{{"{hex}", "{hex}"}, {"ok", "{r}"}}));
    // An empty file gives an empty list.
    EXPECT_TRUE(ReadCodeTemplates(IniFile()).empty());
}

}  // namespace
}  // namespace pigmora
