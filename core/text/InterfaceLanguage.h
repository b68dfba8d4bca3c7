#pragma once
// Which language the windows speak. Traditional Chinese is the source of every text;
// English is a translation loaded on top when the user's locale asks for it.

namespace pigmora {

enum class InterfaceLanguage { TraditionalChinese, English };

// The language for the locale variables as POSIX ranks them for messages: the first
// one set and not empty of LC_ALL, LC_MESSAGES and LANG. English for en, en_US.UTF-8,
// en_GB@euro and the like; Traditional Chinese for every other value, C, POSIX and
// nothing set at all. Any argument may be null.
InterfaceLanguage InterfaceLanguageForLocale(const char* lcAll, const char* lcMessages, const char* lang);

// The same, read from this process's environment.
InterfaceLanguage InterfaceLanguageFromEnvironment();

}  // namespace pigmora
