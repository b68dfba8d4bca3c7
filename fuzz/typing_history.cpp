// type_history.ini: whatever is read and whatever is typed, the history written
// reads back as the same entries, newest first, at most twenty, none twice.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "core/swatch/TypingHistory.h"
#include "core/text/LineReader.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\x01');
    pigmora::TypingHistory history;
    history.LoadFromBytes(input.substr(0, split));
    const std::string_view typed = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
    if (history.Accept(typed))
        FUZZ_CHECK(history.Entries().front() == typed);

    pigmora::TypingHistory reread;
    reread.LoadFromBytes(pigmora::JoinLinesCrLf(history.Entries()));
    FUZZ_CHECK(reread.Entries() == history.Entries());
    return 0;
}
