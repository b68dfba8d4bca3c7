/*
 * Checks how InterfaceLanguageForLocale picks the interface language from the LC_ALL, LC_MESSAGES
 * and LANG values, passed in that order.
 */
#include "core/text/InterfaceLanguage.h"

#include <gtest/gtest.h>

namespace pigmora {
namespace {

struct LocaleCase {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    InterfaceLanguage expected;
};

constexpr auto kChinese = InterfaceLanguage::TraditionalChinese;
constexpr auto kEnglish = InterfaceLanguage::English;

// The first variable that is neither null nor empty decides, even when it is "C". English is
// chosen only when that value's language part is exactly "en", ending at '_', '.', '@' or the end.
// Anything else, or no variable at all, gives Traditional Chinese.
TEST(InterfaceLanguageTest, FirstSetLocaleVariableDecides)
{
    const LocaleCase cases[] = {
        {nullptr, nullptr, nullptr, kChinese},
        {nullptr, nullptr, "en_US.UTF-8", kEnglish},
        {nullptr, nullptr, "en_GB@euro", kEnglish},
        {nullptr, nullptr, "en", kEnglish},
        {nullptr, nullptr, "en.UTF-8", kEnglish},
        {nullptr, nullptr, "zh_TW.UTF-8", kChinese},
        {nullptr, nullptr, "C", kChinese},
        {nullptr, nullptr, "C.UTF-8", kChinese},
        {nullptr, nullptr, "POSIX", kChinese},
        {nullptr, nullptr, "eo", kChinese},       // Esperanto is not English
        {nullptr, nullptr, "english", kChinese},  // not a locale name
        {nullptr, "en_US.UTF-8", "zh_TW.UTF-8", kEnglish},
        {nullptr, "C", "en_US.UTF-8", kChinese},
        {"C", "en_US.UTF-8", "en_US.UTF-8", kChinese},
        {"en_AU.UTF-8", "C", "zh_TW", kEnglish},
        {"", "", "en_US.UTF-8", kEnglish},  // empty counts as not set
    };
    // A null value is printed as "-" so a failing case can be identified.
    for (const LocaleCase& c : cases)
        EXPECT_EQ(InterfaceLanguageForLocale(c.lcAll, c.lcMessages, c.lang), c.expected)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
}

}  // namespace
}  // namespace pigmora
