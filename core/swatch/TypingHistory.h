#pragma once
// What was typed into the input box before: newest first, at most 20, no two equal
// (exact comparison). Kept as type_history.ini, in the form of a swatch file.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pigmora {

class TypingHistory {
public:
    static constexpr int kMaxEntries = 20;

    // Replaces the entries by the file's lines; without a readable file they stay.
    // A file that exists but cannot be read is never written over afterwards:
    // returns false then, with the reason in `error`. A missing file is no error.
    bool Load(const std::filesystem::path& file, std::string* error = nullptr);
    void LoadFromBytes(std::string_view bytes);
    bool ReadFailed() const { return readFailed_; }
    const std::vector<std::string>& Entries() const { return entries_; }

    // Puts a new, non-empty text first (dropping the oldest beyond 20). Returns
    // whether the history changed: empty and already remembered texts change nothing,
    // and a text holding a line end or NUL is refused, as it would split the file.
    bool Accept(std::string_view text);
    void Clear();

    bool Save(const std::filesystem::path& file, std::string* error = nullptr) const;

private:
    std::vector<std::string> entries_;
    bool readFailed_ = false;
};

}  // namespace pigmora
