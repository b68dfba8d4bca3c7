/*
 * Bridges a set's items and the interchange formats. For export, CollectEntries pairs each colour
 * with the caption in force above it, and ColorName joins that caption with the hex code. For
 * import, CaptionOfName splits such a name back apart, and ImportedItems rebuilds the items,
 * adding a caption item when the caption changes and a separator when a captioned run ends. Names
 * arrive as UTF-8 and are stored in code page 950; characters with no mapping are left out and
 * counted in the notes.
 */
#include "core/interchange/PaletteData.h"

#include "core/interchange/TextLines.h"
#include "core/swatch/SwatchItem.h"
#include "core/text/Cp950.h"

namespace pigmora {

namespace {

// A caption's text without the one space the set stores after it.
std::string CaptionText(const std::string& item)
{
    if (!item.empty() && item.back() == ' ')
        return item.substr(0, item.size() - 1);
    return item;
}

// Accepts an optional '#' and six hex digits in either case: #ff0033 and FF0033 both name 255, 0,
// 51.
bool IsHexNameOf(std::string_view name, const Rgb& rgb)
{
    if (!name.empty() && name.front() == '#')
        name.remove_prefix(1);
    const std::string hex = HexOf(rgb.red, rgb.green, rgb.blue);
    if (name.size() != hex.size())
        return false;
    for (std::size_t i = 0; i < hex.size(); ++i) {
        char c = name[i];
        if (c >= 'a' && c <= 'f')
            c = static_cast<char>(c - 'a' + 'A');
        if (c != hex[i])
            return false;
    }
    return true;
}

}  // namespace

std::vector<PaletteEntry> CollectEntries(const std::vector<std::string>& items)
{
    std::vector<PaletteEntry> entries;
    entries.reserve(items.size());
    std::string caption;
    bool hasCaption = false;
    // A caption holds for every colour after it until the next caption or separator. The items
    // Sky, colour A, separator, colour B give A the caption Sky and B none.
    for (const std::string& item : items) {
        switch (KindOf(item)) {
        case SwatchItemKind::Separator:
            caption.clear();
            hasCaption = false;
            break;
        case SwatchItemKind::Text:
            caption = CaptionText(item);
            hasCaption = true;
            break;
        case SwatchItemKind::Color:
            entries.push_back({SplitColor(ColorOfItem(item).value_or(0)), caption, hasCaption});
            break;
        }
    }
    return entries;
}

std::string HexName(const Rgb& rgb)
{
    return "#" + HexOf(rgb.red, rgb.green, rgb.blue);
}

std::string ColorName(const PaletteEntry& entry)
{
    // Sky with 255, 0, 51 gives "Sky #FF0033"; a colour with no caption gives "#FF0033".
    return entry.hasCaption ? entry.caption + ' ' + HexName(entry.rgb) : HexName(entry.rgb);
}

std::optional<std::string> CaptionOfName(std::string_view name, const Rgb& rgb)
{
    if (name.empty() || IsHexNameOf(name, rgb))
        return std::nullopt;
    // " #RRGGBB" is 8 bytes; a double-byte character never ends in a space.
    constexpr std::size_t kCodeLength = 8;
    // Only a suffix naming this very colour is cut off: for 255, 0, 51, "Sky #FF0033" gives Sky,
    // but "Sky #000000" is kept whole.
    if (name.size() >= kCodeLength && name[name.size() - kCodeLength] == ' ' &&
        IsHexNameOf(name.substr(name.size() - kCodeLength + 1), rgb) && name[name.size() - kCodeLength + 1] == '#')
        return std::string(name.substr(0, name.size() - kCodeLength));
    return std::string(name);
}

// Colours named "Sky #…", "Sky #…" and then only a hex code produce caption Sky, two colours, a
// separator and the third colour, because an unchanged caption adds no item.
void ImportedItems::PlaceUnder(const std::optional<std::string>& caption)
{
    if (!caption) {
        // A separator ends the caption's group, as it did in the set.
        if (caption_)
            items.emplace_back("-");
        caption_.reset();
    } else if (caption != caption_) {
        caption_ = caption;
        items.push_back(TextItemText(*caption));
    }
}

void ImportedItems::AddColor(int red, int green, int blue, std::string_view utf8Name)
{
    PlaceUnder(CaptionOfName(NameText(utf8Name), {red, green, blue}));
    items.push_back(ColorItemText(MakeColor(red, green, blue)));
}

void ImportedItems::AddCaption(std::string_view utf8Caption)
{
    // Setting caption_ lets a following colour whose name carries the same caption join the group
    // without a second caption item.
    caption_ = NameText(utf8Caption);
    items.push_back(TextItemText(*caption_));
}

void ImportedItems::AddColorInGroup(int red, int green, int blue, std::string_view utf8Name)
{
    // An empty or hex-only name keeps the colour under the group's caption, where AddColor would
    // close it.
    if (const std::optional<std::string> caption = CaptionOfName(NameText(utf8Name), {red, green, blue}))
        PlaceUnder(caption);
    items.push_back(ColorItemText(MakeColor(red, green, blue)));
}

void ImportedItems::Note(ExchangeNoteKind kind, int count)
{
    for (ExchangeNote& note : notes) {
        if (note.kind == kind) {
            note.count += count;
            return;
        }
    }
    notes.push_back({kind, count});
}

bool ImportedItems::Refuse(ImportRefusal why)
{
    refusal = why;
    return false;
}

std::string ImportedItems::NameText(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    std::string line = OneLineText(utf8);
    // C1 controls (U+0080 to U+009F, C2 80 to C2 9F in UTF-8) are no more printable.
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        if (line[i] == '\xC2' && static_cast<unsigned char>(line[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(line[i + 1]) <= 0x9F)
            line.replace(i, 2, " ");
    }
    // A control byte never occurs in the text now, nor inside a double-byte character.
    constexpr char kLeftOut = '\x01';
    const Cp950Encoding encoded = Utf8ToCp950(line, kLeftOut);
    if (encoded.ok())
        return encoded.bytes;
    Note(ExchangeNoteKind::NamesNotInCp950, static_cast<int>(encoded.unmappable.size()));
    // Where a character left out stood between spaces (or a space and an end), one
    // space goes with it, so "Blue 💙 sky" reads "Blue sky".
    const std::string& bytes = encoded.bytes;
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        if (bytes[i] != kLeftOut) {
            text += bytes[i++];
            continue;
        }
        std::size_t end = i;
        while (end < bytes.size() && bytes[end] == kLeftOut)
            ++end;
        // A run of left-out characters counts as one. At the start of a name, the space after the
        // run goes too; at the end, the space before it goes. Without a space on both sides, only
        // the run itself goes.
        const bool spaceBefore = text.empty() || text.back() == ' ';
        const bool spaceAfter = end == bytes.size() || bytes[end] == ' ';
        if (spaceBefore && spaceAfter) {
            if (end < bytes.size())
                ++end;
            else if (!text.empty())
                text.pop_back();
        }
        i = end;
    }
    return text;
}

}  // namespace pigmora
