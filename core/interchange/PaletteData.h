#pragma once
// What flows between the swatch set and a palette file. Exporters read the set's
// items (swatch item texts, code page 950 bytes); importers produce items. Both
// report what the format could not carry as notes, so the window and the command
// line can tell the user in their own words.

#include <string>
#include <vector>

#include "core/color/ColorConversions.h"

namespace pigmora {

enum class ExchangeNoteKind {
    CaptionsDropped,      // export: the format holds no captions (count = captions lost)
    SeparatorsDropped,    // export: the format holds no separator lines
    ActBeyond256,         // export: more than 256 colours, written as a plain table few programs read
    AcoBeyond65535,       // export: only the first 65,535 colours were written (count = colours left out)
    UnsupportedSpace,     // import: records in a colour space we cannot convert were skipped
    CutShort,             // import: the file ended inside a record; that record was dropped
    NamesNotInCp950,      // import: characters of names that code page 950 cannot hold were left out
};

struct ExchangeNote {
    ExchangeNoteKind kind;
    int count = 0;
    friend bool operator==(const ExchangeNote&, const ExchangeNote&) = default;
};

using ExchangeNotes = std::vector<ExchangeNote>;

// Everything an exporter may use.
struct ExportSource {
    std::vector<std::string> items;  // the set in list order
    std::string setName;             // code page 950 bytes; the title of HTML and GPL files
    std::string fileName;            // the target's name without folder, code page 950 bytes
    std::string date;                // today's date as the user writes it (AI header)
};

// One colour of the set with the caption it stands under: the nearest text item
// above it with no separator in between (code page 950, without the stored space).
struct PaletteEntry {
    Rgb rgb;
    std::string caption;
};

std::vector<PaletteEntry> CollectEntries(const std::vector<std::string>& items);

// "#RRGGBB", the name a colour has when the set gives it none.
std::string HexName(const Rgb& rgb);

// Collects what an importer reads as swatch items. A name becomes a caption item
// above its colour unless it only repeats the colour's hex code; colours that share
// a name share one caption, and a colour without a name after named ones gets a
// separator above it, so a set exported with names comes back as it was.
class ImportedItems {
public:
    void AddColor(int red, int green, int blue, std::string_view cp950Name = {});
    // A name in UTF-8 (the Unicode formats); characters outside code page 950 are
    // left out and noted.
    void AddColorUtf8(int red, int green, int blue, std::string_view utf8Name);
    // A caption of its own (an ASE group) and the colours that stand under it.
    void AddCaption(std::string_view cp950Caption);
    void AddCaptionUtf8(std::string_view utf8Caption);
    void AddColorUnderCaption(int red, int green, int blue);
    void Note(ExchangeNoteKind kind, int count = 1);

    std::vector<std::string> items;
    ExchangeNotes notes;

private:
    std::string ToCp950(std::string_view utf8);
    std::string caption_;
};

}  // namespace pigmora
