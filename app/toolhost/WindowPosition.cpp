/*
 * Reads and writes a tool window's top-left corner as two integers under the caller's keys in the
 * note section of an ini file; each call opens the file afresh, and a save sets both keys before
 * SaveSettingsFile stores it.
 */
#include "app/toolhost/WindowPosition.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/widgets/WriteFailureReport.h"
#include "core/mainwindow/MainSettings.h"
#include "core/text/IniFile.h"

namespace pigmora {

QPoint LoadWindowPosition(const std::filesystem::path& configIni, const char* xKey, const char* yKey,
                          QSize windowSize)
{
    const IniFile ini(configIni);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // A key that is missing gives the centred default: for example, a 1920×1080 screen and a
    // 400×300 window give (760, 390).
    return {ini.ReadInteger(kNoteSection, xKey, screen.width() / 2 - windowSize.width() / 2),
            ini.ReadInteger(kNoteSection, yKey, screen.height() / 2 - windowSize.height() / 2)};
}

void SaveWindowPosition(const std::filesystem::path& configIni, const char* xKey, const char* yKey,
                        QPoint position)
{
    IniFile ini(configIni);
    ini.WriteInteger(kNoteSection, xKey, position.x());
    ini.WriteInteger(kNoteSection, yKey, position.y());
    SaveSettingsFile(ini);
}

}  // namespace pigmora
