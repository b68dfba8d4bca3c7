// config.ini: any file reads; writing a value taken from the input either is
// refused or changes that one key, never another one.
#include <cstdint>
#include <string_view>

#include "core/text/IniFile.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The first line is a file of its own, the rest a value to write.
    const std::size_t split = input.find('\x01');
    const std::string_view file = input.substr(0, split);
    const std::string_view value = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

    pigmora::IniFile ini = pigmora::IniFile::FromBytes(file);
    int number = 0;
    pigmora::ParseIniInteger(file, number);
    ini.ReadInteger("config", "ColorListStyle", 1);
    const std::string otherBefore = ini.ReadString("note", "LastColor", "<none>");
    const std::string pathBefore = ini.ReadString("note", "LastColorsPath", "<none>");
    if (ini.WriteString("note", "LastColorsName", value)) {
        const pigmora::IniFile again = pigmora::IniFile::FromBytes(ini.ToBytes());
        FUZZ_CHECK(again.ReadString("note", "LastColor", "<none>") == otherBefore);
        FUZZ_CHECK(again.ReadString("note", "LastColorsPath", "<none>") == pathBefore);
        FUZZ_CHECK(again.ValueExists("note", "LastColorsName"));
    }
    return 0;
}
