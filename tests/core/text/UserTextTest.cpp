/*
 * Tests how user-facing messages are built. FillPlaceholders fills numbered placeholders. UserText
 * passes each piece through an optional translator installed with SetUserTextTranslator. The last
 * test shows that a file error message from WriteFileSafely is assembled from translated pieces:
 * pattern, action and system reason.
 */
#include "core/text/UserText.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/text/SafeFile.h"

namespace pigmora {
namespace {

// %1, %2 and so on take the arguments by their one-based position, and a placeholder may repeat. A
// placeholder with no matching argument stays as written. Inserted text is not scanned again. A
// '%' without a digit after it stays literal.
TEST(UserTextTest, PlaceholdersFilledByNumber)
{
    struct Case {
        const char* pattern;
        std::initializer_list<std::string_view> arguments;
        const char* expected;
    };
    const Case cases[] = {
        {"%1：%2", {"無法寫入檔案", "/tmp/a"}, "無法寫入檔案：/tmp/a"},
        {"%2 (%1)", {"reason", "what"}, "what (reason)"},   // a translation may reorder
        {"%1 %1", {"x"}, "x x"},
        {"%1 and %3", {"a", "b"}, "a and %3"},              // no third argument: left as written
        {"%1", {"%2"}, "%2"},                               // an argument is not searched again
        {"100% %", {"a"}, "100% %"},
        {"trailing %", {}, "trailing %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillPlaceholders(c.pattern, c.arguments), c.expected) << c.pattern;
}

// Marks every translated piece with its context so the test can count translations.
std::string BracketTranslator(const char* context, const char* text)
{
    return std::string("[") + context + "] " + text;
}

TEST(UserTextTest, MessagesAreBuiltFromTranslatedPieces)
{
    EXPECT_EQ(UserText("SafeFile", "找不到檔案"), "找不到檔案");
    // The translator is process-wide, so it is reset to nullptr below. Otherwise later tests would
    // see bracketed text.
    SetUserTextTranslator(&BracketTranslator);
    EXPECT_EQ(UserText("Contrast", "過低"), "[Contrast] 過低");
    std::string error;
    const auto missingFolder = std::filesystem::temp_directory_path() / "pigmora-no-such-folder" / "a.ini";
    EXPECT_FALSE(WriteFileSafely(missingFolder, "x", &error));
    SetUserTextTranslator(nullptr);
    // The pattern, the action and the system's reason each went through the translator.
    EXPECT_EQ(error.rfind("[SafeFile] [SafeFile] [SafeFile] 資料夾不存在：", 0), 0u) << error;
    EXPECT_NE(error.find("[SafeFile] 找不到檔案或資料夾"), std::string::npos) << error;
    EXPECT_EQ(UserText("SafeFile", "找不到檔案"), "找不到檔案");
}

}  // namespace
}  // namespace pigmora
