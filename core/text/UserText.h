#pragma once
// Texts core hands to the windows for the user to read: error messages, verdicts,
// descriptions. Core keeps them in Traditional Chinese, the language of every file;
// the windows install a translator at start, so a message built from several pieces
// is built from translated pieces. Texts written into files never pass through here.
//
// tools/update-translations collects the calls as it collects Qt's: UserText like
// QCoreApplication::translate, USER_TEXT_NOOP like QT_TRANSLATE_NOOP. The context
// names the kind of text ("SafeFile", "Contrast"), so each catalogue entry is read
// in its place.

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text kept in a table, to be shown later through UserText with the same context.
#define USER_TEXT_NOOP(context, text) text

namespace pigmora {

// `text` (UTF-8) in the interface language; `text` itself when no translator is set
// or it has no translation. Safe to call from any thread.
std::string UserText(const char* context, const char* text);

// `pattern` with %1 to %9 replaced by `arguments` in that order, as QString::arg numbers
// them, so a translation may put the pieces where its language wants them. A number
// without an argument stays as it is; an argument's own text is never searched again.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string_view> arguments);

using UserTextTranslator = std::string (*)(const char* context, const char* text);

// Installs the translator UserText uses; null restores the texts as written. Call
// before other threads start.
void SetUserTextTranslator(UserTextTranslator translator);

}  // namespace pigmora
