#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pigmora {

// A config.ini read and written the way the Windows profile functions do it.
// The file is kept as its lines, byte for byte; writing a value touches only the
// line that holds it. Section and key names match without regard to ASCII letter
// case; names and values are code page 950 bytes and are never re-encoded.
class IniFile {
public:
    IniFile() = default;
    // Loads the file if it exists; a missing file is an empty one. A file that
    // exists but cannot be read (no permission, not a regular file, too large) is
    // also empty, but ReadFailed tells and Save refuses to write over it.
    explicit IniFile(std::filesystem::path path);
    static IniFile FromBytes(std::string_view bytes);

    const std::filesystem::path& Path() const { return path_; }
    bool ReadFailed() const { return !readError_.empty(); }
    const std::string& ReadError() const { return readError_; }

    std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
    int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;
    bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;

    // A line end or NUL in the section, key or value would break the file into
    // other keys: such a write is refused (false) and the file stays as it was.
    bool WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view key) const;
    void DeleteKey(std::string_view section, std::string_view key);

    // The whole file, every line ending CR LF.
    std::string ToBytes() const;
    // Refuses to replace a file whose reading failed, which would wipe what the
    // program could not see.
    bool Save(std::string* error = nullptr) const;

private:
    struct Range {
        std::size_t header; // line of the section header
        std::size_t end;    // one past the section's last line
    };
    bool FindSection(std::string_view section, Range& range) const;
    // Index of the section's first line holding the key, or npos.
    std::size_t FindKey(const Range& range, std::string_view key) const;
    bool FindValue(std::string_view section, std::string_view key, std::string_view& value) const;

    std::filesystem::path path_;
    std::vector<std::string> lines_;
    std::string readError_;
};

// Reads an integer the way config.ini holds them: after trimming blanks, an
// optional sign and decimal digits, or hexadecimal as "$1F" or "0x1F" (optionally
// after '-'). Hexadecimal is read as 32 unsigned bits, so "$FFFFFFFF" is -1.
// Anything else, or a number that does not fit, leaves `value` alone and gives false.
bool ParseIniInteger(std::string_view text, int& value);

} // namespace pigmora
