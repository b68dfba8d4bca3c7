/*
 * Writes a test PNG through libpng, taking the header, palette, transparency, filters, compression
 * buffer size and interlacing from a PngKind. Samples come from a fixed formula, so a decoder's
 * output can be checked pixel by pixel. Returns an empty string on success and a message
 * otherwise; libpng errors return through setjmp.
 */
#include "support/PngFiles.h"

#include <png.h>

#include <QFile>
#include <csetjmp>
#include <cstdio>
#include <vector>

namespace pigmora::testing {

namespace {

// Samples per pixel for each colour type; a palette image carries one index per pixel.
int Channels(int colorType)
{
    switch (colorType) {
    case PNG_COLOR_TYPE_GRAY: return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
    default: return 1;  // palette indexes
    }
}

// A sample that changes along both axes and per channel, over the whole range.
unsigned Sample(int x, int y, int channel, int bitDepth)
{
    // The modulo keeps every sample within the depth's range. For example, at depth 2 with x=1,
    // y=1, c=0: 37+101+0+1=139, and 139 % 4 = 3.
    const unsigned largest = (1u << bitDepth) - 1;
    return static_cast<unsigned>(x * 37 + y * 101 + channel * 59 + x * y) % (largest + 1);
}

}  // namespace

QString WritePng(const QString& path, int width, int height, const PngKind& kind)
{
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (file == nullptr) return QStringLiteral("cannot create ") + path;
    // With no error callbacks given, libpng's default error handling long-jumps to png_jmpbuf,
    // which is caught below.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // A non-zero return means libpng jumped back after an error, so the structs and the file are
    // released before reporting.
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return QStringLiteral("libpng failed to write");
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), kind.bitDepth,
                 kind.colorType, kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
        // A full palette of 2^depth entries, with colour and alpha derived from each index and
        // wrapped to a byte. For example, entry 2 is (106, 241, 126) with alpha 194.
        std::vector<png_color> palette(1u << kind.bitDepth);
        std::vector<png_byte> alphas(palette.size());
        for (std::size_t i = 0; i < palette.size(); ++i) {
            palette[i] = {static_cast<png_byte>(i * 53), static_cast<png_byte>(255 - i * 7), static_cast<png_byte>(i * 191)};
            alphas[i] = static_cast<png_byte>(i * 97);
        }
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        if (kind.transparency) png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    } else if (kind.transparency) {
        // The transparent colour equals the samples of pixel (3, 0), so that pixel at least
        // matches it: gray uses channel 0, and RGB uses channels 0 to 2.
        png_color_16 transparent{};
        transparent.gray = static_cast<png_uint_16>(Sample(3, 0, 0, kind.bitDepth));
        transparent.red = static_cast<png_uint_16>(Sample(3, 0, 0, kind.bitDepth));
        transparent.green = static_cast<png_uint_16>(Sample(3, 0, 1, kind.bitDepth));
        transparent.blue = static_cast<png_uint_16>(Sample(3, 0, 2, kind.bitDepth));
        png_set_tRNS(png, info, nullptr, 0, &transparent);
    }
    // A zero field leaves libpng's default in place. idatBytes sets the compression buffer, which
    // bounds how large each IDAT chunk is.
    if (kind.filters != 0) png_set_filter(png, PNG_FILTER_TYPE_BASE, kind.filters);
    if (kind.idatBytes != 0) png_set_compression_buffer_size(png, static_cast<std::size_t>(kind.idatBytes));
    png_write_info(png, info);
    // Samples packed big-endian into bytes, as the file holds them.
    const int channels = Channels(kind.colorType);
    // Rows round up to whole bytes. For example, width 5 in gray at depth 2 is 10 bits, which
    // needs 2 bytes.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * channels * kind.bitDepth + 7) / 8;
    std::vector<std::vector<png_byte>> rows(static_cast<std::size_t>(height), std::vector<png_byte>(rowBytes));
    for (int y = 0; y < height; ++y) {
        std::size_t bit = 0;
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < channels; ++c, bit += static_cast<std::size_t>(kind.bitDepth)) {
                const unsigned value = Sample(x, y, c, kind.bitDepth);
                png_byte* at = rows[static_cast<std::size_t>(y)].data() + bit / 8;
                // At depth 16 bit is always a multiple of 16, so each sample starts on a byte and
                // is stored high byte first.
                if (kind.bitDepth == 16) {
                    at[0] = static_cast<png_byte>(value >> 8);
                    at[1] = static_cast<png_byte>(value);
                } else {
                    // Depths below 8 pack from the high bits: at depth 2, the sample at bit 2
                    // shifts by 8-2-2=4. Rows start zeroed, so OR-ing each sample in is enough,
                    // and depth 8 shifts by 0.
                    at[0] |= static_cast<png_byte>(value << (8 - kind.bitDepth - bit % 8));
                }
            }
        }
    }
    std::vector<png_bytep> pointers;
    for (auto& row : rows) pointers.push_back(row.data());
    // png_write_image runs the Adam7 passes itself when the image is interlaced, so it only needs
    // the full rows.
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return {};
}

}  // namespace pigmora::testing
