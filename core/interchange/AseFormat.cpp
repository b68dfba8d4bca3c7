/*
 * Converts a swatch set to and from the binary block layout described in the header. Writing walks
 * the items once. It opens a group block at each caption and closes it at the next caption, at a
 * separator or at the end, and it prepends the file header last because the block count is known
 * only then. Reading checks the header, then cuts each block out whole and parses it with a reader
 * of its own, handing captions and colours to ImportedItems; ReadColorValues turns each colour
 * model into 8-bit RGB.
 */
#include "core/interchange/AseFormat.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/interchange/ByteBuffers.h"
#include "core/interchange/ColorSpaces.h"
#include "core/swatch/SwatchItem.h"
#include "core/text/Cp950.h"

namespace pigmora {

namespace {

enum AseBlock : std::uint16_t { kGroupStart = 0xC001, kGroupEnd = 0xC002, kColor = 0x0001 };
constexpr std::uint16_t kNormalColor = 2;

// The length counts UTF-16 units including the terminating zero: #FF0033 is 7 units, so it is
// stored as 8, followed by 14 bytes of text and 2 zero bytes.
void AppendName(std::string& block, std::u16string_view name)
{
    AppendU16(block, static_cast<std::uint16_t>(name.size() + 1));
    AppendUtf16Be(block, name);
    AppendU16(block, 0);
}

void AppendBlock(std::string& out, std::uint16_t type, const std::string& data)
{
    AppendU16(out, type);
    AppendU32(out, static_cast<std::uint32_t>(data.size()));
    out += data;
}

// Trailing zero units are dropped, which removes the terminator the writer adds; a length larger
// than the block makes the read fail.
bool ReadName(BigEndianReader& reader, std::string& utf8)
{
    std::uint16_t length = 0;
    std::u16string name;
    if (!reader.ReadU16(length) || !ReadUtf16Be(reader, length, name))
        return false;
    while (!name.empty() && name.back() == u'\0')
        name.pop_back();
    utf8 = Utf16ToUtf8(name);
    return true;
}

enum class ColorRead { Ok, Unsupported, Damaged };

ColorRead ReadColorValues(BigEndianReader& reader, std::string_view model, Rgb& rgb)
{
    // The model is compared as all four bytes, so "RGB " and "LAB " must carry their trailing
    // space.
    const bool known = model == "RGB " || model == "CMYK" || model == "LAB " || model == "Gray";
    if (!known)
        return ColorRead::Unsupported;
    float v[4] = {};
    const int count = model == "CMYK" ? 4 : model == "Gray" ? 1 : 3;
    for (int i = 0; i < count; ++i)
        if (!reader.ReadFloat(v[i]) || !std::isfinite(v[i]))
            return ColorRead::Damaged;
    // Components are clamped to 0..1 and rounded, so 0.2 becomes 51 and 1.4 becomes 255.
    const auto byte = [](float f) { return static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)); };
    if (model == "RGB ")
        rgb = Rgb{byte(v[0]), byte(v[1]), byte(v[2])};
    else if (model == "CMYK")
        rgb = CmykInkToRgb(v[0], v[1], v[2], v[3]);
    else if (model == "LAB ")  // L as a fraction of 100, a and b as they are
        rgb = LabToRgb(v[0] * 100.0, v[1], v[2]);
    else
        rgb = Rgb{byte(v[0]), byte(v[0]), byte(v[0])};
    return ColorRead::Ok;
}

}  // namespace

std::string WriteAsePalette(const ExportSource& source, ExchangeNotes&)
{
    std::string blocks;
    std::uint32_t blockCount = 0;
    bool inGroup = false;
    // A group end is written only if a group is open, so two separators in a row add nothing.
    const auto endGroup = [&] {
        if (inGroup) {
            AppendBlock(blocks, kGroupEnd, {});
            ++blockCount;
        }
        inGroup = false;
    };
    std::string data;
    for (const std::string& item : source.items) {
        switch (KindOf(item)) {
        case SwatchItemKind::Separator: endGroup(); break;
        case SwatchItemKind::Text: {
            endGroup();
            data.clear();
            // The caption loses its one trailing space and goes from code page 950 through UTF-8
            // to UTF-16.
            AppendName(data, Utf8ToUtf16(Cp950ToUtf8(item.substr(0, item.size() - (item.ends_with(' ') ? 1 : 0)))));
            AppendBlock(blocks, kGroupStart, data);
            ++blockCount;
            inGroup = true;
            break;
        }
        case SwatchItemKind::Color: {
            // A colour item whose colour cannot be read falls back to colour value 0.
            const Rgb rgb = SplitColor(ColorOfItem(item).value_or(0));
            data.clear();
            AppendName(data, Utf8ToUtf16(HexName(rgb)));
            data += "RGB ";
            for (const int component : {rgb.red, rgb.green, rgb.blue})
                AppendFloat(data, static_cast<float>(component / 255.0));
            AppendU16(data, kNormalColor);
            AppendBlock(blocks, kColor, data);
            ++blockCount;
            break;
        }
        }
    }
    // Closes a group still open after the last item, so every group start has its end.
    endGroup();
    std::string bytes = "ASEF";
    AppendU16(bytes, 1);
    AppendU16(bytes, 0);
    AppendU32(bytes, blockCount);
    return bytes + blocks;
}

bool ReadAsePalette(std::string_view bytes, ImportedItems& out)
{
    BigEndianReader reader(bytes);
    std::string_view signature;
    std::uint32_t blockCount = 0;
    if (!reader.ReadBytes(4, signature) || signature != "ASEF")
        return out.Refuse(ImportRefusal::NotThisFormat);
    if (!reader.Skip(4) || !reader.ReadU32(blockCount))
        return out.Refuse(ImportRefusal::CutShort);
    bool inGroup = false;
    for (std::uint32_t i = 0; i < blockCount; ++i) {
        std::uint16_t type = 0;
        std::uint32_t length = 0;
        std::string_view data;
        // Each block is taken whole before it is parsed. Bytes a block does not use, and blocks of
        // unknown type, are therefore passed over, and the loop stops after the promised count
        // even if bytes remain.
        if (!reader.ReadU16(type) || !reader.ReadU32(length) || !reader.ReadBytes(length, data))
            return out.Refuse(ImportRefusal::CutShort);
        BigEndianReader block(data);
        std::string name;
        if (type == kGroupStart) {
            if (!ReadName(block, name))
                return out.Refuse(ImportRefusal::Damaged);
            out.AddCaption(name);
            inGroup = true;
        } else if (type == kGroupEnd) {
            inGroup = false;
        } else if (type == kColor) {
            std::string_view model;
            Rgb rgb;
            if (!ReadName(block, name) || !block.ReadBytes(4, model))
                return out.Refuse(ImportRefusal::Damaged);
            switch (ReadColorValues(block, model, rgb)) {
            case ColorRead::Damaged: return out.Refuse(ImportRefusal::Damaged);
            // An unsupported model adds no colour, only a note.
            case ColorRead::Unsupported: out.Note(ExchangeNoteKind::UnsupportedSpace); break;
            case ColorRead::Ok:
                // Inside a group, a colour named only by its hex code stays under the group's
                // caption; outside a group, such a colour closes any open caption.
                if (inGroup)
                    out.AddColorInGroup(rgb.red, rgb.green, rgb.blue, name);
                else
                    out.AddColor(rgb.red, rgb.green, rgb.blue, name);
                break;
            }
        }
    }
    return true;
}

}  // namespace pigmora
