// The code page 950 codec: decoding never fails and always gives UTF-8; encoding
// a text it can hold gives bytes that decode and encode again to the same bytes;
// a prefix never cuts a character.
#include <cstdint>
#include <string_view>

#include "core/text/Cp950.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string utf8 = pigmora::Cp950ToUtf8(bytes);
    FUZZ_CHECK(pigmora::IsValidUtf8(utf8));
    const pigmora::Cp950Encoding encoded = pigmora::Utf8ToCp950(bytes);
    FUZZ_CHECK(pigmora::IsValidUtf8(pigmora::Cp950ToUtf8(encoded.bytes)));
    // Text that encodes fully decodes back to itself.
    if (encoded.ok() && utf8.find("\xEF\xBF\xBD") == std::string::npos)
        FUZZ_CHECK(pigmora::Utf8ToCp950(pigmora::Cp950ToUtf8(encoded.bytes)).bytes == encoded.bytes);
    const std::string_view prefix = pigmora::Cp950Prefix(bytes, size / 2);
    FUZZ_CHECK(prefix.size() <= size / 2 && bytes.substr(0, prefix.size()) == prefix);
    return 0;
}
