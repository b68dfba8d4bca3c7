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
    void Load(const std::filesystem::path& file);
    const std::vector<std::string>& Entries() const { return entries_; }

    // Puts a new, non-empty text first (dropping the oldest beyond 20). Returns
    // whether the history changed: empty and already remembered texts change nothing.
    bool Accept(std::string_view text);
    void Clear();

    bool Save(const std::filesystem::path& file, std::string* error = nullptr) const;

private:
    std::vector<std::string> entries_;
};

}  // namespace pigmora
