// Set names typed by the user: a name the check accepts names exactly one file in
// the set folder, never another file, the folder itself or a path outside it.
// (An empty name is refused by the name dialog before this check.)
#include <cstdint>
#include <string_view>

#include "core/swatch/SetNaming.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view name(reinterpret_cast<const char*>(data), size);
    if (!name.empty() && pigmora::IsValidFileName(name)) {
        if (const auto path = pigmora::SetFilePath("/sets", name)) {
            FUZZ_CHECK(path->parent_path() == "/sets");
            const std::string file = path->filename().string();
            FUZZ_CHECK(file.find('\0') == std::string::npos);
            FUZZ_CHECK(file.size() > 6 && file.ends_with(".color"));
            FUZZ_CHECK(file.find_first_of("\r\n") == std::string::npos);
        }
    }
    const std::size_t half = size / 2;
    const std::string_view a = name.substr(0, half), b = name.substr(half);
    FUZZ_CHECK(!(pigmora::SetNameLess(a, b) && pigmora::SetNameLess(b, a)));
    return 0;
}
