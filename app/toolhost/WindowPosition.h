#pragma once
// Tool windows remember their position in config.ini, section "note", under their
// own pair of keys; the default centres the window on the screen.

#include <QPoint>
#include <QSize>
#include <filesystem>

namespace pigmora {

QPoint LoadWindowPosition(const std::filesystem::path& configIni, const char* xKey, const char* yKey,
                          QSize windowSize);
void SaveWindowPosition(const std::filesystem::path& configIni, const char* xKey, const char* yKey,
                        QPoint position);

}  // namespace pigmora
