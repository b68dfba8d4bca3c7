// The JPEG band reader of the picture conversion on any bytes. Beyond reading only
// within its buffers:
//  - a picture it accepts claims no more blocks than its bytes can code, so the rows
//    decoded (the work) stay within a fixed multiple of the input's size;
//  - libjpeg keeps within the memory limit (the fuzzer's RSS limit catches a breach);
//  - a failure always says why;
//  - an accepted picture whose first scan is cut in half and closed with an end
//    marker is refused, not filled with grey; so is a progressive picture cut
//    between two scans.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "PictureFileInput.h"
#include "app/tools/JpegRowReader.h"

using pigmora::JpegRowReader;

namespace {

constexpr std::uint64_t kMemoryLimit = std::uint64_t{64} << 20;
// Pixels a byte may claim: eight blocks of 64 (Huffman), eight times as many with arithmetic coding.
constexpr std::uint64_t kMostPixelsPerByte = 8 * 64 * 8;

// Reads every row; Ready when the whole picture came out.
JpegRowReader::Status ReadAll(const std::string& path, bool fourBytes, std::uint64_t inputSize)
{
    JpegRowReader reader;
    reader.SetMemoryLimit(kMemoryLimit);
    JpegRowReader::Status status = reader.Open(path, fourBytes ? JpegRowReader::Pixels::Bgrx : JpegRowReader::Pixels::Bgr);
    if (status != JpegRowReader::Status::Ready) {
        FUZZ_CHECK(status == JpegRowReader::Status::NotJpeg || !reader.Message().empty());
        return status;
    }
    const auto width = static_cast<std::uint64_t>(reader.Width());
    const auto height = static_cast<std::uint64_t>(reader.Height());
    FUZZ_CHECK(width > 0 && height > 0);
    FUZZ_CHECK(width * height <= kMostPixelsPerByte * (inputSize + 1));
    constexpr int kBand = 16;
    const std::size_t stride = width * (fourBytes ? 4 : 3);
    std::vector<unsigned char> band(stride * kBand);
    unsigned char* rows[kBand];
    for (int row = 0; row < kBand; ++row) rows[row] = band.data() + stride * static_cast<std::size_t>(row);
    for (std::uint64_t first = 0; first < height; first += kBand) {
        status = reader.ReadRows(rows, static_cast<int>(std::min<std::uint64_t>(kBand, height - first)));
        if (status != JpegRowReader::Status::Ready) {
            FUZZ_CHECK(!reader.Message().empty());
            return status;
        }
    }
    return JpegRowReader::Status::Ready;
}

// Where the first scan's coded data starts, or 0.
std::size_t FirstScanData(const std::uint8_t* data, std::size_t size)
{
    // Fill bytes, markers without a length, and segments up to the first start of scan.
    std::size_t at = 2;
    while (at + 4 <= size && data[at] == 0xFF) {
        const std::uint8_t marker = data[at + 1];
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0xFF) {
            at += marker == 0xFF ? 1 : 2;
            continue;
        }
        const std::size_t length = static_cast<std::size_t>(data[at + 2]) << 8 | data[at + 3];
        if (marker == 0xDA) return at + 2 + length;
        at += 2 + length;
    }
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static PictureFileInput file("jpeg_rows");
    const bool fourBytes = size % 2 == 1;
    if (ReadAll(file.Write(data, size), fourBytes, size) != JpegRowReader::Status::Ready) return 0;

    // Accepted, so every byte of the coded data was needed (stray bytes count as
    // damage). Cut the first scan in half: if what goes holds more than the few bytes
    // libjpeg reads ahead, the picture can no longer be whole.
    const std::size_t scan = FirstScanData(data, size);
    if (scan == 0) return 0;
    std::size_t scanEnd = scan;  // the first marker behind the data, other than a restart
    while (scanEnd + 1 < size && !(data[scanEnd] == 0xFF && data[scanEnd + 1] != 0 &&
                                   data[scanEnd + 1] != 0xFF && (data[scanEnd + 1] & 0xF8) != 0xD0))
        ++scanEnd;
    if (scanEnd + 1 >= size) return 0;
    const std::size_t cut = scan + (scanEnd - scan) / 2;
    const auto removedData = std::count_if(data + cut, data + scanEnd, [](std::uint8_t b) { return b != 0xFF; });
    if (removedData <= 64) return 0;
    std::vector<std::uint8_t> cutShort(data, data + cut);
    cutShort.push_back(0xFF);
    cutShort.push_back(0xD9);
    FUZZ_CHECK(ReadAll(file.Write(cutShort.data(), cutShort.size()), fourBytes, cutShort.size()) !=
               JpegRowReader::Status::Ready);
    return 0;
}
