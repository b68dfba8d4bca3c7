// The picture completeness check reads only within the bytes it is given.
#include <cstdint>
#include <string_view>

#include "core/capture/PictureCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    pigmora::IsTruncatedPicture(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
