#pragma once
// Writes small EMF and WMF files record by record, for tests of the metafile
// reader and of the image picker that shows them.

#include <cstdint>
#include <initializer_list>
#include <string>

namespace pigmora::testing_support {

class LeBytes {
public:
    LeBytes& U8(unsigned v) { return Put(v, 1); }
    LeBytes& U16(unsigned v) { return Put(v, 2); }
    LeBytes& I16(int v) { return Put(static_cast<std::uint16_t>(v), 2); }
    LeBytes& U32(std::uint32_t v) { return Put(v, 4); }
    LeBytes& I32(int v) { return Put(static_cast<std::uint32_t>(v), 4); }
    LeBytes& I32s(std::initializer_list<int> values)
    {
        for (const int v : values)
            I32(v);
        return *this;
    }
    LeBytes& I16s(std::initializer_list<int> values)
    {
        for (const int v : values)
            I16(v);
        return *this;
    }
    LeBytes& Raw(const std::string& bytes)
    {
        text += bytes;
        return *this;
    }
    std::string text;

private:
    LeBytes& Put(std::uint64_t v, int count)
    {
        for (int i = 0; i < count; ++i)
            text += static_cast<char>((v >> (8 * i)) & 0xFF);
        return *this;
    }
};

// A bottom-up 24-bit BITMAPINFOHEADER and rows for a picture given top row first
// as 0xRRGGBB values.
inline void PutDib(std::string& info, std::string& bits, int width, int height, const std::uint32_t* topDown)
{
    LeBytes header;
    header.U32(40).I32(width).I32(height).U16(1).U16(24).U32(0).U32(0).I32(0).I32(0).U32(0).U32(0);
    info = header.text;
    LeBytes rows;
    const int stride = (width * 3 + 3) / 4 * 4;
    for (int row = height - 1; row >= 0; --row) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = topDown[row * width + x];
            rows.U8(c & 0xFF).U8(c >> 8 & 0xFF).U8(c >> 16 & 0xFF);
        }
        for (int pad = width * 3; pad < stride; ++pad)
            rows.U8(0);
    }
    bits = rows.text;
}

// An EMF of width x height pixels at 96 dpi (the reference device has 960 pixels
// on 254 mm); both sizes should be multiples of 96 so the frame is exact.
class EmfBuilder {
public:
    EmfBuilder(int width, int height)
    {
        LeBytes h;
        h.U32(1).U32(88);
        h.I32s({0, 0, width - 1, height - 1});                            // bounds
        h.I32s({0, 0, width * 2540 / 96, height * 2540 / 96});          // frame, 0.01 mm
        h.U32(0x464D4520).U32(0x10000).U32(0).U32(0);                    // signature, version, size, records
        h.U16(8).U16(0).U32(0).U32(0).U32(0);                            // handles, description, palette
        h.I32s({960, 960, 254, 254});                                    // device pixels, millimetres
        bytes_ = h.text;
        records_ = 1;
    }

    // A record of the type with the parameters (the size is filled in).
    EmfBuilder& Record(std::uint32_t type, const LeBytes& params)
    {
        LeBytes r;
        r.U32(type).U32(static_cast<std::uint32_t>(8 + params.text.size())).Raw(params.text);
        bytes_ += r.text;
        ++records_;
        return *this;
    }
    EmfBuilder& Brush(std::uint32_t slot, std::uint32_t color)
    {
        return Record(39, LeBytes().U32(slot).U32(0).U32(color).U32(0)).Record(37, LeBytes().U32(slot));
    }
    EmfBuilder& Pen(std::uint32_t slot, int style, int width, std::uint32_t color)
    {
        return Record(38, LeBytes().U32(slot).U32(style).I32(width).I32(0).U32(color))
            .Record(37, LeBytes().U32(slot));
    }
    // Ends the file and fills in its size and record count.
    std::string Finish()
    {
        Record(14, LeBytes().U32(0).U32(16).U32(20));
        std::string out = bytes_;
        Patch(out, 48, static_cast<std::uint32_t>(out.size()));
        Patch(out, 52, records_);
        return out;
    }

private:
    static void Patch(std::string& out, std::size_t at, std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            out[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
    }
    std::string bytes_;
    std::uint32_t records_ = 0;
};

// A placeable WMF whose bounds are (0, 0) to (width, height) at 96 units per inch,
// so one unit is one pixel.
class WmfBuilder {
public:
    WmfBuilder(int width, int height, int objects = 4)
    {
        LeBytes p;
        p.U32(0x9AC6CDD7).U16(0).I16s({0, 0, width, height}).U16(96).U32(0).U16(0);
        LeBytes h;
        h.U16(1).U16(9).U16(0x300).U32(0).U16(static_cast<unsigned>(objects)).U32(0).U16(0);
        bytes_ = p.text + h.text;
    }
    WmfBuilder& Record(std::uint16_t function, const LeBytes& params)
    {
        LeBytes r;
        r.U32(static_cast<std::uint32_t>(3 + params.text.size() / 2)).U16(function).Raw(params.text);
        bytes_ += r.text;
        return *this;
    }
    WmfBuilder& Brush(std::uint32_t color) { return Record(0x02FC, LeBytes().U16(0).U32(color).U16(0)); }
    WmfBuilder& Pen(int style, int width, std::uint32_t color)
    {
        return Record(0x02FA, LeBytes().U16(static_cast<unsigned>(style)).I16(width).I16(0).U32(color));
    }
    WmfBuilder& Select(unsigned slot) { return Record(0x012D, LeBytes().U16(slot)); }
    std::string Finish()
    {
        Record(0x0000, LeBytes());
        std::string out = bytes_;
        const std::uint32_t words = static_cast<std::uint32_t>((out.size() - 22) / 2);
        for (int i = 0; i < 4; ++i)
            out[22 + 6 + i] = static_cast<char>(words >> (8 * i) & 0xFF);
        return out;
    }

private:
    std::string bytes_;
};

}  // namespace pigmora::testing_support
