#pragma once
// Swatch set names and where their files live. Names are code page 950 bytes as the
// user typed them; on disk they are spelled in UTF-8.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pigmora {

// False when the name holds \ / : * ? " < > | as a whole character; the second byte
// of a double-byte character that happens to equal one of them does not count.
bool IsValidFileName(std::string_view cp950Name);

// folder / (name + ".color"); nothing when the name cannot be spelled in UTF-8.
std::optional<std::filesystem::path> SetFilePath(const std::filesystem::path& folder,
                                                 std::string_view cp950Name);

// "新色票" + i for the first i from 1 whose file does not exist in the folder (up to 99999).
std::string ProposeNewSetName(const std::filesystem::path& folder);

// The order of the set list: letter case ignored for ASCII letters (never for the
// second byte of a double-byte character), ties broken by the bytes.
bool SetNameLess(std::string_view a, std::string_view b);

// The set names of the folder (every entry ending in ".color", files or not, without
// that extension) as code page 950 bytes, sorted the way the set list shows them;
// names that code page 950 cannot spell are left out.
std::vector<std::string> ListSetNames(const std::filesystem::path& folder);

}  // namespace pigmora
