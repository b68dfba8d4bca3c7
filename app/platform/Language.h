#pragma once
// The language of the interface beyond our own texts: Qt's standard dialogs and
// buttons, and the code page every file and name is converted through.

namespace pigmora::platform {

// Loads Qt's own Traditional Chinese translations (Debian's qt6-translations-l10n)
// so file dialogs, standard buttons and Qt's error texts speak Chinese. Call once
// the application object exists. False when they are not installed.
bool InstallTranslations();

// Without code page 950 in the system's iconv, every Chinese name and text would be
// refused. Says so once, clearly, when `available` is false; returns `available`.
bool CheckCodePage(bool available);
bool CheckCodePage();

}  // namespace pigmora::platform
