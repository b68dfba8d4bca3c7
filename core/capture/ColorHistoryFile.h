#pragma once
// The colour history kept from one run to the next: color_history.ini in the
// settings folder, newest first, one colour item per line in the form of a swatch
// file (CR LF after every line; an empty history is an empty file).

#include <filesystem>
#include <string>
#include <vector>

namespace pigmora {

class ColorHistoryFile {
public:
    static constexpr char kFileName[] = "color_history.ini";

    explicit ColorHistoryFile(std::filesystem::path path) : path_(std::move(path)) {}
    const std::filesystem::path& Path() const { return path_; }

    // The entries, newest first, at most `capacity` of them. A missing file is an
    // empty history. A file that cannot be read, or that holds a line that is not a
    // colour of 0 to 16777215, gives no entries and the reason in `error`, and is
    // never written over afterwards (ReadFailed).
    std::vector<std::string> Load(int capacity, std::string* error = nullptr);
    bool ReadFailed() const { return readFailed_; }

    // Replaces the file safely with the colour entries, at most `capacity`; other
    // kinds of item are left out. Refused after a failed read.
    bool Save(const std::vector<std::string>& entries, int capacity, std::string* error = nullptr) const;

private:
    std::filesystem::path path_;
    bool readFailed_ = false;
};

}  // namespace pigmora
