#pragma once
// The language of the interface: our own texts, Qt's standard dialogs and buttons,
// and the code page every file and name is converted through.

#include "core/text/InterfaceLanguage.h"

namespace pigmora::platform {

// Sets the interface language for the rest of the run. Traditional Chinese, the
// language of the texts in the code, loads Qt's own Traditional Chinese translations
// (Debian's qt6-translations-l10n) so file dialogs, standard buttons and Qt's error
// texts speak Chinese too. English loads our English catalogue and leaves Qt's texts
// in their own English. Call once the application object exists, before any window
// is built. False when the translations are not to be found; the language is set
// all the same.
bool InstallTranslations(InterfaceLanguage language);
// The language the user's locale asks for (LC_ALL, LC_MESSAGES, LANG).
bool InstallTranslations();

// The language set by InstallTranslations; Traditional Chinese before it is called.
// Texts that do not pass through Qt's translations (the user guide, the tips of the
// day) pick their own files by it.
InterfaceLanguage ActiveInterfaceLanguage();

// Without code page 950 in the system's iconv, every Chinese name and text would be
// refused. Says so once, clearly, when `available` is false; returns `available`.
bool CheckCodePage(bool available);
bool CheckCodePage();

}  // namespace pigmora::platform
