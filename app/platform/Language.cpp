/*
 * Records the chosen language in a file-level variable and installs one translator to match.
 * English gets the program's own catalogue from resources; anything else gets Qt's Traditional
 * Chinese catalogue from Qt's translations folder. Only the English path also hands core a
 * function that looks its texts up through QCoreApplication::translate. The code page check shows
 * an error box when CP950 is unavailable.
 */
#include "app/platform/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/widgets/AppMessageBox.h"
#include "core/text/Cp950.h"
#include "core/text/UserText.h"

namespace pigmora::platform {

namespace {

// Written before the translator loads, so a failed load still changes what ActiveInterfaceLanguage
// reports.
InterfaceLanguage activeLanguage = InterfaceLanguage::TraditionalChinese;

// Core's texts looked up in the same catalogue as the windows' own.
std::string TranslateUserText(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text).toStdString();
}

bool InstallEnglishTranslations()
{
    // Parented to the application so it is freed with it. It is deleted at once if the catalogue
    // cannot be loaded.
    auto* ownTexts = new QTranslator(QCoreApplication::instance());
    if (!ownTexts->load(QStringLiteral(":/translations/pigmora_en.qm"))) {
        delete ownTexts;
        return false;
    }
    QCoreApplication::installTranslator(ownTexts);
    // Installed only after the catalogue is in place; the Chinese path leaves the user text
    // translator as it was.
    SetUserTextTranslator(&TranslateUserText);
    return true;
}

bool InstallQtChineseTranslations()
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Parented to the application, so it lives as long as the texts are used.
    auto* qtTexts = new QTranslator(QCoreApplication::instance());
    // The file name is built from the prefix qtbase, the separator _ and the locale's interface
    // language names, tried in turn inside folder.
    if (!qtTexts->load(QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan),
                       QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        delete qtTexts;
        return false;
    }
    QCoreApplication::installTranslator(qtTexts);
    return true;
}

}  // namespace

bool InstallTranslations(InterfaceLanguage language)
{
    activeLanguage = language;
    // Every value other than English takes the Chinese path.
    return language == InterfaceLanguage::English ? InstallEnglishTranslations() : InstallQtChineseTranslations();
}

bool InstallTranslations()
{
    return InstallTranslations(InterfaceLanguageFromEnvironment());
}

InterfaceLanguage ActiveInterfaceLanguage()
{
    return activeLanguage;
}

bool CheckCodePage(bool available)
{
    // The box appears only when available is false. The flag itself is returned unchanged so the
    // caller can branch on it.
    if (!available)
        AppMessageBox(QCoreApplication::translate("Language", "系統的字碼轉換（iconv）沒有 CP950（Big5）字碼頁。\n"
                                     "中文的色票名稱、設定與文字都無法讀寫，這些色票不會出現在清單中。\n"
                                     "請安裝 glibc 的字碼轉換模組（gconv 的 BIG5，Debian 的 libc6 套件附帶）。"),
                      QString(), MB_OK | MB_ICONERROR);
    return available;
}

bool CheckCodePage()
{
    return CheckCodePage(Cp950Available());
}

}  // namespace pigmora::platform
