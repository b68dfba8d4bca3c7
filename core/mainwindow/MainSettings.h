#pragma once
// The main window's options and remembered state in config.ini: every key with its
// section, default and out-of-range rule, and the order in which they are written.

#include <filesystem>
#include <optional>
#include <string>

#include "core/color/ColorConversions.h"
#include "core/text/IniFile.h"

namespace pigmora {

inline constexpr char kConfigSection[] = "config";
inline constexpr char kNoteSection[] = "note";

struct MainSettings {
    int ColorListStyle = 1;            // 0..4; anything else reads as 1
    bool CheckWebSafe = true;
    bool ShowToolTip = true;
    std::string LastColorsPath;        // code page 950 bytes as stored; empty = default folder
    std::string LastColorsName;        // code page 950 bytes
    ColorInt LastColor = 0;            // 0..16777215; anything else reads as 0
    bool TodayTip = true;
    bool HBarIndependent = false;
    int LastPalette = 0;               // editing tab page
    std::optional<int> LastWebPalette = 1;  // 1 or 2; none keeps the stored value on writing
    int RingStyle = 0;
    bool RingIndependent = false;
    std::optional<int> MianFormX;      // none: centre on the screen
    std::optional<int> MianFormY;
    int HistoryCount = 20;
    bool AlwaysOnTop = false;
};

// Reads every key; missing keys and values that are not numbers take the defaults,
// and the out-of-range swatch style and web palette layout are replaced.
MainSettings ReadMainSettings(const IniFile& ini);

// Writes the main window's sixteen keys in their fixed order, LastWebPalette last.
void WriteMainSettings(IniFile& ini, const MainSettings& settings);

// The swatch folder to use at start-up: the stored folder when it exists and lies
// inside appPath/colors once "..", symbolic links and the like are resolved;
// otherwise appPath/colors itself.
std::filesystem::path ResolveColorsPath(const std::string& storedPathBytes,
                                        const std::filesystem::path& appPath);

// A folder path as config.ini holds it: code page 950 bytes ending in a separator.
// Returns nothing when the path holds characters code page 950 cannot write, or a
// line end or NUL, which config.ini cannot hold.
std::optional<std::string> FolderPathToSettingBytes(const std::filesystem::path& folder);

}  // namespace pigmora
