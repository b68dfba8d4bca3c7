/*
 * Runs one export or import for the wizard. Each call first clears the notes and error of the
 * previous one and looks the format up by its exact name. It then either turns the open set's
 * items into file bytes, or turns file bytes into items appended to a set. The set itself is
 * reached only through the Host callbacks.
 */
#include "core/interchange/PaletteExchange.h"

#include "core/interchange/PaletteFormats.h"
#include "core/text/SafeFile.h"

namespace pigmora {

bool PaletteExchange::PrepareTarget(bool append)
{
    // With append but no set open, this falls through to NewSet, so the colours still land in a
    // fresh set.
    if (append && Host.IsSetOpen())
        return true;
    return Host.NewSet();
}

bool PaletteExchange::Export(std::string_view format, const std::filesystem::path& file)
{
    notes_.clear();
    error_.clear();
    const PaletteFormat* found = FindPaletteFormat(format);
    if (found == nullptr) {
        error_ = "unknown format";
        return false;
    }
    std::string bytes;
    if (found->name == "COLOR") {
        // The set's file is rewritten after every edit, so its copy is the set as shown.
        if (!ReadFileBytes(Host.OpenSetFile(), bytes, &error_))
            return false;
    } else {
        ExportSource source;
        source.items = Host.Items();
        source.setName = Host.SetName();
        source.fileName = FileNameForHeader(*found, file, notes_);
        source.date = Host.Today ? Host.Today() : std::string();
        bytes = ExportPalette(*found, source, notes_);
    }
    return WriteFileSafely(file, bytes, &error_);
}

bool PaletteExchange::Import(std::string_view format, const std::filesystem::path& file, bool append)
{
    notes_.clear();
    error_.clear();
    refusal_.reset();
    const PaletteFormat* found = FindPaletteFormat(format);
    if (found == nullptr || found->read == nullptr) {
        error_ = "no importer for this format";
        return false;
    }
    std::string bytes;
    if (!ReadFileBytes(file, bytes, &error_))
        return false;
    ImportedItems imported;
    if (!found->read(bytes, imported)) {
        // A reader that returns false without calling Refuse still leaves a reason: NotThisFormat.
        refusal_ = imported.refusal.value_or(ImportRefusal::NotThisFormat);
        return false;
    }
    if (!PrepareTarget(append))
        return false;
    // Notes are taken only on success; a refused file reports through refusal_ alone.
    notes_ = std::move(imported.notes);
    Host.AppendItems(imported.items);
    return true;
}

}  // namespace pigmora
