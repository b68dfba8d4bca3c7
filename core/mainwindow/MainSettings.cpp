/*
 * Maps the main window's settings to and from config.ini, and checks the stored colours folder.
 * Reading falls back to a default for each of several missing or out-of-range values. Writing puts
 * each field back under the same section and key. ResolveColorsPath and FolderPathToSettingBytes
 * turn the folder setting from stored code page 950 bytes into a path under the application's
 * colors folder, and back.
 */
#include "core/mainwindow/MainSettings.h"

#include <algorithm>

#include "core/text/Cp950.h"

namespace pigmora {

namespace fs = std::filesystem;

MainSettings ReadMainSettings(const IniFile& ini)
{
    MainSettings s;
    s.ColorListStyle = ini.ReadInteger(kConfigSection, "ColorListStyle", 1);
    if (s.ColorListStyle < 0 || s.ColorListStyle > 4)
        s.ColorListStyle = 1;
    s.CheckWebSafe = ini.ReadBool(kConfigSection, "CheckWebSafe", true);
    s.ShowToolTip = ini.ReadBool(kConfigSection, "ShowToolTip", true);
    s.LastColorsPath = ini.ReadString(kNoteSection, "LastColorsPath", "");
    s.LastColorsName = ini.ReadString(kNoteSection, "LastColorsName", "");
    s.LastColor = ini.ReadInteger(kNoteSection, "LastColor", 0);
    if (s.LastColor < 0 || s.LastColor > 0xFFFFFF)
        s.LastColor = 0;  // not a colour: the fields and the copies would disagree about it
    s.TodayTip = ini.ReadBool(kConfigSection, "TodayTip", true);
    s.HBarIndependent = ini.ReadBool(kConfigSection, "HBarIndependent", false);
    s.LastPalette = ini.ReadInteger(kNoteSection, "LastPalette", 0);
    const int webPalette = ini.ReadInteger(kNoteSection, "LastWebPalette", 1);
    // Only 1 and 2 are kept; any other stored number becomes 1.
    s.LastWebPalette = webPalette == 1 || webPalette == 2 ? webPalette : 1;
    s.RingStyle = ini.ReadInteger(kConfigSection, "RingStyle", 0);
    s.RingIndependent = ini.ReadBool(kConfigSection, "RingIndependent", false);
    int position = 0;
    // The positions stay unset when the key is missing or not a number, rather than becoming 0.
    if (ParseIniInteger(ini.ReadString(kNoteSection, "MianFormX", ""), position))
        s.MianFormX = position;
    if (ParseIniInteger(ini.ReadString(kNoteSection, "MianFormY", ""), position))
        s.MianFormY = position;
    s.HistoryCount = ini.ReadInteger(kConfigSection, "HistoryCount", 20);
    s.AlwaysOnTop = ini.ReadBool(kConfigSection, "AlwaysOnTop", false);
    return s;
}

void WriteMainSettings(IniFile& ini, const MainSettings& s)
{
    ini.WriteInteger(kConfigSection, "ColorListStyle", s.ColorListStyle);
    ini.WriteBool(kConfigSection, "CheckWebSafe", s.CheckWebSafe);
    ini.WriteBool(kConfigSection, "ShowToolTip", s.ShowToolTip);
    ini.WriteString(kNoteSection, "LastColorsPath", s.LastColorsPath);
    ini.WriteString(kNoteSection, "LastColorsName", s.LastColorsName);
    ini.WriteInteger(kNoteSection, "LastColor", s.LastColor);
    ini.WriteBool(kConfigSection, "TodayTip", s.TodayTip);
    ini.WriteBool(kConfigSection, "HBarIndependent", s.HBarIndependent);
    ini.WriteInteger(kNoteSection, "LastPalette", s.LastPalette);
    ini.WriteBool(kConfigSection, "AlwaysOnTop", s.AlwaysOnTop);
    ini.WriteInteger(kConfigSection, "RingStyle", s.RingStyle);
    ini.WriteBool(kConfigSection, "RingIndependent", s.RingIndependent);
    // An unset position is written as 0, so after one write it reads back as 0 rather than unset.
    ini.WriteInteger(kNoteSection, "MianFormX", s.MianFormX.value_or(0));
    ini.WriteInteger(kNoteSection, "MianFormY", s.MianFormY.value_or(0));
    ini.WriteInteger(kConfigSection, "HistoryCount", s.HistoryCount);
    // Written only when set, so an unset value leaves whatever key the file already has.
    if (s.LastWebPalette)
        ini.WriteInteger(kNoteSection, "LastWebPalette", *s.LastWebPalette);
}

namespace {

// True when `inner` is `outer` or lies below it; both already resolved.
bool IsInsideFolder(const fs::path& inner, const fs::path& outer)
{
    // Compares path components, not characters: /app/colors holds itself and /app/colors/mine, but
    // not /app/colorsX, whose last component differs.
    return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
}

}  // namespace

fs::path ResolveColorsPath(const std::string& storedPathBytes, const fs::path& appPath)
{
    std::error_code error;
    const fs::path defaultFolder = appPath / "colors";
    // Each failure below falls back to the default folder: an empty or relative setting, a missing
    // folder, or one outside the colors folder.
    if (storedPathBytes.empty())
        return defaultFolder;
    const fs::path stored = fs::path(Cp950ToUtf8(storedPathBytes));
    if (!stored.is_absolute() || !fs::is_directory(stored, error))
        return defaultFolder;
    // Canonical paths resolve links and "..", so /app/colors/../other cannot pass the containment
    // check.
    const fs::path resolved = fs::canonical(stored, error);
    if (error)
        return defaultFolder;
    // The default folder must exist for canonical to succeed; if it does not, the stored folder is
    // not used either.
    const fs::path colorsRoot = fs::canonical(defaultFolder, error);
    if (error || !IsInsideFolder(resolved, colorsRoot))
        return defaultFolder;
    return resolved;
}

std::optional<std::string> FolderPathToSettingBytes(const fs::path& folder)
{
    std::string text = folder.string();  // UTF-8 on Linux
    // A line end would break config.ini into other keys.
    if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
        return std::nullopt;
    // The stored folder always ends in '/'; an empty path becomes "/".
    if (text.empty() || text.back() != '/')
        text += '/';
    Cp950Encoding encoded = Utf8ToCp950(text);
    if (!encoded.ok())
        return std::nullopt;
    return std::move(encoded.bytes);
}

}  // namespace pigmora
