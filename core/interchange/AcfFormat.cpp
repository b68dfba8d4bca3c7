/*
 * Writes and reads ACF text colour books. Writing emits a fixed header that declares RGB only,
 * then for each colour a line of three 16-bit values (the byte times 257) and a "#RRGGBB" name
 * line, joined with CRLF. Reading scans header lines up to the "DATA:" line and picks up the
 * Models list and the Entries count. It then reads one value line per record in the first model
 * found among RGB, CMYK and Lab, converts it to 8-bit RGB, and refuses data that stops short.
 */
#include "core/interchange/AcfFormat.h"

#include <algorithm>

#include "core/color/ColorHelpers.h"
#include "core/interchange/ColorSpaces.h"
#include "core/interchange/TextLines.h"
#include "core/swatch/SwatchItem.h"
#include "core/text/LineReader.h"

namespace pigmora {

namespace {

// Other covers any model name that is not read; it still takes one value line in each record,
// which keeps the record stride right.
enum class AcfModel { Rgb, Cmyk, Lab, Other };

// Numbers of a value line: runs of digits separated by single spaces.
std::optional<std::vector<long>> ParseNumbers(std::string_view line)
{
    std::vector<long> numbers;
    for (const std::string& piece : SplitText(Trimmed(line), " ")) {
        // At most nine digits, so stol stays within a 32-bit long: 999999999 is the largest
        // accepted.
        if (!IsDigits(piece) || piece.size() > 9)
            return std::nullopt;
        numbers.push_back(std::stol(piece));
    }
    return numbers;
}

std::vector<AcfModel> ModelsOf(std::string_view upperLine)
{
    std::vector<AcfModel> models;
    // The text after the first colon; the only caller passes a line that starts with "MODELS:", so
    // the colon is present.
    std::string_view list = upperLine.substr(upperLine.find(':') + 1);
    for (const std::string& piece : SplitText(list, " ")) {
        if (piece.empty())
            continue;
        models.push_back(piece == "RGB" ? AcfModel::Rgb : piece == "CMYK" ? AcfModel::Cmyk
                         : piece == "LAB" ? AcfModel::Lab : AcfModel::Other);
    }
    return models;
}

std::optional<Rgb> RgbOfValues(AcfModel model, std::string_view line)
{
    // RGB goes through ParseAcfValues, which caps over-long or oversized numbers at 255; CMYK and
    // Lab go through ParseNumbers, which rejects a number longer than nine digits.
    if (model == AcfModel::Rgb) {
        Rgb rgb;
        if (ParseAcfValues(line, rgb.red, rgb.green, rgb.blue))
            return rgb;
        return std::nullopt;
    }
    const auto numbers = ParseNumbers(line);
    // Values above 65535 count as 65535, so each fraction lies in 0..1.
    const auto fraction = [](long value) { return std::min(value, 65535L) / 65535.0; };
    // Each model needs exactly its own count of numbers; for Lab, "65535 32768 32768" gives L 100
    // and a, b each about -0.5 (32768 / 65535 × 255 − 128).
    if (model == AcfModel::Cmyk && numbers && numbers->size() == 4)
        return CmykInkToRgb(fraction((*numbers)[0]), fraction((*numbers)[1]), fraction((*numbers)[2]),
                            fraction((*numbers)[3]));
    // L, a and b on the same 16-bit scale: L 0..100, a and b -128..127.
    if (model == AcfModel::Lab && numbers && numbers->size() == 3)
        return LabToRgb(fraction((*numbers)[0]) * 100, fraction((*numbers)[1]) * 255 - 128,
                        fraction((*numbers)[2]) * 255 - 128);
    return std::nullopt;
}

}  // namespace

bool ParseAcfValues(std::string_view line, int& red, int& green, int& blue)
{
    const std::vector<std::string> pieces = SplitText(Trimmed(line), " ");
    if (pieces.size() != 3)
        return false;
    int values[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (!IsDigits(pieces[i]))
            return false;
        // Anything past 65535 would not fit a byte after the division; more than nine
        // digits would not fit the arithmetic.
        values[i] = pieces[i].size() > 9 ? 255 * 257 : static_cast<int>(std::stol(pieces[i]));
        // Integer division undoes the writer's times 257 exactly: 200 is written as 51400, and
        // 51400 / 257 is 200.
        values[i] = std::min(values[i], 65535) / 257;
    }
    red = values[0], green = values[1], blue = values[2];
    return true;
}

std::string WriteAcfPalette(const ExportSource& source, ExchangeNotes&)
{
    const std::vector<PaletteEntry> entries = CollectEntries(source.items);
    // Rows and Columns are fixed at 12 whatever the count; Models: RGB means each record is one
    // value line plus one name line.
    std::vector<std::string> lines = {"ACF 1.0",
                                      OneLineText(source.fileName),
                                      "LibraryVersion: 1.0",
                                      "Copyright: ",
                                      "AboutMessage: ",
                                      "Names: Partial",
                                      "Rows: 12",
                                      "Columns: 12",
                                      "Entries: " + std::to_string(entries.size()),
                                      "Prefix: ",
                                      "Suffix: ",
                                      "Type: Process",
                                      "Models: RGB",
                                      "PreferredModel: RGB",
                                      "Data:"};
    std::string text = JoinLinesCrLf(lines);
    // Roughly the longest record: three five-digit numbers with two spaces, a CRLF, '#', six hex
    // digits and another CRLF.
    text.reserve(text.size() + entries.size() * 29);
    for (const PaletteEntry& entry : entries) {
        // Times 257 spreads a byte over 0..65535: 255 gives 65535, and 128 gives 32896.
        text += std::to_string(entry.rgb.red * 257);
        text += ' ';
        text += std::to_string(entry.rgb.green * 257);
        text += ' ';
        text += std::to_string(entry.rgb.blue * 257);
        text += "\r\n#";
        text += HexOf(entry.rgb.red, entry.rgb.green, entry.rgb.blue);
        text += "\r\n";
    }
    return text;
}

bool ReadAcfPalette(std::string_view bytes, ImportedItems& out)
{
    const std::vector<std::string> lines = SplitLines(bytes);
    std::vector<AcfModel> models = {AcfModel::Rgb};
    std::optional<std::size_t> promised;
    std::size_t line = 0;
    bool inData = false;
    // The increment runs before the test, so when the loop ends, line points just past the "DATA:"
    // line.
    for (; line < lines.size() && !inData; ++line) {
        const std::string upper = UpperAscii(Trimmed(lines[line]));
        inData = upper == "DATA:";
        if (upper.starts_with("MODELS:")) {
            models = ModelsOf(upper);
            if (models.empty())
                models = {AcfModel::Rgb};
        }
        // The count is the text after the eight characters of "ENTRIES:"; the min keeps substr in
        // range on shorter lines.
        if (const std::string_view count = Trimmed(std::string_view(upper).substr(std::min<std::size_t>(8, upper.size())));
            upper.starts_with("ENTRIES:") && IsDigits(count) && count.size() <= 9)
            promised = std::stoul(std::string(count));
    }
    if (!inData)
        return out.Refuse(ImportRefusal::NotThisFormat);
    // The model to read: RGB where the book has it, otherwise one we can convert.
    std::size_t use = models.size();
    for (const AcfModel wanted : {AcfModel::Rgb, AcfModel::Cmyk, AcfModel::Lab}) {
        const auto found = std::find(models.begin(), models.end(), wanted);
        if (found != models.end()) {
            use = static_cast<std::size_t>(found - models.begin());
            break;
        }
    }
    // With "Models: CMYK LAB", each record spans three lines: two value lines and a name.
    const std::size_t recordLines = models.size() + 1;  // the value lines and the name
    std::size_t records = 0;
    for (; line + models.size() <= lines.size(); line += recordLines, ++records) {
        // Each record is still counted, so the Entries check below still applies to a book with no
        // readable model.
        if (use == models.size()) {
            out.Note(ExchangeNoteKind::UnsupportedSpace);
            continue;
        }
        // A value line that cannot be converted adds no colour, yet it still counts as a record.
        if (const auto rgb = RgbOfValues(models[use], lines[line + use]))
            out.AddColor(rgb->red, rgb->green, rgb->blue);
    }
    // The data ends before the colours promised, or among a colour's value lines
    // (a last name line may be missing).
    const bool insideRecord =
        line < lines.size() && !std::all_of(lines.begin() + static_cast<std::ptrdiff_t>(line), lines.end(),
                                            [](const std::string& rest) { return Trimmed(rest).empty(); });
    // Trailing blank lines are allowed. With a single model, a lone final value line already
    // counts as a record, so leftover lines can only occur with two or more models.
    if ((promised && records < *promised) || insideRecord)
        return out.Refuse(ImportRefusal::CutShort);
    return true;
}

}  // namespace pigmora
