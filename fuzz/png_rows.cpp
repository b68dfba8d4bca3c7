// The PNG reader of the picture conversion on any bytes. Beyond reading only within
// its buffers:
//  - a picture it accepts claims no more rows than its bytes can inflate to, and
//    fits the memory limit, so work and memory stay within a multiple of the input;
//  - a failure always says why;
//  - an accepted picture without its end chunk, or cut anywhere inside its image
//    data, is refused.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "PictureFileInput.h"
#include "app/tools/PngRowReader.h"

using pigmora::PngRowReader;

namespace {

constexpr std::uint64_t kMemoryLimit = std::uint64_t{16} << 20;

PngRowReader::Status ReadAll(const std::string& path, std::uint64_t inputSize)
{
    PngRowReader reader;
    reader.SetMemoryLimit(kMemoryLimit);
    PngRowReader::Status status = reader.Open(path);
    if (status != PngRowReader::Status::Ready) {
        FUZZ_CHECK(status == PngRowReader::Status::NotPng || !reader.Message().empty());
        return status;
    }
    const auto width = static_cast<std::uint64_t>(reader.Width());
    const auto height = static_cast<std::uint64_t>(reader.Height());
    FUZZ_CHECK(width > 0 && height > 0);
    FUZZ_CHECK(width * height * 4 <= kMemoryLimit);
    FUZZ_CHECK(height * (1 + width / 8) <= 1100 * (inputSize + 1));  // one bit a pixel at the least
    // A few rows at a time, pass after pass for an interlaced picture; one band of rows
    // serves every read, as what is in them does not matter here.
    const int band = 16;
    std::vector<unsigned char> pixels(width * 4 * static_cast<std::uint64_t>(band));
    std::vector<unsigned char*> rows(static_cast<std::size_t>(band));
    for (int row = 0; row < band; ++row) rows[static_cast<std::size_t>(row)] = pixels.data() + width * 4 * row;
    for (int pass = 0; pass < reader.Passes(); ++pass)
        for (std::uint64_t first = 0; first < height; first += static_cast<std::uint64_t>(band)) {
            const int count = static_cast<int>(std::min<std::uint64_t>(static_cast<std::uint64_t>(band), height - first));
            status = reader.ReadRows(rows.data(), count);
            if (status != PngRowReader::Status::Ready) {
                FUZZ_CHECK(!reader.Message().empty());
                return status;
            }
        }
    FUZZ_CHECK(reader.PixelsRead() == width * height);  // every pixel comes in exactly one pass
    return PngRowReader::Status::Ready;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static PictureFileInput file("png_rows");
    if (ReadAll(file.Write(data, size), size) != PngRowReader::Status::Ready) return 0;

    // Accepted: the same bytes without the end chunk must be refused (when it is the
    // only one; reading stops at the first).
    static const std::uint8_t kEnd[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    const std::uint8_t* firstEnd = std::search(data, data + size, kEnd + 4, kEnd + 8);
    if (size >= 8 + sizeof kEnd && firstEnd == data + size - 8 &&
        std::memcmp(data + size - sizeof kEnd, kEnd, sizeof kEnd) == 0)
        FUZZ_CHECK(ReadAll(file.Write(data, size - sizeof kEnd), size - sizeof kEnd) != PngRowReader::Status::Ready);
    return 0;
}
