// The Exif orientation of a JPEG's APP1 block reads only within the block and
// answers 0 or an orientation 1..8.
#include <cstdint>
#include <string_view>

#include "core/capture/ExifOrientation.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const int orientation = pigmora::ExifOrientation(std::string_view(reinterpret_cast<const char*>(data), size));
    FUZZ_CHECK(orientation >= 0 && orientation <= 8);
    return 0;
}
