#include "core/swatch/TypingHistory.h"

#include <algorithm>

#include "core/text/LineReader.h"
#include "core/text/SafeFile.h"

namespace pigmora {

void TypingHistory::Load(const std::filesystem::path& file)
{
    // Without a readable file the entries in hand stay.
    std::string bytes;
    if (ReadFileBytes(file, bytes))
        entries_ = SplitLines(bytes);
}

bool TypingHistory::Accept(std::string_view text)
{
    if (text.empty() || std::find(entries_.begin(), entries_.end(), text) != entries_.end())
        return false;
    entries_.insert(entries_.begin(), std::string(text));
    if (entries_.size() > static_cast<std::size_t>(kMaxEntries))
        entries_.pop_back();  // the oldest one; a longer file written by hand keeps the rest
    return true;
}

void TypingHistory::Clear() { entries_.clear(); }

bool TypingHistory::Save(const std::filesystem::path& file, std::string* error) const
{
    return WriteFileSafely(file, JoinLinesCrLf(entries_), error);
}

}  // namespace pigmora
