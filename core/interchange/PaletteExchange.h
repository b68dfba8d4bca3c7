#pragma once
// The exchange object of the import/export wizard: writes the open set to a
// palette file and fills the open (or a new) set from one. It reaches the set
// through callbacks, so the dialog that names a new set stays in the windows.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/interchange/PaletteData.h"

namespace pigmora {

struct ExchangeHost {
    std::function<bool()> IsSetOpen;
    // Asks for a new set, creates its empty file and opens it; false when declined.
    std::function<bool()> NewSet;
    // The items of the open set in list order, its file and its name (code page 950).
    std::function<std::vector<std::string>()> Items;
    std::function<std::filesystem::path()> OpenSetFile;
    std::function<std::string()> SetName;
    // Appends to the end of the open set's list, without writing the file.
    std::function<void(const std::vector<std::string>&)> AppendItems;
    // Today's date as the user writes it.
    std::function<std::string()> Today;
};

class PaletteExchange {
public:
    enum : std::int16_t { ExportMode = 1, ImportMode = 2 };
    std::int16_t Mode = ExportMode;
    ExchangeHost Host;

    // By the exact format name ("ACT", not "act"); false for an unknown name or a
    // file that could not be written. The file is replaced safely: a failed export
    // leaves whatever was there.
    bool Export(std::string_view format, const std::filesystem::path& file);
    // The file is read first; only a sound file of the format goes on to
    // PrepareTarget and has its colours appended. False when the file could not
    // be read (LastError), was refused by the format's reader (Refusal), or no
    // set was prepared; no set is created for a file that fails.
    bool Import(std::string_view format, const std::filesystem::path& file, bool append);
    // The open set when appending to one, otherwise a new set named by the user.
    bool PrepareTarget(bool append);

    // What the last Export or Import could not carry over.
    const ExchangeNotes& Notes() const { return notes_; }
    // Why the last Export or Import failed, for the curious (file layer reasons).
    const std::string& LastError() const { return error_; }
    // Why the format's reader refused the file of the last Import, if it did.
    std::optional<ImportRefusal> Refusal() const { return refusal_; }

private:
    ExchangeNotes notes_;
    std::string error_;
    std::optional<ImportRefusal> refusal_;
};

}  // namespace pigmora
