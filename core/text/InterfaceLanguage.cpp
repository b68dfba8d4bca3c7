/*
 * Picks the interface language from the POSIX locale variables. The first of LC_ALL, LC_MESSAGES
 * and LANG that is set and not empty decides alone.
 */
#include "core/text/InterfaceLanguage.h"

#include <cstdlib>
#include <string_view>

namespace pigmora {

namespace {

bool IsSet(const char* value)
{
    return value != nullptr && *value != '\0';
}

// "en" alone or followed by a territory, code set or modifier; not "eo" or "english".
bool NamesEnglish(std::string_view locale)
{
    if (!locale.starts_with("en")) return false;
    return locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@';
}

}  // namespace

InterfaceLanguage InterfaceLanguageForLocale(const char* lcAll, const char* lcMessages, const char* lang)
{
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (!IsSet(value)) continue;
        // A set value that is not English still ends the search: with LC_ALL=C, LANG=en_US is
        // never looked at.
        return NamesEnglish(value) ? InterfaceLanguage::English : InterfaceLanguage::TraditionalChinese;
    }
    return InterfaceLanguage::TraditionalChinese;
}

InterfaceLanguage InterfaceLanguageFromEnvironment()
{
    return InterfaceLanguageForLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace pigmora
