#pragma once
// What flows between the swatch set and a palette file. Exporters read the set's
// items (swatch item texts, code page 950 bytes); importers produce items. Both
// report what the format could not carry as notes, so the window and the command
// line can tell the user in their own words.

#include <optional>
#include <string>
#include <vector>

#include "core/color/ColorConversions.h"

namespace pigmora {

enum class ExchangeNoteKind {
    CaptionsDropped,      // export: the format holds no captions (count = captions lost)
    SeparatorsDropped,    // export: the format holds no separator lines
    ActBeyond256,         // export: more than 256 colours, written as a plain table few programs read
    AcoBeyond65535,       // export: only the first 65,535 colours were written (count = colours left out)
    FileNameNotInCp950,   // export: characters of the file name written as "?" in the file's header
    UnsupportedSpace,     // import: records in a colour space we cannot convert were skipped
    NamesNotInCp950,      // import: characters of names that code page 950 cannot hold were left out
};

// Why a reader gave up on a file; nothing of it is imported.
enum class ImportRefusal {
    NotThisFormat,  // the bytes are not a file of the format at all
    CutShort,       // the file ends before the colours it holds or promises
    Damaged,        // a record inside the file cannot be read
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
    bool hasCaption = false;  // an empty caption is still a caption
    friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

std::vector<PaletteEntry> CollectEntries(const std::vector<std::string>& items);

// "#RRGGBB", the name a colour has when the set gives it none.
std::string HexName(const Rgb& rgb);
// The name a colour carries in the formats that name colours (code page 950): its
// caption and its code, "Brand blue #3366CC", so colours under one caption keep
// names of their own; "#3366CC" alone without a caption.
std::string ColorName(const PaletteEntry& entry);
// The caption a colour name stands for: the name without its colour's code at the
// end, nothing for a name that is only the code (or empty).
std::optional<std::string> CaptionOfName(std::string_view name, const Rgb& rgb);

// Collects what an importer reads as swatch items. Names are made one line of
// printable text in code page 950 and become caption items (CaptionOfName);
// colours whose names give the same caption share one caption item, and a colour
// without a caption after captioned ones gets a separator above it, so a set
// exported with names comes back as it was.
class ImportedItems {
public:
    void AddColor(int red, int green, int blue, std::string_view utf8Name = {});
    // A caption of its own (an ASE group) and the colours that stand in its group:
    // those named with a caption of their own get it above them.
    void AddCaption(std::string_view utf8Caption);
    void AddColorInGroup(int red, int green, int blue, std::string_view utf8Name);
    void Note(ExchangeNoteKind kind, int count = 1);
    // Gives up on the file: always false, for the reader to return.
    bool Refuse(ImportRefusal why);

    std::vector<std::string> items;
    ExchangeNotes notes;
    std::optional<ImportRefusal> refusal;

private:
    // UTF-8 to code page 950, one line of printable text; characters that code
    // page 950 lacks are left out (with a space beside them) and noted.
    std::string NameText(std::string_view utf8);
    void PlaceUnder(const std::optional<std::string>& caption);
    std::optional<std::string> caption_;
};

}  // namespace pigmora
