#include "core/interchange/PaletteData.h"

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
    for (const std::string& item : items) {
        switch (KindOf(item)) {
        case SwatchItemKind::Separator: caption.clear(); break;
        case SwatchItemKind::Text: caption = CaptionText(item); break;
        case SwatchItemKind::Color: entries.push_back({SplitColor(ColorOfItem(item).value_or(0)), caption}); break;
        }
    }
    return entries;
}

std::string HexName(const Rgb& rgb)
{
    return "#" + HexOf(rgb.red, rgb.green, rgb.blue);
}

void ImportedItems::AddColor(int red, int green, int blue, std::string_view cp950Name)
{
    if (cp950Name.empty() || IsHexNameOf(cp950Name, {red, green, blue})) {
        // A separator ends the caption's group, as it did in the set.
        if (!caption_.empty())
            items.emplace_back("-");
        caption_.clear();
    } else if (cp950Name != caption_) {
        AddCaption(cp950Name);
    }
    items.push_back(ColorItemText(MakeColor(red, green, blue)));
}

void ImportedItems::AddColorUnderCaption(int red, int green, int blue)
{
    items.push_back(ColorItemText(MakeColor(red, green, blue)));
}

void ImportedItems::AddColorUtf8(int red, int green, int blue, std::string_view utf8Name)
{
    AddColor(red, green, blue, ToCp950(utf8Name));
}

void ImportedItems::AddCaption(std::string_view cp950Caption)
{
    caption_ = cp950Caption;
    items.push_back(TextItemText(cp950Caption));
}

void ImportedItems::AddCaptionUtf8(std::string_view utf8Caption)
{
    AddCaption(ToCp950(utf8Caption));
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

std::string ImportedItems::ToCp950(std::string_view utf8)
{
    Cp950Encoding encoded = Utf8ToCp950(utf8);
    if (!encoded.ok())
        Note(ExchangeNoteKind::NamesNotInCp950, static_cast<int>(encoded.unmappable.size()));
    return std::move(encoded.bytes);
}

}  // namespace pigmora
