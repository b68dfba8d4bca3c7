/*
 * Keeps the typed-text history in memory and in a file of CR LF lines. Load records whether an
 * existing file could not be read, and Save then refuses to write, so the entries in that file are
 * not overwritten. Accept keeps the list newest first with no duplicates.
 */
#include "core/swatch/TypingHistory.h"

#include <algorithm>

#include "core/text/LineReader.h"
#include "core/text/SafeFile.h"
#include "core/text/UserText.h"

namespace pigmora {

bool TypingHistory::Load(const std::filesystem::path& file, std::string* error)
{
    // Without a readable file the entries in hand stay.
    std::string bytes;
    ReadProblem problem = ReadProblem::None;
    if (ReadFileBytes(file, bytes, error, &problem)) {
        LoadFromBytes(bytes);
        readFailed_ = false;
        return true;
    }
    // A missing file is not a failure: readFailed_ stays false, and the entries in memory may be
    // saved later.
    readFailed_ = problem != ReadProblem::Missing;
    return !readFailed_;
}

void TypingHistory::LoadFromBytes(std::string_view bytes) { entries_ = SplitLines(bytes); }

bool TypingHistory::Accept(std::string_view text)
{
    // The three-character view includes the NUL; a plain string literal would end before it.
    if (text.empty() || text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos ||
        std::find(entries_.begin(), entries_.end(), text) != entries_.end())
        return false;
    entries_.insert(entries_.begin(), std::string(text));
    if (entries_.size() > static_cast<std::size_t>(kMaxEntries))
        entries_.pop_back();  // the oldest one; a longer file written by hand keeps the rest
    return true;
}

void TypingHistory::Clear() { entries_.clear(); }

bool TypingHistory::Save(const std::filesystem::path& file, std::string* error) const
{
    // The refusal lasts until a later Load succeeds or finds the file missing.
    if (readFailed_) {
        if (error)
            *error = FillPlaceholders(UserText("TypingHistory", "輸入紀錄檔無法讀取，為免蓋掉其中的紀錄，不寫入：%1"),
                                      {file.string()});
        return false;
    }
    return WriteFileSafely(file, JoinLinesCrLf(entries_), error);
}

}  // namespace pigmora
